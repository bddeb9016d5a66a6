#!/usr/bin/env bash
# What `tessaro --pick` says through the real screen reader, by the keyboard alone: the color
# under the pointer and where it is as picking starts and at each arrow key, then the color
# taken with Enter, the pick given up with Escape, and with --copy what went to the clipboard,
# each said once (expect_speech fails on any speech not expected) and heard before the program
# has ended; what it prints, its status and the clipboard are checked too.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech.sh"
require xdotool xclip
start_screen_reader
# A block of one color, #123456, from x 64 of the pattern on; #00FF7F from x 264 on.
show_pattern

# Starts `tessaro --pick ARGS...` with the pointer at the pattern's (x, y): pick_at X Y ARGS...
pick_at() {
    move_pointer $((pattern_x + $1)) $((pattern_y + $2))
    shift 2
    start_pick "$@"
}
on_exit end_pick

# Waits for the pick to end with status $1, having printed $2 (or nothing) and nothing of its
# own on stderr (Qt's bridge may tell there of a key the screen reader was slow to answer).
expect_pick() {
    local status=$1 printed=$2 what=$3
    wait_for_exit "$pick_pid" 30 "tessaro --pick to end $what" "$pick_log.err"
    wait "$pick_pid" || true
    program=""
    [ "$(cat "$pick_log.status")" = "$status" ] && [ "$(cat "$pick_log.out")" = "$printed" ] &&
        ! grep -q '^tessaro:' "$pick_log.err" ||
        fail "tessaro --pick $what: status $(cat "$pick_log.status"), printed '$(cat "$pick_log.out")', stderr: $(cat "$pick_log.err"); expected status $status and '$printed'"
}

# The start: the window as it takes the keyboard, then the color under the pointer and where it
# is, in screen pixels.
x=$((pattern_x + 150)) y=$((pattern_y + 30))
speech_mark
pick_at 150 30
expect_speech "tessaro --pick starting over #123456" '^Pick Screen Color frame\.$' \
    "^notification 12 34 56, [a-z ]+, at $x, $y\\.\$"
show_spoken "tessaro --pick starting"
# Each arrow key is heard, the color and the place, though the color stays the same.
key_step Right "Right while picking" "^notification 12 34 56, [a-z ]+, at $((x + 1)), $y\\.\$"
key_step Down "Down while picking" "^notification 12 34 56, [a-z ]+, at $((x + 1)), $((y + 1))\\.\$"
key_step shift+Left "Shift+Left while picking" "^notification 12 34 56, [a-z ]+, at $((x - 9)), $((y + 1))\\.\$"
# Enter takes it: the color picked is heard, and the program prints it and ends.
key_step Return "Enter while picking" '^notification Picked 12 34 56, [a-z ]+\.$'
expect_pick 0 123456 "after Enter"

# Escape gives up: heard as such; nothing printed, status 1.
speech_mark
pick_at 150 30
expect_speech "tessaro --pick starting again" '^Pick Screen Color frame\.$' "^notification 12 34 56, [a-z ]+, at $x, $y\\.\$"
key_step Escape "Escape while picking" '^notification Picking cancelled\.$'
expect_pick 1 "" "after Escape"

# --copy, as bound to a key: what went to the clipboard is heard, and is there.
speech_mark
pick_at 300 10 --format hex --copy
expect_speech "tessaro --pick --copy starting over #00FF7F" '^Pick Screen Color frame\.$' \
    "^notification 00 FF 7F, [a-z ]+, at $((pattern_x + 300)), $((pattern_y + 10))\\.\$"
key_step Return "Enter while picking with --copy" '^notification Copied 00 FF 7F, [a-z ]+\.$'
expect_pick 0 "#00FF7F" "--format hex --copy, after Enter"
[ "$(xclip -selection clipboard -o 2>"$logs/xclip.log")" = "#00FF7F" ] ||
    fail "after tessaro --pick --copy the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"
# The copy of the program that keeps the clipboard ends once another program takes it.
keeper_gone() {
    local process
    for process in /proc/[0-9]*; do
        [ "$(tr '\0' ' ' 2>/dev/null <"$process/cmdline")" != "$TESSARO --keep-clipboard #00FF7F " ] || return 1
    done
}
serve_selection clipboard "taken over"
wait_until "the copy of the program keeping the clipboard to end" keeper_gone

expect_home_untouched
echo "orca-pick: all checks passed"
