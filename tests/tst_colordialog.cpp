// The color dialog itself: its parts stay in step, it works by keyboard alone, and it is placed
// on its window's monitor.
#include "announcer.h"
#include "basiccolors.h"
#include "colordescription.h"
#include "colorpickerdialog.h"
#include "dialogplacement.h"
#include "magnifier.h"
#include "qtcolor.h"
#include "screencolorpicker.h"
#include "spectrumfield.h"
#include "swatchgrid.h"
#include "x11screen.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "waitlimit.h"

namespace {

// What the dialog tells assistive tools. Qt sends accessibility events only where a bridge to
// them is active: on X11 with an accessibility bus (tests/e2e/accessible-events.sh runs these
// tests there), not offscreen, where the checks of events are left out and the states and
// texts that the events point to are checked alone.
struct Told {
    QAccessible::Event type;
    QObject* object;
    int child;
    QVariant value; // of a value change
};

QList<Told>& told() {
    static QList<Told> events;
    return events;
}

void recordTold(QAccessibleEvent* event) {
    Told t{event->type(), event->object(), event->child(), {}};
    if (event->type() == QAccessible::ValueChanged)
        t.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    told() << t;
}

bool eventsSent() {
    return QAccessible::isActive();
}

qsizetype toldCount(QAccessible::Event type, const QObject* object) {
    return std::count_if(told().cbegin(), told().cend(),
                         [&](const Told& t) { return t.type == type && t.object == object; });
}

// The object and child of the last focus event: where a screen reader's focus is.
std::pair<QObject*, int> lastFocus() {
    const auto& events = told();
    for (qsizetype i = events.size() - 1; i >= 0; --i)
        if (events[i].type == QAccessible::Focus)
            return {events[i].object, events[i].child};
    return {nullptr, -1};
}

// The window's notification, which a screen reader speaks as it shows (see announcement.h).
QWidget* notification(QWidget& dialog) {
    return dialog.findChild<QWidget*>(QStringLiteral("announcement"));
}

// Gives the keyboard focus to one of the dialog's planes: the lightness bar, or the hue and
// saturation field.
QWidget* focusPlane(QWidget& dialog, bool lightness) {
    QWidget* plane = lightness ? static_cast<QWidget*>(dialog.findChild<LightnessBar*>())
                               : dialog.findChild<SpectrumField*>();
    plane->setFocus();
    return plane;
}

// What a screen reader takes for the window of a notification: the nearest of its ancestors
// that is a window, a dialog or an alert. Orca says a dialog's name and role before each
// notification it finds in one ("Color dialog"), and nothing before one in a window.
QAccessible::Role windowOf(QWidget* shown) {
    for (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(shown)->parent(); a;
         a = a->parent())
        if (a->role() == QAccessible::Window || a->role() == QAccessible::Dialog ||
            a->role() == QAccessible::AlertMessage)
            return a->role();
    return QAccessible::NoRole;
}

// What the dialog's notification says, checking that it is said alone.
QString heard(QWidget& dialog) {
    QWidget* shown = notification(dialog);
    if (!shown)
        return {};
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    if (accessible->role() != QAccessible::Notification || windowOf(shown) != QAccessible::Window)
        return QStringLiteral("(not said alone)");
    return accessible->text(QAccessible::Name);
}

// A key with its modifiers, as one number of a table's list of keys.
int with(Qt::KeyboardModifier modifier, Qt::Key key) {
    return QKeyCombination(modifier, key).toCombined();
}

// Types keys given as with() gives them, or as bare keys.
void type(QWidget* widget, const QList<int>& keys) {
    for (int key : keys)
        QTest::keyClick(widget, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
}

// Counts the times a window's notification shows, which is when a screen reader speaks it:
// each message, the same as the one before or not (offscreen too, where no event is sent).
class ShowCounter : public QObject {
public:
    ShowCounter() { qApp->installEventFilter(this); }
    qsizetype count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("announcement"))
            ++m_count;
        return false;
    }

private:
    qsizetype m_count = 0;
};

// Counts the pointer's motions that reach the program's widgets.
class MotionCounter : public QObject {
public:
    MotionCounter() { qApp->installEventFilter(this); }
    qsizetype count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove && watched->isWidgetType())
            ++m_count;
        return false;
    }

private:
    qsizetype m_count = 0;
};

QPushButton* button(QWidget& dialog, const QString& text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')) == text)
            return b;
    qFatal("no button %s", qPrintable(text));
}

} // namespace

