/*
 * Keeps the three standard descriptors from going to other files, and turns a stdio write into
 * either nothing or a reason. printOutput uses writeText for stdout and reports its failure on
 * stderr.
 */
#include "standardstreams.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct StandardStreamsText {
    Q_DECLARE_TR_FUNCTIONS(StandardStreams)
};

} // namespace

void occupyClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        // Only a descriptor that fcntl finds closed (EBADF) is filled; any other fcntl failure
        // leaves it alone.
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor, which is fd: those below it are open by now.
        if (::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) != fd)
            std::_Exit(1); // no /dev/null: the descriptor cannot be kept from a socket
    }
}

QString writeText(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    // Cleared so that an errno left by earlier calls is not taken as this write's reason.
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
                             std::size_t(bytes.size()) &&
                         std::fflush(stream) == 0;
    const int error = errno;
    // Resets the stream's error and end flags, so the next write on it is judged on its own.
    std::clearerr(stream);
    if (written)
        return {};
    // A failed write that set no errno is reported as EIO.
    return QString::fromLocal8Bit(std::strerror(error ? error : EIO));
}

bool printOutput(const QString& text) {
    const QString failure = writeText(stdout, text);
    if (failure.isEmpty())
        return true;
    writeText(stderr,
              QStringLiteral("tessaro: %1\n")
                  .arg(StandardStreamsText::tr("cannot write the output: %1").arg(failure)));
    return false;
}
