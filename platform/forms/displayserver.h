#pragma once

#include <QString>
#include <QStringList>

// The display server the application object will connect to, looked at before it is made: where
// none of the platforms Qt tries can reach its display, Qt prints several lines of advice about
// its plugins and aborts, leaving a core dump.
namespace DisplayServer {

// Why the application object would find no display, in one line naming each display it would
// try (translated); empty when one answers, or when Qt would start on a platform that needs no
// display server (offscreen, minimal, ...), which is Qt's to judge. Reads the platform as Qt
// chooses it: the program's -platform argument, QT_QPA_PLATFORM (a list separated by ';'), or
// else Wayland where WAYLAND_DISPLAY or XDG_SESSION_TYPE tells of a Wayland session, then X11;
// and the X display from -display or DISPLAY. `arguments` are the program's, its path first.
QString unreachable(const QStringList& arguments);

// Whether the environment tells of a Wayland session (WAYLAND_DISPLAY, or
// XDG_SESSION_TYPE=wayland), where Qt, left to choose, tries its Wayland platform first.
bool waylandSessionNamed();

// Whether a Wayland compositor accepts connections at WAYLAND_DISPLAY (wayland-0 where it is
// not set), found without waiting on anything.
bool waylandCompositorAnswers();

} // namespace DisplayServer
