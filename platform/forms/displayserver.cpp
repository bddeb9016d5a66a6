#include "displayserver.h"

#include <QCoreApplication>

#ifdef TESSARO_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

struct DisplayServerText {
    Q_DECLARE_TR_FUNCTIONS(DisplayServer)
};

// The value after a Qt option of the program's arguments (-name or --name), or nothing.
QString argumentValue(const QStringList& arguments, QLatin1String name) {
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        QStringView argument = arguments.at(i);
        if (argument.startsWith(QLatin1String("--")))
            argument = argument.mid(1);
        if (argument.size() == name.size() + 1 && argument.startsWith(QLatin1Char('-')) &&
            argument.mid(1) == name)
            return arguments.at(i + 1);
    }
    return {};
}

// The platforms Qt tries, in its order, without their arguments (xcb:option=value), and whether
// the user named them (-platform, QT_QPA_PLATFORM) or Qt chose them.
struct Platforms {
    QStringList names;
    bool named = true;
};

Platforms platforms(const QStringList& arguments) {
    Platforms chosen;
    QString names = argumentValue(arguments, QLatin1String("platform"));
    if (names.isEmpty())
        names = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (names.isEmpty()) {
        chosen.named = false;
        if (DisplayServer::waylandSessionNamed())
            names = QStringLiteral("wayland;");
        names += QLatin1String("xcb");
    }
    for (const QString& entry : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        chosen.names << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    return chosen;
}

bool xDisplayOpens(const QString& name) {
#ifdef TESSARO_HAVE_XCB
    xcb_connection_t* connection = xcb_connect(name.toLocal8Bit().constData(), nullptr);
    const bool opened = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return opened;
#else
    Q_UNUSED(name);
    return true; // nothing to ask with: Qt finds out
#endif
}

// The compositor's socket as the Wayland client library finds it: WAYLAND_DISPLAY (wayland-0
// where it is not set), an absolute path or a name in XDG_RUNTIME_DIR. Empty without a folder.
QString waylandSocketPath() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (name.startsWith(QLatin1Char('/')))
        return name;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + name;
}

bool socketAnswers(const QString& path) {
    const QByteArray file = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (file.isEmpty() || size_t(file.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, file.constData(), size_t(file.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Not blocking: a compositor whose queue of new clients is full is there all the same.
    const bool answers =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        errno == EAGAIN;
    ::close(fd);
    return answers;
}

} // namespace

namespace DisplayServer {

bool waylandSessionNamed() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

bool waylandCompositorAnswers() {
    // A socket handed down already connected: the client library takes it as it is.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    return socketAnswers(waylandSocketPath());
}

QString unreachable(const QStringList& arguments) {
    QString xName = argumentValue(arguments, QLatin1String("display"));
    if (xName.isEmpty())
        xName = qEnvironmentVariable("DISPLAY");
    const QString waylandName = qEnvironmentVariable("WAYLAND_DISPLAY");
    QStringList failures;
    bool triesX = false, triesWayland = false;
    const Platforms tried = platforms(arguments);
    if (tried.names.isEmpty())
        return {};
    for (const QString& platform : tried.names) {
        QString failure;
        if (platform == QLatin1String("xcb")) {
            triesX = true;
            if (!xName.isEmpty() && xDisplayOpens(xName))
                return {};
            if (!xName.isEmpty())
                failure = DisplayServerText::tr("cannot open the display '%1'").arg(xName);
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            triesWayland = true;
            if (waylandCompositorAnswers())
                return {};
            if (waylandName.isEmpty())
                continue;
            failure = waylandSocketPath().isEmpty()
                          ? DisplayServerText::tr(
                                "cannot connect to the Wayland display '%1': XDG_RUNTIME_DIR is "
                                "not set")
                                .arg(waylandName)
                          : DisplayServerText::tr("cannot connect to the Wayland display '%1'")
                                .arg(waylandName);
        } else {
            return {}; // a platform of another kind, which Qt judges for itself
        }
        if (!failure.isEmpty() && !failures.contains(failure))
            failures << failure;
    }
    if (!failures.isEmpty())
        return failures.join(QLatin1String("; "));
    // No display was named; where Qt chose the platform, either kind would have done.
    if (tried.named && !triesWayland)
        return DisplayServerText::tr("no display: DISPLAY is not set");
    if (tried.named && !triesX)
        return DisplayServerText::tr("no display: WAYLAND_DISPLAY is not set");
    return DisplayServerText::tr("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

} // namespace DisplayServer
