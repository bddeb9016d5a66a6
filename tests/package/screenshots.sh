#!/usr/bin/env bash
# Every picture the README shows and the AppStream metadata lists is in docs/screenshots/, a
# PNG of the size the metadata gives, and at most 1000 x 700, the largest app stores show.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/require.sh"
require identify
status=0
check() { # name [width height]
    local file="$repo/docs/screenshots/$1"
    if [ ! -s "$file" ]; then
        echo "FAIL: $2 names $1, which docs/screenshots/ does not hold" >&2
        status=1
        return
    fi
    local size width height
    size=$(identify -format '%m %wx%h' "$file")
    read -r width height < <(identify -format '%w %h\n' "$file")
    [ "$width" -le 1000 ] && [ "$height" -le 700 ] ||
        { echo "FAIL: $1 is $size, more than the 1000x700 app stores show" >&2; status=1; }
    [ -z "${3:-}" ] || [ "$size" = "PNG ${3}x$4" ] ||
        { echo "FAIL: $1 is $size, the metadata says PNG ${3}x$4" >&2; status=1; }
}
readme=$(grep -o 'docs/screenshots/[A-Za-z0-9._-]*\.png' "$repo/README.md" | sort -u)
[ -n "$readme" ] || { echo "FAIL: the README shows no screenshot" >&2; status=1; }
for picture in $readme; do check "${picture#docs/screenshots/}" README.md; done
listed=$(sed -n -E 's|.*<image[^>]*width="([0-9]+)" height="([0-9]+)"[^>]*>[^<]*/([^/<]+\.png)</image>.*|\3 \1 \2|p' \
    "$repo/resources/org.example.Tessaro.metainfo.xml")
[ -n "$listed" ] || { echo "FAIL: the metadata lists no screenshot" >&2; status=1; }
while read -r name width height; do
    [ -n "$name" ] && check "$name" metainfo "$width" "$height"
done <<<"$listed"
[ "$status" -eq 0 ] && echo "screenshots: $(wc -w <<<"$readme") in the README, $(wc -l <<<"$listed") in the metadata, all present"
exit "$status"
