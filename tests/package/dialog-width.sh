#!/usr/bin/env bash
# The screen the AppStream metadata asks for holds the color dialog, the largest window, with
# its frame, in every language it can be shown in: the program's own (its built catalogs) and
# each Qt has a catalog for (QT_TRANSLATIONS), whose OK and Cancel the dialog shows. The real
# program in the desktop the pictures of docs/screenshots are taken in (tests/e2e/pictures.sh:
# its fonts and window manager theme fixed), each language in a run of its own. The longest
# side asked for is the widest dialog measured, exactly, so that the figure stays true as
# translations change; the shortest side holds the tallest.
source "$(dirname "$0")/../e2e/pictures.sh"
require python3 xdotool
metainfo="$(cd "$(dirname "$0")/../.." && pwd)/resources/org.example.Tessaro.metainfo.xml"
catalogs="$(dirname "$TESSARO")/../share/tessaro/translations"

languages=()
for catalog in "$catalogs"/tessaro_*.qm "${QT_TRANSLATIONS:?the folder of the Qt catalogs}"/qtbase_*.qm; do
    [ -e "$catalog" ] || fail "no catalog $catalog"
    catalog=${catalog##*/}
    catalog=${catalog%.qm}
    languages+=("${catalog#*_}")
done
mapfile -t languages < <(printf '%s\n' "${languages[@]}" | sort -u)

# The program's window that is not the main window: the dialog, whatever its title says.
dialog_window() {
    local found
    found=$(app_windows '' | grep -vxF "$wid" | head -n1) && [ -n "$found" ] && dialog=$found
}

no_dialog() { ! dialog_window; }

isolate_home
widest=0 tallest=0
for language in "${languages[@]}"; do
    LANGUAGE=$language start_app
    click_control PaintBox1
    wait_until "the color dialog in $language" dialog_window
    wait_until "the window manager to frame the dialog in $language" window_settled "$dialog"
    locate_frame "$dialog"
    echo "$language: ${frame_width} x $frame_height"
    wait_until "the dialog in $language to be active" is_active "$dialog"
    xdotool key Escape
    wait_until "the dialog in $language to close" no_dialog
    if [ "$frame_width" -gt "$widest" ]; then widest=$frame_width widest_language=$language; fi
    if [ "$frame_height" -gt "$tallest" ]; then tallest=$frame_height tallest_language=$language; fi
    close_app
done
expect_home_untouched

# The length the metadata asks for on the side $1 (longest, shortest).
promised() {
    python3 -c 'import sys, xml.etree.ElementTree as t
for length in t.parse(sys.argv[1]).findall("requires/display_length"):
    if length.get("side") == sys.argv[2]: print(length.text.strip())' "$metainfo" "$1"
}
longest=$(promised longest) shortest=$(promised shortest)
echo "widest: $widest ($widest_language); tallest: $tallest ($tallest_language)"
echo "the metadata asks for: $longest on the longest side, $shortest on the shortest"
[ "$longest" = "$widest" ] ||
    fail "the metadata's longest side is $longest, the widest dialog $widest ($widest_language): write $widest in $metainfo"
[ -n "$shortest" ] && [ "$shortest" -ge "$tallest" ] ||
    fail "the metadata's shortest side is '$shortest', less than the tallest dialog, $tallest ($tallest_language)"
echo "dialog width: the metadata asks for the widest dialog of ${#languages[@]} languages"
