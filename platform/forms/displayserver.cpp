/*
 * Looks at the display servers Qt would use before its application object is made. platforms()
 * resolves Qt's list of platforms. Probe asks each X11 or Wayland entry in turn with a bounded
 * wait, records a Failure for each refusal or silence, and stops at the first entry that answers
 * or at a platform of another kind. unreachable() turns that record into one line, and
 * startOnAnswering() rewrites the environment and argv. Wayland sockets found silent are
 * remembered for the whole process.
 */
#include "displayserver.h"

#include "displayanswer.h"
#include "waylanddisplayprobe.h"
#include "x11displayprobe.h"

#include <QCoreApplication>
#include <QSet>

#include <string>

namespace {

// Gives tr() the translation context DisplayServer for the messages below.
struct DisplayServerText {
    Q_DECLARE_TR_FUNCTIONS(DisplayServer)
};

// Where the argument after a Qt option of the program's arguments (-name or --name) is, or -1.
int argumentIndex(const QStringList& arguments, QLatin1String name) {
    // Starts after the program's path and stops one short of the end, so a match always has a
    // value after it; an option that comes last is not found.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        QStringView argument = arguments.at(i);
        // Both --platform and -platform become -platform; the size test then rejects longer names
        // such as -platformx.
        if (argument.startsWith(QLatin1String("--")))
            argument = argument.mid(1);
        if (argument.size() == name.size() + 1 && argument.startsWith(QLatin1Char('-')) &&
            argument.mid(1) == name)
            return i + 1;
    }
    return -1;
}

QString argumentValue(const QStringList& arguments, QLatin1String name) {
    const int index = argumentIndex(arguments, name);
    return index < 0 ? QString() : arguments.at(index);
}

// The platforms Qt tries, in its order, as given (xcb:option=value) and by name alone, and
// whether the user named them (-platform, QT_QPA_PLATFORM) or Qt chose them.
struct Platforms {
    QStringList entries;
    QStringList names;
    bool named = true;
};

Platforms platforms(const QStringList& arguments) {
    Platforms chosen;
    // Follows Qt's own order: -platform, then QT_QPA_PLATFORM, then wayland;xcb in a Wayland
    // session and xcb alone otherwise.
    QString entries = argumentValue(arguments, QLatin1String("platform"));
    if (entries.isEmpty())
        entries = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (entries.isEmpty()) {
        chosen.named = false;
        if (DisplayServer::waylandSessionNamed())
            entries = QStringLiteral("wayland;");
        entries += QLatin1String("xcb");
    }
    // "wayland:foo=1; xcb" gives the entries wayland:foo=1 and xcb, and the names wayland and xcb;
    // empty parts such as ";;" are dropped.
    for (const QString& entry : entries.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        chosen.entries << entry.trimmed();
        chosen.names << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    }
    return chosen;
}

// The sockets a compositor was found silent at, not waited on again.
QSet<QString>& silentCompositors() {
    static QSet<QString> silent;
    return silent;
}

DisplayAnswer waylandAnswer(std::chrono::milliseconds patience) {
    // With WAYLAND_SOCKET set, or no socket path found, the socket is empty, so the answer is
    // neither looked up in nor added to the remembered set.
    const QString socket =
        qEnvironmentVariableIsSet("WAYLAND_SOCKET") ? QString() : waylandSocketPath();
    if (!socket.isEmpty() && silentCompositors().contains(socket))
        return DisplayAnswer::Silent;
    const DisplayAnswer answer = askWaylandCompositor(patience);
    if (answer == DisplayAnswer::Silent && !socket.isEmpty())
        silentCompositors().insert(socket);
    return answer;
}

} // namespace

