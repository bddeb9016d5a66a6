#!/usr/bin/env bash
# Every one of the 16.7 million codes, written in each notation and read back: the whole cube,
# where tst_copyas alone reads every 61st code. The notations are plain functions of the code, so
# a test binary that passed the whole cube passes it again: its checksum is kept in
# BUILD/whole-cube-passed/ and a run of the same binary is not repeated.
# Usage: whole-cube.sh BUILD_DIR TST_COPYAS
set -euo pipefail
build=$1 tst_copyas=$2
passed="$build/whole-cube-passed"
key=$(sha256sum "$tst_copyas" | cut -d' ' -f1)
if [ -e "$passed/$key" ]; then
    echo "whole cube: this tst_copyas ($key) passed it already"
    exit 0
fi
TESSARO_WHOLE_CUBE=1 "$tst_copyas" everyCodeReadsBackFromItsNotation
mkdir -p "$passed"
touch "$passed/$key"
