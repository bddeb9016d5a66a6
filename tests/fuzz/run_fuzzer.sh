#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, from the kept seeds, into a corpus of its own that
# is thrown away afterwards: run_fuzzer.sh TARGET SECONDS SEEDS
# Ends with one line saying how many inputs ran, from libFuzzer's final statistics, and the
# longest input it made (the seeds' length lets it make long ones from the start), e.g.
#   fuzz_window: 12345 inputs in 60 s (205 a second); longest new input 2048 bytes
# (also kept in TEST_LOGS/executions when the test has a folder), and exits as the target did:
# non-zero on a crash, a failed check or a leak.
corpus=$(mktemp -d)
log=$(mktemp)
[ -z "${TEST_LOGS:-}" ] || mkdir -p "$TEST_LOGS"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Leaks are looked for after each input and at exit, whatever the caller's options say.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
"$1" -max_total_time="$2" -timeout=10 -print_final_stats=1 "$corpus" "$3" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
awk -v name="$(basename "$1")" -v status="$status" '
    /^Done [0-9]+ runs in [0-9]+ second/ { seconds = $5 }
    /^stat::number_of_executed_units:/ { runs = $2 }
    /^stat::average_exec_per_sec:/ { rate = $2 }
    /libFuzzer disabled leak detection after every mutation/ { unchecked = 1 }
    /NEW .* L: [0-9]+\// { split($0, at, " L: "); split(at[2], size, "/"); if (size[1] + 0 > longest) longest = size[1] + 0 }
    END {
        if (runs == "")
            line = name ": no final statistics"
        else if (seconds == "")
            line = name ": " runs " inputs (" rate " a second), then it failed"
        else
            line = name ": " runs " inputs in " seconds " s (" rate " a second)"
        if (longest)
            line = line "; longest new input " longest " bytes"
        if (unchecked)
            line = line "; leaks looked for at exit only, not after each input"
        if (status != 0)
            line = line "; exit status " status
        print line
    }' "$log" | tee "${TEST_LOGS:-$corpus}/executions"
rm -rf "$corpus" "$log"
exit "$status"
