#!/usr/bin/env bash
# Taking a color from the screen in the color dialog. A window of the test's own shows a pattern
# with one-pixel detail (a checkerboard, single-pixel lines and dots) beside blocks of known
# colors. Each pick, by the mouse or by the arrow keys, is the device pixel under the pointer as
# the test reads it from the screen, at any scale, and the magnifier's middle square shows it
# first; Escape and a right click give up and keep the selection from before; picking never
# accepts the dialog. Every click and key here comes the moment the magnifier shows: picking has
# the pointer and keys from its first frame.
source "$(dirname "$0")/lib.sh"
require xdotool
isolate_home
scale=${QT_SCALE_FACTOR:-${QT_SCREEN_SCALE_FACTORS:-1}}

show_pattern

start_app
xdotool windowmove --sync "$wid" 700 600
wait_until "the main window to settle" window_settled "$wid"
locate_window

# The middle square of the magnifier, which lies at (8, 8) in the dialog with squares of 8
# logical pixels: the middle one spans 49 to 57.
magnified_pixel() {
    screen_pixel $((dialog_x + $(scaled 53))) $((dialog_y + $(scaled 53)))
}
# Whether the magnifier shows RRGGBB in its middle.
magnifier_shows() { [ "$(magnified_pixel)" = "$1" ]; }

# Brings the pointer to device position (x, y), pattern-relative, and starts picking there; the
# magnifier's first frame shows that pixel, and from then on picking has the pointer and keys.
# Sets expected to the pixel's color, read before picking so that the wait is one look a time.
pick_over() {
    local x=$((pattern_x + $1)) y=$((pattern_y + $2))
    move_pointer "$x" "$y"
    expected=$(screen_pixel "$x" "$y")
    xdotool key alt+p
    wait_until "the magnifier to show the pixel at $1,$2 ($expected)" magnifier_shows "$expected"
}

accept_dialog() {
    app_windows '^Color' >/dev/null || fail "picking closed the dialog"
    [ "$(xdotool getactivewindow)" = "$dialog" ] || fail "the picking click reached another window"
    xdotool key Return
    dialog_gone
}

# Exact picks at one-pixel detail: each is the pixel the screen shows there.
picks=0
for point in "0 0" "1 0" "20 5" "21 5" "5 30" "40 40" "41 40" "63 63"; do
    read -r px py <<<"$point"
    open_dialog 700 20
    pick_over "$px" "$py"
    xdotool click 1
    accept_dialog
    expect_box "$expected" "after picking the pixel at $px,$py"
    picks=$((picks + 1))
done

# The arrow keys move the pointer by one device pixel, ten with Shift; Enter takes the pixel.
# The pointer must get there by the keys alone: nothing here moves it.
pointer_at() { [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$((pattern_x + $1)) y:$((pattern_y + $2))" ]; }
magnified_is() { [ "$(magnified_pixel)" = "$(screen_pixel $((pattern_x + $1)) $((pattern_y + $2)))" ]; }
open_dialog 700 20
pick_over 20 10
xdotool key Right
wait_until "the pointer one device pixel right, at the pattern's 21,10" pointer_at 21 10
wait_until "the magnifier to show the pixel at 21,10" magnified_is 21 10
xdotool key Down shift+Right shift+Down
wait_until "the pointer at the pattern's 31,21 after Down, Shift+Right, Shift+Down" pointer_at 31 21
wait_until "the magnifier to show the pixel at 31,21" magnified_is 31 21
expected=$(screen_pixel $((pattern_x + 31)) $((pattern_y + 21)))
xdotool key Return
accept_dialog
expect_box "$expected" "after stepping with the keys and taking with Enter"

# Giving up keeps the selection from before: by a right click, and by Escape.
before=$expected
open_dialog 700 20
pick_over 214 30
xdotool click 3
accept_dialog
expect_box "$before" "after giving up with a right click"
open_dialog 700 20
pick_over 314 30
xdotool key Escape
accept_dialog
expect_box "$before" "after giving up with Escape"

# Two picks in one opening: the second counts.
open_dialog 700 20
pick_over 314 30
xdotool click 1
pick_over 214 30
xdotool click 1
accept_dialog
expect_box FEDCBA "after picking twice"

close_app
expect_home_untouched
echo "screenpick: $picks of $picks exact picks right at scale $scale; keys and giving up right"
