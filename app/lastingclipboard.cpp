#include "lastingclipboard.h"

#include "clipboardmanager.h"
#include "displayserver.h"
#include "x11displayname.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// How long the copy in the background may take to start and take the clipboard.
constexpr int kServerStartMs = 30000;

// The pipe on which the copy in the background tells that the clipboard is its own: a byte,
// then the end of the pipe; the end alone when it ends without taking it. Its number is
// handed down in the environment.
constexpr char kTakenFdVariable[] = "TESSARO_CLIPBOARD_TAKEN_FD";

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

struct LastingClipboardText {
    Q_DECLARE_TR_FUNCTIONS(LastingClipboard)
};

// Starts the copy in the background on the display this process is on, and waits until it owns
// the clipboard. This process need not own the clipboard first: where the copy cannot take it,
// what was on the clipboard before stays there.
QString startServer(const QString& text, const QByteArray& display) {
    int taken[2];
    if (pipe2(taken, O_CLOEXEC) != 0)
        return LastingClipboardText::tr("cannot start the copy that keeps the clipboard: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    // Only the write end goes to the copy, which holds it for as long as it runs.
    fcntl(taken[1], F_SETFD, 0);

    QProcess server;
    server.setProgram(QCoreApplication::applicationFilePath());
    server.setArguments({QStringLiteral("--keep-clipboard"), text});
    // The display and platform this process runs on, whichever arguments or environment chose
    // them: -display and -platform were this process's arguments, not the copy's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QLatin1String(kTakenFdVariable), QString::number(taken[1]));
    server.setProcessEnvironment(environment);
    // Holds nothing of the caller's: a pipe on stdout left open would keep a reader waiting.
    server.setStandardInputFile(QProcess::nullDevice());
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.setWorkingDirectory(QStringLiteral("/"));
    const bool started = server.startDetached();
    ::close(taken[1]);
    if (!started) {
        ::close(taken[0]);
        return LastingClipboardText::tr("cannot start the copy that keeps the clipboard: %1")
            .arg(server.errorString());
    }

    // Done once the copy owns the clipboard and this process has seen that it no longer does
    // (else it would hand the clipboard to a manager again as it ends), or once the copy ended.
    QClipboard* clipboard = QGuiApplication::clipboard();
    QEventLoop loop;
    bool owns = false, ended = false;
    const auto look = [&] {
        if (ended || (owns && !clipboard->ownsClipboard()))
            loop.quit();
    };
    QSocketNotifier notifier(taken[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        char byte;
        const ssize_t got = ::read(taken[0], &byte, 1);
        if (got > 0)
            owns = true;
        else if (got == 0 || errno != EINTR) {
            ended = true;
            notifier.setEnabled(false);
        }
        look();
    });
    QObject::connect(clipboard, &QClipboard::changed, &loop, look);
    QTimer::singleShot(kServerStartMs, &loop, &QEventLoop::quit);
    loop.exec();
    ::close(taken[0]);
    // Taken and then given up to another program is taken all the same.
    if (owns)
        return {};
    if (ended)
        return LastingClipboardText::tr(
            "the copy that keeps the clipboard ended without taking it");
    return LastingClipboardText::tr("the copy that keeps the clipboard did not take it within %1 s")
        .arg(kServerStartMs / 1000);
}

// Tells the process that started this one that the clipboard is this one's, on the pipe it
// handed down, if it did.
void tellTaken() {
    bool named = false;
    const int fd = qEnvironmentVariableIntValue(kTakenFdVariable, &named);
    qunsetenv(kTakenFdVariable);
    struct stat file {};
    if (!named || fd <= STDERR_FILENO || fstat(fd, &file) != 0 || !S_ISFIFO(file.st_mode))
        return;
    const char byte = 1;
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(fd);
}

} // namespace

namespace LastingClipboard {

void choosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    if (DisplayServer::waylandSessionNamed())
        qputenv("QT_QPA_PLATFORM", "xcb");
}

QString keep(const QString& text) {
    if (!onX11())
        return LastingClipboardText::tr(
                   "the clipboard can be kept after the program ends only on X11 "
                   "(or XWayland), not on %1")
            .arg(QGuiApplication::platformName());
    if (ClipboardManager::runs()) {
        QGuiApplication::clipboard()->setText(text);
        if (ClipboardManager::keeps(text)) {
            // This process hands the clipboard to a manager again as it ends while it believes
            // the clipboard its own: it learns otherwise from the event the new owner caused.
            QClipboard* clipboard = QGuiApplication::clipboard();
            QEventLoop loop;
            QObject::connect(clipboard, &QClipboard::changed, &loop, [&] {
                if (!clipboard->ownsClipboard())
                    loop.quit();
            });
            QTimer::singleShot(kServerStartMs, &loop, &QEventLoop::quit);
            if (clipboard->ownsClipboard())
                loop.exec();
            return {};
        }
        // Refused, or agreed to and not kept: the copy in the background keeps it instead.
    }
    return startServer(text, x11DisplayName());
}

int serve(int& argc, char** argv, const QString& text) {
    QGuiApplication app(argc, argv);
    if (!onX11())
        return 1;
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &app, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    clipboard->setText(text);
    if (!clipboard->ownsClipboard())
        return 1;
    tellTaken();
    return QGuiApplication::exec();
}

} // namespace LastingClipboard
