#!/usr/bin/env bash
# `tessaro --pick --copy` keeps the text on the clipboard of the display it picked on, after it
# has ended, wherever that display came from and whoever keeps the text:
#  - -display names the display, with DISPLAY unset or naming another X server: the copy in the
#    background serves the text there, and the other display's clipboard stays as it was;
#  - a display that turns the copy in the background away (its X authority gone): one line on
#    stderr and status 1 as soon as the copy has ended, and the clipboard keeps what it held;
#  - beside a clipboard manager (tests/fakeclipboardmanager.cpp) that keeps the text, the
#    manager serves it and no copy runs; beside one that says it keeps it and drops it, or that
#    refuses it, the copy in the background keeps it, status 0.
# Each pick takes a pixel of a pattern of known colors by a click once the magnifier shows.
source "$(dirname "$0")/lib.sh"
require xdotool xwininfo xclip xauth Xvfb xdpyinfo
isolate_home
[ -x "${FAKE_CLIPBOARD_MANAGER:-}" ] || fail "FAKE_CLIPBOARD_MANAGER names no built stand-in manager"

show_pattern
desktop=$DISPLAY
# Another X server, which only the picks' DISPLAY names.
start_x_server 640x480
other=$DISPLAY
export DISPLAY=$desktop

on_exit end_pick
# The copies in the background the picks started, ended with the test.
keepers=()
end_keepers() {
    local keeper
    for keeper in "${keepers[@]}"; do signal_process "$keeper"; done
}
on_exit end_keepers

# The process of the program whose arguments are exactly these, if one runs. Read without a
# program started for each process: a shared machine runs hundreds.
process_running() {
    local process arguments
    for process in /proc/[0-9]*; do
        mapfile -d '' arguments 2>/dev/null <"$process/cmdline" || continue
        [ "${arguments[*]}" = "$*" ] && echo "${process#/proc/}" && return 0
    done
    return 1
}
# The copy in the background that keeps TEXT: sets keeper to its pid, or to nothing.
find_keeper() {
    keeper=$(process_running "$TESSARO" --keep-clipboard "$1" || true)
    [ -z "$keeper" ] || keepers+=("$(process_identity "$keeper")")
}
# Another program takes the clipboard of $DISPLAY, and the copy in the background ($keeper) ends.
take_clipboard_back() {
    serve_selection clipboard "$1"
    [ -z "$keeper" ] || wait_until "the copy in the background to end once another program took the clipboard" \
        test ! -e "/proc/$keeper"
}
clipboard_holds() { [ "$(xclip -selection clipboard -o 2>>"$logs/xclip.log")" = "$1" ]; }
clipboard_now() { xclip -selection clipboard -o 2>&1 || true; }

# Whether the magnifier's window of the pick is on the screen of $DISPLAY (the program may map
# it elsewhere first): then it holds the pointer and the keyboard.
magnifier_shown() {
    local id width height
    read -r _ _ width height < <(window_geometry root)
    for id in $(xwininfo -root -children | awk '/\("tessaro" "tessaro"\)/ {print $1}'); do
        xwininfo -id "$id" | awk -v w="$width" -v h="$height" '/Map State: IsViewable/ {v = 1}
            /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
            END {exit !(v && x >= 0 && y >= 0 && x < w && y < h)}' && return 0
    done
    return 1
}

# Picks with `tessaro --pick --copy ARGS...` on $DISPLAY, the pick's DISPLAY being $pick_display
# (unset where that is empty) and its X authority $pick_authority (this test's where empty), by
# a click once the magnifier shows; runs $before_click first, if set. Waits for the pick to end;
# sets status, printed and said (its stdout and stderr).
copy_pick() {
    local saved_display=$DISPLAY saved_authority=${XAUTHORITY:-}
    unset DISPLAY
    [ -z "$pick_display" ] || export DISPLAY=$pick_display
    [ -z "${pick_authority:-}" ] || export XAUTHORITY=$pick_authority
    start_pick --copy "$@"
    export DISPLAY=$saved_display
    if [ -n "$saved_authority" ]; then export XAUTHORITY=$saved_authority; else unset XAUTHORITY; fi
    wait_for_helper "the magnifier's window of tessaro --pick --copy $* on $DISPLAY" "$pick_pid" \
        "$pick_log.err" magnifier_shown
    [ -z "${before_click:-}" ] || $before_click
    xdotool click 1
    wait_until "tessaro --pick --copy $* to end" test -s "$pick_log.status"
    wait "$pick_pid" || true
    program=""
    status=$(cat "$pick_log.status") printed=$(cat "$pick_log.out") said=$(cat "$pick_log.err")
}
# Fails unless the pick ended with status 0, printed TEXT and said nothing: for what ($2).
expect_copied() {
    [ "$status" = 0 ] && [ "$printed" = "$1" ] && [ -z "$said" ] ||
        fail "tessaro --pick --copy $2: status $status, printed '$printed', stderr: $said"
}

