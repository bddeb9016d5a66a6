// The color dialog itself: its parts stay in step, it works by keyboard alone, and it is placed
// on its window's monitor.
#include "basiccolors.h"
#include "colorpickerdialog.h"
#include "dialogplacement.h"
#include "magnifier.h"
#include "screencolorpicker.h"
#include "spectrumfield.h"
#include "swatchgrid.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

class tst_colordialog : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void fieldsStayInStep_data();
    void fieldsStayInStep();
    void opensOnTheGivenSelection();
    void keyboardAlone();
    void addToCustomColors();
    void closingCancels();
    void pickingShowsTheColorUnderThePointer();
    void magnifierOutlinesTheTakenPixel_data();
    void magnifierOutlinesTheTakenPixel();
    void placement_data();
    void placement();
    void basicColorsHoldThePureColorsAndGreys();
    void assistiveToolsReachEverySwatchAndValue();

private:
    static QSpinBox* field(ColorPickerDialog& dialog, const QString& label);
};

QSpinBox* tst_colordialog::field(ColorPickerDialog& dialog, const QString& label) {
    for (QLabel* caption : dialog.findChildren<QLabel*>())
        if (caption->text().remove(QLatin1Char('&')) == label)
            return qobject_cast<QSpinBox*>(caption->buddy());
    qFatal("no field %s", qPrintable(label));
}

void tst_colordialog::fieldsStayInStep_data() {
    QTest::addColumn<QString>("typedInto"); // "rgb" or "hsl"
    QTest::addColumn<QList<int>>("typed");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QList<int>>("hsl");

    QTest::newRow("red by rgb") << "rgb" << QList<int>{255, 0, 0} << QList<int>{255, 0, 0}
                                << QList<int>{0, 255, 128};
    QTest::newRow("teal by rgb") << "rgb" << QList<int>{0, 128, 128} << QList<int>{0, 128, 128}
                                 << QList<int>{180, 255, 64};
    // Typed red, green, blue in turn: the grey keeps the hue of the yellow before it.
    QTest::newRow("grey keeps the hue") << "rgb" << QList<int>{100, 100, 100}
                                        << QList<int>{100, 100, 100} << QList<int>{60, 0, 100};
    QTest::newRow("blue by hsl") << "hsl" << QList<int>{240, 255, 128} << QList<int>{1, 1, 255}
                                 << QList<int>{240, 255, 128};
    QTest::newRow("white by hsl") << "hsl" << QList<int>{60, 255, 255} << QList<int>{255, 255, 255}
                                  << QList<int>{60, 255, 255};
    QTest::newRow("olive by hsl") << "hsl" << QList<int>{60, 255, 64} << QList<int>{128, 128, 0}
                                  << QList<int>{60, 255, 64};
}

void tst_colordialog::fieldsStayInStep() {
    QFETCH(QString, typedInto);
    QFETCH(QList<int>, typed);
    QFETCH(QList<int>, rgb);
    QFETCH(QList<int>, hsl);

    ColorPickerDialog dialog({clBlack, {}}, nullptr);
    const QStringList rgbLabels{"Red:", "Green:", "Blue:"}, hslLabels{"Hue:", "Sat:", "Lum:"};
    const QStringList& into = typedInto == "rgb" ? rgbLabels : hslLabels;
    for (int i = 0; i < 3; ++i) {
        QSpinBox* box = field(dialog, into[i]);
        box->selectAll();
        QTest::keyClicks(box, QString::number(typed[i]));
    }
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(field(dialog, rgbLabels[i])->value(), rgb[i]);
        QCOMPARE(field(dialog, hslLabels[i])->value(), hsl[i]);
    }
    QCOMPARE(dialog.color(), RGB(rgb[0], rgb[1], rgb[2]));
}

void tst_colordialog::opensOnTheGivenSelection() {
    ColorDialogSession session{RGB(1, 2, 3), {}};
    session.customColors[5] = RGB(4, 5, 6);
    ColorPickerDialog dialog(session, nullptr);
    QCOMPARE(dialog.color(), RGB(1, 2, 3));
    QCOMPARE(field(dialog, "Blue:")->value(), 3);
    QCOMPARE(dialog.customColors(), session.customColors);
}

