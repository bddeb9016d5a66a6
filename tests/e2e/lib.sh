# Helpers for end-to-end tests: the real binary in the X server that scripts/test started,
# driven with xdotool and read back from screenshots.
set -euo pipefail

[ -n "${DISPLAY:-}" ] || { echo "e2e: no DISPLAY; run the tests through scripts/test" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/desktop.sh"
work=$(mktemp -d)
# The test's folder: the logs of every helper it starts, kept after the test for a look.
if [ -n "${TEST_LOGS:-}" ]; then
    logs=$TEST_LOGS
    rm -rf "$logs"
    mkdir -p "$logs"
elif [ -z "${logs:-}" ]; then
    logs="$work/logs"
fi
app_pid=""
end_test() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    rm -rf "$work"
}
on_exit end_test

fail() {
    echo "FAIL: $*" >&2
    echo "(the logs of this test's helpers are in $logs)" >&2
    exit 1
}

# A fresh, empty home and XDG folders, so that a run can be checked for writing nothing.
isolate_home() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    export XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
}

# Runs a command until it succeeds, every 50 ms for at most 30 s; fails naming what it waited
# for: wait_until WHAT COMMAND...
wait_until() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out after 30 s waiting for $what"
        sleep 0.05
    done
}

# Waits for a visible window of the program titled as the pattern says, as long as a helper may
# take to start: wait_for_window VARIABLE TITLE WHAT. Sets VARIABLE to its id.
wait_for_window() {
    local found="" deadline=$((SECONDS + helper_wait))
    until found=$(app_windows "$2" | head -n1) && [ -n "$found" ]; do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended while waiting for $3"
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out after $helper_wait s waiting for $3"
        sleep 0.1
    done
    printf -v "$1" '%s' "$found"
}

# Whether the window manager has framed window $1 and its place has stopped changing.
window_settled() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' || return 1
    local before after
    before=$(xwininfo -id "$1" | grep 'Absolute upper-left')
    sleep 0.05
    after=$(xwininfo -id "$1" | grep 'Absolute upper-left')
    [ "$before" = "$after" ]
}

# Starts the program and waits for its window; sets app_pid and wid.
start_app() {
    "$TESSARO" "$@" &
    app_pid=$!
    wait_for_window wid '^Tessaro$' "the main window"
    wait_until "the window manager to frame the window" window_settled "$wid"
    locate_window
}

# The visible windows of the program whose title matches $1.
app_windows() { xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null; }
window_gone() { ! app_windows "$1" >/dev/null; }

# Whether at least $1 (default 1) of the program's popup menus (a context menu and its
# submenus) are on the screen: Qt shows them as override-redirect windows of the program's
# class, straight on the root window.
menu_shown() {
    local id shown=0
    for id in $(xwininfo -root -children | awk '/\("tessaro" "tessaro"\)/ {print $1}'); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' &&
            xwininfo -id "$id" | grep -q 'Map State: IsViewable' && shown=$((shown + 1))
    done
    [ "$shown" -ge "${1:-1}" ]
}
wait_for_menu() { wait_until "the context menu" menu_shown "${1:-1}"; }

# Reads where the main window's client area is on the screen now.
locate_window() {
    read -r client_x client_y < <(xwininfo -id "$wid" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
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

# A session bus of the test's own, with an accessibility bus launched on it, for the rest of
# the test: DBUS_SESSION_BUS_ADDRESS points at it from now on.
start_accessibility_bus() {
    start_session_bus
    launch_accessibility_bus
}

# Whether the corners and the centre of the colour box, in logical pixels at scale $scale, all
# show RRGGBB; box_seen tells what the last look found.
box_shows() {
    local expected=$1
    # At a fractional scale the box's edge pixels are shared with the panel around it.
    local x0=$((client_x + $(scaled 40) + 1)) y0=$((client_y + $(scaled 32) + 1)) size=$(($(scaled 89) - 2))
    local last=$((size - 1)) mid=$((size / 2))
    # Only the box's part of the screen, read once for all five points.
    import -window root -crop "${size}x$size+$x0+$y0" +repage "$work/box.png"
    box_seen=$(convert "$work/box.png" -format \
        " %[hex:p{0,0}] %[hex:p{$last,0}] %[hex:p{0,$last}] %[hex:p{$last,$last}] %[hex:p{$mid,$mid}]" info: |
        sed -E 's/([0-9A-F]{6})[0-9A-F]*/\1/g')
    box_seen=" $(echo $box_seen)"
    [ "$box_seen" = "$(printf " $expected%.0s" 1 2 3 4 5)" ]
}

# Waits for the box to show RRGGBB, for what the test just did ($2). A check that the box did
# not change must follow something that shows the program has handled what came before.
expect_box() {
    for _ in $(seq 100); do
        box_shows "$1" && return 0
        sleep 0.05
    done
    fail "the box shows$box_seen, expected $1 ($2)"
}

# A length in logical pixels as device pixels at scale $scale, which may be fractional.
scaled() { awk -v n="$1" -v s="${scale:-1}" 'BEGIN {print int(n * s + 0.5)}'; }

# Moves the pointer to screen position (x, y) and waits until it is there. xdotool's --sync
# waits for the pointer to move, which it never does when it is there already.
move_pointer() {
    [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$1 y:$2" ] || xdotool mousemove --sync "$1" "$2"
}

click_at() { # x y [button], client-area logical pixels
    move_pointer $((client_x + $(scaled "$1"))) $((client_y + $(scaled "$2")))
    xdotool click "${3:-1}"
}

close_app() {
    wmctrl -i -c "$wid"
    local status=0
    timeout 30 tail --pid="$app_pid" -f /dev/null || fail "the program did not end in 30 s after closing"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Lays another window over the main window until it is on the screen, then takes it away.
cover_window() {
    start_helper xlogo xlogo -geometry "$(scaled 400)x$(scaled 300)+$((client_x - 30))+$((client_y - 50))"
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
    read -r x y width height < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    frame_x=$((x - left)) frame_y=$((y - top))
    frame_width=$((width + left + right)) frame_height=$((height + top + bottom))
}

# Another X server with a window manager, of the size given (WIDTHxHEIGHT), for the rest of the
# test: DISPLAY points at it from now on.
start_display() {
    start_x_server "$1"
    start_window_manager
}
