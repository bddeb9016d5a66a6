#!/usr/bin/env bash
# Picking a color from the command line with no window of the program's: `tessaro --pick`.
# A window of the test's own shows a pattern with one-pixel detail (a checkerboard,
# single-pixel lines and dots) beside blocks of known colors. Each pick prints the pixel under
# the pointer as the pattern has it, at any scale, in the notation asked for; the magnifier's
# window shows it first, beside the pointer and never over the pixels it shows, also near the
# screen's edges; the arrow keys move by one device pixel, ten with Shift; Escape and a right
# click print nothing and end with status 1. The magnifier takes input from its first frame: a
# key or click the moment it comes on the screen does what it does later. With --copy the text
# stays on the clipboard after the program has ended, until another program takes it. A
# WAYLAND_DISPLAY left over in the X11 session, with no compositor behind it, changes none of
# that: the pick is X11's, never a portal's. Then, at scale 1, in weston with a stand-in portal:
# the portal picks, and a refusal ends with status 1 and one line on stderr.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../../scripts/weston.sh"
require xdotool xwininfo xprop xclip weston python3 display
isolate_home
scale=${QT_SCALE_FACTOR:-${QT_SCREEN_SCALE_FACTORS:-1}}

show_pattern
[ "$(screen_pixel $((pattern_x + 40)) $((pattern_y + 40)))" = 0000FF ] ||
    fail "the pattern is not on the screen pixel for pixel"
read -r _ _ screen_width screen_height < <(window_geometry root)

on_exit end_pick
locate_pick_window() {
    read -r window_x window_y window_width window_height < <(window_geometry "$pick_window")
}
# The magnifier's middle square: squares of 8 logical pixels inside a 1-pixel border, the
# middle one of 11 spans 41 to 49.
magnified_pixel() {
    locate_pick_window
    screen_pixel $((window_x + $(scaled 45))) $((window_y + $(scaled 45)))
}
# Whether the window lies wholly on the screen and off the 11 x 11 pixels around (x, y).
window_keeps_off() {
    locate_pick_window
    [ "$window_x" -ge 0 ] && [ "$window_y" -ge 0 ] &&
        [ $((window_x + window_width)) -le "$screen_width" ] &&
        [ $((window_y + window_height)) -le "$screen_height" ] || return 1
    [ $((window_x + window_width)) -le $(($1 - 5)) ] || [ "$window_x" -gt $(($1 + 5)) ] ||
        [ $((window_y + window_height)) -le $(($2 - 5)) ] || [ "$window_y" -gt $(($2 + 5)) ]
}
# Whether the magnifier shows the pattern's pixel at (x, y).
magnifier_shows() { [ "$(magnified_pixel)" = "$(pattern_color "$1" "$2")" ]; }
# Whether a window of the process $1 is on the screen, as pick_window_shown tells of any: the
# holder's window and another pick's sit beside the same pointer, one spot for both.
window_of_shown() {
    local id
    for id in $(xwininfo -root -children | awk '/\("tessaro" "tessaro"\)/ {print $1}'); do
        [ "$(xprop -id "$id" _NET_WM_PID 2>/dev/null | awk '{print $NF}')" = "$1" ] || continue
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        read -r window_x window_y window_width window_height < <(window_geometry "$id")
        [ $((window_x + window_width)) -gt 0 ] && [ "$window_x" -lt "$screen_width" ] &&
            [ $((window_y + window_height)) -gt 0 ] && [ "$window_y" -lt "$screen_height" ] &&
            return 0
    done
    return 1
}
pointer_at() { [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$((pattern_x + $1)) y:$((pattern_y + $2))" ]; }

# Starts picking with the pointer over the pattern's pixel (x, y): pick_over X Y ARGS...
pick_over() {
    local x=$1 y=$2
    shift 2
    move_pointer $((pattern_x + x)) $((pattern_y + y))
    start_pick "$@"
    wait_for_helper "the magnifier's window of tessaro --pick $*" "$pick_pid" "$pick_log.err" pick_window_shown
    wait_until "the magnifier to show the pattern's pixel at $x,$y" magnifier_shows "$x" "$y"
    window_keeps_off $((pattern_x + x)) $((pattern_y + y)) ||
        fail "the magnifier's window at $window_x,$window_y (${window_width}x$window_height) covers the pixels around $x,$y"
}

# Waits for the pick to end with status $1 having printed exactly $2 (a line, or nothing).
expect_pick() {
    local status=$1 printed=$2 what=$3
    wait_for_exit "$pick_pid" 30 "tessaro --pick to end (its output through a pipe) $what" "$pick_log.err"
    wait "$pick_pid" || true
    local got
    got=$(cat "$pick_log.status")
    [ "$got" = "$status" ] || fail "tessaro --pick ended with status $got, expected $status $what; stderr: $(cat "$pick_log.err")"
    if [ -n "$printed" ]; then
        [ "$(cat "$pick_log.out")" = "$printed" ] && [ "$(wc -l <"$pick_log.out")" = 1 ] ||
            fail "tessaro --pick printed '$(cat "$pick_log.out")', expected '$printed' and a newline $what"
    else
        [ ! -s "$pick_log.out" ] || fail "tessaro --pick printed '$(cat "$pick_log.out")' $what"
    fi
    [ ! -s "$pick_log.err" ] || fail "tessaro --pick wrote on stderr $what: $(cat "$pick_log.err")"
}

# Input at the magnifier's first frame: Escape, a click and Enter pressed the moment the window
# comes on the screen do what they do later. Each pick starts with the pointer in its place, so
# the first frame already shows the pixel under it.
first_frame=0
for _ in $(seq "${PICK_FIRST_FRAME_REPEATS:-3}"); do
    for input in Escape click Return; do
        move_pointer $((pattern_x + 41)) $((pattern_y + 40))
        start_pick
        wait_for_helper "the magnifier's window of tessaro --pick on the screen" "$pick_pid" \
            "$pick_log.err" pick_window_shown
        case $input in
            Escape) xdotool key Escape && expect_pick 1 "" "after Escape at the magnifier's first frame" ;;
            click) xdotool click 1 && expect_pick 0 FFFF00 "after a click at the magnifier's first frame" ;;
            Return) xdotool key Return && expect_pick 0 FFFF00 "after Enter at the magnifier's first frame" ;;
        esac
        first_frame=$((first_frame + 1))
    done