class tst_colordialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(recordTold);
        // Where the events are meant to be checked, the bridge must come up to send them.
        if (qEnvironmentVariableIsSet("TESSARO_ACCESSIBILITY_EVENTS"))
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitLimit(30000));
    }
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        told().clear();
    }

    void fieldsStayInStep_data();
    void fieldsStayInStep();
    void opensOnTheGivenSelection();
    void keyboardAlone();
    void addToCustomColors_data();
    void addToCustomColors();
    void closingCancels();
    void pickingShowsTheColorUnderThePointer();
    void magnifierOutlinesTheTakenPixel_data();
    void magnifierOutlinesTheTakenPixel();
    void placement_data();
    void placement();
    void basicColorsHoldThePureColorsAndGreys();
    void assistiveToolsReachEverySwatchAndValue();
    void basicSwatchesSayTheirColors_data();
    void basicSwatchesSayTheirColors();
    void swatchFocusFollowsTheKeyboard_data();
    void swatchFocusFollowsTheKeyboard();
    void selectionStaysWhenFocusLeaves_data();
    void selectionStaysWhenFocusLeaves();
    void planesSayEveryKey_data();
    void planesSayEveryKey();
    void planesSayTheColorOnceTheKeyIsUp_data();
    void planesSayTheColorOnceTheKeyIsUp();
    void planesTellMovesFromOutside();
    void pickingTellsTheColorUnderThePointer();
    void opensSayingWhatItHolds_data();
    void opensSayingWhatItHolds();
    void numberFieldsSayTheColorOnceItRests_data();
    void numberFieldsSayTheColorOnceItRests();
    void pickingByKeysIsHeardAtEveryKey();
    void arrowKeysWhilePickingAreTheKeys();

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
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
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
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void tst_colordialog::addToCustomColors_data() {
    QTest::addColumn<QList<int>>("set");  // custom slots holding a color at the start
    QTest::addColumn<int>("chosen");      // the slot clicked first, or -1
    QTest::addColumn<QList<int>>("into"); // where two adds go

    QTest::newRow("first empty, then the next") << QList<int>{} << -1 << QList<int>{0, 1};
    QTest::newRow("after the set ones") << QList<int>{0, 1} << -1 << QList<int>{2, 3};
    QTest::newRow("a chosen slot, then the next") << QList<int>{} << 5 << QList<int>{5, 6};
    QTest::newRow("a chosen set slot is replaced") << QList<int>{3} << 3 << QList<int>{3, 4};
    QTest::newRow("the last slot wraps round") << QList<int>{} << 15 << QList<int>{15, 0};
}

// Each add fills its slot, which becomes the current custom color for the eye and for
// assistive tools, and the dialog announces what it added where.
void tst_colordialog::addToCustomColors() {
    QFETCH(QList<int>, set);
    QFETCH(int, chosen);
    QFETCH(QList<int>, into);

    ColorDialogSession session{clBlack, {}};
    for (int slot : set)
        session.customColors[slot] = RGB(slot, slot, slot);
    ColorPickerDialog dialog(session, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, waitLimit(5000)));
    auto* custom = dialog.findChildren<SwatchGrid*>().at(1);
    QAccessibleInterface* swatches = QAccessible::queryAccessibleInterface(custom);
    if (chosen >= 0)
        QTest::mouseClick(custom, Qt::LeftButton, {}, custom->cellRect(chosen).center());
    QPushButton* add = button(dialog, "Add to Custom Colors");

    const TColor colors[] = {RGB(0x33, 0x66, 0x99), RGB(0x80, 0x00, 0x00)};
    const QString said[] = {"33 66 99, blue", "80 00 00, maroon"};
    for (int i = 0; i < 2; ++i) {
        dialog.setColor(colors[i]);
        told().clear();
        QTest::mouseClick(add, Qt::LeftButton);
        const int slot = into[i];
        QCOMPARE(dialog.customColors()[slot], std::optional<TColor>(colors[i]));
        QCOMPARE(custom->current(), slot);
        QCOMPARE(swatches->child(slot)->text(QAccessible::Name), said[i]);
        QVERIFY(swatches->child(slot)->state().selected);
        QCOMPARE(heard(dialog),
                 QStringLiteral("Added %1 to custom color %2").arg(said[i]).arg(slot + 1));
        if (eventsSent()) {
            QCOMPARE(toldCount(QAccessible::ObjectShow, notification(dialog)), 1);
            QVERIFY(std::any_of(told().cbegin(), told().cend(), [&](const Told& t) {
                return t.type == QAccessible::NameChanged && t.object == custom && t.child == slot;
            }));
        }
    }
    // Only the adds changed the custom colors.
    const auto after = dialog.customColors();
    for (int slot = 0; slot < 16; ++slot)
        if (!into.contains(slot))
            QCOMPARE(after[slot], session.customColors[slot]);
}

