// A clipboard owner that offers text and never sends it, for the end-to-end tests: it owns the
// CLIPBOARD and PRIMARY selections, answers TARGETS with the text targets programs offer, and
//   stallingowner silent   never answers a request for the text
//   stallingowner incr     starts the text as an incremental transfer (INCR) of 1 MiB, sends
//                          its first chunk, and never the next one
// It says on stdout what it saw, a line each:
//   owning                 it holds both selections
//   asked TARGET           a program asked for TARGET (an atom's name)
//   sent a chunk           the first chunk of an incremental transfer is on the requestor
//   stalled                it has stopped where it never goes on
//   lost SELECTION         another program took CLIPBOARD or PRIMARY
// It runs until it is ended.
#include "selectionnotify.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_connection_t* connection;

xcb_atom_t atom(const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

std::string atomName(xcb_atom_t a) {
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, a), nullptr);
    std::string name = reply ? std::string(xcb_get_atom_name_name(reply),
                                           size_t(xcb_get_atom_name_name_length(reply)))
                             : std::to_string(a);
    std::free(reply);
    return name;
}

// A line on stdout, at once: the test waits for what is said.
void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    notifySelection(connection, request, property);
}

// An incremental transfer under way: the requestor's window and property, and how far it got.
struct Transfer {
    xcb_window_t window = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    int chunksSent = 0;
};

} // namespace

int main(int argc, char** argv) {
    const bool incremental = argc == 2 && std::strcmp(argv[1], "incr") == 0;
    if (argc != 2 || (!incremental && std::strcmp(argv[1], "silent") != 0)) {
        std::fprintf(stderr, "usage: stallingowner silent | stallingowner incr\n");
        return 2;
    }
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "stallingowner: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = atom("CLIPBOARD"), targets = atom("TARGETS"),
                     utf8 = atom("UTF8_STRING"), incr = atom("INCR");
    const std::vector<xcb_atom_t> offered = {targets, utf8, atom("text/plain;charset=utf-8"),
                                             atom("TEXT"), XCB_ATOM_STRING};
    for (const xcb_atom_t selection : {clipboard, xcb_atom_t(XCB_ATOM_PRIMARY)})
        xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    for (const xcb_atom_t selection : {clipboard, xcb_atom_t(XCB_ATOM_PRIMARY)}) {
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        const bool owned = owner && owner->owner == window;
        std::free(owner);
        if (!owned) {
            std::fprintf(stderr, "stallingowner: could not take %s\n", atomName(selection).c_str());
            return 1;
        }
    }
    say("owning");

    constexpr uint32_t total = 1 << 20, chunk = 64 << 10;
    const std::string text(chunk, 'A');
    Transfer transfer;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        switch (event->response_type & 0x7F) {
        case XCB_SELECTION_REQUEST: {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            const xcb_atom_t property = request.property ? request.property : request.target;
            say("asked " + atomName(request.target));
            if (request.target == targets) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                    XCB_ATOM_ATOM, 32, uint32_t(offered.size()), offered.data());
                notify(request, property);
            } else if (incremental && transfer.window == XCB_NONE) {
                // The requestor deleting the property asks for the next chunk (ICCCM 2.7.2).
                const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK,
                                             &events);
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                    incr, 32, 1, &total);
                notify(request, property);
                transfer = {request.requestor, property, 0};
            } else {
                say("stalled");
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (change.window != transfer.window || change.atom != transfer.property ||
                change.state != XCB_PROPERTY_DELETE)
                break;
            if (transfer.chunksSent++ == 0) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, transfer.window,
                                    transfer.property, utf8, 8, chunk, text.data());
                say("sent a chunk");
            } else if (transfer.chunksSent == 2) {
                say("stalled");
            }
            break;
        }
        case XCB_SELECTION_CLEAR:
            say("lost " +
                atomName(reinterpret_cast<xcb_selection_clear_event_t*>(event)->selection));
            break;
        default:
            break;
        }
        std::free(event);
        xcb_flush(connection);
    }
    return 0;
}