done

# While another program holds the pointer and keyboard (here another pick, its window on the
# screen), a pick tries for 3 s, says so in one line on stderr and ends with status 1; its window
# never comes on the screen.
move_pointer $((pattern_x + 41)) $((pattern_y + 40))
start_pick
wait_for_helper "the first pick's window on the screen" "$pick_pid" "$pick_log.err" pick_window_shown
holder_pid=$pick_pid holder_log=$pick_log
on_exit "signal_process $program"
window_of_shown "$(cat "$pick_log.pid")" || fail "the first pick's window is not its own"
start_pick
second=$(cat "$pick_log.pid")
second_pick_ended() {
    ! window_of_shown "$second" ||
        fail "a second pick's window came on the screen, at $window_x,$window_y, while the first held the pointer"
    [ -s "$pick_log.status" ]
}
wait_until "a pick while another held the pointer to give up" second_pick_ended
wait "$pick_pid" || true
[ "$(cat "$pick_log.status")" = 1 ] && [ ! -s "$pick_log.out" ] &&
    [ "$(cat "$pick_log.err")" = "tessaro: another program holds the pointer or the keyboard" ] ||
    fail "a pick while another held the pointer: status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err")"
# The same with stderr closed: the line goes nowhere, and the pick still ends with status 1.
# (Were descriptor 2 left closed, the display's connection would take it, the line would go into
# the X protocol stream, and the program would hang.)
pick_streams="stderr closed" start_pick
wait_until "a pick with stderr closed, while another held the pointer, to end" test -s "$pick_log.status"
wait "$pick_pid" || true
[ "$(cat "$pick_log.status")" = 1 ] && [ ! -s "$pick_log.out" ] ||
    fail "a pick with stderr closed while another held the pointer: status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")'"
pick_pid=$holder_pid pick_log=$holder_log
xdotool key Escape
expect_pick 1 "" "after Escape, the first pick once the second had given up"

