#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, from the kept seeds, into a corpus of its own that
# is thrown away afterwards: run_fuzzer.sh TARGET SECONDS SEEDS
corpus=$(mktemp -d)
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$1" -max_total_time="$2" -timeout=10 -print_final_stats=1 "$corpus" "$3"
status=$?
rm -rf "$corpus"
exit $status
