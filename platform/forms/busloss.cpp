// A D-Bus bus that goes away (the session bus, or the accessibility bus a screen reader uses)
// costs what used it and nothing more. Linked into the program itself, which exports the one
// function below, so that it stands in for libdbus's own for every library in the process.
//
// Qt 6.4, when it first listens to a signal of a named service (its accessibility bridge does
// as it starts, the portal picker as it asks), looks up the service's owner from its D-Bus
// thread and blocks on the call with dbus_pending_call_block. Where the connection has already
// dropped, libdbus makes no call and hands back none, and Qt blocks on that nothing, which
// libdbus takes for a programming error and aborts the process. With no call there is nothing
// to wait for: Qt's reply is already the connection's error, and that is what it goes on with.

#include <dlfcn.h>

struct DBusPendingCall;

namespace {

using BlockFunction = void (*)(DBusPendingCall*);

BlockFunction libdbusBlock() {
    static const auto block = reinterpret_cast<BlockFunction>(
        dlvsym(RTLD_NEXT, "dbus_pending_call_block", "LIBDBUS_1_3"));
    return block;
}

} // namespace

// Qt 6.4 blocks on the call libdbus never made on a dropped connection, which libdbus aborts on.
extern "C" __attribute__((visibility("default"))) void
dbus_pending_call_block(DBusPendingCall* pending) {
    if (BlockFunction block = libdbusBlock(); pending && block)
        block(pending);
}
