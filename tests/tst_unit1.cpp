// The main window: start state, window settings, the layout as drawn, the color box's painting
// and the link labels.
#include "activationkey.h"
#include "colordescription.h"
#include "misc.h"
#include "qtcolor.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyle>
#include <QTextDocument>

#include <cmath>

namespace {

class OpenRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
    bool busyWhileOpening = false;

public slots:
    void open(const QUrl& url) {
        opened << url;
        busyWhileOpening = QGuiApplication::overrideCursor() &&
                           QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

// While it lives, counts what the box and the links do: the dialogs the box opens (each
// answered with 336699) and the addresses the links hand to the opener.
class Activations {
public:
    explicit Activations(TForm1& form) : m_form(form) {
        for (const char* scheme : {"mailto", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &links, "open");
        m_form.ColorDialog1->setScriptedAnswer([this](ColorDialogSession&) {
            ++dialogs;
            return RGB(0x33, 0x66, 0x99);
        });
    }
    ~Activations() {
        m_form.ColorDialog1->setScriptedAnswer({});
        for (const char* scheme : {"mailto", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    Activations(const Activations&) = delete;
    Activations& operator=(const Activations&) = delete;

    OpenRecorder links;
    int dialogs = 0;

private:
    TForm1& m_form;
};

// Gives the activation keys a clock that starts long after the last one's: a test's keys, which
// QTest sends without times, are never taken for repeats of the keys of the test before.
qint64 freshKeyClock() {
    static qint64 epoch = 0;
    epoch += 10'000'000;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    ActivationKeys::instance().setClock(
        [start = epoch, started] { return start + started->elapsed(); });
    return epoch;
}

// The key presses and releases that reach a widget, as "+" or "-" and the key's text.
class KeyRecorder : public QObject {
public:
    explicit KeyRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QStringList keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            keys << (event->type() == QEvent::KeyPress ? "+" : "-") +
                        static_cast<QKeyEvent*>(event)->text();
        return false;
    }
};

} // namespace

class tst_unit1 : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window.create();
        freshKeyClock();
    }
    void cleanup() { window.destroy(); }

    void startsWhiteWithTheCodeOfWhite();
    void windowIsFixedSizeWithoutMaximize();
    void scalesByTheScreenRatio();
    void captionsFitTheirBoxes();
    void keyboardReachesTheBoxTheFieldAndTheLinks();
    void keysActivateTheBoxAndTheLinks_data();
    void keysActivateTheBoxAndTheLinks();
    void heldKeyActsOncePerPress_data();
    void heldKeyActsOncePerPress();
    void heldKeyGoesNoFurtherThanTheControl_data();
    void heldKeyGoesNoFurtherThanTheControl();
    void focusRingsShowOnlyWithKeyboardFocus();
    void linksDrawTheirCaptionAloneWhenFocused();
    void boxAndFieldHaveAccessibleNames();
    void directPaintShowsAtOnce();
    void uncoveredBoxShowsTheCurrentColor_data();
    void uncoveredBoxShowsTheCurrentColor();
    void linkLabelsLookLikeLinks();
    void boxDescribesTheShownColorWhateverIsDrawn();
    void assistiveToolsReadAndUseTheWindow();
    void captionsDrawInTheirFontColor_data();
    void captionsDrawInTheirFontColor();
    void linkOpensOncePerPressAndRelease_data();
    void linkOpensOncePerPressAndRelease();
    void theTakenColorIsSaidOnce_data();
    void theTakenColorIsSaidOnce();

private:
    MainWindowFixture window;
};

void tst_unit1::startsWhiteWithTheCodeOfWhite() {
    QCOMPARE(CurrentColor, clWhite);
    QCOMPARE(window.form->Edit1->Text(), U"FFFFFF");
    QCOMPARE(window.boxColor(), QColor(Qt::white));
    // Just outside the box the panel shows, so the white is the box, edge to edge.
    const QImage image = window.screenImage();
    const QRect box = window.boxOnScreen();
    QVERIFY(image.pixel(box.topLeft() - QPoint(1, 1)) != qRgb(255, 255, 255));
    QVERIFY(image.pixel(box.bottomRight() + QPoint(1, 1)) != qRgb(255, 255, 255));
}

void tst_unit1::windowIsFixedSizeWithoutMaximize() {
    TForm1& form = *window.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tessaro"));
    QCOMPARE(form.size(), QSize(322, 180));
    QCOMPARE(form.minimumSize(), QSize(322, 180));
    QCOMPARE(form.maximumSize(), QSize(322, 180));
    // Where it was laid out, unless the scaled window would leave the screen there.
    const QRect available = form.screen()->availableGeometry();
    if (available.contains(QRect(QPoint(405, 298), form.frameGeometry().size())))
        QCOMPARE(form.pos(), QPoint(405, 298));
    else
        QVERIFY2(available.contains(form.frameGeometry()) &&
                     (form.pos().x() == 405 || form.frameGeometry().right() == available.right()) &&
                     (form.pos().y() == 298 || form.frameGeometry().bottom() == available.bottom()),
                 qPrintable(QStringLiteral("at %1, %2").arg(form.pos().x()).arg(form.pos().y())));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Asked to maximize anyway, as a Wayland title bar or a double click may, it stays as it is.
    form.setWindowState(Qt::WindowMaximized);
    QVERIFY(!(form.windowState() & Qt::WindowMaximized));
    QCOMPARE(form.size(), QSize(322, 180));
    form.setWindowState(Qt::WindowMinimized);
    QVERIFY(form.windowState() & Qt::WindowMinimized);
    form.setWindowState(Qt::WindowNoState);
    QCOMPARE(form.backgroundRole(), QPalette::Button);
    QVERIFY(form.autoFillBackground());
}

void tst_unit1::scalesByTheScreenRatio() {
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    QCOMPARE(window.ratio(), expected);
    QCOMPARE(window.screenImage().size(), (QSizeF(322, 180) * expected).toSize());
    QCOMPARE(window.boxOnScreen().size(), (QSizeF(89, 89) * expected).toSize());
    QCOMPARE(window.boxColor(), QColor(Qt::white));
}

void tst_unit1::captionsFitTheirBoxes() {
    TForm1& form = *window.form;
    const QList<TLabel*> labels{form.Label1,    form.Label2,    form.Label3,
                                form.WEBLabel1, form.WEBLabel2, form.Label4};
    for (TLabel* label : labels) {
        QCOMPARE(label->font().pixelSize(), 11);
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("FreeSans"));
        QVERIFY2(form.rect().contains(label->geometry()), qPrintable(label->objectName()));
        if (label->AutoSize) {
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
            QVERIFY(label->height() >= label->fontMetrics().height());
        }
        const QList<QWidget*> others{form.Label1,    form.Label2, form.Label3, form.WEBLabel1,
                                     form.WEBLabel2, form.Label4, form.Edit1,  form.Panel1};
        for (QWidget* other : others)
            if (other != label)
                QVERIFY2(!label->geometry().intersects(other->geometry()),
                         qPrintable(label->objectName() + " overlaps " + other->objectName()));
    }
    QVERIFY(form.Label2->heightForWidth(form.Label2->width()) <= form.Label2->height());

    // The widest six-digit code fits the field without scrolling.
    const int frame = form.Edit1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QMargins margins = form.Edit1->textMargins();
    // Beside the frame, the field keeps two pixels a side plus its text margins, and a cursor.
    const int room = form.Edit1->width() - 2 * frame - 4 - margins.left() - margins.right() - 1;
    const QFontMetrics metrics = form.Edit1->fontMetrics();
    for (const char* digit :
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
        QVERIFY2(metrics.horizontalAdvance(QString(digit).repeated(6)) <= room,
                 qPrintable(QStringLiteral("%1: %2 > %3")
                                .arg(digit)
                                .arg(metrics.horizontalAdvance(QString(digit).repeated(6)))
                                .arg(room)));
}

// Tab goes box, field, links, and round again; focus starts in the field, and a click on the
// box or a link leaves it there.
void tst_unit1::keyboardReachesTheBoxTheFieldAndTheLinks() {
    TForm1& form = *window.form;
    const QList<QWidget*> tabStops{form.PaintBox1, form.Edit1, form.WEBLabel1, form.WEBLabel2};
    for (QWidget* child : form.findChildren<QWidget*>())
        QCOMPARE(child->focusPolicy(), child == form.Edit1        ? Qt::StrongFocus
                                       : tabStops.contains(child) ? Qt::TabFocus
                                                                  : Qt::NoFocus);
    QVERIFY(QTest::qWaitForWindowActive(&form, waitLimit(5000)));
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
    QTest::mouseClick(form.PaintBox1, Qt::RightButton);
    QTest::mouseClick(form.WEBLabel1, Qt::RightButton);
    QCOMPARE(QApplication::focusWidget(), form.Edit1);

    for (int i = 1; i <= 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tabStops[(1 + i) % 4]);
    }
    for (int i = 3; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), tabStops[(1 + i) % 4]);
    }
}

