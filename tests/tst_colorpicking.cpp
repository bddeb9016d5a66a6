// Picking a color: the color box's click, with the dialog's answers scripted, and with the
// real dialog driven while it is open.
#include "colorpickerdialog.h"
#include "misc.h"
#include "screencolorpicker.h"
#include "windowfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

class tst_colorpicking : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window.create();
        openings.clear();
    }
    void cleanup() { window.destroy(); }

    void acceptedColorFillsBoxAndField_data();
    void acceptedColorFillsBoxAndField();
    void cancelChangesNothing();
    void eachOpeningStartsOnTheColorAcceptedLast();
    void pickingTheShownCodeRepaintsOnce();
    void customColorsLastForTheRun();
    void realDialogHandsBackItsCustomColors();
    void realDialogGivenUpChangesNothing_data();
    void realDialogGivenUpChangesNothing();
    void takingAScreenColorDoesNotAcceptTheDialog();

private:
    // Clicks the color box with no scripted answer: the real dialog opens, modal, and `act`
    // runs on it once it is shown; `act` must close it. Returns whether it ran.
    bool openRealDialog(const std::function<void(ColorPickerDialog&)>& act) {
        bool ran = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<ColorPickerDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            ran = true;
            act(*dialog);
            if (dialog->isVisible()) { // a test that forgot to close it must not hang
                qWarning("the dialog was left open");
                dialog->reject();
            }
        });
        poll.start();
        QTest::mouseClick(window.form->PaintBox1, Qt::LeftButton, {}, QPoint(40, 40));
        return ran;
    }

    void expectUnchanged() {
        QCOMPARE(window.form->Edit1->Text(), U"FFFFFF");
        QCOMPARE(CurrentColor, clWhite);
        QCOMPARE(window.form->ColorDialog1->Color, clBlack);
        QCOMPARE(window.boxColor(), QColor(Qt::white));
    }

    // Clicks the color box; the dialog answers with `answer` and records what it opened on.
    void pick(std::optional<TColor> answer,
              const std::function<void(ColorDialogSession&)>& change = {}) {
        window.form->ColorDialog1->setScriptedAnswer([=, this](ColorDialogSession& session) {
            openings << session;
            if (change)
                change(session);
            return answer;
        });
        QTest::mouseClick(window.form->PaintBox1, Qt::LeftButton, {}, QPoint(40, 40));
    }

    MainWindowFixture window;
    QList<ColorDialogSession> openings;
};

void tst_colorpicking::acceptedColorFillsBoxAndField_data() {
    QTest::addColumn<TColor>("answer");
    QTest::addColumn<QString>("code");

    QTest::newRow("pure red") << RGB(255, 0, 0) << "FF0000";
    QTest::newRow("leading zeros") << RGB(10, 11, 12) << "0A0B0C";
    QTest::newRow("black") << clBlack << "000000";
    QTest::newRow("high byte dropped") << TColor(0xFF00FF00) << "00FF00";
}

void tst_colorpicking::acceptedColorFillsBoxAndField() {
    QFETCH(TColor, answer);
    QFETCH(QString, code);
    pick(answer);
    QCOMPARE(window.form->Edit1->text(), code);
    QCOMPARE(CurrentColor, answer & 0xFFFFFF);
    QCOMPARE(window.form->ColorDialog1->Color, answer & 0xFFFFFF);
    QCOMPARE(window.boxColor(), rgb(answer));
}

void tst_colorpicking::cancelChangesNothing() {
    pick(std::nullopt, [](ColorDialogSession& session) { session.color = RGB(1, 2, 3); });
    QCOMPARE(window.form->Edit1->Text(), U"FFFFFF");
    QCOMPARE(CurrentColor, clWhite);
    QCOMPARE(window.form->ColorDialog1->Color, clBlack);
    QCOMPARE(window.boxColor(), QColor(Qt::white));
}

void tst_colorpicking::eachOpeningStartsOnTheColorAcceptedLast() {
    pick(std::nullopt);
    QTest::keyClicks(window.form->Edit1, QStringLiteral("\b\b\b\b\b\b123456"));
    QCOMPARE(CurrentColor, HtmlToColor(U"123456"));
    pick(RGB(0, 128, 255));
    QTest::keyClicks(window.form->Edit1, QStringLiteral("\b\b\b\b\b\bABCDEF"));
    pick(std::nullopt);

    QCOMPARE(openings.size(), 3);
    QCOMPARE(openings[0].color, clBlack);          // though the box is white
    QCOMPARE(openings[1].color, clBlack);          // not the typed code
    QCOMPARE(openings[2].color, RGB(0, 128, 255)); // the last accepted, not the typed code
}

