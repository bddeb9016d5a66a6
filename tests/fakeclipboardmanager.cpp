// A clipboard manager as desktops run one, for the end-to-end tests: it owns CLIPBOARD_MANAGER
// on DISPLAY and answers a program that asks it to keep the clipboard (a conversion of
// CLIPBOARD_MANAGER to SAVE_TARGETS) as its mode says:
//   fakeclipboardmanager keeps     reads every target the clipboard has, takes the clipboard and
//                                  serves them, as a manager that works does
//   fakeclipboardmanager drops     says it kept the clipboard, and keeps nothing
//   fakeclipboardmanager refuses   says it keeps nothing (its answer names no property)
// and says on stdout what it did, a line each:
//   ready                 it owns CLIPBOARD_MANAGER
//   kept N targets        (keeps) it owns the clipboard with the N targets it read
//   dropped | refused     what it answered the others
//   served TARGET         a program read TARGET from the clipboard it kept
//   cleared               another program took the clipboard; what it kept is gone
// It ends when another program takes CLIPBOARD_MANAGER, or when it is ended.
#include "selectionnotify.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class T> using Owned = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* connection;
xcb_window_t window;

xcb_atom_t internAtom(const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string atomName(xcb_atom_t atom) {
    const Owned<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr),
        &std::free);
    return reply ? std::string(xcb_get_atom_name_name(reply.get()),
                               size_t(xcb_get_atom_name_name_length(reply.get())))
                 : std::string("?");
}

xcb_window_t selectionOwner(xcb_atom_t selection) {
    const Owned<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    return reply ? reply->owner : xcb_window_t(XCB_NONE);
}

// A line on stdout, at once: the test waits for what is said.
void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

struct Value {
    xcb_atom_t type;
    uint8_t format;
    std::vector<uint8_t> bytes;
};

xcb_atom_t clipboard, manager, saveTargets, targets, multiple, timestamp, incr, transfer;
std::map<xcb_atom_t, Value> kept;

// Answers a request: with the property it named, or none for a refusal.
void answer(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    notifySelection(connection, request, property);
    xcb_flush(connection);
}

// The property to answer in: old clients name none, and mean the target.
xcb_atom_t replyProperty(const xcb_selection_request_event_t& request) {
    return request.property == XCB_NONE ? request.target : request.property;
}

// Reads TARGET of the clipboard from its owner, waiting for the answer; false for a refusal.
bool fetch(xcb_atom_t target, Value& value) {
    xcb_convert_selection(connection, window, clipboard, target, transfer, XCB_CURRENT_TIME);
    xcb_flush(connection);
    for (;;) {
        const Owned<xcb_generic_event_t> event(xcb_wait_for_event(connection), &std::free);
        if (!event)
            std::exit(1);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            continue;
        const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
        if (notify->requestor != window || notify->target != target)
            continue;
        if (notify->property == XCB_NONE)
            return false;
        break;
    }
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 1, window, transfer,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                               nullptr),
        &std::free);
    if (!reply || reply->type == incr || reply->type == XCB_NONE)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(xcb_get_property_value(reply.get()));
    value = {reply->type, reply->format,
             std::vector<uint8_t>(bytes, bytes + xcb_get_property_value_length(reply.get()))};
    return true;
}

// A well-working manager: what the clipboard holds, read from its owner, becomes its own.
void keepClipboard(const xcb_selection_request_event_t& request) {
    if (selectionOwner(clipboard) == window) {
        answer(request, replyProperty(request));
        return;
    }
    kept.clear();
    Value list;
    if (fetch(targets, list) && list.format == 32) {
        std::vector<xcb_atom_t> offered(list.bytes.size() / 4);
        std::memcpy(offered.data(), list.bytes.data(), offered.size() * 4);
        for (const xcb_atom_t target : offered) {
            if (target == targets || target == multiple || target == timestamp ||
                target == saveTargets)
                continue;
            Value value;
            if (fetch(target, value))
                kept[target] = value;
        }
    }
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    if (selectionOwner(clipboard) != window) {
        say("cannot take the clipboard");
        answer(request, XCB_NONE);
        return;
    }
    say("kept " + std::to_string(kept.size()) + " targets");
    answer(request, replyProperty(request));
}

// A program reads the clipboard this manager kept.
void serve(const xcb_selection_request_event_t& request) {
    const xcb_atom_t property = replyProperty(request);
    if (request.target == targets) {
        std::vector<xcb_atom_t> offered{targets};
        for (const auto& [target, value] : kept)
            offered.push_back(target);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                            XCB_ATOM_ATOM, 32, uint32_t(offered.size()), offered.data());
    } else if (const auto found = kept.find(request.target); found != kept.end()) {
        const Value& value = found->second;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                            value.type, value.format,
                            uint32_t(value.bytes.size() / (value.format / 8)), value.bytes.data());
    } else {
        answer(request, XCB_NONE);
        return;
    }
    say("served " + atomName(request.target));
    answer(request, property);
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "keeps" && mode != "drops" && mode != "refuses") {
        std::fputs("usage: fakeclipboardmanager keeps|drops|refuses\n", stderr);
        return 2;
    }
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("fakeclipboardmanager: cannot open the display\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    clipboard = internAtom("CLIPBOARD");
    manager = internAtom("CLIPBOARD_MANAGER");
    saveTargets = internAtom("SAVE_TARGETS");
    targets = internAtom("TARGETS");
    multiple = internAtom("MULTIPLE");
    timestamp = internAtom("TIMESTAMP");
    incr = internAtom("INCR");
    transfer = internAtom("_FAKE_CLIPBOARD_MANAGER");
    xcb_set_selection_owner(connection, window, manager, XCB_CURRENT_TIME);
    if (selectionOwner(manager) != window) {
        std::fputs("fakeclipboardmanager: cannot own CLIPBOARD_MANAGER\n", stderr);
        return 1;
    }
    say("ready");

    while (const Owned<xcb_generic_event_t> event{xcb_wait_for_event(connection), &std::free}) {
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST: {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event.get());
            if (request.selection == clipboard) {
                serve(request);
            } else if (request.selection != manager || request.target != saveTargets) {
                answer(request, XCB_NONE);
            } else if (mode == "keeps") {
                keepClipboard(request);
            } else if (mode == "drops") {
                say("dropped");
                answer(request, replyProperty(request));
            } else {
                say("refused");
                answer(request, XCB_NONE);
            }
            break;
        }
        case XCB_SELECTION_CLEAR: {
            const auto& clear = *reinterpret_cast<xcb_selection_clear_event_t*>(event.get());
            if (clear.selection == manager)
                return 0;
            if (clear.selection == clipboard) {
                kept.clear();
                say("cleared");
            }
            break;
        }
        default:
            break;
        }
    }
    return 1;
}