void tst_unit1::keysActivateTheBoxAndTheLinks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("box, Space") << "PaintBox1" << int(Qt::Key_Space);
    QTest::newRow("box, Enter") << "PaintBox1" << int(Qt::Key_Return);
    QTest::newRow("box, keypad Enter") << "PaintBox1" << int(Qt::Key_Enter);
    QTest::newRow("mail link, Space") << "WEBLabel1" << int(Qt::Key_Space);
    QTest::newRow("web link, Enter") << "WEBLabel2" << int(Qt::Key_Return);
}

void tst_unit1::keysActivateTheBoxAndTheLinks() {
    QFETCH(QString, control);
    QFETCH(int, key);
    TForm1& form = *window.form;
    auto* target = form.findChild<QWidget*>(control);
    QVERIFY(QTest::qWaitForWindowActive(&form, waitLimit(5000)));
    target->setFocus(Qt::TabFocusReason);

    Activations activations(form);
    QTest::keyClick(target, Qt::Key(key));
    if (target == form.PaintBox1) {
        QCOMPARE(activations.dialogs, 1);
        QCOMPARE(form.Edit1->Text(), U"336699");
        QCOMPARE(activations.links.opened.size(), 0);
    } else {
        QCOMPARE(activations.dialogs, 0);
        QCOMPARE(activations.links.opened, QList<QUrl>{static_cast<TWEBLabel*>(target)->URL});
    }
    // The key went no further: the field still has its code.
    QCOMPARE(QApplication::focusWidget(), target);
}

