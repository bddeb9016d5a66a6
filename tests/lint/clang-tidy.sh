#!/usr/bin/env bash
# clang-tidy over the program's own sources (colorcodes/, platform/, app/) with the checks in
# .clang-tidy, a file at a time on every core. A file that passed is not looked at again while
# its source, the headers it includes (as the build last saw them), its compile command, the
# checks and clang-tidy itself are all as they were: a hash of them is kept in
# BUILD/clang-tidy-passed/. Usage: clang-tidy.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../../scripts/require.sh"
require clang-tidy ninja python3
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
passed="$build/clang-tidy-passed"
out="$build/clang-tidy-output"
mkdir -p "$passed"
rm -rf "$out"
mkdir -p "$out"

# Each of the program's sources with its object file, from the compile database; the commands
# without the build's precompiled headers (gcc's, which clang cannot read, and which would hide an
# include a file lacks) go into a database of the lint's own.
database="$build/clang-tidy-database"
mkdir -p "$database"
mapfile -t sources < <(python3 "$(dirname "$0")/tidy-database.py" "$build/compile_commands.json" "$repo" "$database")
[ ${#sources[@]} -gt 0 ] || { echo "clang-tidy.sh: no sources of the program in $build/compile_commands.json" >&2; exit 1; }

setting="$(clang-tidy --version)$(cat "$repo/.clang-tidy")"
todo=()
declare -A key_of
for line in "${sources[@]}"; do
    IFS=$'\t' read -r file obj command <<<"$line"
    # The headers the build last saw this file include; none known means no key, so it runs.
    deps=$(ninja -C "$build" -t deps "$obj" 2>/dev/null | sed -n 's/^    //p')
    if [ -z "$deps" ]; then
        todo+=("$file")
        continue
    fi
    key=$({
        printf '%s\n%s\n' "$setting" "$command"
        cat "$file"
        # shellcheck disable=SC2086
        (cd "$build" && stat -c '%n %s %Y' $deps)
    } | sha256sum | cut -d' ' -f1)
    key_of[$file]=$key
    [ -e "$passed/$key" ] || todo+=("$file")
done

echo "clang-tidy: ${#todo[@]} of ${#sources[@]} files to look at (the rest passed as they are)"
status=0
if [ ${#todo[@]} -gt 0 ]; then
    # Each file's findings in a file of its own, so that parallel runs do not interleave.
    printf '%s\n' "${todo[@]}" | xargs -P "$(nproc)" -I{} sh -c \
        'clang-tidy -p "$1" --quiet "$2" >"$3/$(echo "$2" | tr / _).txt" 2>&1 || echo "$2" >>"$3/failed"' \
        sh "$database" {} "$out" || status=1
fi
if [ -s "$out/failed" ]; then
    while read -r file; do
        echo "--- clang-tidy: $file"
        grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Use -system-headers' \
            "$out/$(echo "$file" | tr / _).txt" || true
    done <"$out/failed"
    echo "clang-tidy: $(wc -l <"$out/failed") files have findings (above; each in $out)" >&2
    exit 1
fi
[ "$status" -eq 0 ] || { echo "clang-tidy: a run failed to start" >&2; exit 1; }
for file in "${todo[@]}"; do
    [ -z "${key_of[$file]:-}" ] || touch "$passed/${key_of[$file]}"
done
echo "clang-tidy: all ${#sources[@]} files pass"
