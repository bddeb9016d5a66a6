#!/usr/bin/env bash
# Displays that take the program's connection and never answer, as a hung server does: a stand-in
# of the test's own (silent_display.py) that holds every connection without a word. At a silent X
# display the window, `--pick` and `--pick --copy` each end with status 1 and one line naming
# it, printing nothing; the program gives the display a bounded time, so the harness's wait for
# its end is enough. A silent WAYLAND_DISPLAY beside this desktop's live X server is passed over
# as a dead one is: the window comes on the X server and `--pick` (and `--copy`, whose keeper in
# the background inherits the choice) picks there; alone, it is named as the X display is. A
# dead WAYLAND_DISPLAY beside the X server leaves stderr empty: no line of Qt's about its
# Wayland plugin.
source "$(dirname "$0")/lib.sh"
require xdotool xwininfo xclip python3
isolate_home

on_exit end_pick
listener="$(dirname "$0")/silent_display.py"

# A silent display server: silent_server NAME KIND WHERE starts silent_display.py KIND WHERE
# and waits until it listens; sets listening to what it wrote (its port, for tcp).
silent_server() {
    local ready="$work/$1.ready"
    start_helper "$1" /usr/bin/python3 "$listener" "$2" "$3" "$ready"
    wait_for_helper "the silent server $1 to listen" "$helper_pid" "$helper_log" test -s "$ready"
    listening=$(cat "$ready")
}

# A silent X server on TCP, on a port nobody else holds: display N is port 6000 + N.
silent_server silent-x tcp -
silent_x="127.0.0.1:$((listening - 6000))"
# A silent compositor, and the socket a compositor that ended leaves behind (bound, nobody
# listening), both named by path, away from the runtime folder the tests share.
silent_wayland="$work/wayland-silent"
silent_server silent-wayland unix "$silent_wayland"
dead_wayland="$work/wayland-dead"
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$dead_wayland"
live_x=$DISPLAY

# Runs the program with ARGS... (the window where none) in the environment given before it, as
# `run_to_end WHAT ENV... -- ARGS...` (ENV as env takes it: -u first), and waits for it to end; its output, stderr and status in
# $run_log.out, .err and .status. A program that waits on a silent display never ends: the
# wait, as long as a helper may take, says so.
runs=0
running=""
on_exit '[ -z "$running" ] || signal_process "$running" KILL'
run_to_end() {
    local what=$1 settings=()
    shift
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    runs=$((runs + 1))
    run_log="$logs/run-$runs"
    env "${settings[@]}" "$TESSARO" "$@" >"$run_log.out" 2>"$run_log.err" &
    local pid=$! status=0
    running=$(process_identity "$pid")
    wait_for_exit "$pid" "$helper_wait" "tessaro ${*:-(the window)} to end $what" "$run_log.err"
    wait "$pid" || status=$?
    running=""
    echo "$status" >"$run_log.status"
}

# What a display that does not answer is told as: one line naming it, status 1, nothing printed.
expect_unanswered() {
    local what=$1 pattern=$2
    [ "$(cat "$run_log.status")" = 1 ] ||
        fail "status $(cat "$run_log.status"), expected 1 $what; stderr: $(cat "$run_log.err")"
    [ ! -s "$run_log.out" ] || fail "printed '$(cat "$run_log.out")' $what"
    [ "$(wc -l <"$run_log.err")" = 1 ] && grep -qxE "$pattern" "$run_log.err" ||
        fail "stderr $what is not the one line '$pattern': $(cat "$run_log.err")"
}

# The one line naming a silent display, its time in whole seconds: silent_line TEXT NAME.
silent_line() { echo "tessaro: $1 '$(sed 's/[.]/[.]/g' <<<"$2")' did not answer within [0-9]+ s"; }

for start in "" --pick "--pick --copy"; do
    # shellcheck disable=SC2086 # the options of each start, word by word
    run_to_end "at the silent X display $silent_x (${start:-the window})" \
        -u WAYLAND_DISPLAY DISPLAY="$silent_x" -- $start
    expect_unanswered "at the silent X display (${start:-the window})" "$(silent_line "the display" "$silent_x")"
done
echo "silent-display: the window, --pick and --pick --copy end at a silent X display"

run_to_end "at the silent Wayland display alone (--pick)" \
    -u DISPLAY WAYLAND_DISPLAY="$silent_wayland" -- --pick
expect_unanswered "at the silent Wayland display alone" "$(silent_line "the Wayland display" "$silent_wayland")"
echo "silent-display: --pick ends at a silent Wayland display alone"

# Beside the live X server: the window is on the screen there, with nothing on stderr.
for wayland in "$silent_wayland" "$dead_wayland"; do
    app_log=$(new_log tessaro)
    WAYLAND_DISPLAY=$wayland "$TESSARO" >"$app_log" 2>&1 &
    app_pid=$!
    app_id=$(process_identity "$app_pid")
    wait_for_window wid '^Tessaro$' "the main window on $live_x, WAYLAND_DISPLAY at $wayland"
    xwininfo -id "$wid" | grep -q 'Map State: IsViewable' ||
        fail "the main window is not mapped on $live_x (WAYLAND_DISPLAY at $wayland)"
    close_app
    [ ! -s "$app_log" ] || fail "with WAYLAND_DISPLAY at $wayland beside $live_x, stderr: $(cat "$app_log")"
done
echo "silent-display: the window starts on X beside a silent and a dead WAYLAND_DISPLAY, saying nothing"

# Picks there, over a block of the pattern (#123456): on X11, never through a portal, which this
# desktop's bus has none of.
show_pattern
move_pointer $((pattern_x + 100)) $((pattern_y + 10))
for case in "silent, --pick" "silent, --pick --copy" "dead, --pick"; do
    wayland=$silent_wayland
    [[ $case != dead* ]] || wayland=$dead_wayland
    copy=()
    [[ $case != *--copy ]] || copy=(--copy)
    WAYLAND_DISPLAY=$wayland start_pick --format hex "${copy[@]}"
    wait_for_helper "the magnifier's window ($case WAYLAND_DISPLAY)" "$pick_pid" "$pick_log.err" pick_window_shown
    xdotool click 1
    wait_for_exit "$pick_pid" "$helper_wait" "tessaro --pick to end ($case WAYLAND_DISPLAY)" "$pick_log.err"
    wait "$pick_pid" || true
    [ "$(cat "$pick_log.status")" = 0 ] && [ "$(cat "$pick_log.out")" = "#123456" ] ||
        fail "beside $live_x ($case WAYLAND_DISPLAY): status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err")"
    [ ! -s "$pick_log.err" ] || fail "beside $live_x ($case WAYLAND_DISPLAY), stderr: $(cat "$pick_log.err")"
    [ ${#copy[@]} -eq 0 ] || expect_kept_by_keeper "#123456" "($case WAYLAND_DISPLAY)"
done
echo "silent-display: --pick picks on X beside a silent and a dead WAYLAND_DISPLAY, saying nothing"
expect_home_untouched
