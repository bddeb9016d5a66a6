#!/usr/bin/env bash
# Taking a color from the screen in the color dialog: a window of the test's own shows blocks
# of known colors; the picked color is each block's exactly, at any scale; Escape and a right
# click give up and keep the selection from before; picking never accepts the dialog.
source "$(dirname "$0")/lib.sh"
isolate_home
scale=${QT_SCALE_FACTOR:-1}

convert -size 100x100 xc:'#123456' xc:'#FEDCBA' xc:'#00FF7F' +append "$work/blocks.png"
display -title blocks -geometry +20+20 "$work/blocks.png" &
helpers+=($!)
blocks=$(timeout 10 xdotool search --sync --onlyvisible --name '^blocks$' | head -n1) || fail "no blocks window"
read -r blocks_x blocks_y < <(xwininfo -id "$blocks" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')

start_app
xdotool windowmove --sync "$wid" 700 600
sleep 0.3
locate_window

open_dialog() {
    click_at 80 80
    dialog=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$app_pid" --name '^Color' | head -n1) ||
        fail "the color dialog did not open"
    xdotool windowmove --sync "$dialog" 700 20
    xdotool windowactivate --sync "$dialog"
    sleep 0.3
}

# Starts picking, then moves the pointer onto block $1 (0, 1 or 2), in device pixels.
pick_over_block() {
    xdotool key --delay 40 alt+p
    sleep 0.3
    xdotool mousemove --sync $((blocks_x + 50 + 100 * $1)) $((blocks_y + 50))
    sleep 0.3
}

accept_dialog() {
    xdotool search --all --onlyvisible --pid "$app_pid" --name '^Color' >/dev/null || fail "picking closed the dialog"
    [ "$(xdotool getactivewindow)" = "$dialog" ] || fail "the picking click reached another window"
    xdotool key Return
    sleep 0.5
}

open_dialog
pick_over_block 0
xdotool click 1
sleep 0.3
accept_dialog
expect_box 123456 "after picking the first block"

open_dialog
pick_over_block 1
xdotool click 3
sleep 0.3
accept_dialog
expect_box 123456 "after giving up with a right click"

open_dialog
pick_over_block 2
xdotool key Escape
sleep 0.3
accept_dialog
expect_box 123456 "after giving up with Escape"

open_dialog
pick_over_block 2
xdotool click 1
sleep 0.3
pick_over_block 1
xdotool click 1
sleep 0.3
accept_dialog
expect_box FEDCBA "after picking twice"

close_app
echo "screenpick: all checks passed"