# The same while another program holds the keyboard alone: the pointer is free, and a click
# where the magnifier's window would come reaches the window beneath, for none of the pick's
# is on the screen till it has both.
start_helper keyboard-holder /usr/bin/python3 "$(dirname "$0")/keyboard_holder.py"
keyboard_holder=$helper_pid
wait_for_helper "another program to hold the keyboard" "$keyboard_holder" "$helper_log" \
    grep -qx held "$helper_log"
move_pointer $((pattern_x + 41)) $((pattern_y + 10))
start_pick
second=$(cat "$pick_log.pid")
until [ -s "$pick_log.status" ]; do
    ! window_of_shown "$second" ||
        fail "a pick's window came on the screen, at $window_x,$window_y, while another program held the keyboard"
    sleep 0.05
done
wait "$pick_pid" || true
[ "$(cat "$pick_log.status")" = 1 ] && [ ! -s "$pick_log.out" ] &&
    [ "$(cat "$pick_log.err")" = "tessaro: another program holds the pointer or the keyboard" ] ||
    fail "a pick while another held the keyboard: status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err")"
kill "$keyboard_holder"
wait "$keyboard_holder" 2>/dev/null || true

# A color that cannot be printed, on a closed or full stdout, is no success: one line on stderr
# says why, and the status is 1.
for streams in "stdout closed" "stdout full"; do
    pick_streams=$streams pick_over 40 40
    xdotool key Return
    wait_until "a pick with $streams to end after Enter" test -s "$pick_log.status"
    wait "$pick_pid" || true
    [ "$(cat "$pick_log.status")" = 1 ] && [ "$(wc -l <"$pick_log.err")" = 1 ] &&
        grep -q '^tessaro: cannot write the output: ' "$pick_log.err" ||
        fail "a pick with $streams: status $(cat "$pick_log.status"), stderr: $(cat "$pick_log.err")"
done

# Exact picks at one-pixel detail, by a left click, with the code printed.
exact=0
for point in "0 0" "1 0" "20 5" "21 5" "5 30" "40 40" "41 40" "63 63"; do
    read -r px py <<<"$point"
    pick_over "$px" "$py"
    xdotool click 1
    expect_pick 0 "$(pattern_color "$px" "$py")" "after a click on the pixel at $px,$py"
    exact=$((exact + 1))
done

# Each notation, as the Copy As menu writes it; Space and Enter take the pixel as a click does.
pick_over 100 10 --format code
xdotool key space
expect_pick 0 123456 "(--format code, taken with Space)"
pick_over 100 10 --format hex
xdotool key Return
expect_pick 0 "#123456" "(--format hex, taken with Enter)"
pick_over 200 10 --format rgb
xdotool click 1
expect_pick 0 "rgb(254, 220, 186)" "(--format rgb)"
pick_over 100 10 --format hsl
xdotool click 1
expect_pick 0 "hsl(210, 65%, 20%)" "(--format hsl)"
# Color.js 0.7.1 gives #123456 as oklch(0.31917 0.07245 251.16845).
pick_over 100 10 --format oklch
xdotool click 1
expect_pick 0 "oklch(31.92% 0.0725 251.17)" "(--format oklch)"

# The arrow keys move the pointer by one device pixel, ten with Shift; nothing else moves it.
pick_over 29 29
xdotool key Right
wait_until "the pointer one device pixel right, at the pattern's 30,29" pointer_at 30 29
xdotool key Down
wait_until "the pointer one device pixel down, at the pattern's 30,30" pointer_at 30 30
wait_until "the magnifier to show the green row at 30,30" magnifier_shows 30 30
xdotool key shift+Right
wait_until "the pointer ten device pixels right, at the pattern's 40,30" pointer_at 40 30
xdotool key shift+Down
wait_until "the pointer ten device pixels down, at the pattern's 40,40" pointer_at 40 40
wait_until "the magnifier to show the blue dot at 40,40" magnifier_shows 40 40
window_keeps_off $((pattern_x + 40)) $((pattern_y + 40)) ||
    fail "after the arrow keys the magnifier's window covers the pixels around 40,40"
xdotool key Return
expect_pick 0 0000FF "after Right, Down, Shift+Right, Shift+Down and Enter from 29,29"

# Giving up prints nothing and ends with status 1.
pick_over 314 30
xdotool key Escape
expect_pick 1 "" "after Escape"
pick_over 214 30 --format hex --copy
xdotool click 3
expect_pick 1 "" "after a right click"

