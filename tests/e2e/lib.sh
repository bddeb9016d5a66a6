# Helpers for end-to-end tests: the real binary in a desktop of the test's own (an X server, a
# window manager and a session bus), driven with xdotool and read back from screenshots. Each
# test has its own, so that tests can run side by side: none sees another's windows, pointer,
# focus or clipboard.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/desktop.sh"
require xdotool xwininfo xprop wmctrl xclip xlogo import convert display xev
work=$(mktemp -d)
# The test's folder: the logs of every helper it starts, kept after the test for a look.
if [ -n "${TEST_LOGS:-}" ]; then
    logs=$TEST_LOGS
    rm -rf "$logs"
    mkdir -p "$logs"
elif [ -z "${logs:-}" ]; then
    logs="$work/logs"
fi
open_desktop
app_pid=""
end_test() {
    [ -z "$app_pid" ] || signal_process "$app_id"
    if [ -n "${home_isolated:-}" ] && [ "$exit_status" -eq 0 ]; then
        echo "FAIL: the test isolated HOME but never checked that it stayed empty (expect_home_untouched)" >&2
        exit_status=1
    fi
    rm -rf "$work"
}
on_exit end_test

fail() {
    echo "FAIL: $*" >&2
    # What the program itself printed, which is often why.
    [ -z "${app_log:-}" ] || show_log "$app_log"
    echo "(the logs of this test's helpers are in $logs)" >&2
    exit 1
}

# A fresh, empty home and XDG folders, so that a run can be checked for writing nothing: a test
# that calls this ends with expect_home_untouched, or fails.
isolate_home() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    export XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    home_isolated=1
}

# Fails when anything was written to the folders isolate_home made.
expect_home_untouched() {
    local leftovers
    leftovers=$(find "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" -mindepth 1)
    [ -z "$leftovers" ] || fail "the run wrote: $leftovers"
    home_isolated=""
}

# The main window's stored layout: the tests find its controls there, never in copies of its
# numbers, read by the program's own layout reader (tools/layout_query, named by LAYOUT_QUERY).
# layout_rect NAME prints the control's x y width height in the window's client area (logical
# pixels, its parents' Left and Top added); layout_value OBJECT PROPERTY prints what the layout
# stores. Either fails naming the file and what it lacks.
layout_file="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/app/Unit1.layout"
[ -x "${LAYOUT_QUERY:-}" ] || {
    echo "e2e: LAYOUT_QUERY names no built layout reader (build/tools/layout_query); run the tests through scripts/test" >&2
    exit 1
}
layout_rect() { "$LAYOUT_QUERY" "$layout_file" rect "$1"; }
layout_value() { "$LAYOUT_QUERY" "$layout_file" value "$1" "$2"; }
# The middle of a control, as client-area x y in logical pixels.
layout_middle() {
    local x y w h
    read -r x y w h < <(layout_rect "$1") || exit 1
    echo $((x + w / 2)) $((y + h / 2))
}

# Runs a command until it succeeds, every 50 ms for at most SECONDS (scaled, as every limit
# is: wait_limit); fails naming what it waited for: wait_within SECONDS WHAT COMMAND...
wait_within() {
    local limit what=$2
    limit=$(wait_limit "$1")
    local deadline=$((SECONDS + limit))
    shift 2
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out after $limit s waiting for $what"
        sleep 0.05
    done
}
# The same for at most 30 s: wait_until WHAT COMMAND...
wait_until() { wait_within 30 "$@"; }

# Waits for process PID to end, for at most SECONDS (scaled); fails naming what it waited for,
# with the end of LOG where one is given: wait_for_exit PID SECONDS WHAT [LOG].
wait_for_exit() {
    local limit
    limit=$(wait_limit "$2")
    timeout "$limit" tail --pid="$1" -f /dev/null && return 0
    show_log "${4:-}"
    fail "timed out after $limit s waiting for $3"
}

# Waits for a visible window of the program titled as the pattern says, as long as a helper may
# take to start: wait_for_window VARIABLE TITLE WHAT. Sets VARIABLE to its id.
wait_for_window() {
    local found="" limit
    limit=$(wait_limit "$helper_wait")
    local deadline=$((SECONDS + limit))
    until found=$(app_windows "$2" | head -n1) && [ -n "$found" ]; do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended while waiting for $3"
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out after $limit s waiting for $3"
        sleep 0.1
    done
    printf -v "$1" '%s' "$found"
}

