#pragma once

#include <QString>

// Text on the clipboard that stays pasteable after the program has ended. An X11 selection
// lives only as long as its owner: where a clipboard manager runs (it owns CLIPBOARD_MANAGER),
// the text is handed to it, and kept once the manager serves it; elsewhere, or where the manager
// refused the text or dropped it, a copy of the program started in the background on the same
// display serves the text until another program takes the clipboard.
namespace LastingClipboard {

// Before the application object is made: in a Wayland session, the X11 clipboard through
// XWayland where there is one, as a Wayland client may set the clipboard only from a window
// that has the keyboard focus, and the compositor passes an X11 selection on to Wayland.
void choosePlatform();

// Puts text on the clipboard for good. Answers why not, or nothing once it is there. Where the
// copy in the background cannot take it, the clipboard keeps what it held before, unless a
// manager had been handed the text and had not kept it.
QString keep(const QString& text);

// The program's side in the background: owns the clipboard with text until another program
// takes it, then ends. Answers the exit status.
int serve(int& argc, char** argv, const QString& text);

} // namespace LastingClipboard
