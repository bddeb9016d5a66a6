"""What the tests' stand-in D-Bus services share: calls held until a file exists, then each
answered, and a well-known name owned on the bus, served until it is lost."""
import os

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


def say(line):
    print(line, flush=True)


class HeldCalls:
    """Calls kept waiting until the release file exists, then answered with answer(invocation)."""

    def __init__(self, release, answer):
        self.release, self.answer, self.waiting = release, answer, []

    def hold(self, invocation):
        self.waiting.append(invocation)
        self.answer_when_released()

    def answer_when_released(self):
        if os.path.exists(self.release):
            for invocation in self.waiting:
                self.answer(invocation)
            self.waiting.clear()
        return True


def serve(connection, name, held):
    """Owns name on connection and answers the held calls once released, every 50 ms, until the
    name is lost; then ends with status 1."""
    loop = GLib.MainLoop()

    def owned(*_):
        say(f"owns {name}")

    def lost(*_):
        say(f"lost {name}")
        loop.quit()

    Gio.bus_own_name_on_connection(connection, name, Gio.BusNameOwnerFlags.NONE, owned, lost)
    GLib.timeout_add(50, held.answer_when_released)
    loop.run()
    raise SystemExit(1)
