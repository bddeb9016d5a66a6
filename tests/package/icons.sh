#!/usr/bin/env bash
# The icons `cmake --install` puts in place (in the test's folder, kept for a look): in each of
# hicolor's sizes up to 256, under the desktop id that the desktop entry's Icon= names and
# under the old name tessaro.png, the same picture; and each scaled from the 32 x 32 source
# pixel for pixel, every pixel the source pixel under its centre (at 256, source pixel x / 8,
# y / 8), so that no size is blurred.
# Usage: icons.sh BUILD_DIR
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/require.sh"
require cmake convert identify
build=${1:?usage: icons.sh BUILD_DIR}
id=org.example.Tessaro
logs=${TEST_LOGS:-$(mktemp -d)}
rm -rf "$logs"
mkdir -p "$logs"
work=$logs
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$logs/install.log" 2>&1 ||
    { cat "$logs/install.log" >&2; exit 1; }
share="$work/root/usr/share"
icon=$(sed -n 's/^Icon=//p' "$share/applications/$id.desktop")
[ "$icon" = "$id" ] || fail "the installed desktop entry's Icon is '$icon', not $id"

# Each pixel as RRGGBBAA, a line each in rows; every fully transparent pixel alike.
pixels() {
    convert "$1" -alpha on -depth 8 txt:- | awk 'NR > 1 {
        match($0, /#[0-9A-Fa-f]+/); hex = toupper(substr($0, RSTART + 1, RLENGTH - 1))
        if (length(hex) == 6) hex = hex "FF"
        print substr(hex, 7, 2) == "00" ? "transparent" : hex
    }'
}
pixels "$repo/resources/tessaro.xpm" >"$work/source.txt"
read -r source_width source_height < <(identify -format '%w %h\n' "$repo/resources/tessaro.xpm")

checked=()
for size in 16 22 24 32 48 64 128 256; do
    dir="$share/icons/hicolor/${size}x$size/apps"
    for name in "$id" tessaro; do
        [ -s "$dir/$name.png" ] || { fail "no $name.png in hicolor ${size}x$size"; continue 2; }
    done
    cmp -s "$dir/$id.png" "$dir/tessaro.png" || fail "$id.png and tessaro.png differ at ${size}x$size"
    format=$(identify -format '%m %wx%h' "$dir/$id.png")
    [ "$format" = "PNG ${size}x$size" ] || { fail "hicolor ${size}x$size holds a $format"; continue; }
    pixels "$dir/$id.png" >"$work/icon-$size.txt"
    wrong=$(awk -v size="$size" -v sw="$source_width" -v sh="$source_height" '
        FNR == NR { source[FNR - 1] = $0; next }
        {
            x = (FNR - 1) % size; y = int((FNR - 1) / size)
            sx = int((2 * x + 1) * sw / (2 * size)); sy = int((2 * y + 1) * sh / (2 * size))
            want = source[sy * sw + sx]
            if ($0 != want && wrong++ < 3)
                printf "pixel %d,%d is %s, the source pixel %d,%d %s\n", x, y, $0, sx, sy, want
        }
        END { if (wrong > 3) printf "and %d more\n", wrong - 3 }' "$work/source.txt" "$work/icon-$size.txt")
    if [ -n "$wrong" ]; then
        fail "hicolor ${size}x$size is not the source scaled pixel for pixel:"
        sed 's/^/    /' <<<"$wrong" >&2
    fi
    checked+=("$size")
done
[ "$status" -eq 0 ] &&
    echo "icons: $id.png and tessaro.png at ${checked[*]}, each the source scaled pixel for pixel"
exit "$status"
