#include "screencolorpicker.h"

#include "displayserver.h"
#include "magnifier.h"
#include "portalcolorpicker.h"
#include "x11screen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// How long the grab is tried for, as kGrabTries tries kGrabRetryMs apart.
constexpr int kGrabRetryMs = 20;
constexpr int kGrabTries = 150;

// A Wayland session, told by the platform the program runs on: natively, or on X11 through
// XWayland, where the compositor answers at WAYLAND_DISPLAY. A WAYLAND_DISPLAY left over in an
// X11 session names no compositor, and the X server there shows every window. Only on a platform
// with no display server of its own (offscreen) does the environment tell.
bool waylandSession() {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    if (platform == QLatin1String("xcb"))
        return DisplayServer::waylandCompositorAnswers();
    return DisplayServer::waylandSessionNamed();
}

} // namespace

ScreenColorPicker::ScreenColorPicker(QWidget* owner) : QObject(owner), m_owner(owner) {
    m_grabRetry.setInterval(kGrabRetryMs);
    connect(&m_grabRetry, &QTimer::timeout, this, &ScreenColorPicker::tryGrab);
}

ScreenColorPicker::Method ScreenColorPicker::method() {
    if (waylandSession())
        return Method::Portal;
    return X11Screen::available() ? Method::X11Grab : Method::None;
}

void ScreenColorPicker::start() {
    if (m_picking || !m_owner)
        return;
    m_failure.clear();
    switch (method()) {
    case Method::X11Grab:
        m_picking = true;
        startGrab();
        break;
    case Method::Portal:
        m_picking = true;
        startPortal();
        break;
    case Method::None:
        break;
    }
}

void ScreenColorPicker::startGrab() {
    // Keys that come before the grab is held are picking's too: Escape gives up, not the dialog.
    m_owner->installEventFilter(this);
    m_grabTries = 0;
    tryGrab();
    if (m_picking && !m_grabbed)
        m_grabRetry.start();
}

void ScreenColorPicker::tryGrab() {
    QWindow* window = m_owner->window()->windowHandle();
    const bool held =
        window && window->setKeyboardGrabEnabled(true) && window->setMouseGrabEnabled(true);
    if (!held) {
        if (window)
            window->setKeyboardGrabEnabled(false);
        if (++m_grabTries < kGrabTries)
            return;
        m_grabRetry.stop();
        m_failure = tr("another program holds the pointer or the keyboard");
        finish(std::nullopt);
        return;
    }
    m_grabRetry.stop();
    m_grabbed = true;
    // The widget's own grab on top of its window's: it brings the cross and keeps the events
    // with the owner, not with the widget under the pointer. The grab keeps the picking click
    // from reaching the window under the pointer.
    m_owner->grabMouse(Qt::CrossCursor);
    m_owner->grabKeyboard();
    m_ownerTracksMouse = m_owner->hasMouseTracking();
    m_owner->setMouseTracking(true);
    showUnderPointer();
}

void ScreenColorPicker::startPortal() {
    // Escape in the dialog gives up, whatever the portal is doing.
    m_owner->installEventFilter(this);
    m_portal = new PortalColorPicker(this);
    connect(m_portal, &PortalColorPicker::finished, this, [this](std::optional<QColor> color) {
        m_failure = m_portal->failure();
        m_portal->deleteLater();
        finish(color);
    });
    m_portal->pick();
}

void ScreenColorPicker::finish(std::optional<QColor> color) {
    if (!m_picking)
        return;
    m_grabRetry.stop();
    if (m_grabbed && m_owner) {
        m_owner->releaseMouse();
        m_owner->releaseKeyboard();
        m_owner->setMouseTracking(m_ownerTracksMouse);
    }
    m_grabbed = false;
    m_picking = false;
    m_steppedTo.reset();
    if (m_owner && !m_swallowRelease)
        m_owner->removeEventFilter(this);
    emit finished(color);
}

std::optional<QColor> ScreenColorPicker::colorUnderPointer() {
    const std::optional<QPoint> at = X11Screen::pointer();
    if (!at)
        return std::nullopt;
    return QColor(X11Screen::grab(QRect(*at, QSize(1, 1))).pixel(0, 0));
}

void ScreenColorPicker::showUnderPointer(bool byKey) {
    // Nothing is magnified before the grab is held: what shows, takes the input.
    if (!m_grabbed)
        return;
    const std::optional<QPoint> at = X11Screen::pointer();
    if (!at)
        return;
    // Read in device pixels straight from the X server, so that no rounding through Qt's
    // logical coordinates can move the pick by a pixel at a fractional scale.
    const int half = Magnifier::kSpan / 2;
    const QImage around =
        X11Screen::grab(QRect(*at - QPoint(half, half), QSize(Magnifier::kSpan, Magnifier::kSpan)));
    emit magnified(around);
    const QColor color(around.pixel(half, half));
    if (byKey)
        emit stepped(color, *at);
    else
        emit hovered(color);
}

bool ScreenColorPicker::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Escape) {
        if (m_portal)
            m_portal->cancel(); // finishes through the portal's own signal
        else
            finish(std::nullopt);
        return true;
    }
    if (m_portal)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        finish(colorUnderPointer());
        return true;
    }
    const int step = modifiers & Qt::ShiftModifier ? 10 : 1;
    QPoint by;
    if (key == Qt::Key_Left)
        by = {-step, 0};
    else if (key == Qt::Key_Right)
        by = {step, 0};
    else if (key == Qt::Key_Up)
        by = {0, -step};
    else if (key == Qt::Key_Down)
        by = {0, step};
    else
        return true; // other keys do nothing while picking
    if (const std::optional<QPoint> at = X11Screen::pointer()) {
        X11Screen::movePointer(*at + by);
        m_steppedTo = X11Screen::pointer();
        showUnderPointer(true);
    }
    return true;
}

bool ScreenColorPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_owner)
        return false;
    if (!m_picking) {
        // The release of the click that took the color still belongs to picking.
        if (m_swallowRelease && event->type() == QEvent::MouseButtonRelease) {
            m_swallowRelease = false;
            m_owner->removeEventFilter(this);
            return true;
        }
        return false;
    }
    if (m_portal) {
        if (event->type() == QEvent::KeyPress)
            return handleKey(static_cast<QKeyEvent*>(event)->key(), {});
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
        // While the pointer stays where a key put it, the motion is that key's, already shown.
        if (m_steppedTo && X11Screen::pointer() == m_steppedTo)
            return true;
        m_steppedTo.reset();
        showUnderPointer();
        return true;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_swallowRelease = true;
            finish(colorUnderPointer());
        } else if (mouse->button() == Qt::RightButton) {
            m_swallowRelease = true;
            finish(std::nullopt);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return handleKey(key->key(), key->modifiers());
    }
    default:
        return false;
    }
}
