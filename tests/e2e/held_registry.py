"""Stands in for the accessibility registry on an accessibility bus, and holds the first
question a program asks it: a program caught while it waits on the accessibility bus, as a test
wants it for taking a bus away just then.

Usage: held_registry.py RELEASE_FILE
  Owns org.a11y.atspi.Registry on the bus at DBUS_SESSION_BUS_ADDRESS (the accessibility bus, as
  the test points it there) and keeps each call waiting until RELEASE_FILE exists, then answers
  as a registry with no listeners and no desktop of note does. Says on its standard output when
  it owns the name and each call it is asked, a line each.
"""
import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACES = """
<node>
  <interface name="org.a11y.atspi.Registry">
    <method name="GetRegisteredEvents"><arg type="a(ss)" direction="out"/></method>
    <method name="RegisterEvent"><arg type="s" direction="in"/></method>
    <method name="DeregisterEvent"><arg type="s" direction="in"/></method>
  </interface>
  <interface name="org.a11y.atspi.Socket">
    <method name="Embed">
      <arg type="(so)" direction="in"/><arg type="(so)" direction="out"/>
    </method>
  </interface>
</node>
"""


def say(line):
    print(line, flush=True)


def main():
    release = sys.argv[1]
    waiting = []

    def answer(invocation):
        method = invocation.get_method_name()
        if method == "GetRegisteredEvents":
            invocation.return_value(GLib.Variant("(a(ss))", ([],)))
        elif method == "Embed":
            name = invocation.get_connection().get_unique_name()
            invocation.return_value(
                GLib.Variant("((so))", ((name, "/org/a11y/atspi/accessible/root"),)))
        else:
            invocation.return_value(None)

    def answer_when_released():
        if os.path.exists(release):
            for invocation in waiting:
                answer(invocation)
            waiting.clear()
        return True

    def call(connection, sender, path, interface, method, parameters, invocation):
        say(f"asked {method} by {sender}")
        waiting.append(invocation)
        answer_when_released()

    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
    connection.register_object("/org/a11y/atspi/registry", node.interfaces[0], call, None, None)
    connection.register_object("/org/a11y/atspi/accessible/root", node.interfaces[1], call, None,
                               None)

    def owned(*_):
        say("owns org.a11y.atspi.Registry")

    def lost(*_):
        say("lost org.a11y.atspi.Registry")
        loop.quit()

    Gio.bus_own_name_on_connection(connection, "org.a11y.atspi.Registry",
                                   Gio.BusNameOwnerFlags.NONE, owned, lost)
    GLib.timeout_add(50, answer_when_released)
    loop = GLib.MainLoop()
    loop.run()
    sys.exit(1)


if __name__ == "__main__":
    main()
