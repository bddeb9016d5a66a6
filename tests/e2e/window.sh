#!/usr/bin/env bash
# The window as a user meets it: title, size hints, position, the white box, repainting after
# minimize and cover, typing a code, a context-menu paste, the two links, and closing.
source "$(dirname "$0")/lib.sh"
require xdotool xprop xclip
isolate_home
scale=${QT_SCALE_FACTOR:-1}

stub_opener

start_app

[ "$(xprop -id "$wid" WM_NAME)" = 'WM_NAME(STRING) = "Tessaro"' ] || fail "title: $(xprop -id "$wid" WM_NAME)"
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
form_width=$(layout_value Form1 ClientWidth)
form_height=$(layout_value Form1 ClientHeight)
size="$((form_width * scale)) by $((form_height * scale))"
grep -q "minimum size: $size" <<<"$hints" || fail "minimum size: $hints"
grep -q "maximum size: $size" <<<"$hints" || fail "maximum size: $hints"
actions=$(xprop -id "$wid" _NET_WM_ALLOWED_ACTIONS)
grep -q MINIMIZE <<<"$actions" || fail "cannot minimize: $actions"
! grep -q -E 'MAXIMIZE|_RESIZE' <<<"$actions" || fail "can maximize or resize: $actions"
form_left=$(layout_value Form1 Left)
form_top=$(layout_value Form1 Top)
if [ "$scale" = 1 ]; then
    locate_frame "$wid"
    [ "$frame_x,$frame_y" = "$form_left,$form_top" ] || fail "window at $frame_x,$frame_y, not $form_left,$form_top"
fi

expect_box FFFFFF "at start"
# The links draw in their font's blue, not in the black of button text.
for link in WEBLabel1 WEBLabel2; do
    read -r x y w h < <(layout_rect "$link")
    [ "$(count_pixels 0000FF $x $y $w $h)" -gt 0 ] || fail "the link at $x,$y has no blue pixel"
    [ "$(count_pixels 000000 $x $y $w $h)" -eq 0 ] || fail "the link at $x,$y has black pixels"
done
xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32x32 icon"

# Typing a code shows its colour; minimizing and restoring, or covering and uncovering,
# repaint the box in that colour rather than white.
xdotool windowactivate --sync "$wid"
xdotool key --delay 30 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 30 0080ff
expect_box 0080FF "after typing 0080ff"
xdotool windowminimize --sync "$wid"
xdotool windowactivate --sync "$wid"
expect_box 0080FF "after minimize and restore"
cover_window
expect_box 0080FF "after being covered"

# A paste from the field's context menu, with the clipboard set by a real clipboard client.
serve_selection clipboard '12 4AZ'
xdotool windowactivate --sync "$wid"
xdotool key --delay 30 End shift+Home
open_context_menu Edit1
xdotool key p
expect_box 12000A "after pasting 12 4AZ"
# Ctrl+V and Ctrl+X type control characters, which the field drops: with the whole text
# selected, the A typed after them replaces only the last character.
serve_selection clipboard 654321
xdotool key --delay 30 End shift+Home ctrl+v ctrl+x End BackSpace A
expect_box 1200AA "after Ctrl+V, Ctrl+X, then A over the last character"

# A middle click pastes the X selection like any other paste.
xdotool key --delay 30 End shift+Home BackSpace
serve_selection primary $' #0000ff\n'
click_control Edit1 2
expect_box 0000FF "after a middle-click paste"

# A drag from the box carries its color: dropped on the field, whose code was cut short, it
# enters the whole code again; and it opens no dialog.
xdotool key --delay 30 End BackSpace
s=$(scaled 1)
read -r from_x from_y < <(layout_middle PaintBox1)
read -r to_x to_y < <(layout_middle Edit1)
xdotool mousemove --sync $((client_x + $(scaled "$from_x"))) $((client_y + $(scaled "$from_y"))) mousedown 1
for step in 20 40 60 80 100; do
    xdotool mousemove --sync $((client_x + $(scaled "$from_x") + step * (to_x - from_x) * s / 100)) \
        $((client_y + $(scaled "$from_y") + step * (to_y - from_y) * s / 100))
done
xdotool mouseup 1
xdotool key --delay 30 End shift+Home ctrl+Insert
clipboard_is() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
wait_until "the dropped code 0000FF in the field" clipboard_is 0000FF
window_gone '^Color' || fail "the drag opened the color dialog"

# The context menu copies the code as CSS writes it: Copy As (Alt+A in the menu), its second
# entry, rgb().
open_context_menu Edit1
xdotool key a
wait_for_menu 2
xdotool key Down Return
wait_until "rgb(0, 0, 255) on the clipboard" clipboard_is "rgb(0, 0, 255)"

# A pasted CSS color, in any notation, enters as its code.
for pasted in "rgb(0, 128, 255)=0080FF" " hsl(120, 100%, 25%) =008000" "#f80=FF8800" "Tomato=FF6347"; do
    serve_selection clipboard "${pasted%=*}"
    xdotool key --delay 30 End shift+Home
    open_context_menu Edit1
    xdotool key p
    expect_box "${pasted#*=}" "after pasting ${pasted%=*}"
done

# Each link hands its address to the opener once per click; a right click does nothing, which
# shows once the two clicks after it have opened theirs.
click_control WEBLabel2 3
click_control WEBLabel1
click_control WEBLabel2
wait_until "the two links to open" opened_lines 2
opened=$(cat "$work/opened")
[ "$opened" = $'mailto:author@example.org\nhttps://www.example.org/' ] || fail "opened: $opened"
expect_box FF6347 "after the links"

close_app

# Scaled up on a screen too small for the stored position, the window moves in just far enough
# to be whole: its frame touches the right edge, and it keeps its stored height on the screen.
if [ "$scale" = 2 ]; then
    start_display 1280x1024
    start_app
    locate_frame "$wid"
    # Whole, and no further in than the rounding of a logical pixel.
    right=$((frame_x + frame_width))
    [ "$right" -le 1280 ] && [ "$right" -ge $((1280 - scale)) ] || fail "frame right edge at $right, not 1280"
    [ "$frame_y" -eq $((form_top * scale)) ] || fail "frame top at $frame_y, not $((form_top * scale))"
    close_app
fi
expect_home_untouched
echo "window: all checks passed"