# Near the screen's edges the window goes to the pointer's other side, still on the screen.
for corner in "2 2" "$((screen_width - 3)) 400" "700 $((screen_height - 3))" \
    "$((screen_width - 1)) $((screen_height - 1))"; do
    read -r cx cy <<<"$corner"
    move_pointer "$cx" "$cy"
    start_pick
    wait_for_helper "the magnifier's window near $cx,$cy" "$pick_pid" "$pick_log.err" pick_window_shown
    wait_until "the magnifier's window to keep off the pixels around $cx,$cy, on the screen" \
        window_keeps_off "$cx" "$cy"
    xdotool key Escape
    expect_pick 1 "" "after Escape near $cx,$cy"
done

# Within the magnified pixels of the screen's top or left edge, the middle of the magnifier is
# still the pixel under the pointer: there the root shows the pattern from its first pixel (as
# its background), so that a view shifted by the edge shows another pixel.
# display exits with status 1 having set it; the pixels below tell.
display -window root "$work/pattern.ppm" >"$logs/root-background.log" 2>&1 || true
edges=0
for point in "0 3" "1 0" "4 41" "41 4" "3 12"; do
    read -r ex ey <<<"$point"
    [ "$(screen_pixel "$ex" "$ey")" = "$(pattern_color "$ex" "$ey")" ] ||
        fail "the root does not show the pattern's pixel at $ex,$ey"
    move_pointer "$ex" "$ey"
    start_pick
    wait_for_helper "the magnifier's window near $ex,$ey" "$pick_pid" "$pick_log.err" pick_window_shown
    # The pattern shown from the screen's first pixel: its pixel at (x, y) is the screen's.
    wait_until "the magnifier to show the screen's pixel at $ex,$ey in its middle" \
        eval '[ "$(magnified_pixel)" = "$(pattern_color "$ex" "$ey")" ]'
    xdotool click 1
    expect_pick 0 "$(pattern_color "$ex" "$ey")" "after a click at $ex,$ey by the screen's edge"
    edges=$((edges + 1))
done

# --copy: the text is pasteable after the program has ended, where no clipboard manager runs,
# served by a copy in the background until another program takes the clipboard.
pick_over 300 10 --format hex --copy
xdotool click 1
expect_pick 0 "#00FF7F" "(--format hex --copy)"
expect_kept_by_keeper "#00FF7F" "(--format hex --copy)"

# A WAYLAND_DISPLAY left over in this X11 session, naming a socket nobody listens on (as a
# compositor that ended leaves it): the program runs on X11 and picks there, not through a
# portal, whether Qt tries Wayland first and falls back, is told to use X11, or --copy chooses
# it. (This desktop's bus has no portal: one asked would fail the pick.)
# The runtime folder is every test's: the name is this test's own.
stale_name=wayland-stale-$$
stale_socket="$XDG_RUNTIME_DIR/$stale_name"
rm -f "$stale_socket"
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$stale_socket"
on_exit "rm -f '$stale_socket'"
stale=0
for session in "Qt's own choice" "QT_QPA_PLATFORM=xcb" "XDG_SESSION_TYPE=wayland, --copy"; do
    case $session in
        Qt*) WAYLAND_DISPLAY=$stale_name pick_over 100 10 --format hex ;;
        QT_QPA*) WAYLAND_DISPLAY=$stale_name QT_QPA_PLATFORM=xcb pick_over 100 10 --format hex ;;
        XDG*) WAYLAND_DISPLAY=$stale_name XDG_SESSION_TYPE=wayland pick_over 100 10 --format hex --copy ;;
    esac
    xdotool click 1
    wait_for_exit "$pick_pid" 30 "tessaro --pick to end with a stale WAYLAND_DISPLAY ($session)" "$pick_log.err"
    wait "$pick_pid" || true
    [ "$(cat "$pick_log.status")" = 0 ] && [ "$(cat "$pick_log.out")" = "#123456" ] ||
        fail "with a stale WAYLAND_DISPLAY ($session): status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err")"
    # Nothing to say, and no word of Qt's about its Wayland plugin: the program passes the
    # dead display over before Qt tries it.
    [ ! -s "$pick_log.err" ] ||
        fail "with a stale WAYLAND_DISPLAY ($session), stderr: $(cat "$pick_log.err")"
    if [[ $session == *--copy ]]; then
        [ "$(xclip -selection clipboard -o 2>>"$logs/xclip.log")" = "#123456" ] ||
            fail "with a stale WAYLAND_DISPLAY (--copy) the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"
        keeper=$(process_running "$TESSARO" --keep-clipboard "#123456" || true)
        [ -z "$keeper" ] || on_exit "signal_process $(process_identity "$keeper")"
    fi
    stale=$((stale + 1))
