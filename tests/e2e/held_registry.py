"""Stands in for the accessibility registry on an accessibility bus, and holds the first
question a program asks it: a program caught while it waits on the accessibility bus, as a test
wants it for taking a bus away just then.

Usage: held_registry.py RELEASE_FILE
  Owns org.a11y.atspi.Registry on the bus at DBUS_SESSION_BUS_ADDRESS (the accessibility bus, as
  the test points it there) and keeps each call waiting until RELEASE_FILE exists, then answers
  as a registry with no listeners and no desktop of note does. Says on its standard output when
  it owns the name and each call it is asked, a line each.
"""
import sys

from held_calls import Gio, GLib, HeldCalls, say, serve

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


def main():
    release = sys.argv[1]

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

    held = HeldCalls(release, answer)

    def call(connection, sender, path, interface, method, parameters, invocation):
        say(f"asked {method} by {sender}")
        held.hold(invocation)

    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
    connection.register_object("/org/a11y/atspi/registry", node.interfaces[0], call, None, None)
    connection.register_object("/org/a11y/atspi/accessible/root", node.interfaces[1], call, None,
                               None)
    serve(connection, "org.a11y.atspi.Registry", held)


if __name__ == "__main__":
    main()
