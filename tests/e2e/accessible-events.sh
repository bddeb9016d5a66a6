#!/usr/bin/env bash
# The color dialog's and the code field's widget tests once more in the X server with an
# accessibility bus, where Qt sends accessibility events: here they check what assistive tools
# are told as well as the states and texts they read (offscreen, Qt sends no events).
# $TST_COLORDIALOG and $TST_FIELDEVENTS are the test programs.
source "$(dirname "$0")/lib.sh"
isolate_home
ensure_runtime_dir
start_accessibility_bus
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TESSARO_ACCESSIBILITY_EVENTS=1 \
    "$TST_COLORDIALOG" || fail "the tests of what assistive tools are told failed"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TESSARO_ACCESSIBILITY_EVENTS=1 \
    "$TST_FIELDEVENTS" || fail "the tests of what the code field tells assistive tools failed"
expect_home_untouched
echo "accessible events: all checks passed"
