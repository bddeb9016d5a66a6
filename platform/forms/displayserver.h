#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// The display server the application object will connect to, looked at before it is made: where
// none of the platforms Qt tries can reach its display, Qt prints several lines of advice about
// its plugins and aborts, leaving a core dump; and where a display takes the connection but never
// answers, Qt waits for it without end.
namespace DisplayServer {

// The displays of the platforms Qt would try, in its order, each asked whether it answers, each
// given a bounded time (displayAnswerTime(), or `patience`), until one does. Reads the platform
// as Qt chooses it: the program's -platform argument, QT_QPA_PLATFORM (a list separated by
// ';'), or else Wayland where WAYLAND_DISPLAY or XDG_SESSION_TYPE tells of a Wayland session,
// then X11; and the X display from -display or DISPLAY. `arguments` are the program's, its path
// first.
class Probe {
public:
    explicit Probe(const QStringList& arguments);
    Probe(const QStringList& arguments, std::chrono::milliseconds patience);

    // Whether the application object would find a display, or start on a platform that needs no
    // display server (offscreen, minimal, ...), which is Qt's to judge.
    bool reachable() const { return m_reachable; }
    // Why the application object would find no display, in one line naming each display it
    // would try (translated: asked where the user's language is loaded); empty when reachable.
    QString unreachable() const;
    // Where a display Qt would try first did not answer and a later one did, makes Qt start on
    // that one, as if it had been named alone: QT_QPA_PLATFORM, which the program's children
    // inherit, and the -platform argument, in argv, where one was given. Qt then neither waits
    // on a silent display nor prints its lines about the one that failed.
    void startOnAnswering(int argc, char** argv) const;

private:
    struct Failure {
        enum Kind {
            XCannotOpen,
            XSilent,
            WaylandCannotConnect,
            WaylandNoRuntimeDir,
            WaylandSilent
        };
        Kind kind;
        QString display;
    };
    QList<Failure> m_failures;
    double m_seconds = 0;
    bool m_reachable = false;
    bool m_triesX = false, m_triesWayland = false, m_named = true;
    QString m_startOn; // the entry of Qt's list to start on, where not its first
};

// Probe(arguments).unreachable(), the texts translated.
QString unreachable(const QStringList& arguments);

// Whether the environment tells of a Wayland session (WAYLAND_DISPLAY, or
// XDG_SESSION_TYPE=wayland), where Qt, left to choose, tries its Wayland platform first.
bool waylandSessionNamed();

// Whether a Wayland compositor answers at WAYLAND_DISPLAY (wayland-0 where it is not set): asked
// once for the process and socket, within displayAnswerTime(), and remembered, so a probe at
// start spares the program a second wait on a silent one later.
bool waylandCompositorAnswers();

} // namespace DisplayServer