void tst_colordialog::closingCancels() {
    ColorPickerDialog dialog({clBlack, {}}, nullptr);
    dialog.setResult(QDialog::Accepted); // so that the result shows what closing did
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, waitLimit(5000)));
    dialog.setColor(RGB(200, 0, 0));
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_colordialog::pickingShowsTheColorUnderThePointer() {
    ColorPickerDialog dialog({RGB(9, 9, 9), {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, waitLimit(5000)));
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
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    QVERIFY(QAccessible::queryAccessibleInterface(&dialog)->state().modal);

    const QList<SwatchGrid*> grids = dialog.findChildren<SwatchGrid*>();
    QAccessibleInterface* basic = QAccessible::queryAccessibleInterface(grids[0]);
    QCOMPARE(basic->role(), QAccessible::List);
    QCOMPARE(basic->childCount(), 48);
    const int blue = int(basicColors().indexOf(QColor(0, 0, 255)));
    QVERIFY2(blue >= 0, "blue is not a basic color");
    QCOMPARE(basic->child(blue)->text(QAccessible::Name), QStringLiteral("00 00 FF, blue"));
    QVERIFY(basic->child(blue)->state().selected);
    // Each swatch's place in its list, and no place in another.
    for (int i = 0; i < basic->childCount(); ++i)
        QCOMPARE(basic->indexOfChild(basic->child(i)), i);
    QAccessibleInterface* custom = QAccessible::queryAccessibleInterface(grids[1]);
    QCOMPARE(custom->childCount(), 16);
    QCOMPARE(custom->child(2)->text(QAccessible::Name), QStringLiteral("01 02 03, black"));
    QCOMPARE(custom->child(0)->text(QAccessible::Name), QStringLiteral("Empty"));
    QCOMPARE(custom->indexOfChild(custom->child(15)), 15);
    QCOMPARE(custom->indexOfChild(basic->child(0)), -1);
    QCOMPARE(basic->indexOfChild(custom->child(2)), -1);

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
    QAccessibleInterface* previewAccessible = QAccessible::queryAccessibleInterface(preview);
    QCOMPARE(previewAccessible->text(QAccessible::Description), QStringLiteral("FF 00 00, red"));

    // The planes answer with their values, and take new ones.
    QAccessibleInterface* plane =
        QAccessible::queryAccessibleInterface(dialog.findChild<SpectrumField*>());
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(dialog.findChild<LightnessBar*>());
    QCOMPARE(plane->valueInterface()->currentValue().toInt(), 0);
    QCOMPARE(plane->text(QAccessible::Description), QStringLiteral("Saturation 255"));
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 128);
    plane->valueInterface()->setCurrentValue(120);
    QCOMPARE(field(dialog, "Hue:")->value(), 120);

    // Their text, which a review of the screen reads, is their name and value in words, over
    // the plane; the preview's, its name and color (without it a review read the name alone).
    for (const auto& [slider, words] :
         {std::pair(plane, QStringLiteral("Hue and saturation: hue 120, saturation 255")),
          std::pair(bar, QStringLiteral("Lightness: 128")),
          std::pair(previewAccessible, QStringLiteral("Selected color 01 FF 01, green"))}) {
        QAccessibleTextInterface* text = slider->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), words);
        const int last = text->characterCount() - 1;
        QVERIFY(slider->rect().contains(text->characterRect(0)));
        QVERIFY(slider->rect().contains(text->characterRect(last)));
        QCOMPARE(text->offsetAtPoint(text->characterRect(last).center()), last);
        QCOMPARE(text->offsetAtPoint(text->characterRect(0).center()), 0);
    }
}

