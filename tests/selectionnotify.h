#pragma once

#include <xcb/xcb.h>

// Tells the requestor of a selection that its conversion is done, its answer in property (none
// for a refusal), as the owners the tests stand in for (a drag source, a clipboard manager, an
// owner that stalls) each answer. Not flushed: the caller flushes when it has said all.
inline void notifySelection(xcb_connection_t* connection,
                            const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
}