namespace {

// Plays key steps at the focused widget's window, as the window system or Qt's accessibility
// bridge delivers them, on a clock of its own:
//   +KEY@TIME presses, -KEY@TIME releases, at TIME on the clock and with TIME as the event's
//   own time; /0 after the time gives the event no time, as the bridge's copies have none; a
//   trailing * marks the event a repeat;
//   "field" and "back" take the focus to the field and back to the control;
//   "inactive" and "active" tell the application that it lost and regained the keyboard.
// Each player's clock starts far past the last one's, so no row sees another's keys.
class KeySteps {
public:
    // The control under test, and the field that "field" gives the focus to.
    KeySteps(QWidget* control, QWidget* field)
        : m_control(control), m_field(field), m_start(freshKeyClock()) {
        ActivationKeys::instance().setClock([this] { return m_start + m_now; });
    }
    ~KeySteps() { freshKeyClock(); }
    KeySteps(const KeySteps&) = delete;
    KeySteps& operator=(const KeySteps&) = delete;

    // Plays the steps in order; false, with why in error(), at the first that cannot be read.
    bool play(const QStringList& steps) {
        for (const QString& step : steps)
            if (!playOne(step))
                return false;
        return true;
    }
    QString error() const { return m_error; }

private:
    bool playOne(const QString& text) {
        if (text == QLatin1String("field") || text == QLatin1String("back")) {
            QWidget* to = text == QLatin1String("field") ? m_field : m_control;
            to->setFocus(Qt::TabFocusReason);
            m_error = QStringLiteral("the focus did not move to ") + to->objectName();
            return QApplication::focusWidget() == to;
        }
        if (text == QLatin1String("inactive") || text == QLatin1String("active")) {
            QApplicationStateChangeEvent event(
                text == QLatin1String("active") ? Qt::ApplicationActive : Qt::ApplicationInactive);
            QCoreApplication::sendEvent(qApp, &event);
            return true;
        }
        static const QHash<QString, std::pair<Qt::Key, QString>> keys{
            {QStringLiteral("Return"), {Qt::Key_Return, QStringLiteral("\r")}},
            {QStringLiteral("Enter"), {Qt::Key_Enter, QStringLiteral("\r")}},
            {QStringLiteral("space"), {Qt::Key_Space, QStringLiteral(" ")}},
            {QStringLiteral("A"), {Qt::Key_A, QStringLiteral("a")}}};
        static const QRegularExpression step(QStringLiteral("^([+-])(\\w+)@(\\d+)(/0)?(\\*?)$"));
        const QRegularExpressionMatch m = step.match(text);
        m_error = QStringLiteral("unreadable step ") + text;
        if (!m.hasMatch() || !keys.contains(m.captured(2)))
            return false;
        const auto [key, typed] = keys.value(m.captured(2));
        m_now = m.captured(3).toLongLong();
        auto* event = new QKeyEvent(m.captured(1) == QLatin1String("+") ? QEvent::KeyPress
                                                                        : QEvent::KeyRelease,
                                    key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
                                    typed, !m.captured(5).isEmpty());
        event->setTimestamp(m.captured(4).isEmpty() ? quint64(m_start + m_now) : 0);
        // Posted to the window, as the bridge posts its copies: the window hands it to the
        // focused widget, which may pass it on to its parents.
        QCoreApplication::postEvent(QApplication::focusWidget()->window()->windowHandle(), event);
        QCoreApplication::sendPostedEvents();
        return true;
    }

