# Helpers for end-to-end tests: the real binary in the X server that scripts/test started,
# driven with xdotool and read back from screenshots.
set -euo pipefail

[ -n "${DISPLAY:-}" ] || { echo "e2e: no DISPLAY; run the tests through scripts/test" >&2; exit 1; }

work=$(mktemp -d)
app_pid=""
helpers=() # other programs a test started, ended with it
finish() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A fresh, empty home and XDG folders, so that a run can be checked for writing nothing.
isolate_home() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    export XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
}

# Starts the program and waits for its window; sets app_pid and wid.
start_app() {
    "$TESSARO" "$@" &
    app_pid=$!
    wid=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$app_pid" --name '^Tessaro$' | head -n1) ||
        fail "the window did not appear"
    sleep 0.3
    locate_window
}

# Reads where the main window's client area is on the screen now.
locate_window() {
    read -r client_x client_y < <(xwininfo -id "$wid" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
}

# The colour at client-area point (x, y), in device pixels, as RRGGBB.
pixel() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -format "%[hex:p{$((client_x + $1)),$((client_y + $2))}]" info: | cut -c1-6
}

# Checks the corners and the centre of the colour box, in logical pixels at scale $scale.
expect_box() {
    local expected=$1 s=${scale:-1}
    import -window root "$work/screen.png"
    local x0=$((client_x + 40 * s)) y0=$((client_y + 32 * s)) size=$((89 * s))
    for point in "0 0" "$((size - 1)) 0" "0 $((size - 1))" "$((size - 1)) $((size - 1))" "$((size / 2)) $((size / 2))"; do
        read -r dx dy <<<"$point"
        local got
        got=$(convert "$work/screen.png" -format "%[hex:p{$((x0 + dx)),$((y0 + dy))}]" info: | cut -c1-6)
        [ "$got" = "$expected" ] || fail "box pixel ($dx, $dy) is $got, expected $expected ($2)"
    done
}

click_at() { # x y [button], client-area logical pixels
    local s=${scale:-1}
    xdotool mousemove --sync $((client_x + $1 * s)) $((client_y + $2 * s)) click "${3:-1}"
    sleep 0.3
}

close_app() {
    wmctrl -i -c "$wid"
    local status=0
    timeout 10 tail --pid="$app_pid" -f /dev/null || fail "the program did not end after closing"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Lays another window over the main window for a moment, then takes it away.
cover_window() {
    local s=${scale:-1}
    xlogo -geometry "$((400 * s))x$((300 * s))+$((client_x - 30))+$((client_y - 50))" &
    local cover=$!
    sleep 0.8
    kill "$cover"
    wait "$cover" 2>/dev/null || true
    sleep 0.5
}

# Serves text as the X selection named (clipboard or primary) until the test ends.
serve_selection() {
    printf '%s' "$2" >"$work/selection-$1"
    xclip -selection "$1" -quiet "$work/selection-$1" >/dev/null 2>&1 &
    helpers+=($!)
    sleep 0.3
}

# Counts the pixels of colour RRGGBB in a client-area rectangle (x y width height, logical).
count_pixels() {
    local s=${scale:-1}
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$(($4 * s))x$(($5 * s))+$((client_x + $2 * s))+$((client_y + $3 * s))" \
        -format %c histogram:info: | grep -i -c "#$1\b" || true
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
    local display_file="$work/display"
    Xvfb -displayfd 4 -screen 0 "${1}x24" -nolisten tcp 4>"$display_file" 2>/dev/null &
    helpers+=($!)
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    [ -s "$display_file" ] || fail "the second X server did not start"
    export DISPLAY=":$(head -n1 "$display_file")"
    HOME="$work" openbox --sm-disable >/dev/null 2>&1 &
    helpers+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "the window manager did not start on $DISPLAY"
}
