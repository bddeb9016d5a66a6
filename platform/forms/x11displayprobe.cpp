#include "x11displayprobe.h"

#ifdef TESSARO_HAVE_XCB
#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

DisplayAnswer askX11Display(const QString& name, std::chrono::milliseconds patience) {
#ifdef TESSARO_HAVE_XCB
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const QByteArray display = name.toLocal8Bit();
    int result[2];
    if (pipe2(result, O_CLOEXEC) != 0)
        return DisplayAnswer::Answers; // nothing to ask with: Qt finds out
    const pid_t parent = getpid();
    const pid_t asker = fork();
    if (asker < 0) {
        ::close(result[0]);
        ::close(result[1]);
        return DisplayAnswer::Answers;
    }
    if (asker == 0) {
        // Ended with this process, should it end first: a silent server would hold it forever.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        ::close(result[0]);
        xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
        const char opened = xcb_connection_has_error(connection) ? 0 : 1;
        // Nothing of the parent's runs here: its exit handlers and buffers are its own.
        [[maybe_unused]] const ssize_t told = write(result[1], &opened, 1);
        _exit(0);
    }
    ::close(result[1]);
    char opened = 0;
    DisplayAnswer answer = DisplayAnswer::Silent;
    if (readableBefore(result[0], deadline)) {
        ssize_t got;
        do
            got = read(result[0], &opened, 1);
        while (got < 0 && errno == EINTR);
        answer = got == 1 && opened ? DisplayAnswer::Answers : DisplayAnswer::Refuses;
    } else {
        kill(asker, SIGKILL);
    }
    ::close(result[0]);
    while (waitpid(asker, nullptr, 0) < 0 && errno == EINTR) {
    }
    return answer;
#else
    Q_UNUSED(name);
    Q_UNUSED(patience);
    return DisplayAnswer::Answers; // nothing to ask with: Qt finds out
#endif
}