    QWidget* m_control;
    QWidget* m_field;
    QString m_error;
    qint64 m_start = 0;
    qint64 m_now = 0;
};

} // namespace

void tst_unit1::heldKeyActsOncePerPress_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("acts");
    const struct {
        const char* name;
        QStringList steps;
        int acts;
    } rows[] = {
        {"press and release", {"+Return@100", "-Return@180"}, 1},
        {"held, repeats marked",
         {"+Return@100", "-Return@760*", "+Return@760*", "-Return@800*", "+Return@800*",
          "-Return@900"},
         1},
        // X11 repeats a held key as a release and a press of one time, which Qt does not always
        // mark.
        {"held, repeats unmarked",
         {"+Return@100", "-Return@760", "+Return@760", "-Return@800", "+Return@800", "-Return@900"},
         1},
        {"held, repeats as presses alone",
         {"+space@100", "+space@760", "+space@800", "-space@900"},
         1},
        {"keypad Enter held, repeats unmarked",
         {"+Enter@100", "-Enter@760", "+Enter@760", "-Enter@900"},
         1},
        {"pressed twice", {"+Return@100", "-Return@180", "+Return@300", "-Return@380"}, 2},
        {"Enter pressed while Space is held",
         {"+space@100", "+Return@200", "-Return@280", "+space@760", "-space@900"},
         2},
        {"held as the focus leaves and comes back",
         {"+Return@100", "field", "back", "-Return@760", "+Return@760", "-Return@900"},
         1},
        {"let go while the field has the focus",
         {"+Return@100", "field", "-Return@180", "back", "+Return@500", "-Return@580"},
         2},
        {"let go where the program never heard of it",
         {"+Return@100", "+Return@2000", "-Return@2080"},
         2},
        {"copies, let go where the program never heard of it",
         {"+space@100/0", "+space@2000/0", "-space@2080/0"},
         2},
        {"let go while another program has the keyboard",
         {"+Return@100", "inactive", "active", "+Return@900", "-Return@980"},
         2},
        {"another key", {"+A@100", "-A@180"}, 0},
        // The copies Qt's accessibility bridge posts under a screen reader: no time, a repeat
        // mark only where Qt found one on the original, and gaps as the screen reader answered.
        {"copies, pressed once", {"+Return@100/0", "-Return@180/0"}, 1},
        {"copies, held",
         {"+Return@100/0", "-Return@760/0*", "+Return@761/0", "-Return@795/0", "+Return@796/0*",
          "-Return@830/0", "+Return@834/0", "-Return@868/0*", "+Return@868/0*", "-Return@1500/0"},
         1},
        {"copies, held, posted as the screen reader was slow",
         {"+space@100/0", "-space@760/0", "+space@860/0", "-space@870/0", "+space@970/0",
          "-space@975/0", "+space@1080/0*", "-space@1400/0"},
         1},
        {"copies, held, posted at once after a timeout",
         {"+Return@100/0", "-Return@900/0", "+Return@900/0", "-Return@900/0", "+Return@900/0",
          "-Return@900/0"},
         1},
        {"copies, pressed twice",
         {"+Return@100/0", "-Return@180/0", "+Return@600/0", "-Return@680/0"},
         2},
        {"copies, held, then pressed again",
         {"+space@100/0", "-space@760/0", "+space@761/0", "-space@900/0", "+space@1400/0",
          "-space@1480/0"},
         2},
        {"copies, held as the focus leaves and comes back",
         {"+Return@100/0", "field", "-Return@760/0", "+Return@761/0", "back", "-Return@795/0",
          "+Return@796/0", "-Return@900/0"},
         1},
    };
    for (const char* control : {"PaintBox1", "WEBLabel2"})
        for (const auto& row : rows)
            QTest::newRow((QByteArray(control) + ", " + row.name).constData())
                << control << row.steps << row.acts;
}

