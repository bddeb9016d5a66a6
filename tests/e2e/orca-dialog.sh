#!/usr/bin/env bash
# What the color dialog says through the real screen reader, by the keyboard alone: what it
# holds as it opens, each place the focus reaches, the color the number fields make once the
# number rests, a message of its own, and the color taken with OK, each said once (expect_speech
# fails on any speech not expected, so a doubled utterance fails).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech.sh"
require xdotool
start_screen_reader

start_app_heard
xdotool windowactivate --sync "$wid"

speech_mark
xdotool key shift+Tab
expect_speech "Shift+Tab to the color box" '^Color box push button\.$' '^FF FF FF, white\.$'

# The dialog opens on the color taken last, black at first: a basic color, where the focus is,
# so the focused swatch says it.
speech_mark
xdotool key space
wait_for_window dialog '^Color' "the color dialog"
expect_speech "Space on the color box, the dialog opening on black" '^Color dialog\.$' \
    '^Basic colors:$' '^List with 48 items\.$' '^00 00 00, black\.$' '^41 of 48\.$'
show_spoken "the dialog opening on black"

# Tab through the dialog to the number fields: each place once; a slider says its value once.
key_step Tab "Tab to the custom colors" '^Custom colors:$' '^List with 16 items\.$' '^Empty\.$' \
    '^1 of 16\.$'
key_step Tab "Tab to the hue and saturation field" '^Hue and saturation slider 0\.$' '^Saturation 0\.$'
key_step Tab "Tab to the lightness bar" '^Lightness slider 0\.$'
key_step Tab "Tab to Hue" '^Hue: 0 spin button\.$'
key_step Tab "Tab to Sat" '^Sat: 0 spin button\.$'
key_step Tab "Tab to Lum" '^Lum: 0 spin button\.$'
key_step Tab "Tab to Red" '^Red: 0 spin button\.$'

# A number typed over the field's (Tab selected it) is echoed digit by digit; the color it makes
# is said once the number rests, as a notification, alone.
typed() { # DIGITS WHAT COLOR
    speech_mark
    xdotool type --delay 60 "$1"
    expect_speech "$2" '^Text unselected\.$' "^notification $3\.\$"
    show_spoken "$2"
}
typed 42 "typing 42 into Red" '2A 00 00, maroon'
key_step Tab "Tab to Green" '^Green: 0 spin button\.$'
typed 127 "typing 127 into Green" '2A 7F 00, [a-z ]+'
key_step Tab "Tab to Blue" '^Blue: 0 spin button\.$'
typed 212 "typing 212 into Blue" '2A 7F D4, blue'

# A message of the dialog's own: said once, without the dialog's name before it.
speech_mark
xdotool key alt+a
expect_speech "Alt+A, Add to Custom Colors" \
    '^notification Added 2A 7F D4, blue to custom color 1\.$'
show_spoken "Alt+A"

# OK (Enter): the dialog goes and the focus is back on the box, which says the color, once.
speech_mark
xdotool key Return
dialog_gone
expect_box 2A7FD4 "taking 2A7FD4 with OK"
expect_speech "Enter in the dialog" '^Tessaro frame\.$' '^Color box push button\.$' \
    '^2A 7F D4, blue\.$'
show_spoken "Enter in the dialog"

# Opening again, on a color that no basic swatch is: the dialog says it with its name, before
# the swatch the focus is on.
speech_mark
xdotool key space
wait_for_window dialog '^Color' "the color dialog"
expect_speech "Space on the color box, the dialog opening on 2A7FD4" \
    '^Color dialog Selected color 2A 7F D4, blue\.$' '^Basic colors:$' '^List with 48 items\.$' \
    '^FF BF BF, pale pink\.$' '^1 of 48\.$'
show_spoken "the dialog opening on 2A7FD4"

# Escape: the box again, its color unchanged.
speech_mark
xdotool key Escape
dialog_gone
expect_speech "Escape in the dialog" '^Tessaro frame\.$' '^Color box push button\.$' \
    '^2A 7F D4, blue\.$'

close_app
expect_home_untouched
echo "orca-dialog: all checks passed"
