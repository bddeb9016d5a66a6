#include "lastingclipboard.h"

#include "displayserver.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#ifdef TESSARO_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <memory>

namespace {

// How long the copy in the background may take to start and take the clipboard.
constexpr int kServerStartMs = 30000;

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Whether a clipboard manager that takes the clipboard from a program as it ends is running.
bool clipboardManagerRuns() {
#ifdef TESSARO_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const char name[] = "CLIPBOARD_MANAGER";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name),
                              nullptr),
        &free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                      nullptr),
        &free);
    return owner && owner->owner != XCB_NONE;
#else
    return false;
#endif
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
        return QCoreApplication::translate(
                   "LastingClipboard",
                   "the clipboard can be kept after the program ends only on X11 "
                   "(or XWayland), not on %1")
            .arg(QGuiApplication::platformName());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (clipboardManagerRuns())
        return {}; // handed over as the application object ends

    // The copy in the background takes the clipboard from this process; this one ends only
    // once it has, so that the text is never without an owner.
    QEventLoop loop;
    bool taken = false;
    QObject::connect(clipboard, &QClipboard::changed, &loop, [&](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) {
            taken = true;
            loop.quit();
        }
    });
    QTimer::singleShot(kServerStartMs, &loop, &QEventLoop::quit);
    QProcess server;
    server.setProgram(QCoreApplication::applicationFilePath());
    server.setArguments({QStringLiteral("--keep-clipboard"), text});
    // Holds nothing of the caller's: a pipe on stdout left open would keep a reader waiting.
    server.setStandardInputFile(QProcess::nullDevice());
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.setWorkingDirectory(QStringLiteral("/"));
    if (!server.startDetached())
        return QCoreApplication::translate("LastingClipboard",
                                           "cannot start the copy that keeps the clipboard: %1")
            .arg(server.errorString());
    loop.exec();
    if (!taken)
        return QCoreApplication::translate(
                   "LastingClipboard",
                   "the copy that keeps the clipboard did not take it within %1 s")
            .arg(kServerStartMs / 1000);
    return {};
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
    return QGuiApplication::exec();
}

} // namespace LastingClipboard
