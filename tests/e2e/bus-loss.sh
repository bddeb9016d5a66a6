#!/usr/bin/env bash
# A bus that goes away while the program runs costs what used it and nothing more. Each round
# has a session bus and an accessibility bus of its own: a stand-in for the bus launcher on the
# session bus tells where the accessibility bus is (late_accessibility_bus.py, at once), and a
# stand-in for the registry there holds the program's first question (held_registry.py), so
# the bus is taken away (killed) just as Qt's accessibility bridge waits on it, or once the
# program is in use: the session bus, the accessibility bus, or both. `tessaro --pick` must
# still print the color under the pointer and end with status 0 at Enter, and the window must
# still show a typed code and end with status 0 when closed.
source "$(dirname "$0")/lib.sh"
require xdotool xwininfo wmctrl python3
isolate_home
show_pattern
read -r _ _ screen_width screen_height < <(window_geometry root)
on_exit end_pick
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset AT_SPI_BUS_ADDRESS
# With the bridge on, the key events it keeps are Qt's (tests/e2e/atspi-lsan.supp).
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/atspi-lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The buses of a round: sets session_bus and accessibility_bus (their identities), and
# registry_log, release (the file that lets the registry answer).
round=0
start_buses() {
    round=$((round + 1))
    release="$work/release-$round"
    start_session_bus
    accessibility_bus=$(process_identity "$helper_pid")
    local address=$DBUS_SESSION_BUS_ADDRESS
    start_helper held-registry /usr/bin/python3 "$(dirname "$0")/held_registry.py" "$release"
    registry_log=$helper_log
    wait_for_helper "the stand-in registry to own its name" "$helper_pid" "$registry_log" \
        grep -q '^owns org.a11y.atspi.Registry' "$registry_log"
    start_session_bus
    session_bus=$(process_identity "$helper_pid")
    touch "$work/launcher-answers"
    start_helper launcher /usr/bin/python3 "$(dirname "$0")/late_accessibility_bus.py" "$address" \
        "$work/launcher-answers"
    wait_for_helper "the stand-in launcher to own org.a11y.Bus" "$helper_pid" "$helper_log" \
        grep -q '^owns org.a11y.Bus' "$helper_log"
}
bus_words() {
    case $1 in
        both) echo "both buses" ;;
        *) echo "the $1 bus" ;;
    esac
}
registry_asked() { grep -q '^asked ' "$registry_log"; }

# Kills the buses a row names (session, accessibility or both) and waits until they have ended.
kill_buses() {
    local which=$1 bus
    case $which in
        session) set -- "$session_bus" ;;
        accessibility) set -- "$accessibility_bus" ;;
        both) set -- "$accessibility_bus" "$session_bus" ;;
    esac
    for bus in "$@"; do
        signal_process "$bus" KILL
        wait "${bus%%:*}" 2>/dev/null || true
    done
}

# Whether the magnifier's window is on the screen: mapped and within the screen, where it comes
# once the grab is held.
pick_window_shown() {
    local id x y width height
    for id in $(xwininfo -root -children | awk '/\("tessaro" "tessaro"\)/ {print $1}'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        read -r x y width height < <(window_geometry "$id")
        [ $((x + width)) -gt 0 ] && [ "$x" -lt "$screen_width" ] &&
            [ $((y + height)) -gt 0 ] && [ "$y" -lt "$screen_height" ] && return 0
    done
    return 1
}

# tessaro --pick over #123456, the buses taken away at the moment named (setup: as the bridge
# waits on the accessibility bus; shown: once the magnifier is on the screen), then Enter.
pick_row() {
    local which=$1 moment=$2 what="with $(bus_words "$1") gone ($2)"
    start_buses
    move_pointer $((pattern_x + 150)) $((pattern_y + 30))
    start_pick
    wait_for_helper "tessaro --pick to ask the accessibility registry $what" "$pick_pid" \
        "$pick_log.err" registry_asked
    if [ "$moment" = shown ]; then
        touch "$release"
        wait_for_helper "the magnifier's window $what" "$pick_pid" "$pick_log.err" pick_window_shown
    fi
    kill_buses "$which"
    touch "$release"
    wait_for_helper "the magnifier's window $what" "$pick_pid" "$pick_log.err" pick_window_shown
    xdotool key Return
    wait_for_exit "$pick_pid" 60 "tessaro --pick to end $what" "$pick_log.err"
    wait "$pick_pid" || true
    program=""
    # Qt may say on stderr that the bus went; the program says nothing of its own.
    [ "$(cat "$pick_log.status")" = 0 ] && [ "$(cat "$pick_log.out")" = 123456 ] &&
        ! grep -q '^tessaro:' "$pick_log.err" ||
        fail "tessaro --pick $what: status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err")"
    echo "pick $what: printed 123456, status 0"
}

# The window, the buses taken away at the moment named (setup, or shown: once it is on the
# screen); then a typed code shows on the box and closing ends it with status 0.
window_row() {
    local which=$1 moment=$2 what="with $(bus_words "$1") gone ($2)"
    start_buses
    app_log=$(new_log tessaro)
    "$TESSARO" >"$app_log" 2>&1 &
    app_pid=$!
    app_id=$(process_identity "$app_pid")
    wait_for_helper "the window to ask the accessibility registry $what" "$app_pid" "$app_log" \
        registry_asked
    if [ "$moment" = shown ]; then
        touch "$release"
        wait_for_window wid '^Tessaro$' "the main window $what"
    fi
    kill_buses "$which"
    touch "$release"
    wait_for_window wid '^Tessaro$' "the main window $what"
    wait_until "the window manager to frame the window $what" window_settled "$wid"
    locate_window
    xdotool windowactivate --sync "$wid"
    wait_until "the window to be active $what" is_active "$wid"
    xdotool key --delay 30 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 30 2a7fd4
    expect_box 2A7FD4 "after typing 2a7fd4 $what"
    close_app
    ! grep -q '^tessaro:' "$app_log" || fail "the window $what said: $(grep '^tessaro:' "$app_log")"
    echo "window $what: showed a typed code, ended with status 0"
}

for _ in $(seq "${BUS_LOSS_REPEATS:-1}"); do
    for which in session accessibility both; do
        for moment in setup shown; do
            pick_row "$which" "$moment"
            window_row "$which" "$moment"
        done
    done
done
expect_home_untouched
echo "bus-loss: all checks passed"
