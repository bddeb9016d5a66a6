#!/usr/bin/env bash
# Picking a color from the screen in the color dialog while another program holds the keyboard:
# the pick tries for the grab and then gives up, and until it holds the grab the dialog shows
# nothing of what lies under the pointer, not even while a drag that began on the dialog crosses
# a block of known color; its only word is why it gave up. Once the other program lets go,
# picking works as ever. The program runs with an accessibility bus, and a client of the test's
# own writes down each notification the dialog shows, as a screen reader would speak it.
source "$(dirname "$0")/lib.sh"
require xdotool python3 import convert
isolate_home
atspi_client="$(dirname "$0")/atspi_client.py"

show_pattern
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
start_app
start_helper notifications /usr/bin/python3 "$atspi_client" notifications
listener=$helper_pid listener_log=$helper_log
wait_for_helper "the notification listener" "$listener" "$listener_log" grep -q -x listening "$listener_log"
gave_up="another program holds the pointer or the keyboard"
heard_count() { grep -c -x -F "$1" "$listener_log" || true; }
heard_more() { [ "$(heard_count "$1")" -gt "$2" ]; }

# The first of the pattern's blocks, well clear of the dialog.
block=$(pattern_color 100 10)
block_x=$((pattern_x + 100)) block_y=$((pattern_y + 10))
open_dialog 700 20
read -r _ _ dialog_width dialog_height < <(window_geometry "$dialog")
read -r button_x button_y button_width button_height < <(/usr/bin/python3 "$atspi_client" where Color "Pick Screen Color") ||
    fail "the dialog's Pick Screen Color button is not on the accessibility bus"
button=("$((button_x + button_width / 2))" "$((button_y + button_height / 2))")
# Left of the button, below the custom colors: the dialog's own background.
background=("$(((dialog_x + button_x) / 2))" "${button[1]}")
# How many of the dialog's pixels show the block's color: the preview of the selection and the
# magnifier show it once picking has begun over the block.
block_pixels() {
    import -window root -crop "${dialog_width}x$dialog_height+$dialog_x+$dialog_y" +repage "$work/dialog.png"
    convert "$work/dialog.png" -format %c histogram:info: |
        awk -v color="#$block" 'toupper($3) == color {sub(":", "", $1); n += $1} END {print n + 0}'
}
shown_before=$(block_pixels)
[ "$shown_before" -lt 100 ] || fail "the dialog shows the block's color ($block) in $shown_before pixels before picking"
# Whether the dialog shows the block's color at least in the preview (64 x 44 logical pixels).
block_shown() { [ "$(block_pixels)" -ge 2000 ]; }

start_helper keyboard-holder /usr/bin/python3 "$(dirname "$0")/keyboard_holder.py"
keyboard_holder=$helper_pid
wait_for_helper "another program to hold the keyboard" "$keyboard_holder" "$helper_log" \
    grep -qx held "$helper_log"

# The pick starts by its button, the pointer being free; a drag with the middle button, which
# picking leaves alone, begins on the dialog's background, so that the dialog gets the motion,
# and crosses the block. Only a machine so busy that the pick gave up before the drag came
# leaves nothing to see; then the pick starts again, saying so, up to three times.
for attempt in 1 2 3; do
    said=$(wc -l <"$listener_log") failures=$(heard_count "$gave_up")
    move_pointer "${button[@]}"
    xdotool click 1
    move_pointer "${background[@]}"
    xdotool mousedown 2
    move_pointer "$block_x" "$block_y"
    heard_more "$gave_up" "$failures" || break
    xdotool mouseup 2
    echo "note: the pick gave up before the drag came (attempt $attempt of 3)" >&2
    [ "$attempt" -lt 3 ] || fail "the pick gave up before the drag came, three times"
done
# Until it gives up, the dialog shows nothing of the block, and then it says why, alone.
until heard_more "$gave_up" "$failures"; do
    shown=$(block_pixels)
    [ "$shown" -lt 100 ] ||
        fail "the dialog showed the block's color ($block) in $shown pixels while another program held the keyboard"
    kill -0 "$keyboard_holder" 2>/dev/null || fail "the program holding the keyboard ended"
    sleep 0.05
done
xdotool mouseup 2
heard=$(tail -n +$((said + 1)) "$listener_log")
[ "$heard" = "$gave_up" ] ||
    fail "while another program held the keyboard, the dialog said: $(echo "$heard" | paste -sd '|')"
app_windows '^Color' >/dev/null || fail "the pick that gave up closed the dialog"

# Once the keyboard is free, a pick over the block by the button's mnemonic shows the block and
# takes it with a click.
kill "$keyboard_holder"
wait "$keyboard_holder" 2>/dev/null || true
wait_until "the dialog to be active again" is_active "$dialog"
xdotool key alt+p
wait_until "the dialog to show the block's color ($block) once picking has the pointer" block_shown
xdotool click 1
xdotool key Return
dialog_gone
expect_box "$block" "after picking the block once the keyboard was free"

close_app
expect_home_untouched
echo "screenpick-held: nothing shown or said while another program held the keyboard; picking after it let go"
