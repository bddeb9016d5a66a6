#pragma once

#include "displayanswer.h"

#include <QString>

// Whether the X display named as DISPLAY names one (host:display.screen, as xcb reads it) opens,
// found within `patience`: xcb's own reading of the name and its ways of reaching a server
// (local sockets, TCP, the authority file) are kept whole. xcb_connect waits for the server's
// reply without end, so it is run on a thread of its own, which is left where no answer comes
// in time: blocked on a server that never answers, it holds nothing but its connection.
DisplayAnswer askX11Display(const QString& name, std::chrono::milliseconds patience);
