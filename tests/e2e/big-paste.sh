#!/usr/bin/env bash
# What other programs hand the window, in sizes and shapes nobody types: 10 MB pastes by
# Shift+Insert from a real clipboard owner (xclip), drags of application/x-color data from
# another program (tests/dragsource.cpp), well formed and not, and text offered and never sent
# (tests/stallingowner.cpp). A paste enters as a short text of the same kind does (its first
# six characters, or the color it holds); a drop that carries no color changes nothing; text
# that never comes changes nothing and is said; the window takes the next typed code at once. For each paste the time
# from the key to the box showing the result and the program's memory are written to
# $logs/figures.txt, for reading, never checked.
source "$(dirname "$0")/lib.sh"
require xdotool xclip python3
for helper in DRAGSOURCE PIXELWAIT STALLINGOWNER; do
    [ -x "${!helper:-}" ] || fail "$helper names no built program (build/tests/), as the CTest test sets it"
done
isolate_home
start_app
figures="$logs/figures.txt"

# Whether process $1 has ended (a child not yet waited for stays as a zombie).
process_ended() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
    [ -z "$state" ] || [ "$state" = Z ]
}
# The program's memory now, in MB: vm_mb VmRSS or VmHWM (the peak since the last reset_peak).
vm_mb() { awk -v key="$1:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$app_pid/status"; }
reset_peak() { echo 5 >"/proc/$app_pid/clear_refs"; }
seconds_since() { awk -v from="$1" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.3f", to - from }'; }
# Waits as wait_until does, but as long as a helper may take to come up ($helper_wait s,
# scaled): a paste of tens of megabytes takes seconds, and many times that on a loaded machine
# or in the sanitizer build; the end of the wait only tells a frozen window.
wait_slow() { wait_within "$helper_wait" "$@"; }

# The box on the screen, without the edge it shares: x y width height.
box_pixels() {
    echo $((client_x + box_left + 1)) $((client_y + box_top + 1)) $((box_width - 2)) $((box_height - 2))
}
# Waits for the box to change from RRGGBB ($1, what it showed before), then for it to show $2,
# for what was just done ($3); sets changed_at to when it changed.
expect_box_change() {
    local seen
    # shellcheck disable=SC2046
    seen=$("$PIXELWAIT" $(box_pixels) "!$1" "$(wait_limit "$helper_wait")") || fail "$3: the box still shows $1 ($seen)"
    changed_at=$EPOCHREALTIME
    # shellcheck disable=SC2046
    seen=$("$PIXELWAIT" $(box_pixels) "$2" "$(wait_limit 10)") || fail "$3: $seen, expected $2 on the whole box"
}
# Waits for the box to show RRGGBB, for what was just done ($2), reading only the box every
# 2 ms; sets box_after to the seconds it waited, at most as long as wait_slow waits.
expect_box_soon() {
    local seen
    # shellcheck disable=SC2046
    seen=$("$PIXELWAIT" $(box_pixels) "$1" "$(wait_limit "$helper_wait")") || fail "$2: $seen, expected $1 on the whole box"
    box_after=$seen
}

# The field's whole text, as a copy of it hands it on: sets field_text. The clipboard's owner
# before the copy (xclip, which ends when it loses the clipboard) shows when the copy is made.
copy_field() {
    serve_selection clipboard "(nothing copied)"
    local holder=$helper_pid
    xdotool key --delay 30 End shift+Home ctrl+Insert
    wait_slow "the field's copy (Ctrl+Insert) to take the clipboard from xclip" process_ended "$holder"
    field_text=$(xclip -selection clipboard -o)
}
expect_field() {
    copy_field
    [ "$field_text" = "$1" ] || fail "the field holds '$field_text', expected '$1' ($2)"
}

# Puts a known code in the field, all of it replaced, and waits for the box to show it; sets
# box_after to the seconds from the last key to the box.
enter_code() {
    xdotool key --delay 30 End shift+Home
    xdotool type --delay 30 "${1:0:5}"
    local before=$EPOCHREALTIME
    xdotool type "${1:5}"
    expect_box_soon "$1" "after typing $1"
    box_after=$(seconds_since "$before")
}

# One text of 10 MiB (10 << 20 bytes) into $work/pasted, made as the widget test
# tst_codefield::largePaste makes its own: one character repeated, random printable
# characters from the same generator and seed, or a CSS color between 5 MiB of spaces and
# 5 MiB of line breaks and spaces.
make_paste() {
    python3 -c '
import sys
made, path = sys.argv[1], sys.argv[2]
size = 10 << 20
if made == "random":
    text, state = bytearray(size), 1
    for i in range(size):
        state = (state * 1103515245 + 12345) & 0xFFFFFFFF
        text[i] = 0x20 + (state >> 16) % 95
elif made == "white space":
    text = b" " * (size // 2) + b"rgb(0 128 255)" + b"\n " * (size // 4)
else:
    text = made.encode() * size
open(path, "wb").write(text)
' "$1" "$work/pasted"
}

# The clipboard served by xclip from $work/pasted; sets xclip_alone to the seconds that
# `xclip -o` takes to read all of it into /dev/null, the best of three.
serve_paste() {
    start_helper xclip-10MB xclip -selection clipboard -quiet "$work/pasted"
    paste_holder=$helper_pid
    wait_for_helper "xclip to serve the 10 MB" "$helper_pid" "$helper_log" paste_served
    local run best="" took
    for run in 1 2 3; do
        local before=$EPOCHREALTIME
        xclip -selection clipboard -o >/dev/null
        took=$(seconds_since "$before")
        best=$(awk -v a="$took" -v b="${best:-$took}" 'BEGIN { print (a < b ? a : b) }')
    done
    xclip_alone=$best
}
paste_served() { xclip -selection clipboard -o 2>/dev/null | cmp -s - "$work/pasted"; }

# The pastes: KIND|MADE OF|WHERE (all: the whole code selected; end: the cursor after it, no
# selection)|CODE BEFORE|FIELD AFTER|BOX AFTER. What each enters is what a short text of its
# kind enters (tst_codefield's contextMenuPaste and largePaste): its first six characters in
# upper case, the box showing them read as a code (a character that is no digit reads as 0,
# and so does the rest of its pair), or the code of the one CSS color it is; with no room in
# the field, nothing.
pastes=(
    "A x 10M|A|all|123456|AAAAAA|AAAAAA"
    "A x 10M, no selection|A|end|234567|234567|234567"
    ", x 10M|,|all|345678|,,,,,,|000000"
    "( x 10M|(|all|456789|((((((|000000"
    "random printable, seed 1|random|all|56789A|7SK<J/|070000"
    "rgb(0 128 255) in 10M of white space|white space|all|6789AB|0080FF|0080FF"
)
{
    echo "# 10 MiB pastes by Shift+Insert into the real window, one line a kind (seconds; MB)."
    echo "# key to result: from xdotool's Shift+Insert to the whole box showing the result (for no"
    echo "#   selection, to the following Ctrl+Insert taking the clipboard); xclip alone: xclip -o of"
    echo "#   the same 10 MiB into /dev/null, best of three; next code: from the last typed key of"
    echo "#   the next code to the box showing it."
    echo "# kind | key to result | VmRSS before | VmHWM during | xclip alone | next code"
} >"$figures"

xdotool windowactivate --sync "$wid"
click_control Edit1
for row in "${pastes[@]}"; do
    IFS='|' read -r kind made where before field box <<<"$row"
    enter_code "$before"
    make_paste "$made"
    serve_paste
    if [ "$where" = all ]; then
        xdotool key --delay 30 End shift+Home
    else
        xdotool key End
    fi
    rss=$(vm_mb VmRSS)
    reset_peak
    pressed=$EPOCHREALTIME
    xdotool key shift+Insert
    if [ "$where" = all ]; then
        expect_box_change "$before" "$box" "after pasting $kind"
        took=$(awk -v from="$pressed" -v to="$changed_at" 'BEGIN { printf "%.3f", to - from }')
        peak=$(vm_mb VmHWM)
        expect_field "$field" "after pasting $kind"
    else
        # Nothing on the screen changes: the copy that follows the paste is what shows it done.
        xdotool key --delay 30 End shift+Home ctrl+Insert
        wait_slow "the copy after the paste of $kind to take the clipboard" process_ended "$paste_holder"
        took=$(seconds_since "$pressed")
        peak=$(vm_mb VmHWM)
        field_text=$(xclip -selection clipboard -o)
        [ "$field_text" = "$field" ] || fail "the field holds '$field_text', expected '$field' (after pasting $kind)"
        expect_box_soon "$box" "after pasting $kind"
    fi
    rm -f "$work/pasted"
    # The window answers at once: the next code typed shows on the box.
    enter_code 13579B
    echo "$kind | $took | $rss | $peak | $xclip_alone | $box_after" >>"$figures"
done
cat "$figures"

# Drops: the drag source's window away from the main window, pressed, the pointer carried in
# steps to the middle of a control and let go there once the control has answered the drag.
source_shown() { source_wid=$(xdotool search --onlyvisible --name '^dragsource$' | head -n1) && [ -n "$source_wid" ]; }
said() { grep -q -x "$1" "$source_log"; }
source_done() { said refused || said 'finished accepted=.'; }
# Whether the target's last answer was for a point inside x0 y0 x1 y1 and nothing has moved
# since: the source sends a position only once the one before is answered, so the position
# each answer is for follows from the order of the source's lines.
answered_inside() {
    awk -v x0="$1" -v y0="$2" -v x1="$3" -v y1="$4" '
        /^motion / { split($2, p, ","); if (!waiting) { sx = p[1]; sy = p[2]; waiting = 1 } last = "motion" }
        /^status / { waiting = 0; ax = sx; ay = sy; last = "status" }
        END { exit !(last == "status" && ax >= x0 && ax <= x1 && ay >= y0 && ay <= y1) }' "$source_log"
}
drag_onto() { # CONTROL, then the drag source's arguments
    local control=$1 x y w h step
    shift
    start_helper dragsource "$DRAGSOURCE" "$@"
    source_log=$helper_log
    wait_for_helper "the drag source's window" "$helper_pid" "$source_log" source_shown
    xdotool windowmove --sync "$source_wid" 1700 1000
    wait_until "the drag source's window to settle" window_settled "$source_wid"
    read -r x y w h < <(window_geometry "$source_wid")
    local from_x=$((x + w / 2)) from_y=$((y + h / 2))
    move_pointer "$from_x" "$from_y"
    xdotool mousedown 1
    wait_for_helper "the drag to begin" "$helper_pid" "$source_log" said dragging
    read -r x y w h < <(layout_rect "$control")
    x=$((client_x + x)) y=$((client_y + y))
    local to_x=$((x + w / 2)) to_y=$((y + h / 2))
    for step in $(seq 1 20); do
        xdotool mousemove --sync $((from_x + step * (to_x - from_x) / 20)) $((from_y + step * (to_y - from_y) / 20))
    done
    # A move the source made while it waited for an answer is never sent: a pixel to and fro
    # inside the control, as a hand does, until an answer is for a point in it.
    local limit nudge=0
    limit=$(wait_limit 30)
    local deadline=$((SECONDS + limit))
    until answered_inside "$x" "$y" $((x + w - 1)) $((y + h - 1)); do
        [ "$SECONDS" -lt "$deadline" ] || {
            show_log "$source_log"
            fail "timed out after $limit s waiting for $control to answer the drag of $*"
        }
        nudge=$((1 - nudge))
        xdotool mousemove --sync $((to_x + nudge)) "$to_y"
        sleep 0.05
    done
    xdotool mouseup 1
    wait_for_helper "the drag of $* to end" "$helper_pid" "$source_log" source_done
}

xdotool windowactivate --sync "$wid"
click_control Edit1
enter_code 123456
for control in PaintBox1 Edit1; do
    for bytes in 0 1 4 10 1048576; do
        drag_onto "$control" bytes "$bytes"
        said "served $bytes bytes" || fail "$control never read the $bytes bytes of application/x-color offered"
        xdotool windowactivate --sync "$wid"
        click_control Edit1
        expect_field 123456 "after a drop of $bytes bytes on $control"
        expect_box 123456 "after a drop of $bytes bytes on $control"
        said refused || fail "$control took a drop of $bytes bytes of application/x-color: $(tail -n 3 "$source_log")"
    done
    # A color as programs send it enters: drops arrive at all.
    drag_onto "$control" color 339966
    said 'finished accepted=1' || fail "$control did not take the drop of 339966: $(tail -n 3 "$source_log")"
    expect_box 339966 "after a drop of 339966 on $control"
    xdotool windowactivate --sync "$wid"
    click_control Edit1
    expect_field 339966 "after a drop of 339966 on $control"
    enter_code 123456
done

close_app

# Pastes past what the field takes, and keys that follow a long paste, in the program as a
# screen reader meets it: an accessibility bus, and a client of the test's own that writes
# down each notification the program shows (what a reader speaks), in order. Qt's bridge
# holds back every key until the bus has heard it, so a key also takes that way.
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
start_app
start_helper notifications /usr/bin/python3 "$(dirname "$0")/atspi_client.py" notifications
listener=$helper_pid listener_log=$helper_log
wait_for_helper "the notification listener" "$listener" "$listener_log" grep -q -x listening "$listener_log"
too_large="Paste too large, field unchanged"
# Whether the listener has heard MESSAGE more than N times (the count before the step).
heard_count() { grep -c -x -F "$1" "$listener_log" || true; }
heard_more() { [ "$(heard_count "$1")" -gt "$2" ]; }
# A text of $1 MiB of A into $work/pasted, served as the X selection $2 (clipboard or primary)
# by xclip; sets paste_holder.
serve_big() {
    python3 -c 'import sys; open(sys.argv[2], "wb").write(b"A" * (int(sys.argv[1]) << 20))' "$1" "$work/pasted"
    start_helper "xclip-$1MB" xclip -selection "$2" -quiet "$work/pasted"
    paste_holder=$helper_pid
    wait_for_helper "xclip to serve the $1 MiB as $2" "$paste_holder" "$helper_log" big_served "$2"
}
big_served() { xclip -selection "$1" -o 2>/dev/null | cmp -s - "$work/pasted"; }
{
    echo "# Pastes of A with an accessibility client (seconds; MB): key or click to what shows it"
    echo "# (the notice heard, or the copy that follows taking the clipboard)."
    echo "# kind | key to result | VmRSS before | VmHWM during"
} >>"$figures"

xdotool windowactivate --sync "$wid"
click_control Edit1
# 20 MiB, past the field's bound of 16 Mi characters, by Shift+Insert over the whole code and
# by a middle click into a field with room: refused whole, said, and the field as it was.
for how in shift+Insert middle; do
    if [ "$how" = shift+Insert ]; then
        enter_code 123456
        expected=123456 shown=123456
        serve_big 20 clipboard
        xdotool key --delay 30 End shift+Home
    else
        enter_code 234567
        xdotool key --delay 30 End BackSpace BackSpace BackSpace BackSpace
        expected=23 shown=234567
        # The field's own selection went to the program's PRIMARY; xclip takes it from there.
        serve_big 20 primary
    fi
    before=$(heard_count "$too_large")
    rss=$(vm_mb VmRSS)
    reset_peak
    pressed=$EPOCHREALTIME
    if [ "$how" = shift+Insert ]; then xdotool key shift+Insert; else click_control Edit1 2; fi
    wait_slow "the notice '$too_large' after 20 MiB by $how" heard_more "$too_large" "$before"
    took=$(seconds_since "$pressed")
    peak=$(vm_mb VmHWM)
    expect_field "$expected" "after 20 MiB by $how"
    expect_box "$shown" "after 20 MiB by $how"
    echo "20 MiB by $how (refused) | $took | $rss | $peak" >>"$figures"
    rm -f "$work/pasted"
done

# 12 MiB, within the bound, by Shift+Insert after 12, no selection, and at once End,
# Shift+Home, Ctrl+Insert, End, Backspace and F, all sent while the program reads the paste:
# the copy takes the pasted code (12AAAA) from xclip, and the keys after it land in order
# (12AAAF).
enter_code 123456
xdotool key --delay 30 End BackSpace BackSpace BackSpace BackSpace
serve_big 12 clipboard
rss=$(vm_mb VmRSS)
reset_peak
pressed=$EPOCHREALTIME
xdotool key --delay 30 shift+Insert End shift+Home ctrl+Insert End BackSpace F
wait_slow "the Ctrl+Insert sent during the 12 MiB paste to take the clipboard" process_ended "$paste_holder"
took=$(seconds_since "$pressed")
peak=$(vm_mb VmHWM)
copied=$(xclip -selection clipboard -o)
[ "$copied" = 12AAAA ] || fail "the Ctrl+Insert sent during the 12 MiB paste copied '$copied', expected 12AAAA"
expect_box_soon 12AAAF "after the keys sent during the 12 MiB paste"
expect_field 12AAAF "after the keys sent during the 12 MiB paste"
echo "12 MiB by shift+Insert, then Ctrl+Insert | $took | $rss | $peak" >>"$figures"
rm -f "$work/pasted"
[ "$(heard_count "$too_large")" -eq 2 ] || fail "the notice '$too_large' came $(heard_count "$too_large") times, expected 2"
cat "$figures"

# Text offered and never sent: an owner of CLIPBOARD and PRIMARY (tests/stallingowner.cpp) that
# answers TARGETS with text and then sends nothing, or one chunk of an incremental transfer;
# the toolkit gives up after 5 s a wait, with no text. A drag source that withholds its text
# likewise. Each time the field keeps its text and the box its color, the notice is said, and
# a paste keeps the selection it would have replaced (a middle click and a drop move the cursor
# as any do, so theirs is gone).
unread="Paste could not be read, field unchanged"
owner_said() { grep -q -x "$1" "$owner_log"; }
unread_pastes=("shift+Insert|silent" "shift+Insert|incr" "middle|silent" "middle|incr" "drop|")
for row in "${unread_pastes[@]}"; do
    IFS='|' read -r how mode <<<"$row"
    what="$how, ${mode:-text withheld by the drag source}"
    xdotool windowactivate --sync "$wid"
    click_control Edit1
    enter_code 123456
    # The whole code selected, which also puts it in the program's PRIMARY.
    xdotool key --delay 30 End shift+Home
    before=$(heard_count "$unread")
    if [ "$how" = drop ]; then
        drag_onto Edit1 unsent-text
        said "finished accepted=0" || fail "the field took the drop whose text never came: $(tail -n 3 "$source_log")"
        grep -q "^withheld " "$source_log" || fail "the field never asked for the dropped text"
    else
        start_helper "stallingowner-$mode" "$STALLINGOWNER" "$mode"
        owner=$helper_pid owner_log=$helper_log
        wait_for_helper "the stalling owner to take both selections" "$owner" "$owner_log" owner_said owning
        if [ "$how" = shift+Insert ]; then xdotool key shift+Insert; else click_control Edit1 2; fi
    fi
    wait_slow "the notice '$unread' after $what" heard_more "$unread" "$before"
    if [ "$how" != drop ]; then
        owner_said stalled || fail "the stalling owner was never asked for its text ($what)"
        [ "$mode" != incr ] || owner_said "sent a chunk" || fail "no incremental transfer began ($what)"
    fi
    if [ "$how" = shift+Insert ]; then
        # The selection as it stands, copied: all six digits still selected.
        xdotool key ctrl+Insert
        wait_for_helper "the copy to take the clipboard from the stalling owner" "$owner" "$owner_log" \
            owner_said "lost CLIPBOARD"
        copied=$(xclip -selection clipboard -o)
        [ "$copied" = 123456 ] || fail "after $what the selection holds '$copied', expected 123456"
    fi
    expect_field 123456 "after $what"
    expect_box 123456 "after $what"
    if [ "$how" != drop ]; then
        kill "$owner"
        wait "$owner" 2>/dev/null || true
    fi
done

close_app
expect_home_untouched
echo "big-paste: all checks passed"
