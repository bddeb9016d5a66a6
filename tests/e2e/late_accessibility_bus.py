"""Tells programs on a session bus where the accessibility bus is, but only when told to: a
desktop whose accessibility bus launcher is slow to answer, made so on purpose.

Usage: late_accessibility_bus.py ADDRESS RELEASE_FILE
  Owns org.a11y.Bus on the session bus (DBUS_SESSION_BUS_ADDRESS) and answers its GetAddress
  with ADDRESS, the real accessibility bus, once RELEASE_FILE exists; until then each call
  waits. Says on its standard output when it owns the name, when it is asked and when it
  answers, a line each. Its status says accessibility is on.
"""
import sys

from held_calls import Gio, GLib, HeldCalls, say, serve

INTERFACES = """
<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="readwrite"/>
    <property name="ScreenReaderEnabled" type="b" access="readwrite"/>
  </interface>
</node>
"""


def main():
    address, release = sys.argv[1], sys.argv[2]

    def answer(invocation):
        invocation.return_value(GLib.Variant("(s)", (address,)))
        say("answered GetAddress")

    held = HeldCalls(release, answer)

    def call(connection, sender, path, interface, method, parameters, invocation):
        say(f"asked {method} by {sender}")
        held.hold(invocation)

    def get_property(connection, sender, path, interface, name):
        return GLib.Variant("b", True)

    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
    for interface in node.interfaces:
        connection.register_object("/org/a11y/bus", interface, call, get_property, None)
    serve(connection, "org.a11y.Bus", held)


if __name__ == "__main__":
    main()
