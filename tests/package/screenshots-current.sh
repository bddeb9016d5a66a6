#!/usr/bin/env bash
# The pictures in docs/screenshots show the program as it is: taken afresh as
# ./scripts/screenshots takes them (tests/e2e/pictures.sh), into the test's folder, each has the
# pixels of the one in docs/screenshots, and docs/screenshots holds no other.
source "$(dirname "$0")/../e2e/pictures.sh"
require compare identify
committed="$(cd "$(dirname "$0")/../.." && pwd)/docs/screenshots"

take_pictures "$logs/taken"
problems=()
for taken in "$logs"/taken/*.png; do
    name=$(basename "$taken")
    old="$committed/$name"
    if [ ! -e "$old" ]; then
        problems+=("docs/screenshots/ lacks $name")
        continue
    fi
    old_size=$(identify -format '%wx%h' "$old") new_size=$(identify -format '%wx%h' "$taken")
    if [ "$old_size" != "$new_size" ]; then
        problems+=("docs/screenshots/$name is $old_size, the window is $new_size now")
        continue
    fi
    # The number of pixels that differ at all, and a picture of where.
    differing=$(compare -metric AE "$old" "$taken" "$logs/${name%.png}-difference.png" 2>&1) || true
    [ "$differing" = 0 ] ||
        problems+=("docs/screenshots/$name differs in $differing pixels (where: $logs/${name%.png}-difference.png)")
done
for old in "$committed"/*.png; do
    [ -e "$logs/taken/$(basename "$old")" ] || problems+=("docs/screenshots/$(basename "$old") is no picture the script takes")
done
if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}" >&2
    fail "the pictures in docs/screenshots are not the program as it looks now (as taken, in $logs/taken): run ./scripts/screenshots and commit what it writes"
fi
echo "screenshots: $(ls "$logs"/taken/*.png | wc -l) pictures, each the program as it looks now"
