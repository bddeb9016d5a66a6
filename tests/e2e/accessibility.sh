#!/usr/bin/env bash
# The program through an accessibility client alone, as a screen reader drives it: an
# accessibility bus of its own on the test's session bus, the program with accessibility on,
# and a pyatspi client that reads the tree, does a whole round trip (color box, a basic color,
# OK, the code and the box's description, a link), reads the code field at every offset and
# edits it, then goes through the color dialog by keyboard, checking what it tells.
source "$(dirname "$0")/lib.sh"
require python3
isolate_home

stub_opener
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

start_app
/usr/bin/python3 "$(dirname "$0")/atspi_client.py" tree >"$work/tree" || fail "reading the tree failed"
cat "$work/tree"
/usr/bin/python3 "$(dirname "$0")/atspi_client.py" roundtrip "$work/opened" || fail "the round trip failed"
/usr/bin/python3 "$(dirname "$0")/atspi_client.py" field || fail "reading or editing the code field failed"
/usr/bin/python3 "$(dirname "$0")/atspi_client.py" dialog || fail "the dialog did not tell what it should"
close_app
expect_home_untouched
echo "accessibility: all checks passed"
