#!/usr/bin/env bash
# The program in a real Wayland compositor: weston's headless backend, drawing with pixman, at
# the scale given by WESTON_SCALE. Natively (no QT_QPA_PLATFORM, WAYLAND_DISPLAY set) its
# window shows the white box and the layout, read from weston's own screenshots. At scale 1,
# the program on XWayland in the same compositor picks screen colors through the desktop
# portal (a stand-in on the test's bus), never through the X11 grab; it is driven through
# AT-SPI, as no input can be injected into a headless weston.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../../scripts/weston.sh"
require weston weston-screenshooter convert python3
isolate_home
scale=${WESTON_SCALE:-1}

runtime="$work/runtime"
socket=tessaro-test
start_weston "$runtime" "$socket" --width=1024 --height=768 --scale="$scale" --debug --xwayland
wait_for_helper "XWayland to start in weston" "$weston_pid" "$weston_log" \
    grep -q 'xserver listening on display' "$weston_log"
xwayland_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$weston_log")

# What the compositor shows, as a PNG in $work/shot.png.
screenshot() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket weston-screenshooter) >>"$logs/weston-screenshooter.log" 2>&1 || return 1
    mv "$work"/wayland-screenshot-*.png "$work/shot.png"
}

# Finds the white color box on the screen, by its size in the layout; sets box_x, box_y.
box_on_screen() {
    screenshot || return 1
    read -r box_x box_y < <(convert "$work/shot.png" -fill black +opaque '#FFFFFF' \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk -v want="$(scaled "$box_width")x$(scaled "$box_height")" '$2 ~ "^" want "\\+" && /srgb\(255,255,255\)/ {
            split($2, g, "+"); print g[2], g[3]; exit }')
    [ -n "${box_y:-}" ]
}

# Pixels of colour RRGGBB in a rectangle of the window's client area: count_in_client RRGGBB
# X Y WIDTH HEIGHT, in logical pixels.
count_in_client() {
    convert "$work/shot.png" -crop "$(scaled "$4")x$(scaled "$5")+$((client_x + $(scaled "$2")))+$((client_y + $(scaled "$3")))" \
        -format %c histogram:info: | grep -i -c "#$1\b" || true
}

# Pixels darker than a third of full light in a client-area rectangle (x y width height): text.
dark_in_client() {
    convert "$work/shot.png" -crop "$(scaled "$3")x$(scaled "$4")+$((client_x + $(scaled "$1")))+$((client_y + $(scaled "$2")))" \
        -colorspace Gray -threshold 33% -negate -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Natively: the program chooses Wayland by itself.
(
    unset DISPLAY QT_QPA_PLATFORM
    XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket exec "$TESSARO"
) >"$logs/native.log" 2>&1 &
app_pid=$!
app_id=$(process_identity "$app_pid")
app_log="$logs/native.log"
wait_for_helper "the native window with its white box" "$app_pid" "$logs/native.log" box_on_screen
client_x=$((box_x - $(scaled "$box_left"))) client_y=$((box_y - $(scaled "$box_top")))
read -r x y w _ < <(layout_rect Edit1)
[ "$(count_in_client FFFFFF "$x" "$y" "$w" 3)" -gt 0 ] || fail "no white code field below the box"
[ "$(count_in_client 0000FF $(layout_rect WEBLabel1))" -gt 0 ] || fail "the first link has no blue pixel"
[ "$(count_in_client 0000FF $(layout_rect WEBLabel2))" -gt 0 ] || fail "the second link has no blue pixel"
[ "$(count_in_client 000000 $(layout_rect WEBLabel1))" -eq 0 ] || fail "the first link has black pixels"
[ "$(dark_in_client $(layout_rect Label2))" -gt 50 ] || fail "the instruction text is not drawn"
[ "$(dark_in_client $(layout_rect Label1))" -gt 10 ] || fail "the Html Color: label is not drawn"
grep -q -i 'xcb' "$logs/native.log" && fail "the program fell back to X11: $(cat "$logs/native.log")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "wayland: native window at scale $scale right"
if [ "$scale" != 1 ]; then
    expect_home_untouched
    exit 0
fi

# Through XWayland, in a Wayland session: picking goes to the portal.
start_accessibility_bus
# The portal answers the question whether it picks late, as one being started does.
start_helper fakeportal env FAKEPORTAL_LOG="$work/portal.log" "$FAKE_PORTAL" answer-after 3000 color 0.5 0.25 1
wait_for_helper "the stand-in portal on the test's bus" "$helper_pid" "$helper_log" \
    bus_name_owned org.freedesktop.portal.Desktop

app_log=$(new_log tessaro-xwayland)
DISPLAY=$xwayland_display QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$runtime \
    WAYLAND_DISPLAY=$socket QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$TESSARO" >"$app_log" 2>&1 &
app_pid=$!
app_id=$(process_identity "$app_pid")
/usr/bin/python3 "$(dirname "$0")/atspi_client.py" portalpick 8040FF || fail "picking through the portal failed"
# Asked once whether it picks, when the dialog opened, then asked to pick once.
[ "$(cat "$work/portal.log")" = $'version asked\nversion answered\nPickColor' ] ||
    fail "the portal was asked: $(cat "$work/portal.log")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
expect_home_untouched
echo "wayland: picking under XWayland went through the portal"
