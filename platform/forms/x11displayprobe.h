#pragma once

#include "displayanswer.h"

#include <QString>

// Whether the X display named as DISPLAY names one (host:display.screen, as xcb reads it) opens,
// found within `patience`. xcb_connect waits for the server's reply without end, so it is asked
// in a child process, which is ended when the time is up: xcb's own reading of the name and
// its ways of reaching a server (local sockets, TCP, the authority file) are kept whole.
DisplayAnswer askX11Display(const QString& name, std::chrono::milliseconds patience);