void tst_unit1::heldKeyActsOncePerPress() {
    QFETCH(QString, control);
    QFETCH(QStringList, steps);
    QFETCH(int, acts);
    TForm1& form = *window.form;
    auto* target = form.findChild<QWidget*>(control);
    QVERIFY(QTest::qWaitForWindowActive(&form, waitLimit(5000)));
    target->setFocus(Qt::TabFocusReason);

    Activations activations(form);
    KeySteps player(target, form.Edit1);
    QVERIFY2(player.play(steps), qPrintable(player.error()));
    QCOMPARE(target == form.PaintBox1 ? activations.dialogs : int(activations.links.opened.size()),
             acts);
}

void tst_unit1::heldKeyGoesNoFurtherThanTheControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("after");
    // The control acts on the first step; the focus then goes to the field, as it goes to the
    // dialog the box opens, and the held key's steps follow it there. The steps after those
    // are a new press, which reaches the field.
    const struct {
        const char* name;
        QStringList held;
        QStringList after;
    } rows[] = {
        {"repeats unmarked",
         {"+Return@100", "-Return@760", "+Return@760", "-Return@800", "+Return@800", "-Return@900"},
         {"+Return@2000", "-Return@2080"}},
        {"repeats marked",
         {"+space@100", "-space@760*", "+space@760*", "-space@900"},
         {"+space@2000", "-space@2080"}},
        {"copies",
         {"+Return@100/0", "-Return@760/0", "+Return@761/0*", "-Return@800/0", "+Return@830/0",
          "-Return@900/0"},
         {"+Return@2000/0", "-Return@2080/0"}},
    };
    for (const char* control : {"PaintBox1", "WEBLabel1"})
        for (const auto& row : rows)
            QTest::newRow((QByteArray(control) + ", " + row.name).constData())
                << control << row.held << row.after;
}

void tst_unit1::heldKeyGoesNoFurtherThanTheControl() {
    QFETCH(QString, control);
    QFETCH(QStringList, held);
    QFETCH(QStringList, after);
    TForm1& form = *window.form;
    auto* target = form.findChild<QWidget*>(control);
    QVERIFY(QTest::qWaitForWindowActive(&form, waitLimit(5000)));
    target->setFocus(Qt::TabFocusReason);

    Activations activations(form);
    KeySteps player(target, form.Edit1);
    QVERIFY2(player.play({held.first(), QStringLiteral("field")}), qPrintable(player.error()));
    KeyRecorder reached(form.Edit1);
    QVERIFY2(player.play(held.mid(1)), qPrintable(player.error()));
    QCOMPARE(reached.keys, QStringList());
    QVERIFY2(player.play(after), qPrintable(player.error()));
    QCOMPARE(reached.keys.size(), 2);
    QCOMPARE(activations.dialogs + int(activations.links.opened.size()), 1);
}

// Until Tab brings focus to them, the box and the links look as they always do; with focus,
// each shows a ring; when focus moves on, the ring goes.
void tst_unit1::focusRingsShowOnlyWithKeyboardFocus() {
    TForm1& form = *window.form;
    QVERIFY(QTest::qWaitForWindowActive(&form, waitLimit(5000)));
    const auto linkCorner = [&] {
        const QPoint corner = form.WEBLabel1->mapTo(&form, QPoint(0, 0));
        return window.screenImage().pixelColor((QPointF(corner) * window.ratio()).toPoint());
    };
    const QColor background = linkCorner();
    QCOMPARE(window.boxColor(), QColor(Qt::white));

    form.PaintBox1->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!window.boxColor().isValid());
    const QRect box = window.boxOnScreen();
    const QImage focused = window.screenImage();
    QCOMPARE(focused.pixelColor(box.center()), QColor(Qt::white));
    QCOMPARE(focused.pixelColor(box.topLeft()), QColor(Qt::white));
    // The ring lies a few pixels in from the edge, black outside, white inside.
    int blackOnDiagonal = 0;
    for (int i = 0; i < 6 * window.ratio(); ++i)
        blackOnDiagonal += focused.pixelColor(box.topLeft() + QPoint(i, i)) == QColor(Qt::black);
    QVERIFY(blackOnDiagonal > 0);

    QTest::keyClick(form.PaintBox1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Edit1);
    QTRY_COMPARE(window.boxColor(), QColor(Qt::white));

    form.WEBLabel1->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(linkCorner(), QColor(Qt::blue));
    form.Edit1->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(linkCorner(), background);
}