# -display names the display; DISPLAY is unset, or names another X server.
move_pointer $((pattern_x + 300)) $((pattern_y + 10))
displays=0
for row in "DISPLAY unset" "DISPLAY naming another display"; do
    case $row in
        *unset) pick_display="" ;;
        *) pick_display=$other ;;
    esac
    serve_selection clipboard "the desktop's before"
    DISPLAY=$other serve_selection clipboard "the other display's own"
    copy_pick -display "$desktop" --format hex
    expect_copied "#00FF7F" "-display $desktop, $row"
    clipboard_holds "#00FF7F" ||
        fail "after tessaro --pick --copy -display $desktop ($row) ended, the clipboard of $desktop holds '$(clipboard_now)'"
    DISPLAY=$other clipboard_holds "the other display's own" ||
        fail "tessaro --pick --copy -display $desktop ($row) changed the clipboard of $other: '$(DISPLAY=$other clipboard_now)'"
    find_keeper "#00FF7F"
    [ -n "$keeper" ] || fail "-display $desktop ($row): no copy in the background keeps the clipboard"
    take_clipboard_back "taken over"
    displays=$((displays + 1))
done

# A display that lets the pick in and turns away the copy in the background: the pick's X
# authority is emptied once it has connected. The copy ends at once, and the pick with it.
mkdir -p "$work/authority"
cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
xauth -q -f "$work/authority/server" add :0 . "$cookie"
guarded_file=$(mktemp -p "$logs" xvfb-guarded-display.XXXX)
# -br: a black screen, the color picked.
start_helper xvfb-guarded Xvfb -displayfd 4 -auth "$work/authority/server" -br -screen 0 640x480x24 \
    -nolisten tcp -noreset 4>"$guarded_file"
wait_for_helper "the guarded X server (Xvfb) to start" "$helper_pid" "$helper_log" test -s "$guarded_file"
guarded=":$(head -n1 "$guarded_file")"
xauth -q -f "$work/authority/test" add "$guarded" . "$cookie"
cp "$work/authority/test" "$work/authority/pick"
export DISPLAY=$guarded XAUTHORITY=$work/authority/test
wait_for_helper "the guarded X server on $guarded to take a client" "$helper_pid" "$helper_log" x_server_answers
XAUTHORITY=/dev/null xdpyinfo >/dev/null 2>&1 && fail "the X server on $guarded lets in a client without its authority"
serve_selection clipboard "the guarded display's before"
move_pointer 100 100
empty_pick_authority() { : >"$work/authority/pick"; }
pick_display=$guarded pick_authority=$work/authority/pick before_click=empty_pick_authority copy_pick
[ "$status" = 1 ] && [ "$printed" = 000000 ] &&
    [ "$said" = "tessaro: the copy that keeps the clipboard ended without taking it" ] ||
    fail "tessaro --pick --copy where the copy in the background is turned away: status $status, printed '$printed', stderr: $said"
clipboard_holds "the guarded display's before" ||
    fail "after tessaro --pick --copy could not keep the text, the clipboard holds '$(clipboard_now)', not what it held before"
find_keeper 000000
[ -z "$keeper" ] || fail "a copy in the background keeps the clipboard of $guarded, which turns it away"
export DISPLAY=$desktop
unset XAUTHORITY

# Beside a clipboard manager of each kind. The one that keeps the text serves it after the pick
# has ended, and no copy in the background runs; for the others, a copy keeps it.
move_pointer $((pattern_x + 200)) $((pattern_y + 10))
managers=0
for mode in keeps drops refuses; do
    start_helper "clipboard-manager-$mode" "$FAKE_CLIPBOARD_MANAGER" "$mode"
    manager_pid=$helper_pid manager_log=$helper_log
    wait_for_helper "the clipboard manager that $mode the text" "$manager_pid" "$manager_log" \
        grep -qx ready "$manager_log"
    serve_selection clipboard "before, with a manager that $mode it"
    pick_display=$desktop copy_pick --format rgb
    expect_copied "rgb(254, 220, 186)" "beside a clipboard manager that $mode the text"
    answered=$(grep -x -m1 -E 'kept [0-9]+ targets|dropped|refused' "$manager_log" || true)
    case $mode in
        keeps) [[ $answered == kept* ]] ;;
        drops) [ "$answered" = dropped ] ;;
        refuses) [ "$answered" = refused ] ;;
    esac || fail "the clipboard manager that $mode the text was not asked to keep it: $(cat "$manager_log")"
    clipboard_holds "rgb(254, 220, 186)" ||
        fail "after tessaro --pick --copy ended beside a clipboard manager that $mode the text, the clipboard holds '$(clipboard_now)'"
    find_keeper "rgb(254, 220, 186)"
    case $mode in
        keeps)
            [ -z "$keeper" ] || fail "a copy in the background keeps the text that the clipboard manager kept"
            grep -qx "served UTF8_STRING" "$manager_log" || fail "the clipboard manager did not serve the text: $(cat "$manager_log")"
            ;;
        *) [ -n "$keeper" ] || fail "beside a clipboard manager that $mode the text, no copy in the background keeps it" ;;
    esac
    take_clipboard_back "taken over from a manager that $mode it"
    kill "$manager_pid"
    wait "$manager_pid" 2>/dev/null || true
    managers=$((managers + 1))
done

echo "pick-copy: $displays of 2 copies kept on the X server the pick was given; a copy turned away told at once; $managers of 3 clipboard managers right"
expect_home_untouched
