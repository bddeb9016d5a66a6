#pragma once

#include "displayanswer.h"

#include <QString>

// The compositor's socket as the Wayland client library finds it: WAYLAND_DISPLAY (wayland-0
// where it is not set), an absolute path or a name in XDG_RUNTIME_DIR. Empty without a folder.
QString waylandSocketPath();

// Whether the compositor at the socket answers a client, found within `patience`: it is sent
// wl_display.sync, whose callback a live compositor answers at once. A socket that takes the
// connection is not enough: a compositor that hangs takes them too, and Qt, connected to it,
// would wait for its first answer without end.
DisplayAnswer askWaylandCompositor(std::chrono::milliseconds patience);
