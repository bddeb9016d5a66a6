#include "screencolorpicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QWidget>

#include <cmath>

ScreenColorPicker::ScreenColorPicker(QWidget* owner) : QObject(owner), m_owner(owner) {}

bool ScreenColorPicker::available() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return true;
    return platform.startsWith(QLatin1String("wayland")) &&
           QDBusConnection::sessionBus().isConnected();
}

void ScreenColorPicker::start() {
    if (m_picking || !m_owner || !available())
        return;
    m_picking = true;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        startGrab();
    else
        startPortal();
}

void ScreenColorPicker::startGrab() {
    // The grab keeps the picking click from reaching the window under the pointer.
    m_owner->installEventFilter(this);
    m_owner->grabMouse(Qt::CrossCursor);
    m_owner->grabKeyboard();
    m_ownerTracksMouse = m_owner->hasMouseTracking();
    m_owner->setMouseTracking(true);
    emit hovered(colorAt(QCursor::pos()));
}

void ScreenColorPicker::startPortal() {
    auto* portal = new PortalColorPicker(this);
    connect(portal, &PortalColorPicker::finished, this,
            [this, portal](std::optional<QColor> color) {
                portal->deleteLater();
                finish(color);
            });
    portal->pick();
}

void ScreenColorPicker::finish(std::optional<QColor> color) {
    if (m_owner && m_owner->mouseGrabber() == m_owner) {
        m_owner->releaseMouse();
        m_owner->releaseKeyboard();
        m_owner->setMouseTracking(m_ownerTracksMouse);
    }
    m_picking = false;
    emit finished(color);
}

QColor ScreenColorPicker::colorAt(const QPoint& globalPosition) {
    QScreen* screen = QGuiApplication::screenAt(globalPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint local = globalPosition - screen->geometry().topLeft();
    // One logical pixel is one or more device pixels; the first is the one under the pointer.
    const QImage image = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    return image.isNull() ? QColor() : QColor(image.pixel(0, 0));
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
    switch (event->type()) {
    case QEvent::MouseMove:
        emit hovered(colorAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
        return true;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_swallowRelease = true;
        if (mouse->button() == Qt::LeftButton)
            finish(colorAt(mouse->globalPosition().toPoint()));
        else if (mouse->button() == Qt::RightButton)
            finish(std::nullopt);
        else
            m_swallowRelease = false;
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_swallowRelease = false;
            finish(std::nullopt);
            m_owner->removeEventFilter(this);
        }
        return true;
    default:
        return false;
    }
}

namespace {

const char* const kPortalService = "org.freedesktop.portal.Desktop";
const char* const kPortalPath = "/org/freedesktop/portal/desktop";

} // namespace

void PortalColorPicker::pick() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The request's object path is known in advance from the token, so the answer cannot be
    // missed by subscribing too late.
    const QString token = QStringLiteral("tessaro%1").arg(QRandomGenerator::global()->generate());
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    if (!bus.connect(QLatin1String(kPortalService), requestPath,
                     QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                     this, SLOT(response(uint, QVariantMap)))) {
        emit finished(std::nullopt);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kPortalService), QLatin1String(kPortalPath),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (QDBusPendingReply<QDBusObjectPath>(*w).isError())
            emit finished(std::nullopt);
    });
}

void PortalColorPicker::response(uint code, const QVariantMap& results) {
    QDBusConnection::sessionBus().disconnect(
        QString(), QString(), QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
    // 0 is success; 1 the user cancelled; anything else the desktop refused.
    const auto color = results.value(QStringLiteral("color"));
    if (code != 0 || !color.canConvert<QDBusArgument>()) {
        emit finished(std::nullopt);
        return;
    }
    double red = 0, green = 0, blue = 0;
    const QDBusArgument argument = color.value<QDBusArgument>();
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    const auto byte = [](double v) { return int(qBound(0L, std::lround(v * 255), 255L)); };
    emit finished(QColor(byte(red), byte(green), byte(blue)));
}
