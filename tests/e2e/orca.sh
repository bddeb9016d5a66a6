#!/usr/bin/env bash
# What a person hears from the real screen reader: Orca on the test's accessibility bus, the
# program with accessibility on, keys typed as a person types them, and what Orca says after
# each checked.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech.sh"
ensure_runtime_dir
isolate_home
stub_opener
start_accessibility_bus
start_speech
start_orca
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# At start: the window's title, then the focused field, its label, its role and its text.
speech_mark
start_app
wait_for_speech "the window at start" '^Tessaro\.$'
wait_for_speech "the focused field at start" '^Html Color: text\.$'
# Orca 43 reads a line edit's text from its text attribute runs, which Qt 6.4 gives as empty
# ones; joined up they end a character short, so FFFFFF comes out as five F characters.
wait_for_speech "the field's text at start" '^ ?[56] F characters\.$'
show_spoken "at start"

# Typing a code over the selected one: each digit is echoed as it is typed.
xdotool windowactivate --sync "$wid"
speech_mark
typed_from=$speech_mark_line
xdotool key --delay 30 End shift+Home
wait_for_speech "selecting the field's text" '^selected$'
for digit in 3 3 6 6 9 9; do
    speech_mark
    xdotool key "$digit"
    wait_for_speech "typing $digit" "^$digit ?\$"
done
expect_box 336699 "typing 336699"
speech_mark_line=$typed_from
show_spoken "selecting the field's text and typing 336699"

# Where am I (the keypad's Enter) reads the field: its label and role, and the whole code.
speech_mark
xdotool key KP_Enter
wait_for_speech "where am I, the field" '^Html Color: text\.$'
wait_for_speech "where am I, the field's text" '^336699\.$'
show_spoken "where am I"

close_app
echo "orca: all checks passed"