void tst_colordialog::basicSwatchesSayTheirColors_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("said");

    const char* const said[] = {
        "FF BF BF, pale pink",
        "FF DF BF, peach",
        "FF FF BF, pale yellow",
        "BF FF BF, pale green",
        "BF FF FF, pale cyan",
        "BF BF FF, pale blue",
        "DF BF FF, lavender",
        "FF BF FF, pale magenta", // the palest row
        "FF 7F 7F, light red",
        "FF BF 7F, light orange",
        "FF FF 7F, light yellow",
        "7F FF 7F, light green",
        "7F FF FF, light cyan",
        "7F 7F FF, light blue",
        "BF 7F FF, light violet",
        "FF 7F FF, light magenta", // the light row
        "FF 00 00, red",
        "FF 80 00, orange",
        "FF FF 00, yellow",
        "00 FF 00, green",
        "00 FF FF, cyan",
        "00 00 FF, blue",
        "80 00 FF, violet",
        "FF 00 FF, magenta", // the pure hues
        "C0 00 00, dark red",
        "C0 60 00, dark orange",
        "C0 C0 00, dark yellow",
        "00 C0 00, green",
        "00 C0 C0, dark cyan",
        "00 00 C0, dark blue",
        "60 00 C0, dark violet",
        "C0 00 C0, dark magenta", // the darker row
        "80 00 00, maroon",
        "80 40 00, brown",
        "80 80 00, olive",
        "00 80 00, dark green",
        "00 80 80, teal",
        "00 00 80, navy",
        "40 00 80, indigo",
        "80 00 80, purple", // the darkest row
        "00 00 00, black",
        "24 24 24, very dark gray",
        "48 48 48, dark gray",
        "6D 6D 6D, gray",
        "91 91 91, gray",
        "B6 B6 B6, light gray",
        "DA DA DA, very light gray",
        "FF FF FF, white", // the greys
    };
    for (int i = 0; i < 48; ++i)
        QTest::newRow(said[i]) << i << QString::fromLatin1(said[i]);
}

// Each basic swatch is told as a person reads it: its code in pairs, and a plain name.
void tst_colordialog::basicSwatchesSayTheirColors() {
    QFETCH(int, index);
    QFETCH(QString, said);
    ColorPickerDialog dialog({clBlack, {}}, nullptr);
    QAccessibleInterface* basic =
        QAccessible::queryAccessibleInterface(dialog.findChildren<SwatchGrid*>().first());
    QCOMPARE(basic->child(index)->text(QAccessible::Name), said);
}

void tst_colordialog::swatchFocusFollowsTheKeyboard_data() {
    QTest::addColumn<int>("grid"); // 0: basic, 1: custom
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("selected");

    // The dialog opens on blue, the 22nd basic color; custom color 3 is set.
    QTest::newRow("into the basic colors") << 0 << QList<int>{} << 21 << "00 00 FF, blue" << true;
    QTest::newRow("basic, one right")
        << 0 << QList<int>{Qt::Key_Right} << 22 << "80 00 FF, violet" << true;
    QTest::newRow("basic, one up")
        << 0 << QList<int>{Qt::Key_Up} << 13 << "7F 7F FF, light blue" << true;
    QTest::newRow("basic, home") << 0 << QList<int>{Qt::Key_Home} << 0 << "FF BF BF, pale pink"
                                 << true;
    QTest::newRow("basic, end") << 0 << QList<int>{Qt::Key_End} << 47 << "FF FF FF, white" << true;
    QTest::newRow("basic, ctrl+end, ctrl+home")
        << 0
        << QList<int>{with(Qt::ControlModifier, Qt::Key_End),
                      with(Qt::ControlModifier, Qt::Key_Home)}
        << 0 << "FF BF BF, pale pink" << true;
    QTest::newRow("basic, ctrl+end") << 0 << QList<int>{with(Qt::ControlModifier, Qt::Key_End)}
                                     << 47 << "FF FF FF, white" << true;
    // With no current custom color the keys start from the first, where the focus is.
    QTest::newRow("into the custom colors") << 1 << QList<int>{} << 0 << "Empty" << false;
    QTest::newRow("custom, one right") << 1 << QList<int>{Qt::Key_Right} << 1 << "Empty" << true;
    QTest::newRow("custom, onto a set one")
        << 1 << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2 << "01 02 03, black" << true;
    QTest::newRow("custom, end") << 1 << QList<int>{Qt::Key_End} << 15 << "Empty" << true;
    QTest::newRow("custom, end, home")
        << 1 << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << "Empty" << true;
}

// Entering a swatch grid, or moving in it, puts the focus of assistive tools on the swatch,
// which a reader says with its place: its index in the list, of the list's count.
void tst_colordialog::swatchFocusFollowsTheKeyboard() {
    QFETCH(int, grid);
    QFETCH(QList<int>, keys);
    QFETCH(int, index);
    QFETCH(QString, said);
    QFETCH(bool, selected);

    ColorDialogSession session{RGB(0, 0, 255), {}};
    session.customColors[2] = RGB(1, 2, 3);
    ColorPickerDialog dialog(session, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    const QList<SwatchGrid*> grids = dialog.findChildren<SwatchGrid*>();
    SwatchGrid* swatches = grids[grid];
    // Tab into the custom colors from the basic ones, and Shift+Tab back into the basic ones.
    grids[1 - grid]->setFocus();
    QTest::keyClick(grids[1 - grid], Qt::Key_Tab, grid == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), swatches);
    type(swatches, keys);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(swatches);
    QAccessibleInterface* item = list->child(index);
    QCOMPARE(item->text(QAccessible::Name), said);
    QCOMPARE(list->focusChild(), item);
    QCOMPARE(item->parent(), list);
    QCOMPARE(list->indexOfChild(item), index);
    QCOMPARE(list->childCount(), grid == 0 ? 48 : 16);
    for (int i = 0; i < list->childCount(); ++i) {
        QCOMPARE(list->child(i)->state().focused, i == index);
        QCOMPARE(list->child(i)->state().selected, i == index && selected);
    }
    // The grid's own focus comes first, then the swatch's, which is where a reader stays.
    if (eventsSent())
        QTRY_COMPARE(lastFocus(), std::pair(static_cast<QObject*>(swatches), index));
}