namespace DisplayServer {

Probe::Probe(const QStringList& arguments) : Probe(arguments, displayAnswerTime()) {}

// Keeps the wait in seconds for the messages, so 5000 ms reads as 5.
Probe::Probe(const QStringList& arguments, std::chrono::milliseconds patience)
    : m_seconds(double(patience.count()) / 1000) {
    QString xName = argumentValue(arguments, QLatin1String("display"));
    if (xName.isEmpty())
        xName = qEnvironmentVariable("DISPLAY");
    const QString waylandName = qEnvironmentVariable("WAYLAND_DISPLAY");
    const Platforms tried = platforms(arguments);
    m_named = tried.named;
    // The index into tried of the first platform that answered; the loop ends as soon as it is
    // set.
    int answering = -1;
    for (int i = 0; i < tried.names.size() && answering < 0; ++i) {
        const QString& platform = tried.names.at(i);
        if (platform == QLatin1String("xcb")) {
            m_triesX = true;
            // An X entry with no display name is skipped without recording a failure; the closing
            // texts of unreachable() cover it.
            if (xName.isEmpty())
                continue;
            const DisplayAnswer answer = askX11Display(xName, patience);
            if (answer == DisplayAnswer::Answers)
                answering = i;
            else
                m_failures << Failure{answer == DisplayAnswer::Silent ? Failure::XSilent
                                                                      : Failure::XCannotOpen,
                                      xName};
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            m_triesWayland = true;
            // Names starting with wayland, such as wayland-egl, are asked too. A refusal with
            // WAYLAND_DISPLAY unset records nothing, and an empty socket path is reported as a
            // missing XDG_RUNTIME_DIR.
            const DisplayAnswer answer = waylandAnswer(patience);
            if (answer == DisplayAnswer::Answers)
                answering = i;
            else if (answer == DisplayAnswer::Silent)
                m_failures << Failure{Failure::WaylandSilent, waylandName.isEmpty()
                                                                  ? QStringLiteral("wayland-0")
                                                                  : waylandName};
            else if (!waylandName.isEmpty())
                m_failures << Failure{waylandSocketPath().isEmpty() ? Failure::WaylandNoRuntimeDir
                                                                    : Failure::WaylandCannotConnect,
                                      waylandName};
        } else {
            answering = i; // a platform of another kind, which Qt judges for itself
        }
    }
    // With no platform at all Qt reports its own error.
    m_reachable = answering >= 0 || tried.names.isEmpty();
    // The first entry needs no rewrite, since Qt starts on it anyway; only a later entry that
    // answered is kept.
    if (answering > 0)
        m_startOn = tried.entries.at(answering);
}

QString Probe::unreachable() const {
    if (m_reachable)
        return {};
    QStringList failures;
    for (const Failure& failure : m_failures) {
        QString text;
        switch (failure.kind) {
        case Failure::XCannotOpen:
            text = DisplayServerText::tr("cannot open the display '%1'").arg(failure.display);
            break;
        case Failure::XSilent:
            text = DisplayServerText::tr("the display '%1' did not answer within %2 s")
                       .arg(failure.display)
                       .arg(m_seconds);
            break;
        case Failure::WaylandCannotConnect:
            text = DisplayServerText::tr("cannot connect to the Wayland display '%1'")
                       .arg(failure.display);
            break;
        case Failure::WaylandNoRuntimeDir:
            text = DisplayServerText::tr(
                       "cannot connect to the Wayland display '%1': XDG_RUNTIME_DIR is not set")
                       .arg(failure.display);
            break;
        case Failure::WaylandSilent:
            text = DisplayServerText::tr("the Wayland display '%1' did not answer within %2 s")
                       .arg(failure.display)
                       .arg(m_seconds);
            break;
        }
        // The same display listed twice, as in xcb;xcb, yields its text only once.
        if (!failures.contains(text))
            failures << text;
    }
    // Only when no failure was recorded does the text depend on the kinds tried. For example,
    // -platform xcb with DISPLAY unset gives the DISPLAY text, while Qt's own choice of platform
    // gives the text naming both.
    if (!failures.isEmpty())
        return failures.join(QLatin1String("; "));
    // No display was named; where Qt chose the platform, either kind would have done.
    if (m_named && !m_triesWayland)
        return DisplayServerText::tr("no display: DISPLAY is not set");
    if (m_named && !m_triesX)
        return DisplayServerText::tr("no display: WAYLAND_DISPLAY is not set");
    return DisplayServerText::tr("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void Probe::startOnAnswering(int argc, char** argv) const {
    if (m_startOn.isEmpty())
        return;
    // Kept for as long as the application object may read its arguments.
    static std::string chosen;
    chosen = m_startOn.toLocal8Bit().toStdString();
    qputenv("QT_QPA_PLATFORM", QByteArray(chosen.c_str()));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only where -platform was given; index is the slot of its value, which is then pointed into
    // chosen.
    if (const int index = argumentIndex(arguments, QLatin1String("platform")); index > 0)
        argv[index] = chosen.data();
}

// Each call builds a new Probe and so asks the displays again, waiting once more except on
// remembered silent Wayland sockets.
QString unreachable(const QStringList& arguments) {
    return Probe(arguments).unreachable();
}

bool waylandSessionNamed() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

bool waylandCompositorAnswers() {
    return waylandAnswer(displayAnswerTime()) == DisplayAnswer::Answers;
}

} // namespace DisplayServer
