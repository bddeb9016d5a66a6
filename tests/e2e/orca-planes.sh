#!/usr/bin/env bash
# What the real screen reader says for every key of the color dialog's grids, planes and
# picking, by the keyboard alone: Home and End in the basic colors; each key of the hue and
# saturation field and of the lightness bar, with the coordinate and its value, and so at an
# end, where a key moves nothing, and the color it made; the preview in flat review; and arrow
# keys while picking, heard even onto a pixel of the same color. Each step's speech is checked whole (expect_speech), so that a value said twice
# fails as surely as one never said.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech.sh"
require xdotool
start_screen_reader
# A pattern with a block of one color (#123456, from x 64 of the pattern on) to pick from.
show_pattern
start_app_heard
# Out of the pattern's way; then into the dialog by keys: Shift+Tab to the color box, Space.
xdotool windowmove --sync "$wid" 700 600
xdotool windowactivate --sync "$wid"
speech_mark
xdotool key shift+Tab
wait_for_speech "the color box taking focus" '^Color box push button'
speech_mark
xdotool key space
wait_for_window dialog '^Color' "the color dialog"
wait_for_speech "the current swatch on entering the basic colors" '^[0-9]+ of 48\.$'
wait_until "the window manager to frame the dialog" window_settled "$dialog"
xdotool windowmove --sync "$dialog" 700 20
wait_until "the dialog to settle" window_settled "$dialog"
wait_for_speech_rest "the dialog opening"
show_spoken "Space on the color box"

# A key of a plane, said through the dialog's notification as $3, alone; with the color it made
# ($4), which is said with it once the key is up (xdotool lets go of each key at once).
plane_step() { key_step "$2" "$1" "^notification $3${4:+, $4}\.\$"; }

# Home and End in the basic colors: the first and the last swatch, said as any other move. From
# the first swatch on, the selection is pale pink: hue 0, saturation 255, lightness 223.
key_step End "End in the basic colors" '^FF FF FF, white\.$' '^48 of 48\.$'
key_step Home "Home in the basic colors" '^FF BF BF, pale pink\.$' '^1 of 48\.$'
key_step ctrl+End "Ctrl+End in the basic colors" '^FF FF FF, white\.$' '^48 of 48\.$'
key_step ctrl+Home "Ctrl+Home in the basic colors" '^FF BF BF, pale pink\.$' '^1 of 48\.$'

# Tab from the grids into the hue and saturation field.
key_step Tab "Tab to the custom colors" '^Custom colors:$' '^List with 16 items\.$' '^Empty\.$' '^1 of 16\.$'
key_step Tab "Tab to the hue and saturation field" '^Hue and saturation slider 0\.$' \
    '^Saturation 255\.$'
# A review of the screen reads the planes' line with their names and values. Where Orca answers
# late, Qt's bridge hands the program the key Orca took as well: Up, at the saturation's end
# here, moves nothing and says so.
key_step KP_Up "the current line in flat review" \
    '^Hue and saturation: hue 0, saturation 255 Lightness: 223$' \
    '?^notification Saturation 255, maximum, FF BF BF, pale pink\.?$'
key_step KP_Subtract "leaving flat review" '^Leaving flat review\.$'
plane_step "Right in the field" Right 'Hue 1' 'FF C0 BF, pale pink'
plane_step "Up in the field, at the saturation's end" Up 'Saturation 255, maximum' 'FF C0 BF, pale pink'
plane_step "Left in the field" Left 'Hue 0, minimum' 'FF BF BF, pale pink'
plane_step "Left in the field, at the hue's end" Left 'Hue 0, minimum' 'FF BF BF, pale pink'
plane_step "Page Down in the field" Next 'Saturation 223' 'FB C3 C3, pale pink'
plane_step "Page Up in the field" Prior 'Saturation 255, maximum' 'FF BF BF, pale pink'
plane_step "End in the field" End 'Hue 359, maximum' 'FF BF C0, pale pink'
plane_step "Right in the field, at the hue's end" Right 'Hue 359, maximum' 'FF BF C0, pale pink'
# The preview in flat review, on the line above the Hue field's: its name and the color it shows
# (it read "Selected color" alone). Where Orca answers late, Qt's bridge hands the program the
# keys Orca took as well; here they move nothing: the hue is at its end, and Home has put the
# caret at the start already.
key_step Tab "Tab to the lightness bar, for the preview" '^Lightness slider 223\.$'
key_step Tab "Tab to Hue" '^Hue: 359 spin button\.$'
speech_mark
xdotool key Home
wait_for_speech_rest "Home in Hue"
speech_matches || { show_spoken "Home in Hue" >&2; fail "Orca said something for Home in Hue"; }
key_step KP_Up "the Hue field's line in flat review" '^Hue: 359 Red: 255$'
key_step KP_Home "the line above, the preview's, in flat review" '^Selected color FF BF C0, pale pink$'
key_step KP_Subtract "leaving flat review" '^Leaving flat review\.$'
key_step shift+Tab "Shift+Tab back to the lightness bar" '^Lightness slider 223\.$'
key_step shift+Tab "Shift+Tab back to the hue and saturation field" \
    '^Hue and saturation slider 359\.$' '^Saturation 255\.$'
plane_step "Home in the field" Home 'Hue 0, minimum' 'FF BF BF, pale pink'
plane_step "Shift+Right in the field" shift+Right 'Hue 10' 'FF CA BF, pale pink'
plane_step "Shift+Down in the field" shift+Down 'Saturation 245' 'FE CB C0, pale pink'

# The lightness bar: Home and End, and a key at its end.
key_step Tab "Tab to the lightness bar" '^Lightness slider 223\.$'
plane_step "End in the lightness bar" End 'Lightness 255, maximum' 'FF FF FF, white'
plane_step "Up in the lightness bar, at its end" Up 'Lightness 255, maximum' 'FF FF FF, white'
plane_step "Home in the lightness bar" Home 'Lightness 0, minimum' '00 00 00, black'
plane_step "Page Up in the lightness bar" Prior 'Lightness 32' '3F 0C 01, maroon'

# Picking by keys over the block of one color: each arrow key is heard, the color and where the
# pointer is, though the color stays the same.
x=$((pattern_x + 150)) y=$((pattern_y + 30))
move_pointer "$x" "$y"
speech_mark
xdotool key alt+p
wait_for_speech "the color under the pointer once picking starts" '^notification 12 34 56, [a-z]'
wait_for_speech_rest "picking starting"
show_spoken "Alt+P, picking over the block of #123456"
plane_step "Right while picking" Right "12 34 56, [a-z ]+, at $((x + 1)), $y"
plane_step "Right again while picking, onto the same color" Right "12 34 56, [a-z ]+, at $((x + 2)), $y"
plane_step "Down while picking, onto the same color" Down "12 34 56, [a-z ]+, at $((x + 2)), $((y + 1))"
key_step Escape "Escape while picking" '^notification Picking cancelled\.$'

speech_mark
xdotool key Escape
dialog_gone
close_app
expect_home_untouched
echo "orca-planes: all checks passed"