# Where window $1 (an id, or root) is: prints its client area's x y width height on the screen,
# in device pixels.
window_geometry() {
    local which=(-id "$1")
    [ "$1" != root ] || which=(-root)
    xwininfo "${which[@]}" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# Whether the window manager has framed window $1 and its place has stopped changing.
window_settled() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' || return 1
    local before after
    before=$(window_geometry "$1")
    sleep 0.05
    after=$(window_geometry "$1")
    [ "$before" = "$after" ]
}

# Starts the program and waits for its window; sets app_pid and wid.
start_app() {
    app_log=$(new_log tessaro)
    "$TESSARO" "$@" >"$app_log" 2>&1 &
    app_pid=$!
    app_id=$(process_identity "$app_pid")
    wait_for_window wid '^Tessaro$' "the main window"
    wait_until "the window manager to frame the window" window_settled "$wid"
    locate_window
}

# The visible windows of the program whose title matches $1.
app_windows() { xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null; }
window_gone() { ! app_windows "$1" >/dev/null; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Opens the color dialog with a click on the color box and waits until the window manager has
# framed it and it is active; with X Y, moves it there (screen device pixels) and activates it
# again. Sets dialog to its id, and dialog_x, dialog_y to where its client area is.
open_dialog() {
    click_control PaintBox1
    wait_for_window dialog '^Color' "the color dialog"
    wait_until "the window manager to frame the dialog" window_settled "$dialog"
    wait_until "the dialog to be active" is_active "$dialog"
    if [ $# -eq 2 ]; then
        xdotool windowmove --sync "$dialog" "$1" "$2"
        xdotool windowactivate --sync "$dialog"
        wait_until "the dialog to settle" window_settled "$dialog"
    fi
    read -r dialog_x dialog_y _ < <(window_geometry "$dialog")
}
dialog_gone() { wait_until "the dialog to close" window_gone '^Color'; }

# Holds KEYSYM ($1) down on the program's window titled as $2 says (the main window, or the
# dialog the press opens) until the X server has repeated it there four times, as a listener of
# the test's own (xev) on that window sees, then lets it go; fails if that window goes while the
# key is held, for what the key was held on ($3). Sets held_presses to the presses xev saw.
hold_key() {
    local key=$1 title=$2 held
    xdotool keydown "$key"
    wait_for_window held "$title" "the window $key is held on ($3)"
    start_helper xev-held xev -id "$held" -event keyboard
    local pid=$helper_pid log=$helper_log
    wait_for_helper "the X server to repeat $key, held on $3" "$pid" "$log" \
        repeats_seen "$key" "$log" "$title" "$held"
    xdotool keyup "$key"
    [ "$(app_windows "$title" | head -n1)" = "$held" ] ||
        fail "the window $key was held on closed while it was held ($3)"
    held_presses=$(grep -A2 'KeyPress event' "$log" | grep -c "$key)")
}
# Whether xev's log ($2) shows KEYSYM ($1) pressed four times, or window $4 is no longer the
# program's first titled as $3 says.
repeats_seen() {
    [ "$(grep -A2 'KeyPress event' "$2" | grep -c "$1)")" -ge 4 ] ||
        [ "$(app_windows "$3" | head -n1)" != "$4" ]
}

# How many of the program's popup menus (a context menu and its submenus) are on the screen:
# Qt shows them as override-redirect windows of the program's class, straight on the root
# window. menu_shown N: whether at least N (default 1) are.
menus_shown() {
    local menu shown=0
    for menu in $(xwininfo -root -children | awk '/\("tessaro" "tessaro"\)/ {print $1}'); do
        xwininfo -id "$menu" | grep -q 'Override Redirect State: yes' &&
            xwininfo -id "$menu" | grep -q 'Map State: IsViewable' && shown=$((shown + 1))
    done
    echo "$shown"
}
menu_shown() { [ "$(menus_shown)" -ge "${1:-1}" ]; }
# The program's windows straight on the root window, with where they are and whether mapped.
program_windows() {
    local window
    for window in $(xwininfo -root -children | awk '/\("tessaro" "tessaro"\)/ {print $1}'); do
        printf '\n  %s %s' "$window" "$(xwininfo -id "$window" | awk '/Absolute|Width|Height|Map State|Override/ {printf "%s ", $NF}')"
    done
}
# Waits for $1 (default 1) menus on the screen; a timeout says how many there were.
wait_for_menu() {
    local wanted=${1:-1} limit
    limit=$(wait_limit 30)
    local deadline=$((SECONDS + limit))
    until menu_shown "$wanted"; do
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "timed out after $limit s waiting for $wanted of the program's menus on the screen ($(menus_shown) shown); the pointer at $(xdotool getmouselocation), the focus in $(xdotool getwindowfocus); the program's windows: $(program_windows)"
        sleep 0.05
    done
}

# Reads where the main window's client area is on the screen now.
locate_window() {
    read -r client_x client_y _ < <(window_geometry "$wid")
}

# The colour of the screen at device position (x, y), as RRGGBB.
screen_pixel() {
    import -window root -crop "1x1+$1+$2" +repage "$work/pixel.png"
    convert "$work/pixel.png" -format "%[hex:p{0,0}]" info: | cut -c1-6
}

# A stand-in for the desktop's opener that records each address it is asked to open in
# $work/opened; opened_lines N tells whether N have come.
stub_opener() {
    mkdir -p "$work/bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    export PATH="$work/bin:$PATH"
    unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP
    touch "$work/opened"
}
opened_lines() { [ "$(wc -l <"$work/opened")" -ge "$1" ]; }

# Whether the corners and the centre of the colour box, in logical pixels at scale $scale, all
# show RRGGBB; box_seen tells what the last look found.
read -r box_left box_top box_width box_height < <(layout_rect PaintBox1) || exit 1
box_shows() {
    local expected=$1
    # At a fractional scale the box's edge pixels are shared with the panel around it.
    local x0=$((client_x + $(scaled "$box_left") + 1)) y0=$((client_y + $(scaled "$box_top") + 1))
    local width=$(($(scaled "$box_width") - 2)) height=$(($(scaled "$box_height") - 2))
    local right=$((width - 1)) bottom=$((height - 1)) mid_x=$((width / 2)) mid_y=$((height / 2))
    # Only the box's part of the screen, read once for all five points.
    import -window root -crop "${width}x$height+$x0+$y0" +repage "$work/box.png"
    box_seen=$(convert "$work/box.png" -format \
        " %[hex:p{0,0}] %[hex:p{$right,0}] %[hex:p{0,$bottom}] %[hex:p{$right,$bottom}] %[hex:p{$mid_x,$mid_y}]" info: |
        sed -E 's/([0-9A-F]{6})[0-9A-F]*/\1/g')
    box_seen=" $(echo $box_seen)"
    [ "$box_seen" = "$(printf " $expected%.0s" 1 2 3 4 5)" ]
}

# Waits for the box to show RRGGBB, for what the test just did ($2). A check that the box did
# not change must follow something that shows the program has handled what came before.
expect_box() {
    local limit
    limit=$(wait_limit 15)
    local deadline=$((SECONDS + limit))
    until box_shows "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "after $limit s the box shows$box_seen, expected $1 ($2)"
        sleep 0.05
    done
}

# A length in logical pixels as device pixels at scale $scale, which may be fractional.
scaled() { awk -v n="$1" -v s="${scale:-1}" 'BEGIN {print int(n * s + 0.5)}'; }

# Moves the pointer to screen position (x, y) and waits until it is there. xdotool's --sync
# waits for the pointer to move, which it never does when it is there already.
move_pointer() {
    [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$1 y:$2" ] || xdotool mousemove --sync "$1" "$2"
}

# Moves the pointer to the middle of the control the layout names: point_at_control NAME.
point_at_control() {
    local x y
    read -r x y < <(layout_middle "$1") || fail "no control $1 to click"
    move_pointer $((client_x + $(scaled "$x"))) $((client_y + $(scaled "$y")))
}
click_control() { # NAME [button]: in the middle of the control the layout names
    point_at_control "$1"
    xdotool click "${2:-1}"
}

# Opens a control's context menu as a person does: presses the right button over it and lets
# go once the menu is on the screen. On a loaded machine the menu has been seen to close again
# as it opened, the toolkit's pointer grab just taken (the program's input log shows the grab's
# crossing, then the pointer back in the window); a person would press again, and so does this,
# saying so, up to three times.
open_context_menu() { # NAME
    local attempt deadline
    point_at_control "$1"
    for attempt in 1 2 3; do
        xdotool mousedown 3
        deadline=$((SECONDS + $(wait_limit 10)))
        until menu_shown || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.05; done
        menu_shown && break
        xdotool mouseup 3
        echo "note: the context menu of $1 did not stay open (press $attempt of 3)" >&2
    done
    wait_for_menu
    xdotool mouseup 3
}

close_app() {
    wmctrl -i -c "$wid"
    local status=0
    wait_for_exit "$app_pid" 30 "the program to end after closing its window"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Lays another window over the main window, its frame and a margin until it is on the screen,
# then takes it away.
cover_window() {
    local margin=50 width height
    width=$(scaled $(($(layout_value Form1 ClientWidth) + 2 * margin)))
    height=$(scaled $(($(layout_value Form1 ClientHeight) + 2 * margin)))
    start_helper xlogo xlogo -geometry "${width}x$height+$((client_x - margin))+$((client_y - margin))"
    local cover=$helper_pid
    wait_for_helper "the covering window (xlogo)" "$cover" "$helper_log" cover_shown
    kill "$cover"
    wait "$cover" 2>/dev/null || true
    wait_until "the cover to go" cover_gone
}
cover_shown() { xdotool search --onlyvisible --name '^xlogo$' >/dev/null; }
cover_gone() { ! cover_shown; }

# Serves text as the X selection named (clipboard or primary) until the test ends.
serve_selection() {
    printf '%s' "$2" >"$work/selection-$1"
    start_helper "xclip-$1" xclip -selection "$1" -quiet "$work/selection-$1"
    wait_for_helper "xclip to own the $1 selection" "$helper_pid" "$helper_log" selection_served "$1"
}
selection_served() { xclip -selection "$1" -o 2>/dev/null | cmp -s - "$work/selection-$1"; }

# Counts the pixels of colour RRGGBB in a client-area rectangle (x y width height, logical).
count_pixels() {
    import -window root -crop "$(scaled "$4")x$(scaled "$5")+$((client_x + $(scaled "$2")))+$((client_y + $(scaled "$3")))" \
        +repage "$work/part.png"
    convert "$work/part.png" -format %c histogram:info: | grep -i -c "#$1\b" || true
}

# The window's frame on the screen, as the window manager drew it: sets frame_x, frame_y,
# frame_width and frame_height (device pixels), from the window's own place and its frame extents.
locate_frame() {
    local id=$1 left right top bottom x y width height
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
    read -r x y width height < <(window_geometry "$id")
    frame_x=$((x - left)) frame_y=$((y - top))
    frame_width=$((width + left + right)) frame_height=$((height + top + bottom))
}

# A test pattern with one-pixel detail: 64 x 64 pixels of checkerboard with a red column at
# x 20, a green row at y 30, a blue dot at (40, 40) and a yellow one beside it; then three
# 100 x 64 blocks of known colours. One definition gives both the picture and what a test
# expects of it.
pattern_awk='function pattern(x, y,    b) {
    if (x >= 64) { b = int((x - 64) / 100); return b == 0 ? "18 52 86" : b == 1 ? "254 220 186" : "0 255 127" }
    if (x == 40 && y == 40) return "0 0 255"
    if (x == 41 && y == 40) return "255 255 0"
    if (x == 20) return "255 0 0"
    if (y == 30) return "0 255 0"
    return (x + y) % 2 ? "224 208 192" : "16 32 48"
}'

# The pattern's colour at x y, as RRGGBB.
pattern_color() {
    awk -v x="$1" -v y="$2" "$pattern_awk"' BEGIN { split(pattern(x, y), c, " "); printf "%02X%02X%02X\n", c[1], c[2], c[3] }'
}

# Shows the pattern in a window of its own near the screen's top-left corner; sets pattern
# (its window) and pattern_x, pattern_y (where its first pixel is on the screen).
show_pattern() {
    awk "$pattern_awk"' BEGIN {
        print "P3\n364 64\n255"
        for (y = 0; y < 64; y++) for (x = 0; x < 364; x++) print pattern(x, y)
    }' >"$work/pattern.ppm"
    start_helper pattern display -title pattern -geometry +20+20 "$work/pattern.ppm"
    wait_for_helper "the pattern window (ImageMagick's display)" "$helper_pid" "$helper_log" pattern_shown
    wait_until "the pattern to settle" window_settled "$pattern"
    read -r pattern_x pattern_y _ < <(window_geometry "$pattern")
}
pattern_shown() { pattern=$(xdotool search --onlyvisible --name '^pattern$' | head -n1) && [ -n "$pattern" ]; }

# Starts `tessaro --pick ARGS...` with its output, error and status in $pick_log.out, .err and
# .status; sets pick_pid. Through a pipe, as a script reads it: the pipe must close when the
# program ends. pick_streams="stdout closed", "stdout full" or "stderr closed" starts it so.
picks=0
start_pick() {
    picks=$((picks + 1))
    pick_log="$logs/pick-$picks"
    rm -f "$pick_log.pid"
    (
        status=0
        case ${pick_streams:-} in
            "stdout closed") "$TESSARO" --pick "$@" 2>"$pick_log.err" >&- & ;;
            "stdout full") "$TESSARO" --pick "$@" 2>"$pick_log.err" >/dev/full & ;;
            "stderr closed") "$TESSARO" --pick "$@" 2>&- & ;;
            *) "$TESSARO" --pick "$@" 2>"$pick_log.err" & ;;
        esac
        echo $! >"$pick_log.pid"
        wait $! || status=$?
        echo "$status" >"$pick_log.status"
    ) | cat >"$pick_log.out" &
    pick_pid=$!
    wait_until "tessaro --pick $* to start" test -s "$pick_log.pid"
    program=$(process_identity "$(cat "$pick_log.pid")")
}
# Whether the magnifier's window is on the screen, as a person sees it come: mapped and within
# the screen's bounds (the program may map it elsewhere first). Sets pick_window to its id, and
# window_x, window_y, window_width and window_height to where it is.
pick_window_shown() {
    local id screen_width screen_height
    read -r _ _ screen_width screen_height < <(window_geometry root)
    pick_window=""
    for id in $(xwininfo -root -children | awk '/\("tessaro" "tessaro"\)/ {print $1}'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        read -r window_x window_y window_width window_height < <(window_geometry "$id")
        [ $((window_x + window_width)) -gt 0 ] && [ "$window_x" -lt "$screen_width" ] &&
            [ $((window_y + window_height)) -gt 0 ] && [ "$window_y" -lt "$screen_height" ] &&
            pick_window=$id
    done
    [ -n "$pick_window" ]
}
# A pick still waiting when the test fails would hold the grab, and the test's output open: a
# test that picks has end_pick run on exit.
program=""
end_pick() { [ -z "$program" ] || signal_process "$program"; }

# The process of the program whose arguments are exactly these, if one runs.
process_running() {
    local process
    for process in /proc/[0-9]*; do
        [ "$(tr '\0' ' ' 2>/dev/null <"$process/cmdline")" = "$* " ] && echo "${process#/proc/}" && return 0
    done
    return 1
}
# After `tessaro --pick --copy` of TEXT has ended: the clipboard holds it, served by a copy of
# the program in the background, which ends once another program takes the clipboard:
# expect_kept_by_keeper TEXT WHAT.
expect_kept_by_keeper() {
    local text=$1 what=$2 keeper
    [ "$(xclip -selection clipboard -o 2>>"$logs/xclip.log")" = "$text" ] ||
        fail "after tessaro --pick --copy ended $what, the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"
    keeper=$(process_running "$TESSARO" --keep-clipboard "$text" || true)
    [ -n "$keeper" ] || fail "no copy of the program in the background keeps the clipboard $what"
    on_exit "signal_process $(process_identity "$keeper")"
    serve_selection clipboard "taken over"
    wait_until "the background copy to end once another program took the clipboard $what" \
        test ! -e "/proc/$keeper"
}
