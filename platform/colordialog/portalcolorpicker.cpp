/*
 * Asks the desktop portal over the session D-Bus to pick a color from the screen, and reports the
 * outcome through finished. pick() subscribes to the Response signal on a request path built from
 * its own unique bus name and a random token, then calls PickColor and starts the timeout. The
 * answer arrives in response(), while a failed call, the timer and cancel() end picking through
 * finish(). finish() is guarded by m_done, which is never cleared, so finished fires at most once
 * per object.
 */
#include "portalcolorpicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QRandomGenerator>

#include <cmath>

namespace {

const char* const kService = "org.freedesktop.portal.Desktop";
const char* const kPath = "/org/freedesktop/portal/desktop";
const char* const kScreenshot = "org.freedesktop.portal.Screenshot";
const char* const kRequest = "org.freedesktop.portal.Request";
// The user may be picking all this time.
constexpr int kDefaultTimeout = 120000;

} // namespace

PortalColorPicker::PortalColorPicker(QObject* parent) : QObject(parent) {
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kDefaultTimeout);
    // The message shows the interval in seconds: the default 120000 ms reads as 120 s.
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        giveUp(tr("the desktop's portal did not answer within %1 s")
                   .arg(m_timeout.interval() / 1000.0));
    });
}

void PortalColorPicker::askOffered(QObject* context, std::function<void(bool offered)> answered) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Without a bus the answer is still queued, so answered always runs after askOffered
        // returns, never inside it.
        QMetaObject::invokeMethod(
            context, [answered = std::move(answered)] { answered(false); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        QLatin1String(kService), QLatin1String(kPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QLatin1String(kScreenshot) << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), context);
    // Both the watcher and the connection hang on context, so the callback is dropped if context
    // is destroyed first.
    connect(watcher, &QDBusPendingCallWatcher::finished, context,
            [answered = std::move(answered)](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply(*w);
                // Any error, or a Screenshot version below 2, counts as not offered.
                answered(!reply.isError() && reply.value().variant().toUInt() >= 2);
            });
}

void PortalColorPicker::setTimeout(int milliseconds) {
    m_timeout.setInterval(milliseconds);
}

void PortalColorPicker::pick() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The request's object path is known in advance from the token, so the answer cannot be
    // missed by subscribing too late.
    const QString token = QStringLiteral("tessaro%1").arg(QRandomGenerator::global()->generate());
    // The unique bus name loses its leading colon and its dots: ":1.42" becomes "1_42" in the
    // request path.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_requestPath =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    if (!bus.connect(QLatin1String(kService), m_requestPath, QLatin1String(kRequest),
                     QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)))) {
        finish(std::nullopt, tr("cannot listen for the desktop's portal on the session bus"));
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                       QLatin1String(kScreenshot), QStringLiteral("PickColor"));
    // An empty parent-window handle, and the token that fixes the request path above.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    m_timeout.start();
    // The D-Bus call itself is given the same timeout as the timer.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, m_timeout.interval()), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        // Only a failed call ends picking here; a successful reply carries the request's path, and
        // the color comes later through response().
        if (const QDBusPendingReply<QDBusObjectPath> reply(*w); reply.isError())
            finish(std::nullopt,
                   tr("the desktop's portal failed: %1").arg(reply.error().message()));
    });
}

void PortalColorPicker::cancel() {
    // An empty failure, so failure() reads empty, as after the user's own cancel.
    giveUp({});
}

void PortalColorPicker::giveUp(const QString& failure) {
    if (m_done)
        return;
    // Tell the portal to stop its own picking too; its answer is no longer awaited.
    if (!m_requestPath.isEmpty())
        QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(QLatin1String(kService), m_requestPath,
                                           QLatin1String(kRequest), QStringLiteral("Close")));
    finish(std::nullopt, failure);
}

void PortalColorPicker::finish(std::optional<QColor> color, const QString& failure) {
    if (m_done)
        return;
    m_done = true;
    m_failure = failure;
    // Disconnected with the same arguments as the connect in pick(), so no later Response reaches
    // this object.
    m_timeout.stop();
    QDBusConnection::sessionBus().disconnect(QLatin1String(kService), m_requestPath,
                                             QLatin1String(kRequest), QStringLiteral("Response"),
                                             this, SLOT(response(uint, QVariantMap)));
    emit finished(color);
}

void PortalColorPicker::response(uint code, const QVariantMap& results) {
    // 0 is success; 1 the user cancelled; anything else the desktop refused.
    const auto color = results.value(QStringLiteral("color"));
    // Code 1, the user's cancel, finishes with no color and an empty failure.
    if (code == 1) {
        finish(std::nullopt);
        return;
    }
    if (code != 0 || !color.canConvert<QDBusArgument>()) {
        finish(std::nullopt, code != 0 ? tr("the desktop refused to pick a color")
                                       : tr("the desktop's portal answered with no color"));
        return;
    }
    double red = 0, green = 0, blue = 0;
    const QDBusArgument argument = color.value<QDBusArgument>();
    argument.beginStructure();
    // The color is read as a structure of three doubles: red, green and blue.
    argument >> red >> green >> blue;
    argument.endStructure();
    // Scaled to 0..255, rounded and clamped: 0.5 gives 128, and 1.2 gives 306, then 255.
    const auto byte = [](double v) { return int(qBound(0L, std::lround(v * 255), 255L)); };
    finish(QColor(byte(red), byte(green), byte(blue)));
}
