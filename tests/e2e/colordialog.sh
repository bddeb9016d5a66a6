#!/usr/bin/env bash
# The real color dialog: opened by a click on the box, modal, driven by keyboard, accepted
# and cancelled; and a run that writes nothing to the home or XDG folders.
source "$(dirname "$0")/lib.sh"
isolate_home
scale=${QT_SCALE_FACTOR:-1}

mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP

start_app

open_dialog() {
    click_at 80 80
    dialog=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$app_pid" --name '^Color' | head -n1) ||
        fail "the color dialog did not open"
    sleep 0.3
}

# Accept a color typed into the red, green and blue fields, reached by their mnemonics.
open_dialog
# The framed dialog is centred across the screen, with a third of the free height above it.
locate_frame "$dialog"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
dx=$((frame_x - (screen_width - frame_width) / 2)) dy=$((frame_y - (screen_height - frame_height) / 3))
[ "${dx#-}" -le "$scale" ] && [ "${dy#-}" -le "$scale" ] ||
    fail "the framed dialog is at $frame_x,$frame_y (${frame_width}x$frame_height), off by $dx,$dy"
click_at 240 142 # the main window takes no input while the dialog is open
xdotool windowactivate --sync "$dialog"
xdotool key --delay 40 alt+r ctrl+a 1 8 alt+g ctrl+a 5 2 alt+u ctrl+a 8 6 Return
sleep 0.5
xdotool search --all --onlyvisible --pid "$app_pid" --name '^Color' >/dev/null && fail "OK did not close the dialog"
expect_box 123456 "after accepting 18, 52, 86"
[ "$(xdotool getactivewindow)" = "$wid" ] || fail "the main window is not active again"
[ ! -s "$work/opened" ] || fail "a link opened through the modal dialog: $(cat "$work/opened")"

# While the dialog is open, the box still repaints when it is uncovered.
open_dialog
xdotool windowmove --sync "$dialog" 0 0
xdotool windowmove --sync "$wid" 1100 700
sleep 0.3
locate_window
cover_window
expect_box 123456 "uncovered while the dialog is open"
xdotool windowactivate --sync "$dialog"

# Cancel after moving the selection changes nothing; so does closing from the title bar.
xdotool key --delay 40 Right Down Escape
sleep 0.5
expect_box 123456 "after cancelling"
open_dialog
xdotool key --delay 40 Down
wmctrl -i -c "$dialog"
sleep 0.5
xdotool search --all --onlyvisible --pid "$app_pid" --name '^Color' >/dev/null && fail "closing did not end the dialog"
expect_box 123456 "after closing the dialog"

# While the dialog is open, the main window refuses to close; after the dialog, it closes.
open_dialog
wmctrl -i -c "$wid"
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "the program ended while its dialog was open"
xdotool search --all --onlyvisible --pid "$app_pid" --name '^Color' >/dev/null || fail "the dialog went away"
xdotool windowactivate --sync "$dialog" key Escape
sleep 0.3
close_app
leftovers=$(find "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" -mindepth 1)
[ -z "$leftovers" ] || fail "the run wrote: $leftovers"
echo "colordialog: all checks passed"