// A link's caption is plain text: the focus adds the ring around it and changes nothing inside,
// and no text document is built for it, at start or once it has the focus.
void tst_unit1::linksDrawTheirCaptionAloneWhenFocused() {
    TForm1& form = *window.form;
    QVERIFY(QTest::qWaitForWindowActive(&form, waitLimit(5000)));
    for (TWEBLabel* link : {form.WEBLabel1, form.WEBLabel2}) {
        // The ring, a one-pixel pen on the label's edge, and a pixel of its antialiasing.
        const int ring = std::ceil(2 * window.ratio());
        const QRect onScreen = window.onScreen(*link);
        const auto inside = [&] {
            return window.screenImage().copy(onScreen.adjusted(ring, ring, -ring, -ring));
        };
        const QImage unfocused = inside();
        QCOMPARE(link->findChildren<QTextDocument*>().size(), 0);

        link->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(window.screenImage().pixelColor(onScreen.topLeft()), QColor(Qt::blue));
        QCOMPARE(inside(), unfocused);
        QCOMPARE(link->findChildren<QTextDocument*>().size(), 0);
        form.Edit1->setFocus(Qt::TabFocusReason);
    }
}

void tst_unit1::boxAndFieldHaveAccessibleNames() {
    QVERIFY(!window.form->PaintBox1->accessibleName().isEmpty());
    QVERIFY(!window.form->Edit1->accessibleName().isEmpty());
}

void tst_unit1::directPaintShowsAtOnce() {
    PaintCounter counter;
    window.form->PaintBox1->installEventFilter(&counter);
    CurrentColor = RGB(255, 0, 0);
    window.form->PaintBox1Paint(nullptr);
    QCOMPARE(counter.paints, 1);
    QCOMPARE(window.boxColor(), QColor(255, 0, 0));
}

void tst_unit1::uncoveredBoxShowsTheCurrentColor_data() {
    QTest::addColumn<QString>("request");
    QTest::newRow("update") << "update";
    QTest::newRow("palette change") << "palette";
    QTest::newRow("hide and show") << "hide";
}

// A paint the platform asks for, not one the program started, draws the current colour: the
// box's pixels are read only once that paint has arrived.
void tst_unit1::uncoveredBoxShowsTheCurrentColor() {
    QFETCH(QString, request);
    TForm1& form = *window.form;
    CurrentColor = HtmlToColor(U"0080FF");
    form.PaintBox1Paint(nullptr);
    QCOMPARE(window.boxColor(), rgb(CurrentColor));

    PaintCounter counter;
    form.PaintBox1->installEventFilter(&counter);
    if (request == "update") {
        form.PaintBox1->update();
    } else if (request == "palette") {
        QPalette palette = form.palette();
        palette.setColor(QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
        form.setPalette(palette);
    } else {
        form.hide();
        form.show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&form, waitLimit(5000)));
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(window.boxColor(), rgb(CurrentColor));
}

void tst_unit1::linkLabelsLookLikeLinks() {
    for (TWEBLabel* link : {window.form->WEBLabel1, window.form->WEBLabel2}) {
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->contextMenuPolicy(), Qt::NoContextMenu);
    }
    QCOMPARE(window.form->WEBLabel1->URL.scheme(), QStringLiteral("mailto"));
    QCOMPARE(window.form->WEBLabel2->URL.scheme(), QStringLiteral("https"));
}

