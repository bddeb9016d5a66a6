#include "waylanddisplayprobe.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

QString waylandSocketPath() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (name.startsWith(QLatin1Char('/')))
        return name;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + name;
}

DisplayAnswer askWaylandCompositor(std::chrono::milliseconds patience) {
    // A socket handed down already connected: the client library takes it as it is.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return DisplayAnswer::Answers;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const QByteArray file = waylandSocketPath().toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (file.isEmpty() || size_t(file.size()) >= sizeof address.sun_path)
        return DisplayAnswer::Refuses;
    std::memcpy(address.sun_path, file.constData(), size_t(file.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return DisplayAnswer::Answers; // nothing to ask with: Qt finds out
    // A compositor whose queue of new clients is full makes connect wait, as long as this says.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(patience);
    const timeval wait{time_t(seconds.count()),
                       suseconds_t(std::chrono::microseconds(patience - seconds).count())};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    DisplayAnswer answer = DisplayAnswer::Refuses;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno == EAGAIN || errno == EINPROGRESS)
            answer = DisplayAnswer::Silent;
    } else {
        // wl_display (object 1).sync (request 0), 12 bytes long, its callback the new object 2;
        // the wire's words are in the host's byte order.
        const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
        if (send(fd, sync, sizeof sync, MSG_NOSIGNAL) == ssize_t(sizeof sync)) {
            answer = DisplayAnswer::Silent;
            if (readableBefore(fd, deadline)) {
                char reply[64];
                ssize_t got;
                do
                    got = recv(fd, reply, sizeof reply, MSG_DONTWAIT);
                while (got < 0 && errno == EINTR);
                // The callback's done event, or an error: either way the compositor speaks. An
                // end without a word is a compositor that let the client go.
                answer = got > 0 ? DisplayAnswer::Answers : DisplayAnswer::Refuses;
            }
        }
    }
    ::close(fd);
    return answer;
}
