#pragma once

#include <QByteArray>

// The name of the X display the application object connected to, as -display or else DISPLAY
// named it (":1", "host:0.0"): what a program started from this one must be given to reach the
// same display. Empty off X11.
QByteArray x11DisplayName();