// What a screen reader gets through Qt's accessibility interfaces; tests/e2e/accessibility.sh
// reads the same through AT-SPI.
void tst_unit1::assistiveToolsReadAndUseTheWindow() {
    TForm1& form = *window.form;
    // The window is a frame named by its caption (AT-SPI: frame, not filler).
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Tessaro"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.PaintBox1);
    QCOMPARE(box->role(), QAccessible::Button);
    QVERIFY(box->state().focusable);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Color box"));
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("FF FF FF, white"));

    // The box's press does what a click does, once the tool has had its answer. (That the new
    // colour is announced is read through AT-SPI: offscreen, Qt sends no accessibility events.)
    form.ColorDialog1->setScriptedAnswer([](ColorDialogSession&) { return RGB(255, 0, 0); });
    box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(CurrentColor, clWhite);
    QTRY_COMPARE(CurrentColor, RGB(255, 0, 0));
    form.ColorDialog1->setScriptedAnswer({});
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("FF 00 00, red"));

    for (TWEBLabel* link : {form.WEBLabel1, form.WEBLabel2}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(a->role(), QAccessible::Link);
        QCOMPARE(a->text(QAccessible::Name), link->text());
        QCOMPARE(a->text(QAccessible::Description), link->URL.toString());
        QVERIFY(a->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form.Edit1);
    const auto labels = field->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Html Color:"));

    for (QWidget* bevel : {static_cast<QWidget*>(form.Bevel1), static_cast<QWidget*>(form.Bevel2)})
        QVERIFY(QAccessible::queryAccessibleInterface(bevel)->state().invisible);
}

// What the box tells screen readers is the color the window shows, whatever else is drawn on
// the box's canvas.
void tst_unit1::boxDescribesTheShownColorWhateverIsDrawn() {
    TForm1& form = *window.form;
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.PaintBox1);
    form.Edit1->selectAll();
    QTest::keyClicks(form.Edit1, QStringLiteral("FF0000"));
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("FF 00 00, red"));
    TCanvas& canvas = form.PaintBox1->Canvas;
    canvas.Brush.Color = clBlue;
    canvas.Pen.Color = clBlue;
    canvas.Rectangle(2, 2, 10, 10);
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("FF 00 00, red"));
    form.PaintBox1->repaint();
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("FF 00 00, red"));
    QCOMPARE(form.PaintBox1->ShownColor(), std::optional<TColor>(clRed));
}

void tst_unit1::captionsDrawInTheirFontColor_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("drawn");
    QTest::addColumn<QColor>("notDrawn");

    // A theme whose window text and button text differ, as dark and high-contrast themes do.
    const QColor windowText(0x80, 0, 0), buttonText(0, 0x80, 0);
    QTest::newRow("Label1") << "Label1" << windowText << buttonText;
    QTest::newRow("Label2") << "Label2" << windowText << buttonText;
    QTest::newRow("Label3") << "Label3" << windowText << buttonText;
    QTest::newRow("Label4") << "Label4" << windowText << buttonText;
    QTest::newRow("WEBLabel1") << "WEBLabel1" << QColor(Qt::blue) << QColor(Qt::black);
    QTest::newRow("WEBLabel2") << "WEBLabel2" << QColor(Qt::blue) << QColor(Qt::black);
}

// Read from the window's pixels: a palette can say one colour while the text is drawn in
// another role's.
void tst_unit1::captionsDrawInTheirFontColor() {
    QFETCH(QString, control);
    QFETCH(QColor, drawn);
    QFETCH(QColor, notDrawn);

    window.destroy();
    const QPalette original = QApplication::palette();
    QPalette theme = original;
    theme.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    theme.setColor(QPalette::ButtonText, QColor(0, 0x80, 0));
    QApplication::setPalette(theme);
    window.create();
    QApplication::setPalette(original);

    const auto* label = window.form->findChild<QWidget*>(control);
    QVERIFY(label);
    const QImage image = window.screenImage();
    const QRect area(
        QPointF(QPointF(label->mapTo(window.form.get(), QPoint(0, 0))) * window.ratio()).toPoint(),
        (QSizeF(label->size()) * window.ratio()).toSize());
    // Text is smoothed: each ink pixel lies between the background and the text colour, so
    // it must lie nearer that line than the line towards the wrong colour.
    const QColor background = window.form->palette().color(QPalette::Button);
    const auto offLine = [&](QRgb pixel, const QColor& ink) {
        const double d[3] = {double(ink.red() - background.red()),
                             double(ink.green() - background.green()),
                             double(ink.blue() - background.blue())};
        const double p[3] = {double(qRed(pixel) - background.red()),
                             double(qGreen(pixel) - background.green()),
                             double(qBlue(pixel) - background.blue())};
        const double t =
            (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        double off = 0;
        for (int i = 0; i < 3; ++i)
            off += (p[i] - t * d[i]) * (p[i] - t * d[i]);
        return std::pair(std::sqrt(off), t);
    };
    int strongInk = 0, wrongInk = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if ((pixel & 0xFFFFFF) == (background.rgb() & 0xFFFFFF))
                continue;
            const auto [off, t] = offLine(pixel, drawn);
            if (off >= offLine(pixel, notDrawn).first)
                ++wrongInk;
            else if (t > 0.6)
                ++strongInk;
        }
    QVERIFY2(strongInk > 0,
             qPrintable(control + QStringLiteral(" shows no text in ") + drawn.name()));
    QCOMPARE(wrongInk, 0);
}

