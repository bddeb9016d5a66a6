#!/usr/bin/env bash
# The real color dialog: opened by a click on the box, modal, driven by keyboard, accepted
# and cancelled; and a run that writes nothing to the home or XDG folders.
source "$(dirname "$0")/lib.sh"
require xdotool xprop wmctrl
isolate_home
scale=${QT_SCALE_FACTOR:-1}

stub_opener

start_app

# "open_dialog 0 0" opens the dialog clear of the main window, wherever that is.
has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "$2"; }

# Accept a color typed into the red, green and blue fields, reached by their mnemonics.
open_dialog
# The framed dialog is centred across the screen, with a third of the free height above it.
locate_frame "$dialog"
read -r _ _ screen_width screen_height < <(window_geometry root)
dx=$((frame_x - (screen_width - frame_width) / 2)) dy=$((frame_y - (screen_height - frame_height) / 3))
[ "${dx#-}" -le "$scale" ] && [ "${dy#-}" -le "$scale" ] ||
    fail "the framed dialog is at $frame_x,$frame_y (${frame_width}x$frame_height), off by $dx,$dy"
click_control WEBLabel2 # the main window takes no input while the dialog is open: checked at the end
xdotool windowactivate --sync "$dialog"
xdotool key --delay 40 alt+r ctrl+a 1 8 alt+g ctrl+a 5 2 alt+u ctrl+a 8 6 Return
dialog_gone
expect_box 123456 "after accepting 18, 52, 86"
wait_until "the main window to be active again" is_active "$wid"

# While the dialog is open, the box still repaints when it is uncovered.
open_dialog 0 0
xdotool windowmove --sync "$wid" 1100 700
wait_until "the main window to settle" window_settled "$wid"
locate_window
cover_window
expect_box 123456 "uncovered while the dialog is open"
xdotool windowactivate --sync "$dialog"

# Cancel after moving the selection changes nothing; so does closing from the title bar. The
# next opening shows that the program has handled the one before.
xdotool key --delay 40 Right Down Escape
dialog_gone
open_dialog 0 0
expect_box 123456 "after cancelling"
xdotool key --delay 40 Down
wmctrl -i -c "$dialog"
dialog_gone

# While the dialog is open, the main window refuses to close; after the dialog, it closes.
open_dialog 0 0
expect_box 123456 "after closing the dialog"
wmctrl -i -c "$wid"
# Once the window manager has acted on a later request, it has passed the close on; the
# program gets the Escape after it.
wmctrl -i -r "$dialog" -b add,above
wait_until "the window manager to raise the dialog" has_state "$dialog" ABOVE
xdotool key Escape
dialog_gone
kill -0 "$app_pid" 2>/dev/null || fail "the program ended while its dialog was open"
app_windows '^Tessaro$' >/dev/null || fail "the main window closed while its dialog was open"

# The click on the link while the dialog was open opened nothing: a click now opens only this.
click_control WEBLabel1
wait_until "the link to open" opened_lines 1
[ "$(cat "$work/opened")" = "mailto:author@example.org" ] || fail "opened: $(cat "$work/opened")"
close_app
expect_home_untouched
echo "colordialog: all checks passed"
