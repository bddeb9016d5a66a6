#!/usr/bin/env bash
# The program through an accessibility client alone, as a screen reader drives it: an
# accessibility bus of its own on the test's session bus, the program with accessibility on,
# and a pyatspi client that reads the tree and does a whole round trip (color box, a basic
# color, OK, the code and the box's description, a link).
source "$(dirname "$0")/lib.sh"
isolate_home

mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP
touch "$work/opened"

# A session bus of the test's own, with the accessibility bus launched on it.
bus_file="$work/bus"
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$bus_file" 4>"$bus_file.pid"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$bus_file")
helpers+=("$(head -n1 "$bus_file.pid")")
/usr/libexec/at-spi-bus-launcher --launch-immediately &
helpers+=($!)
wait_until "the accessibility bus" accessibility_bus_up
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

start_app
/usr/bin/python3 "$(dirname "$0")/atspi_client.py" tree >"$work/tree" || fail "reading the tree failed"
cat "$work/tree"
/usr/bin/python3 "$(dirname "$0")/atspi_client.py" roundtrip "$work/opened" || fail "the round trip failed"
close_app
echo "accessibility: all checks passed"