void tst_unit1::linkOpensOncePerPressAndRelease_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseOutside");
    QTest::addColumn<int>("opens");

    QTest::newRow("mail, left click") << "WEBLabel1" << int(Qt::LeftButton) << false << 1;
    QTest::newRow("web, left click") << "WEBLabel2" << int(Qt::LeftButton) << false << 1;
    QTest::newRow("right click") << "WEBLabel2" << int(Qt::RightButton) << false << 0;
    QTest::newRow("released outside") << "WEBLabel1" << int(Qt::LeftButton) << true << 0;
}

void tst_unit1::linkOpensOncePerPressAndRelease() {
    QFETCH(QString, link);
    QFETCH(int, button);
    QFETCH(bool, releaseOutside);
    QFETCH(int, opens);

    OpenRecorder recorder;
    for (const char* scheme : {"mailto", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
    auto* label = window.form->findChild<TWEBLabel*>(link);
    const QPoint inside = label->rect().center();
    const QPoint release = releaseOutside ? QPoint(label->width() + 5, inside.y()) : inside;
    QTest::mousePress(label, Qt::MouseButton(button), {}, inside);
    QTest::mouseRelease(label, Qt::MouseButton(button), {}, release);
    for (const char* scheme : {"mailto", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));

    QCOMPARE(recorder.opened.size(), opens);
    if (opens) {
        QCOMPARE(recorder.opened.first(), label->URL);
        QVERIFY(recorder.busyWhileOpening);
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(window.form->Edit1->Text(), U"FFFFFF");
    QCOMPARE(CurrentColor, clWhite);
}

void tst_unit1::theTakenColorIsSaidOnce_data() {
    QTest::addColumn<bool>("fromTheBox"); // the box has the focus, or the field (and a click)
    QTest::addColumn<QString>("code");
    QTest::newRow("from the box") << true << "336699";
    QTest::newRow("from the box, unchanged") << true << "FFFFFF";
    QTest::newRow("clicked from the field") << false << "336699";
    QTest::newRow("clicked from the field, unchanged") << false << "FFFFFF";
}

// A color taken in the dialog is said once: where the focus comes back to the box, by the box
// (a reader says it with its description as the window becomes active again), else by the
// window's notification.
void tst_unit1::theTakenColorIsSaidOnce() {
    QFETCH(bool, fromTheBox);
    QFETCH(QString, code);
    TForm1& form = *window.form;
    QVERIFY(QTest::qWaitForWindowActive(&form, waitLimit(5000)));
    const TColor color = HtmlToColor(code.toStdU32String());
    form.ColorDialog1->setScriptedAnswer([color](ColorDialogSession&) { return color; });
    if (fromTheBox) {
        form.PaintBox1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.PaintBox1, Qt::Key_Space);
    } else {
        form.Edit1->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(form.PaintBox1, Qt::LeftButton);
    }
    form.ColorDialog1->setScriptedAnswer({});
    QCOMPARE(form.Edit1->text(), code);
    QCOMPARE(QAccessible::queryAccessibleInterface(form.PaintBox1)->text(QAccessible::Description),
             describeColor(toQColor(color)));
    auto* notification = form.findChild<QWidget*>(QStringLiteral("announcement"));
    if (fromTheBox) {
        QCOMPARE(QApplication::focusWidget(), form.PaintBox1);
        QCOMPARE(notification, nullptr);
    } else {
        QCOMPARE(QApplication::focusWidget(), form.Edit1);
        QVERIFY(notification && notification->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(notification)->text(QAccessible::Name),
                 describeColor(toQColor(color)));
    }
}

QTEST_MAIN(tst_unit1)
#include "tst_unit1.moc"
