#!/usr/bin/env bash
# The program's start as Orca hears it when the program learns late where the accessibility bus
# is: its window is shown, active and focused before its toolkit can tell anyone. The program
# runs on a session bus of its own, where the accessibility bus launcher's name is held by a
# stand-in (late_accessibility_bus.py) that answers with the real bus only when the test says.
# Orca must hear of the window and the focus all the same, once.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech.sh"
require xdotool dbus-send python3
ensure_runtime_dir
isolate_home
start_accessibility_bus
start_speech
start_orca

accessibility_bus=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    sed -n -E 's/^ *string "(.*)"$/\1/p')
[ -n "$accessibility_bus" ] || fail "the accessibility bus launcher gave no address"
start_session_bus
start_helper late-accessibility-bus /usr/bin/python3 "$(dirname "$0")/late_accessibility_bus.py" \
    "$accessibility_bus" "$work/answer"
late_pid=$helper_pid late_log=$helper_log
wait_for_helper "the stand-in to own org.a11y.Bus" "$late_pid" "$late_log" grep -q '^owns org.a11y.Bus' "$late_log"
asked() { grep -q '^asked GetAddress' "$late_log"; }
answered() { grep -q '^answered GetAddress' "$late_log"; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset AT_SPI_BUS_ADDRESS
speech_mark
start_app
wait_until "the window to be active" is_active "$wid"
wait_for_helper "the program to ask where the accessibility bus is" "$late_pid" "$late_log" asked
touch "$work/answer"
wait_for_helper "the stand-in to answer" "$late_pid" "$late_log" answered
expect_speech "the window and the focused field, once the program reaches the accessibility bus" \
    '^Tessaro frame\.$' '^Html Color: text\.$' '^ ?(6 F characters|FFFFFF)\.?$'
show_spoken "at start, the accessibility bus late"

# From then on the program speaks as it does after any start.
speech_mark
xdotool key Tab
expect_speech "Tab to the first link" '^The Author link\.$' '^mailto:author@example\.org\.$'
show_spoken "Tab to the first link"

close_app
expect_home_untouched
echo "orca-start: all checks passed"
