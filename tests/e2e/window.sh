#!/usr/bin/env bash
# The window as a user meets it: title, size hints, position, the white box, repainting after
# minimize and cover, typing a code, a context-menu paste, the two links, the focus rings, a held
# Enter on a link and on the box, and closing.
source "$(dirname "$0")/lib.sh"
require xdotool xprop xclip import convert
isolate_home
scale=${QT_SCALE_FACTOR:-1}

stub_opener

# The screen's pixels in a client-area rectangle (logical x y width height), for rings_drawn.
grab_area() {
    import -window root -crop "$(scaled "$3")x$(scaled "$4")+$((client_x + $(scaled "$1")))+$((client_y + $(scaled "$2")))" \
        +repage "$work/grab.png"
    convert "$work/grab.png" txt:- | sed -n -E 's/^([0-9]+),([0-9]+):.*#([0-9A-F]{6}).*/\1 \2 \3/p' >"$work/grab.txt"
}

# Whether each of the rings given, as X Y WIDTH HEIGHT RRGGBB in device pixels of the grabbed
# area, is drawn one logical pixel wide in that color on all four sides; rings_seen says what
# was wrong.
rings_drawn() {
    rings_seen=$(awk -v s="$(scaled 1)" -v rings="$*" '
        { pixel[$1 "," $2] = $3 }
        function side(name, x0, y0, x1, y1, color,    x, y, wrong, first) {
            for (y = y0; y <= y1; y++) for (x = x0; x <= x1; x++)
                if (pixel[x "," y] != color) { if (!wrong++) first = x "," y " " pixel[x "," y] }
            if (wrong) printf "%s side of the %s ring at %d,%d: %d pixels not %s (first %s); ", name, color, x0, y0, wrong, color, first
        }
        END {
            n = split(rings, r, " ")
            for (i = 1; i + 4 <= n; i += 5) {
                x = r[i]; y = r[i + 1]; w = r[i + 2]; h = r[i + 3]; c = r[i + 4]
                side("top", x, y, x + w - 1, y + s - 1, c)
                side("bottom", x, y + h - s, x + w - 1, y + h - 1, c)
                side("left", x, y, x + s - 1, y + h - 1, c)
                side("right", x + w - s, y, x + w - 1, y + h - 1, c)
            }
        }' "$work/grab.txt")
    [ -z "$rings_seen" ]
}

# Waits for rings in a client-area rectangle, given in logical pixels from the client area's
# corner, the first ring the rectangle's edge: expect_rings WHAT (X Y WIDTH HEIGHT RRGGBB)...
expect_rings() {
    local what=$1 rings="" i
    shift
    local -a r=("$@")
    for ((i = 0; i < ${#r[@]}; i += 5)); do
        rings+=" $(scaled $((r[i] - r[0]))) $(scaled $((r[i + 1] - r[1]))) $(scaled "${r[i + 2]}") $(scaled "${r[i + 3]}") ${r[i + 4]}"
    done
    local limit
    limit=$(wait_limit 15)
    local deadline=$((SECONDS + limit))
    until grab_area "${r[@]:0:4}" && rings_drawn $rings; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what, after $limit s: $rings_seen"
        sleep 0.05
    done
}

# Waits for a link's ring, its blue on the link's edge pixels: the link starts where the layout
# puts it, and its ring's far sides are where its blue reaches furthest.
expect_link_ring() {
    local x y w h
    read -r x y w h < <(layout_rect "$1") || exit 1
    local limit
    limit=$(wait_limit 15)
    local deadline=$((SECONDS + limit))
    until grab_area "$x" "$y" "$w" "$h" && link_ring_drawn; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$2, after $limit s: $rings_seen"
        sleep 0.05
    done
}
link_ring_drawn() {
    local ring_w ring_h
    read -r ring_w ring_h < <(awk '$3 == "0000FF" { if ($1 >= w) w = $1 + 1; if ($2 >= h) h = $2 + 1 }
        END { print w + 0, h + 0 }' "$work/grab.txt")
    rings_drawn 0 0 "$ring_w" "$ring_h" 0000FF
}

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

# The context menu copies the code as CSS writes it: Copy As (Alt+A in the menu), its third
# entry (after the hex code in upper and in lower case), rgb().
open_context_menu Edit1
xdotool key a
wait_for_menu 2
xdotool key Down Down Return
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

# The focus rings, reached by Tab, on a light and a dark color in the box: each side of each
# ring lies on its own pixels, one logical pixel wide, the whole length of the side. The box's
# ring is a black line 3 pixels in from its edge with a white line inside it, the box's color on
# either side; a link's ring is its own blue on its edge pixels. A link sizes itself to its
# caption, so its ring is found where the blue reaches furthest from its top-left corner.
read -r box_x box_y box_w box_h < <(layout_rect PaintBox1)
for code in FFFFFF 000080; do
    click_control Edit1
    xdotool key --delay 30 End shift+Home
    xdotool type --delay 30 "$code"
    expect_box "$code" "after typing $code"
    xdotool key shift+Tab
    expect_rings "the box's ring on $code, reached by Shift+Tab" \
        $((box_x + 2)) $((box_y + 2)) $((box_w - 4)) $((box_h - 4)) "$code" \
        $((box_x + 3)) $((box_y + 3)) $((box_w - 6)) $((box_h - 6)) 000000 \
        $((box_x + 4)) $((box_y + 4)) $((box_w - 8)) $((box_h - 8)) FFFFFF \
        $((box_x + 5)) $((box_y + 5)) $((box_w - 10)) $((box_h - 10)) "$code"
    xdotool key Tab Tab
    expect_link_ring WEBLabel1 "the first link's ring, reached by Tab"
    xdotool key Tab
    expect_link_ring WEBLabel2 "the second link's ring, reached by Tab"
done

# Enter held down on a focused link opens its address once, however many times the X server
# repeats the key.
click_control Edit1
xdotool key Tab
expect_link_ring WEBLabel1 "the first link's ring, before Enter is held"
hold_key Return '^Tessaro$' "the first link"
# Enter on the next link shows the program has handled every repeat before it.
xdotool key Tab
expect_link_ring WEBLabel2 "the second link's ring, after Enter was held on the first"
xdotool key Return
wait_until "the second link to open after the held Enter" opened_lines 4
# No stand-in opener still running (the bracket keeps grep from finding its own command line).
openers_done() { ! grep -qs -- "$work/bin/xdg-ope[n]" /proc/[0-9]*/cmdline; }
wait_until "the openers to end" openers_done
opened=$(tail -n +3 "$work/opened")
[ "$opened" = $'mailto:author@example.org\nhttps://www.example.org/' ] ||
    fail "after Enter held through $held_presses presses, opened: $opened"

# Enter or Space held on the box opens the dialog once, and the held key reaches nothing in it:
# not its OK button (Enter), not its swatches (Space). The dialog first takes 123456, which it
# opens on next; the field then gets another code, which only the dialog could change.
open_dialog
xdotool key --delay 40 alt+r ctrl+a 1 8 alt+g ctrl+a 5 2 alt+u ctrl+a 8 6 Return
dialog_gone
expect_box 123456 "after accepting 18, 52, 86 in the dialog"
click_control Edit1
xdotool key --delay 30 End shift+Home
xdotool type --delay 30 00AA54
expect_box 00AA54 "after typing 00AA54"
xdotool key shift+Tab
hold_key Return '^Color' "the box"
# Escape shows the dialog has handled every repeat before it; it cancels, so the code stays.
xdotool key Escape
dialog_gone
expect_box 00AA54 "after Enter held on the box, then Escape in the dialog"
hold_key space '^Color' "the box"
# OK takes what the dialog opened on, not a swatch that a repeated Space selected.
xdotool key Return
dialog_gone
expect_box 123456 "after Space held on the box, then Enter in the dialog"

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