done

echo "pick: $first_frame picks ended right with input at the magnifier's first frame"
echo "pick: $exact of $exact exact picks right at scale $scale; notations, keys, giving up, edges and --copy right"
echo "pick: $edges of 5 picks by the screen's top and left edges magnified the pixel taken"
echo "pick: $stale of 3 picks on X11 with a stale WAYLAND_DISPLAY right"
[ "$scale" = 1 ] || { expect_home_untouched; exit 0; }

# In a Wayland session the portal picks: weston, a stand-in portal on a bus of the test's own.
# (--copy there goes through XWayland, whose window manager in weston is the clipboard manager
# too; a headless weston, which has no seat, crashes taking the clipboard, so it is not tried.)
runtime="$work/runtime"
socket=tessaro-pick
start_weston "$runtime" "$socket" --width=1024 --height=768 --debug
start_session_bus

# Runs tessaro --pick ARGS... in the Wayland session against a stand-in portal that answers as
# its arguments say (PORTAL="color R G B" and the like), natively: no window is needed.
pick_in_wayland() {
    local portal_log="$work/portal.log"
    rm -f "$portal_log"
    # shellcheck disable=SC2086
    start_helper fakeportal env FAKEPORTAL_LOG="$portal_log" "$FAKE_PORTAL" $PORTAL
    local portal_pid=$helper_pid
    wait_for_helper "the stand-in portal ($PORTAL) on the test's bus" "$portal_pid" "$helper_log" \
        bus_name_owned org.freedesktop.portal.Desktop
    picks=$((picks + 1))
    pick_log="$logs/pick-$picks"
    (
        unset DISPLAY QT_QPA_PLATFORM
        status=0
        LSAN_OPTIONS="suppressions=$(dirname "$0")/wayland-lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
            XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket \
            timeout "$(wait_limit 60)" "$TESSARO" --pick "$@" 2>"$pick_log.err" || status=$?
        echo "$status" >"$pick_log.status"
    ) | cat >"$pick_log.out"
    [ "$(cat "$portal_log" 2>/dev/null)" = PickColor ] ||
        fail "tessaro --pick $* did not ask the portal once: $(cat "$portal_log" 2>/dev/null)"
    kill "$portal_pid"
    wait "$portal_pid" 2>/dev/null || true
    wait_until "the stand-in portal to leave the bus" eval '! bus_name_owned org.freedesktop.portal.Desktop'
}
err_lines() { wc -l <"$pick_log.err"; }

PORTAL="color 0.0705882352941 0.2039215686 0.337254902" pick_in_wayland --format rgb
[ "$(cat "$pick_log.status")" = 0 ] && [ "$(cat "$pick_log.out")" = "rgb(18, 52, 86)" ] ||
    fail "through the portal: status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err")"
[ ! -s "$pick_log.err" ] || fail "through the portal, stderr: $(cat "$pick_log.err")"

PORTAL=refuse pick_in_wayland
[ "$(cat "$pick_log.status")" = 1 ] && [ ! -s "$pick_log.out" ] && [ "$(err_lines)" = 1 ] ||
    fail "a refusing portal: status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err")"
PORTAL=error pick_in_wayland
[ "$(cat "$pick_log.status")" = 1 ] && [ ! -s "$pick_log.out" ] && [ "$(err_lines)" = 1 ] ||
    fail "a failing portal: status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err")"
PORTAL=cancel pick_in_wayland
[ "$(cat "$pick_log.status")" = 1 ] && [ ! -s "$pick_log.out" ] && [ ! -s "$pick_log.err" ] ||
    fail "a pick cancelled in the portal: status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err")"

echo "pick: in a Wayland session the portal picked, refused, failed and was cancelled right"
expect_home_untouched
