#!/usr/bin/env bash
# What a person hears from the real screen reader, using the keyboard alone: Orca on the test's
# accessibility bus, the program with accessibility on, keys typed as a person types them, and
# what Orca says after each checked. The whole of what Orca said is printed step by step.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech.sh"
require xdotool
start_screen_reader

# A code as a screen reader is to say it: in pairs, never as one number.
pairs() { sed -E 's/(..)(..)(..)/\1 \2 \3/' <<<"$1"; }

# At start: the window, then the focused field, its label, its role and its whole code.
start_app_heard
show_spoken "at start"

# Typing a code over the selected one: each digit is echoed, and once the sixth is in, the
# color is heard, its name and its code, while the focus stays in the field.
xdotool windowactivate --sync "$wid"
speech_mark
xdotool key --delay 30 End shift+Home
expect_speech "selecting the field's text" '^ ?(6 F characters|FFFFFF)$' '^selected$'
show_spoken "selecting the field's text"
speech_mark
xdotool type --delay 60 336699
expect_box 336699 "typing 336699"
expect_speech "typing 336699 over the selected code" '^Selection deleted\.$' \
    "^notification $(pairs 336699), [a-z]+\.$"
show_spoken "typing 336699"

# Backspace says the character it deleted, and only that, not the rest of the code; typing it
# again gives the code back, and its color is heard once more.
speech_mark
xdotool key BackSpace
expect_speech "Backspace after 336699" '^9$'
show_spoken "Backspace after 336699"
speech_mark
xdotool type 9
expect_box 336699 "typing the 9 again"
expect_speech "typing the 9 again" "^notification $(pairs 336699), [a-z]"
show_spoken "typing the 9 again"

# Shift+Tab to the box: a button, named, with its color.
speech_mark
xdotool key shift+Tab
expect_speech "the color box taking focus" '^Color box push button\.$' "^$(pairs 336699), [a-z]+\.$"
show_spoken "Shift+Tab to the color box"

# Space opens the dialog, which says what it is and where the focus is in it.
speech_mark
xdotool key space
wait_for_window dialog '^Color' "the color dialog"
# The dialog holds a basic color, which the focused swatch says.
expect_speech "the dialog opening" '^Color dialog\.$' '^Basic colors:$' '^List with 48 items\.$' \
    '^[0-9A-F]{2} [0-9A-F]{2} [0-9A-F]{2}, [a-z]' '^[0-9]+ of 48\.$'
entered=$(spoken | grep -E -m1 '^[0-9]+ of 48\.$' | cut -d' ' -f1)
show_spoken "Space on the color box"

# An arrow moves to another swatch: its name and where it is.
speech_mark
xdotool key Right
expect_speech "the next swatch" '^[0-9A-F]{2} [0-9A-F]{2} [0-9A-F]{2}, [a-z]' "^$((entered + 1)) of 48\.\$"
show_spoken "Right arrow in the basic colors"

# OK (Enter) takes the swatch: the dialog goes, focus is back on the box, and the new code is
# heard in full with its color, once: the box says it.
speech_mark
xdotool key Return
dialog_gone
# The color box's middle shows the taken color.
read -r x y < <(layout_middle PaintBox1)
code=$(screen_pixel $((client_x + $(scaled "$x"))) $((client_y + $(scaled "$y"))))
[ "$code" != 336699 ] || fail "the box still shows 336699 after taking another swatch"
expect_speech "Enter in the dialog" '^Tessaro frame\.$' '^Color box push button\.$' \
    "^$(pairs "$code"), [a-z]"
show_spoken "Enter in the dialog"

# Tab to the field, then a word left and right: the program keeps answering.
speech_mark
xdotool key Tab
wait_for_speech "the field taking focus" '^Html Color: text\.$'
# Orca asks for the word at the caret (whether it then says the word depends on how its events
# arrive); asking at the end of the text once hung the program, so the typing after the keys
# shows that it still answers.
speech_mark
xdotool key ctrl+Left
wait_for_speech "a word left, the key" '^left control $'
speech_mark
xdotool key ctrl+Right
wait_for_speech "a word right, the key" '^left control $'
xdotool key --delay 30 End shift+Home
xdotool type --delay 60 0080ff
expect_box 0080FF "typing after Ctrl+Left and Ctrl+Right"
wait_for_speech "the color of the code typed after the word moves" "^notification $(pairs 0080FF), [a-z]"
show_spoken "Tab to the field, Ctrl+Left, Ctrl+Right, typing 0080ff"

# Tab to a link, Enter: the address goes to the opener once.
speech_mark
xdotool key Tab
expect_speech "the first link taking focus" '^The Author link\.$' '^mailto:author@example\.org\.$'
speech_mark
xdotool key Return
wait_until "the link to open" opened_lines 1
[ "$(cat "$work/opened")" = "mailto:author@example.org" ] || fail "opened: $(cat "$work/opened")"
show_spoken "Tab to the first link and Enter"

# Enter held on the other link: Qt's bridge hands the program each repeat as a copy with no time
# once Orca has seen it, and the address still goes to the opener once.
speech_mark
xdotool key Tab
expect_speech "the second link taking focus" '^The Maker link\.$' '^https://www\.example\.org/\.?$'
hold_key Return '^Tessaro$' "the second link"
show_spoken "Enter held on the second link through $held_presses presses"

# Enter held on the box opens the dialog once and reaches nothing in it: the dialog is heard
# once, stays open, and Escape gives the box back with the code typed before.
speech_mark
xdotool key Tab
expect_speech "the color box taking focus again" '^Color box push button\.$' "^$(pairs 0080FF), [a-z]+\.$"
speech_mark
hold_key Return '^Color' "the box"
# Orca echoes each repeat it hears, which cuts short what it says of the dialog's focus.
expect_speech "the dialog opening on a held Enter" '^Color dialog\.$' '?^Basic colors:$' \
    '?^List with 48 items\.$' '?^[0-9A-F]{2} [0-9A-F]{2} [0-9A-F]{2}, [a-z]' '?^[0-9]+ of 48\.$'
show_spoken "Enter held on the color box through $held_presses presses"
speech_mark
xdotool key Escape
dialog_gone
expect_box 0080FF "Escape after Enter held on the box"
expect_speech "Escape after the held Enter" '^Tessaro frame\.$' '^Color box push button\.$' \
    "^$(pairs 0080FF), [a-z]"
show_spoken "Escape in the dialog"

close_app
[ "$(cat "$work/opened")" = $'mailto:author@example.org\nhttps://www.example.org/' ] ||
    fail "the opener was called for: $(cat "$work/opened")"
expect_home_untouched
echo "orca: all checks passed"