void tst_colorpicking::pickingTheShownCodeRepaintsOnce() {
    PaintCounter counter;
    window.form->PaintBox1->installEventFilter(&counter);
    int changes = 0;
    const TNotifyEvent change = window.form->Edit1->OnChange;
    window.form->Edit1->OnChange = [&](TObject* sender) {
        ++changes;
        change(sender);
    };

    pick(RGB(255, 0, 0));
    QCOMPARE(changes, 1);
    QCOMPARE(counter.paints, 2); // once from the field's change, once from the click

    counter.paints = 0;
    pick(RGB(255, 0, 0));
    QCOMPARE(changes, 1);
    QCOMPARE(counter.paints, 1);
    QCOMPARE(window.form->Edit1->text(), QStringLiteral("FF0000"));
}

void tst_colorpicking::customColorsLastForTheRun() {
    pick(std::nullopt, [](ColorDialogSession& session) { session.customColors[3] = RGB(9, 8, 7); });
    pick(std::nullopt);
    QCOMPARE(openings[0].customColors[3], std::nullopt);
    QCOMPARE(openings[1].customColors[3], std::optional<TColor>(RGB(9, 8, 7)));

    // A new run of the window starts with every custom color unset.
    window.destroy();
    window.create();
    pick(std::nullopt);
    for (const auto& custom : openings.last().customColors)
        QCOMPARE(custom, std::nullopt);
}

void tst_colorpicking::realDialogHandsBackItsCustomColors() {
    QVERIFY(openRealDialog([](ColorPickerDialog& dialog) {
        dialog.setColor(RGB(9, 8, 7));
        dialog.addToCustomColors();
        dialog.reject();
    }));
    QCOMPARE(window.form->ColorDialog1->CustomColors[0], std::optional<TColor>(RGB(9, 8, 7)));
    std::optional<TColor> offered;
    QVERIFY(openRealDialog([&](ColorPickerDialog& dialog) {
        offered = dialog.customColors()[0];
        dialog.reject();
    }));
    QCOMPARE(offered, std::optional<TColor>(RGB(9, 8, 7)));
    expectUnchanged();
}

void tst_colorpicking::realDialogGivenUpChangesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("closed") << "close";
}

void tst_colorpicking::realDialogGivenUpChangesNothing() {
    QFETCH(QString, how);
    bool closed = false;
    QVERIFY(openRealDialog([&](ColorPickerDialog& dialog) {
        // Move the selection first, by keyboard, as a user would: once the basic colors have
        // the focus, which a busy machine gives them late (the window may be active before
        // its focus widget is set, and keys would then go to the dialog itself).
        QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() &&
                                     QApplication::focusWidget()->accessibleName() ==
                                         QLatin1String("Basic colors"),
                                 waitLimit(30000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(dialog.color() != clBlack);
        if (how == "escape") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (how == "cancel") {
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("Cancel"))
                    QTest::mouseClick(button, Qt::LeftButton);
        } else {
            dialog.close();
        }
        closed = !dialog.isVisible();
    }));
    QVERIFY(closed);
    expectUnchanged();
}

void tst_colorpicking::takingAScreenColorDoesNotAcceptTheDialog() {
    bool stillOpen = false;
    QVERIFY(openRealDialog([&](ColorPickerDialog& dialog) {
        auto* picker = dialog.findChild<ScreenColorPicker*>();
        QTest::mouseClick(dialog.pickScreenColorButton(), Qt::LeftButton);
        emit picker->hovered(QColor(1, 2, 3));
        emit picker->finished(QColor(7, 8, 250));
        stillOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        QCOMPARE(dialog.color(), RGB(7, 8, 250));
        if (stillOpen) // nothing changed in the window while the dialog is open
            QCOMPARE(CurrentColor, clWhite);
        dialog.accept();
    }));
    QVERIFY(stillOpen);
    QCOMPARE(window.form->Edit1->text(), QStringLiteral("0708FA"));
    QCOMPARE(CurrentColor, RGB(7, 8, 250));
}

QTEST_MAIN(tst_colorpicking)
#include "tst_colorpicking.moc"
