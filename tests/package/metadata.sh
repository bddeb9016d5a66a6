#!/usr/bin/env bash
# The desktop entry and the AppStream metadata as an app store takes them: desktop-file-validate
# and `appstreamcli validate --pedantic --no-net` report nothing, pedantic notes included, but
# the two listed below; so does `appstreamcli validate-tree` on what `cmake --install` puts in
# place (in the test's folder), which finds the desktop entry the metadata launches; and what
# stores ask for that the validator of Debian 12's AppStream 0.16 does not check yet is there.
# Usage: metadata.sh BUILD_DIR VERSION   (the project's version, which the newest release must be)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/scripts/require.sh"
require appstreamcli cmake desktop-file-validate python3
build=${1:?usage: metadata.sh BUILD_DIR VERSION}
version=${2:?usage: metadata.sh BUILD_DIR VERSION}
id=org.example.Tessaro
metainfo=$repo/resources/$id.metainfo.xml
desktop=$repo/resources/$id.desktop
logs=${TEST_LOGS:-$(mktemp -d)}
rm -rf "$logs"
mkdir -p "$logs"
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# It prints errors, warnings and hints, and fails on errors alone: any line fails here.
desktop-file-validate "$desktop" >"$logs/desktop-file-validate.log" 2>&1 || true
echo "desktop-file-validate $(basename "$desktop"):"
sed 's/^/    /' "$logs/desktop-file-validate.log"
[ -s "$logs/desktop-file-validate.log" ] || echo "    (nothing)"
[ ! -s "$logs/desktop-file-validate.log" ] || fail "desktop-file-validate reported the lines above"

# Every note fails, pedantic ones too, but these two, which no change to the file takes away:
# - cid-contains-uppercase-letter: the id is the one desktops know the program by, its desktop
#   entry's and icon's name and its Wayland app id; another id would be another program to them.
# - unknown-tag developer: AppStream 0.16 predates <developer>, which replaced the deprecated
#   <developer_name> in 1.0 and which app stores read.
allowed=("P cid-contains-uppercase-letter $id" "I unknown-tag developer")
# validate_with NAME ARGUMENTS...: runs appstreamcli with the arguments, its report in NAME.log.
validate_with() {
    local name=$1 validator_status=0 severity tag value note
    shift
    appstreamcli "$@" >"$logs/$name.log" 2>&1 || validator_status=$?
    echo "appstreamcli $*:"
    sed 's/^/    /' "$logs/$name.log"
    [ "$validator_status" -eq 0 ] || fail "appstreamcli ${1} ended with status $validator_status"
    while read -r severity tag value; do
        note="$severity $tag${value:+ $value}"
        printf '%s\n' "${allowed[@]}" | grep -qxF "$note" || fail "appstreamcli ${1}: $note"
    done < <(sed -n -E 's/^ *([EWIP]): [^ ]+ ([^ ]+) ?(.*)$/\1 \2 \3/p' "$logs/$name.log")
}
echo "AppStream $(appstreamcli --version | sed 's/.*: //')"
validate_with appstreamcli-validate validate --pedantic --no-net --explain "$metainfo"

DESTDIR="$logs/root" cmake --install "$build" --prefix /usr >"$logs/install.log" 2>&1 ||
    { cat "$logs/install.log" >&2; exit 1; }
validate_with appstreamcli-validate-tree validate-tree --pedantic --no-net "$logs/root/usr"

# What stores require beyond the validator here.
python3 "$repo/tests/package/metadata.py" "$metainfo" "$desktop" "$version" || status=1

[ "$status" -eq 0 ] && echo "metadata: nothing from desktop-file-validate, only the two notes above from appstreamcli, and what stores ask for is there"
exit "$status"