void tst_colordialog::selectionStaysWhenFocusLeaves_data() {
    QTest::addColumn<int>("grid");
    QTest::newRow("basic colors") << 0;
    QTest::newRow("custom colors") << 1;
}

void tst_colordialog::selectionStaysWhenFocusLeaves() {
    QFETCH(int, grid);
    ColorPickerDialog dialog({RGB(0, 0, 255), {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    SwatchGrid* swatches = dialog.findChildren<SwatchGrid*>()[grid];
    swatches->setFocus();
    QTest::keyClick(swatches, Qt::Key_Right);
    const int index = swatches->current();
    QVERIFY(index >= 0);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(swatches);
    QVERIFY(list->child(index)->state().focused);

    QTest::keyClick(swatches, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != swatches);
    QCOMPARE(swatches->current(), index);
    QVERIFY(list->child(index)->state().selected);
    QVERIFY(!list->child(index)->state().focused);
    QCOMPARE(list->focusChild(), nullptr);
}

void tst_colordialog::planesSayEveryKey_data() {
    QTest::addColumn<bool>("lightness");   // the lightness bar, or the hue and saturation field
    QTest::addColumn<QList<int>>("keys");  // each a key and its modifiers
    QTest::addColumn<QStringList>("said"); // for each key, before the color it made
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("hsl"); // the dialog's hue, saturation and lightness after

    // From blue: hue 240, saturation 255, lightness 128.
    const auto row = [](const char* name, bool lightness, QList<int> keys, QStringList said,
                        int value, QList<int> hsl) {
        QTest::newRow(name) << lightness << keys << said << value << hsl;
    };
    row("hue left", false, {Qt::Key_Left}, {"Hue 239"}, 239, {239, 255, 128});
    row("hue ten right", false, {with(Qt::ShiftModifier, Qt::Key_Right)}, {"Hue 250"}, 250,
        {250, 255, 128});
    row("hue home", false, {Qt::Key_Home}, {"Hue 0, minimum"}, 0, {0, 255, 128});
    row("hue end", false, {Qt::Key_End}, {"Hue 359, maximum"}, 359, {359, 255, 128});
    row("left at the hue's end", false, {Qt::Key_Home, Qt::Key_Left},
        {"Hue 0, minimum", "Hue 0, minimum"}, 0, {0, 255, 128});
    row("right at the hue's end", false, {Qt::Key_End, Qt::Key_Right},
        {"Hue 359, maximum", "Hue 359, maximum"}, 359, {359, 255, 128});
    row("saturation down", false, {Qt::Key_Down}, {"Saturation 254"}, 254, {240, 254, 128});
    // The value is the coordinate moved last, even by a key that could not move it.
    row("up at the saturation's end", false, {Qt::Key_Left, Qt::Key_Up},
        {"Hue 239", "Saturation 255, maximum"}, 255, {239, 255, 128});
    row("saturation a page down", false, {Qt::Key_PageDown}, {"Saturation 223"}, 223,
        {240, 223, 128});
    row("saturation a page up", false, {Qt::Key_PageDown, Qt::Key_PageUp},
        {"Saturation 223", "Saturation 255, maximum"}, 255, {240, 255, 128});
    row("saturation pages down to its end", false, QList<int>(9, Qt::Key_PageDown),
        {"Saturation 223", "Saturation 191", "Saturation 159", "Saturation 127", "Saturation 95",
         "Saturation 63", "Saturation 31", "Saturation 0, minimum", "Saturation 0, minimum"},
        0, {240, 0, 128});
    row("lightness up", true, {Qt::Key_Up}, {"Lightness 129"}, 129, {240, 255, 129});
    row("lightness ten down", true, {with(Qt::ShiftModifier, Qt::Key_Down)}, {"Lightness 118"}, 118,
        {240, 255, 118});
    row("lightness a page down", true, {Qt::Key_PageDown}, {"Lightness 96"}, 96, {240, 255, 96});
    row("lightness home", true, {Qt::Key_Home}, {"Lightness 0, minimum"}, 0, {240, 255, 0});
    row("lightness end", true, {Qt::Key_End}, {"Lightness 255, maximum"}, 255, {240, 255, 255});
    row("up at the lightness's end", true, {Qt::Key_End, Qt::Key_Up},
        {"Lightness 255, maximum", "Lightness 255, maximum"}, 255, {240, 255, 255});
    row("page down at the lightness's end", true, {Qt::Key_Home, Qt::Key_PageDown},
        {"Lightness 0, minimum", "Lightness 0, minimum"}, 0, {240, 255, 0});
}

// Every key of a focused plane is said in words, the coordinate and its value, and, the key
// being up, the color the dialog then holds, through the window's notification, even one that
// meets an end and moves nothing; no value change is told as well, which a screen reader would
// speak again as a bare number.
void tst_colordialog::planesSayEveryKey() {
    QFETCH(bool, lightness);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, said);
    QFETCH(int, value);
    QFETCH(QList<int>, hsl);

    ColorPickerDialog dialog({RGB(0, 0, 255), {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    QWidget* plane = focusPlane(dialog, lightness);
    told().clear();
    ShowCounter shows;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        type(plane, {keys[i]});
        QCOMPARE(shows.count(), i + 1);
        QCOMPARE(heard(dialog),
                 said[i] + QStringLiteral(", ") + describeColor(toQColor(dialog.color())));
    }
    if (eventsSent())
        QCOMPARE(toldCount(QAccessible::ObjectShow, notification(dialog)), keys.size());

    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(plane);
    QCOMPARE(slider->valueInterface()->currentValue().toInt(), value);
    // The description says what the value does not: the field's other coordinate; the bar has none.
    const int last = keys.last() & ~Qt::KeyboardModifierMask;
    const bool hueMoved = last == Qt::Key_Left || last == Qt::Key_Right || last == Qt::Key_Home ||
                          last == Qt::Key_End;
    QCOMPARE(slider->text(QAccessible::Description),
             lightness  ? QString()
             : hueMoved ? QStringLiteral("Saturation %1").arg(hsl[1])
                        : QStringLiteral("Hue %1").arg(hsl[0]));
    QCOMPARE((QList<int>{field(dialog, "Hue:")->value(), field(dialog, "Sat:")->value(),
                         field(dialog, "Lum:")->value()}),
             hsl);
    if (eventsSent()) {
        QCOMPARE(toldCount(QAccessible::ValueChanged, plane), 0);
        QCOMPARE(toldCount(QAccessible::DescriptionChanged, plane), 0);
    }
}

void tst_colordialog::planesSayTheColorOnceTheKeyIsUp_data() {
    QTest::addColumn<bool>("lightness");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("held"); // said at each repeat of the held key
    QTest::addColumn<QString>("released"); // said as it is let go

    // From blue: hue 240, saturation 255, lightness 128.
    QTest::newRow("hue held right")
        << false << int(Qt::Key_Right) << QStringList{"Hue 242", "Hue 243"}
        << QStringLiteral("Hue 243, %1").arg(describeColor(QColor::fromHsl(243, 255, 128)));
    QTest::newRow("lightness held down")
        << true << int(Qt::Key_Down) << QStringList{"Lightness 126", "Lightness 125"}
        << QStringLiteral("Lightness 125, %1").arg(describeColor(QColor::fromHsl(240, 255, 125)));
}

// A held key is said at each repeat, the coordinate alone, as the plane moves on; the color is
// said once, when the key is up, with the coordinate. The press itself waits for one or the
// other: said at once, its message would race the release's (see PlaneKeySpeech).
void tst_colordialog::planesSayTheColorOnceTheKeyIsUp() {
    QFETCH(bool, lightness);
    QFETCH(int, key);
    QFETCH(QStringList, held);
    QFETCH(QString, released);

    ColorPickerDialog dialog({RGB(0, 0, 255), {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    QWidget* plane = focusPlane(dialog, lightness);
    ShowCounter shows;
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(plane, &event);
    };
    send(QEvent::KeyPress, false);
    QCOMPARE(shows.count(), 0);
    for (qsizetype i = 0; i < held.size(); ++i) {
        // A repeat comes as a release and a press, both marked as a repeat.
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
        QCOMPARE(shows.count(), i + 1);
        QCOMPARE(heard(dialog), held[i]);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(shows.count(), held.size() + 1);
    QCOMPARE(heard(dialog), released);
    // Another key's release, or one after the key is up, says nothing more.
    QTest::keyRelease(plane, Qt::Key_Shift);
    send(QEvent::KeyRelease, false);
    QCOMPARE(shows.count(), held.size() + 1);
}

// A move from outside the plane, as by a number field, is told as a new value: a plane without
// the focus is not spoken, and other tools follow it.
void tst_colordialog::planesTellMovesFromOutside() {
    ColorPickerDialog dialog({RGB(0, 0, 255), {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    told().clear();
    field(dialog, "Lum:")->setValue(100);
    auto* bar = dialog.findChild<LightnessBar*>();
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->valueInterface()->currentValue().toInt(),
             100);
    if (eventsSent()) {
        const auto change = std::find_if(told().cbegin(), told().cend(), [&](const Told& t) {
            return t.type == QAccessible::ValueChanged && t.object == bar;
        });
        QVERIFY2(change != told().cend(), "no value change told");
        QCOMPARE(change->value.toInt(), 100);
    }
}

// While picking, the dialog announces the color under the pointer once it stays the same a
// moment, not at every pixel; and it announces what was taken.
void tst_colordialog::pickingTellsTheColorUnderThePointer() {
    ColorPickerDialog dialog({RGB(9, 9, 9), {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, waitLimit(5000)));
    auto* picker = dialog.findChild<ScreenColorPicker*>();
    const auto heard = [&] { return ::heard(dialog); };

    // Twenty pixels passed at once: only the last is said, when the pointer stays on it.
    for (int i = 0; i < 20; ++i)
        emit picker->hovered(QColor(i * 10, 0, 0));
    QCOMPARE(heard(), QString());
    QTRY_COMPARE(heard(), QStringLiteral("BE 00 00, dark red"));
    QCOMPARE(QAccessible::queryAccessibleInterface(notification(dialog))->role(),
             QAccessible::Notification);
    if (eventsSent())
        QCOMPARE(toldCount(QAccessible::ObjectShow, notification(dialog)), 1);

    QImage around(Magnifier::kSpan, Magnifier::kSpan, QImage::Format_RGB32);
    around.fill(QColor(1, 1, 1));
    around.setPixel(Magnifier::kSpan / 2, Magnifier::kSpan / 2, qRgb(200, 100, 50));
    emit picker->magnified(around);
    QCOMPARE(dialog.magnifier()->accessibleDescription(), QStringLiteral("C8 64 32, dark orange"));

    // What is taken is said at once, even while a color under the pointer waits its turn, and
    // that one is not said after it.
    emit picker->hovered(QColor(0, 0, 255));
    emit picker->finished(QColor(0x33, 0x66, 0x99));
    QCOMPARE(heard(), QStringLiteral("Picked 33 66 99, blue"));
    emit picker->finished(std::nullopt);
    QCOMPARE(heard(), QStringLiteral("Picking cancelled"));
    if (eventsSent())
        QCOMPARE(toldCount(QAccessible::ObjectShow, notification(dialog)), 3);
    QTest::qWait(Announcer::kRest * 2);
    QCOMPARE(heard(), QStringLiteral("Picking cancelled"));
}

void tst_colordialog::opensSayingWhatItHolds_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("description"); // the dialog's
    QTest::addColumn<QString>("focused");     // the swatch the focus is on

    // The focus is on the selection, which says it.
    QTest::newRow("a basic color") << RGB(0, 0, 255) << ""
                                   << "00 00 FF, blue";
    // The focus is on the first swatch, which is not the selection.
    QTest::newRow("no basic color") << RGB(0x2A, 0x7F, 0xD4) << "Selected color 2A 7F D4, blue"
                                    << "FF BF BF, pale pink";
}

// A reader says the dialog's name and description as it opens, then the focused swatch: between
// them, what the dialog holds is said, once.
void tst_colordialog::opensSayingWhatItHolds() {
    QFETCH(TColor, color);
    QFETCH(QString, description);
    QFETCH(QString, focused);

    ColorPickerDialog dialog({color, {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&dialog);
    QCOMPARE(accessible->role(), QAccessible::Dialog);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QAccessibleInterface* swatch = accessible->focusChild();
    QVERIFY(swatch);
    QCOMPARE(swatch->text(QAccessible::Name), focused);
    QCOMPARE(heard(dialog), QString());

    // The description stays in step: a basic swatch chosen says it, a color set otherwise not.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(accessible->text(QAccessible::Description), QString());
    dialog.setColor(RGB(0x2A, 0, 0));
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("Selected color 2A 00 00, maroon"));
}

void tst_colordialog::numberFieldsSayTheColorOnceItRests_data() {
    QTest::addColumn<TColor>("from");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); // over the field's number; empty: the Up arrow once
    QTest::addColumn<TColor>("to");

    QTest::newRow("red typed") << clBlack << "Red:"
                               << "42" << RGB(42, 0, 0);
    QTest::newRow("blue typed") << RGB(42, 127, 0) << "Blue:"
                                << "212" << RGB(42, 127, 212);
    QTest::newRow("green by the arrow") << RGB(42, 127, 212) << "Green:"
                                        << "" << RGB(42, 128, 212);
    QTest::newRow("hue typed") << RGB(255, 0, 0) << "Hue:"
                               << "120"
                               << toTColor(QColor::fromHsl(120, 255, QColor(Qt::red).lightness()));
}

// A number typed or stepped in a field makes a color that is said once the number rests: not at
// each digit, once, and alone (no dialog name before it), wherever the focus is.
void tst_colordialog::numberFieldsSayTheColorOnceItRests() {
    QFETCH(TColor, from);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(TColor, to);

    ColorPickerDialog dialog({from, {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    QSpinBox* spin = tst_colordialog::field(dialog, field);
    spin->setFocus();
    spin->selectAll();
    told().clear();
    if (typed.isEmpty())
        QTest::keyClick(spin, Qt::Key_Up);
    else
        QTest::keyClicks(spin, typed);
    QCOMPARE(dialog.color(), to);
    QCOMPARE(heard(dialog), QString());
    const QString said = describeColor(toQColor(to));
    QTRY_COMPARE(heard(dialog), said);
    QTest::qWait(Announcer::kRest * 2);
    if (eventsSent())
        QCOMPARE(toldCount(QAccessible::ObjectShow, notification(dialog)), 1);
    QCOMPARE(heard(dialog), said);
}

// A key that moves the pointer while picking is heard at once, where the pointer went, even
// onto a pixel of the same color as the one before.
void tst_colordialog::pickingByKeysIsHeardAtEveryKey() {
    ColorPickerDialog dialog({RGB(9, 9, 9), {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, waitLimit(5000)));
    auto* picker = dialog.findChild<ScreenColorPicker*>();
    const QColor blue(0x33, 0x66, 0x99);
    emit picker->hovered(blue);
    QTRY_COMPARE(heard(dialog), QStringLiteral("33 66 99, blue"));
    ShowCounter shows;
    emit picker->stepped(blue, {40, 30});
    QCOMPARE(shows.count(), 1);
    QCOMPARE(heard(dialog), QStringLiteral("33 66 99, blue, at 40, 30"));
    emit picker->stepped(blue, {41, 30});
    QCOMPARE(shows.count(), 2);
    QCOMPARE(heard(dialog), QStringLiteral("33 66 99, blue, at 41, 30"));
    QCOMPARE(dialog.color(), RGB(0x33, 0x66, 0x99));
}

// On an X11 screen (e2e_accessible_events runs these tests on one), an arrow key while picking
// moves the pointer and reports it as the key's move, not as the mouse's, which would wait to
// rest and be left unsaid onto the same color; the motion the move brings is not the mouse's
// either.
void tst_colordialog::arrowKeysWhilePickingAreTheKeys() {
    if (ScreenColorPicker::method() != ScreenColorPicker::Method::X11Grab)
        QSKIP("picking by the pointer's grab needs an X11 screen");
    ColorPickerDialog dialog({RGB(9, 9, 9), {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, waitLimit(5000)));
    auto* picker = dialog.findChild<ScreenColorPicker*>();
    QSignalSpy magnified(picker, &ScreenColorPicker::magnified);
    QSignalSpy hovered(picker, &ScreenColorPicker::hovered);
    QSignalSpy stepped(picker, &ScreenColorPicker::stepped);
    X11Screen::movePointer({50, 50});
    button(dialog, "Pick Screen Color")->click();
    QTRY_VERIFY2(!magnified.isEmpty(), "picking never held the pointer");
    const qsizetype mouse = hovered.size();

    MotionCounter motions;
    for (const auto& [key, to] :
         {std::pair(Qt::Key_Right, QPoint(51, 50)), std::pair(Qt::Key_Down, QPoint(51, 51))}) {
        const qsizetype before = stepped.size();
        const qsizetype moved = motions.count();
        QTest::keyClick(&dialog, key);
        QCOMPARE(stepped.size(), before + 1);
        QCOMPARE(stepped.last().at(1).toPoint(), to);
        QCOMPARE(X11Screen::pointer(), std::optional(to));
        // The motion the move brings comes, and is not taken for the mouse's.
        QTRY_VERIFY2(motions.count() > moved, "the pointer's move brought no motion");
        QCOMPARE(hovered.size(), mouse);
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

QTEST_MAIN(tst_colordialog)
#include "tst_colordialog.moc"
