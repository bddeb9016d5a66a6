# The pictures in docs/screenshots, taken from the real program in a desktop of their own
# whose look is fixed: only fonts of packages that scripts/packages.txt brings, rendered with
# fixed settings (pictures/fonts.conf), openbox's own theme (pictures/openbox.xml), English, at
# scale 1, and the text cursor always drawn. So every run, on this machine or another, writes
# the same pixels, and the same bytes where ImageMagick is the same.
# The caller sets TESSARO and LAYOUT_QUERY (and logs, or TEST_LOGS), then sources this, which
# opens the desktop (tests/e2e/lib.sh); take_pictures FOLDER writes them there.
pictures_config="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/pictures"
# Set before the desktop starts: the window manager draws the titles with these fonts too.
export FONTCONFIG_FILE="$pictures_config/fonts.conf"
openbox_config="$pictures_config/openbox.xml"
# Themes and icons from the packages' own folders only, not from what a session adds.
export XDG_DATA_DIRS=/usr/share
# The README's language, whatever the user's; and no scaling a session may ask for.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_SCALE_FACTOR_ROUNDING_POLICY
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
require import convert identify xdotool

# The main window at start, after a typed code, and the color dialog, each cropped to its
# window with the frame the window manager drew: take_pictures FOLDER writes main-window.png,
# typed-code.png and color-dialog.png there.
take_pictures() {
    pictures=$1
    mkdir -p "$pictures"
    isolate_home
    start_app
    expect_box FFFFFF "at start"
    take_picture "$wid" main-window with-cursor

    xdotool windowactivate --sync "$wid"
    xdotool key --delay 30 End shift+Home BackSpace
    xdotool type --delay 30 2a7fd4
    expect_box 2A7FD4 "after typing 2a7fd4"
    take_picture "$wid" typed-code with-cursor
    # The window keeps its size: a code typed must not change it.
    [ "$(identify -format '%wx%h' "$pictures/typed-code.png")" = "$(identify -format '%wx%h' "$pictures/main-window.png")" ] ||
        fail "the window changed its size when a code was typed"

    open_dialog
    take_picture "$dialog" color-dialog
    xdotool key Escape
    close_app
    expect_home_untouched
}

# Takes window $1 with its frame into $pictures/$2.png: the whole window, which app stores show
# at 1000 x 700 at most. With with-cursor ($3), the window has a text field with the focus,
# whose cursor blinks: the screen is taken until the cursor has blinked, and the take with the
# cursor drawn (dark on the field's white, so the darker of the two) is kept.
take_picture() {
    local shot="$work/$2.ppm" other="$work/$2-other.ppm"
    locate_frame "$1"
    take_frame "$shot"
    if [ "${3:-}" = with-cursor ]; then
        wait_until "the text cursor to blink in $2" frame_changed "$shot" "$other"
        if darker "$other" "$shot"; then mv "$other" "$shot"; fi
    fi
    # PNG without the time chunks: the same pixels make the same file.
    convert "$shot" -strip -define png:exclude-chunk=date,time "$pictures/$2.png"
    local size
    size=$(identify -format '%wx%h' "$pictures/$2.png")
    [ "$size" = "${frame_width}x$frame_height" ] ||
        fail "$2.png is $size, not the whole window (${frame_width}x$frame_height): is it partly off the screen?"
    [ "$frame_width" -le 1000 ] && [ "$frame_height" -le 700 ] ||
        fail "$2.png is $size, more than the 1000x700 app stores show"
    echo "wrote $pictures/$2.png ($size)"
}

# The part of the screen within the frame locate_frame found, into $1: a PPM, pixels alone, so
# that two takes compare byte for byte.
take_frame() { import -window root -crop "${frame_width}x$frame_height+$frame_x+$frame_y" +repage "$1"; }
# Takes the frame into $2 and tells whether it differs from $1.
frame_changed() { take_frame "$2" && ! cmp -s "$1" "$2"; }
# Whether picture $1 is darker on the whole than picture $2.
darker() {
    awk -v a="$(mean_brightness "$1")" -v b="$(mean_brightness "$2")" 'BEGIN { exit !(a < b) }'
}
mean_brightness() { convert "$1" -precision 15 -format '%[fx:mean]' info:; }