void tst_colordialog::keyboardAlone() {
    ColorPickerDialog dialog({clBlack, {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* basic = qobject_cast<SwatchGrid*>(QApplication::focusWidget());
    QVERIFY(basic);

    // Arrows move through the basic colours and select each one they land on.
    QTest::keyClick(basic, Qt::Key_Right);
    QTest::keyClick(basic, Qt::Key_Down);
    const int index = basic->current();
    QCOMPARE(dialog.color(), RGB(basic->swatches()[index]->red(), basic->swatches()[index]->green(),
                                 basic->swatches()[index]->blue()));

    // Tab reaches the hue and saturation field, where the arrows move the hue.
    auto* spectrum = dialog.findChild<SpectrumField*>();
    for (int i = 0; i < 10 && QApplication::focusWidget() != spectrum; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), spectrum);
    const int hue = field(dialog, "Hue:")->value();
    QTest::keyClick(spectrum, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(field(dialog, "Hue:")->value(), hue + 10);

    // Enter accepts from a number field as from anywhere; Escape cancels.
    QSpinBox* red = field(dialog, "Red:");
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void tst_colordialog::addToCustomColors() {
    ColorPickerDialog dialog({RGB(12, 34, 56), {}}, nullptr);
    auto* add = dialog.findChild<QPushButton*>();
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == "Add to Custom Colors")
            add = button;
    QTest::mouseClick(add, Qt::LeftButton);
    dialog.setColor(RGB(1, 1, 1));
    QTest::mouseClick(add, Qt::LeftButton);
    const auto custom = dialog.customColors();
    QCOMPARE(custom[0], std::optional<TColor>(RGB(12, 34, 56)));
    QCOMPARE(custom[1], std::optional<TColor>(RGB(1, 1, 1)));
    QCOMPARE(custom[2], std::nullopt);
}

void tst_colordialog::closingCancels() {
    ColorPickerDialog dialog({clBlack, {}}, nullptr);
    dialog.setResult(QDialog::Accepted); // so that the result shows what closing did
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.setColor(RGB(200, 0, 0));
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_colordialog::pickingShowsTheColorUnderThePointer() {
    ColorPickerDialog dialog({RGB(9, 9, 9), {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Only where the desktop lets a program read the screen or offers a portal.
    QCOMPARE(dialog.pickScreenColorButton()->isHidden(), !ScreenColorPicker::available());
    auto* picker = dialog.findChild<ScreenColorPicker*>();
    QVERIFY(picker);

    const auto pickAndEnd = [&](const QColor& under, std::optional<QColor> taken) {
        QTest::mouseClick(dialog.pickScreenColorButton(), Qt::LeftButton);
        emit picker->hovered(under);
        QCOMPARE(field(dialog, "Red:")->value(), under.red());
        QCOMPARE(dialog.color(), RGB(under.red(), under.green(), under.blue()));
        emit picker->finished(taken);
    };
    // The magnifier shows the pixels around the pointer while picking, and goes after.
    QImage around(11, 11, QImage::Format_RGB32);
    around.fill(QColor(1, 1, 1));
    around.setPixel(5, 5, qRgb(200, 100, 50));
    QTest::mouseClick(dialog.pickScreenColorButton(), Qt::LeftButton);
    emit picker->magnified(around);
    QVERIFY(dialog.magnifier() && dialog.magnifier()->isVisible());
    QCOMPARE(dialog.magnifier()->centre(), QColor(200, 100, 50));
    emit picker->finished(std::nullopt);
    QVERIFY(!dialog.magnifier()->isVisible());

    pickAndEnd(QColor(1, 2, 3), std::nullopt); // given up: the selection from before
    QCOMPARE(dialog.color(), RGB(9, 9, 9));
    pickAndEnd(QColor(4, 5, 6), QColor(7, 8, 250));
    QCOMPARE(dialog.color(), RGB(7, 8, 250));
    QCOMPARE(field(dialog, "Blue:")->value(), 250);
    // Taking a color is not accepting the dialog.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_colordialog::magnifierOutlinesTheTakenPixel_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 1.5") << 1.5;
    QTest::newRow("scale 2") << 2.0;
}

// The outline lies on the neighbours' squares and touches the taken pixel's square on every
// side, which keeps its colour to the edge: in device pixels, at whole and fractional scales.
void tst_colordialog::magnifierOutlinesTheTakenPixel() {
    QFETCH(qreal, scale);
    const QColor taken(200, 100, 50), around(0, 0, 128);
    const QColor outline = Qt::white; // on a dark taken pixel
    QImage pixels(Magnifier::kSpan, Magnifier::kSpan, QImage::Format_RGB32);
    pixels.fill(around);
    pixels.setPixel(Magnifier::kSpan / 2, Magnifier::kSpan / 2, taken.rgb());
    Magnifier magnifier(nullptr);
    magnifier.setPixels(pixels);
    QImage shot(magnifier.size() * scale, QImage::Format_RGB32);
    shot.setDevicePixelRatio(scale);
    magnifier.render(&shot);

    // The taken square, found along its middle row and column: kZoom logical pixels from its
    // logical start, as near as device pixels allow.
    const int middleSquare = Magnifier::kSpan / 2;
    const qreal start = (1 + middleSquare * Magnifier::kZoom) * scale;
    const qreal end = start + Magnifier::kZoom * scale;
    const int middle = int((start + end) / 2);
    const auto extent = [&](bool across) {
        int first = -1, last = -1;
        for (int i = 0; i < shot.width() && i < shot.height(); ++i)
            if (shot.pixelColor(across ? QPoint(i, middle) : QPoint(middle, i)) == taken) {
                if (first < 0)
                    first = i;
                last = i;
            }
        return std::pair{first, last};
    };
    const auto [left, right] = extent(true);
    const auto [top, bottom] = extent(false);
    const auto near = [](qreal device, qreal wanted) { return qAbs(device - wanted) <= 1; };
    QVERIFY2(near(left, start) && near(right + 1, end) && near(top, start) && near(bottom + 1, end),
             qPrintable(QStringLiteral("the taken square spans %1-%2 across and %3-%4 down, not "
                                       "%5-%6")
                            .arg(left)
                            .arg(right)
                            .arg(top)
                            .arg(bottom)
                            .arg(start)
                            .arg(end - 1)));
    const auto describe = [&](const QString& what, const QPoint& at) {
        return qPrintable(QStringLiteral("%1 at %2,%3 is %4")
                              .arg(what)
                              .arg(at.x())
                              .arg(at.y())
                              .arg(shot.pixelColor(at).name()));
    };
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            QVERIFY2(shot.pixelColor(x, y) == taken, describe("the taken square", QPoint(x, y)));
    for (int x = left - 1; x <= right + 1; ++x)
        for (const QPoint& at : {QPoint(x, top - 1), QPoint(x, bottom + 1)})
            QVERIFY2(shot.pixelColor(at) == outline, describe("the outline", at));
    for (int y = top - 1; y <= bottom + 1; ++y)
        for (const QPoint& at : {QPoint(left - 1, y), QPoint(right + 1, y)})
            QVERIFY2(shot.pixelColor(at) == outline, describe("the outline", at));
    // Beyond the outline, the neighbours' own colour.
    QCOMPARE(shot.pixelColor(int(start - 3 * scale), middle), around);
    QCOMPARE(shot.pixelColor(int(end + 3 * scale), middle), around);
}

void tst_colordialog::placement_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("one monitor") << QRect(0, 0, 1920, 1080) << QSize(470, 360) << QPoint(725, 240);
    QTest::newRow("panel at the top")
        << QRect(0, 30, 1280, 994) << QSize(470, 360) << QPoint(405, 241);
    QTest::newRow("second monitor")
        << QRect(1920, 0, 1280, 1024) << QSize(470, 364) << QPoint(2325, 220);
    QTest::newRow("dialog taller than the monitor")
        << QRect(0, 0, 800, 300) << QSize(470, 360) << QPoint(165, -20);
}

void tst_colordialog::placement() {
    QFETCH(QRect, available);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, position);
    QCOMPARE(dialogPosition(available, dialog), position);
}

void tst_colordialog::basicColorsHoldThePureColorsAndGreys() {
    const QList<QColor> colors = basicColors();
    QCOMPARE(colors.size(), 48);
    QSet<QRgb> distinct;
    QList<int> greys;
    for (const QColor& color : colors) {
        distinct.insert(color.rgb() & 0xFFFFFF);
        if (color.red() == color.green() && color.green() == color.blue())
            greys << color.red();
    }
    QCOMPARE(distinct.size(), 48);
    for (const QRgb pure :
         {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFF00u, 0x00FFFFu, 0xFF00FFu, 0x000000u, 0xFFFFFFu})
        QVERIFY2(distinct.contains(pure), qPrintable(QString::number(pure, 16)));
    // A ramp from black to white in even steps.
    QCOMPARE(greys.size(), 8);
    for (qsizetype i = 1; i < greys.size(); ++i)
        QVERIFY(qAbs(greys[i] - greys[i - 1] - 255 / 7) <= 1);

    // The dialog's first grid shows them, in that order.
    ColorPickerDialog dialog({clBlack, {}}, nullptr);
    const QList<std::optional<QColor>> shown =
        dialog.findChildren<SwatchGrid*>().first()->swatches();
    QCOMPARE(shown.size(), 48);
    for (qsizetype i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i], std::optional<QColor>(colors[i]));
}

void tst_colordialog::assistiveToolsReachEverySwatchAndValue() {
    ColorDialogSession session{RGB(0, 0, 255), {}};
    session.customColors[2] = RGB(1, 2, 3);
    ColorPickerDialog dialog(session, nullptr);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(QAccessible::queryAccessibleInterface(&dialog)->state().modal);

    const QList<SwatchGrid*> grids = dialog.findChildren<SwatchGrid*>();
    QAccessibleInterface* basic = QAccessible::queryAccessibleInterface(grids[0]);
    QCOMPARE(basic->role(), QAccessible::List);
    QCOMPARE(basic->childCount(), 48);
    const int blue = int(basicColors().indexOf(QColor(0, 0, 255)));
    QVERIFY2(blue >= 0, "blue is not a basic color");
    QCOMPARE(basic->child(blue)->text(QAccessible::Name), QStringLiteral("0000FF, blue"));
    QVERIFY(basic->child(blue)->state().selected);
    QCOMPARE(basic->indexOfChild(basic->child(blue)), blue);
    QAccessibleInterface* custom = QAccessible::queryAccessibleInterface(grids[1]);
    QCOMPARE(custom->childCount(), 16);
    QCOMPARE(custom->child(2)->text(QAccessible::Name), QStringLiteral("010203, black"));
    QCOMPARE(custom->child(0)->text(QAccessible::Name), QStringLiteral("Empty"));

    // A swatch's action selects it, as a click does; the preview says the new colour.
    const int red = int(basicColors().indexOf(QColor(255, 0, 0)));
    QVERIFY2(red >= 0, "red is not a basic color");
    basic->child(red)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(dialog.color(), RGB(255, 0, 0));
    QVERIFY(basic->child(red)->state().selected);
    QVERIFY(!basic->child(blue)->state().selected);
    auto* preview = dialog.findChildren<QLabel*>().value(0);
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->accessibleName() == QLatin1String("Selected color"))
            preview = label;
    QCOMPARE(QAccessible::queryAccessibleInterface(preview)->text(QAccessible::Description),
             QStringLiteral("FF0000, red"));

    // The planes answer with their values, and take new ones.
    QAccessibleInterface* plane =
        QAccessible::queryAccessibleInterface(dialog.findChild<SpectrumField*>());
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(dialog.findChild<LightnessBar*>());
    QCOMPARE(plane->valueInterface()->currentValue().toInt(), 0);
    QCOMPARE(plane->text(QAccessible::Description), QStringLiteral("Hue 0, saturation 255"));
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 128);
    plane->valueInterface()->setCurrentValue(120);
    QCOMPARE(field(dialog, "Hue:")->value(), 120);
}

QTEST_MAIN(tst_colordialog)
#include "tst_colordialog.moc"
