#include "screenpickwindow.h"

#include "announcement.h"
#include "announcer.h"
#include "colordescription.h"
#include "magnifier.h"
#include "screencolorpicker.h"
#include "x11screen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

// How far the window keeps from the pointer, in logical pixels: beyond the magnified pixels
// around it, so that the window never shows in its own view.
constexpr int kGap = 16;
static_assert(kGap > Magnifier::kSpan / 2);

// How long a screen reader may ask nothing more of the last message before it counts as heard,
// and how long the window waits for it at most, in milliseconds.
constexpr int kReadRest = 1000;
constexpr int kLastWordBound = 5000;

QSize toDevice(const QSize& size, qreal ratio) {
    return {int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))};
}

// A window to assistive tools; as a plain widget Qt gives it a nameless filler.
QAccessibleInterface* pickWindowAccessible(const QString&, QObject* object) {
    if (auto* window = qobject_cast<ScreenPickWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

ScreenPickWindow::ScreenPickWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint),
      m_picker(new ScreenColorPicker(this)), m_magnifier(new Magnifier(this)),
      m_announcer(new Announcer(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(pickWindowAccessible);
        return true;
    }();
    (void)installed;
    setAccessibleName(tr("Pick Screen Color"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(m_magnifier->sizeHint());
    connect(m_picker, &ScreenColorPicker::magnified, this, [this](const QImage& around) {
        m_magnifier->setPixels(around);
        follow();
    });
    // The first color tells that picking has begun: said as the window takes the keyboard,
    // after a reader has said the window. The mouse's moves are said once the pointer rests, a
    // key's at once, even onto the same color.
    connect(m_picker, &ScreenColorPicker::hovered, this, [this](const QColor& color) {
        const std::optional<QPoint> at = X11Screen::pointer();
        if (!at || !color.isValid())
            return;
        const bool first = !std::exchange(m_saidStart, true);
        if (first && !isActiveWindow())
            m_start = where(color, *at);
        else
            sayWhere(color, *at, !first);
    });
    connect(m_picker, &ScreenColorPicker::stepped, this,
            [this](const QColor& color, QPoint at) { sayWhere(color, at, false); });
    m_readRest.setSingleShot(true);
    m_readRest.setInterval(kReadRest);
    connect(&m_readRest, &QTimer::timeout, this, &ScreenPickWindow::end);
    m_lastWordBound.setSingleShot(true);
    m_lastWordBound.setInterval(kLastWordBound);
    connect(&m_lastWordBound, &QTimer::timeout, this, &ScreenPickWindow::end);
    connect(m_picker, &ScreenColorPicker::finished, this, [this](std::optional<QColor> color) {
        m_failure = m_picker->failure();
        finish(color);
    });
}

QString ScreenPickWindow::where(const QColor& color, QPoint at) {
    return tr("%1, at %2, %3").arg(describeColor(color)).arg(at.x()).arg(at.y());
}

void ScreenPickWindow::sayWhere(const QColor& color, QPoint at, bool soon) {
    if (!color.isValid())
        return;
    m_start.clear();
    if (soon)
        m_announcer->saySoon(where(color, at));
    else
        m_announcer->say(where(color, at));
}

bool ScreenPickWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Queued: Qt tells assistive tools of the activation after the widgets have had it.
    if (event->type() == QEvent::WindowActivate && !m_start.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_start.isEmpty())
                    m_announcer->say(std::exchange(m_start, QString()));
            },
            Qt::QueuedConnection);
    return handled;
}

void ScreenPickWindow::start() {
    switch (ScreenColorPicker::method()) {
    case ScreenColorPicker::Method::None:
        m_failure = tr("this desktop offers no way to pick a color from the screen");
        finish(std::nullopt);
        break;
    case ScreenColorPicker::Method::Portal:
        m_picker->start();
        break;
    case ScreenColorPicker::Method::X11Grab: {
        // The grab needs a mapped window; off the screen, nobody sees a window that would not
        // yet take the keys and clicks of picking. The first magnified pixels bring it over.
        moveOutOfSight();
        show();
        m_picker->start();
        break;
    }
    }
}

void ScreenPickWindow::moveOutOfSight() {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    move(desktop.topLeft() - QPoint(2 * width(), 2 * height()));
}

QRect ScreenPickWindow::placeBeside(const QPoint& pointer, const QSize& size, const QRect& screen,
                                    int gap) {
    int x = pointer.x() + gap;
    if (x + size.width() > screen.x() + screen.width())
        x = pointer.x() - gap - size.width();
    int y = pointer.y() + gap;
    if (y + size.height() > screen.y() + screen.height())
        y = pointer.y() - gap - size.height();
    return {QPoint(x, y), size};
}

void ScreenPickWindow::follow() {
    const std::optional<QPoint> pointer = X11Screen::pointer();
    if (!pointer)
        return;
    // The pointer is in device pixels; each screen's logical place keeps its device top left
    // corner, its size divided by its scale.
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        const QRect device(logical.topLeft(), toDevice(logical.size(), ratio));
        if (!device.contains(*pointer))
            continue;
        const QRect place =
            placeBeside(*pointer, toDevice(size(), ratio), device, int(std::ceil(kGap * ratio)));
        const QPoint offset = place.topLeft() - logical.topLeft();
        // Rounded away from the pointer, so the window keeps at least the gap.
        const auto away = [](int by, int pointerBy, qreal r) {
            return int(by >= pointerBy ? std::ceil(by / r) : std::floor(by / r));
        };
        const QPoint from = *pointer - logical.topLeft();
        move(logical.topLeft() +
             QPoint(away(offset.x(), from.x(), ratio), away(offset.y(), from.y(), ratio)));
        return;
    }
}

void ScreenPickWindow::finish(std::optional<QColor> color) {
    if (m_done)
        return;
    m_done = true;
    // Out of sight but mapped: its notification is to say the outcome yet (sayLast).
    moveOutOfSight();
    emit finished(color);
}

void ScreenPickWindow::sayLast(const QString& message) {
    m_start.clear();
    m_announcer->say(message);
    if (!isVisible() || !QAccessible::isActive()) {
        QMetaObject::invokeMethod(this, &ScreenPickWindow::end, Qt::QueuedConnection);
        return;
    }
    // A reader asks this process for the message as it speaks it: stay till its reads rest.
    onAnnouncementRead(this, [this] { m_readRest.start(); });
    m_lastWordBound.start();
}

void ScreenPickWindow::end() {
    if (std::exchange(m_ended, true))
        return;
    m_readRest.stop();
    m_lastWordBound.stop();
    hide();
    emit ended();
}
