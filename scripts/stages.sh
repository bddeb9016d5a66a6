# The stages of a run, each timed. A stage that fails ends the run; at the end, failed or not, a
# table says where the time went: each stage with its seconds and what it did, then the five
# slowest tests of the CTest runs whose results are in $logs (ctest-STAGE.xml). Sourced by
# scripts/test after lib.sh.
require python3 ctest

stage_rows=()
stage_open=""
stage_note=""
run_started=$EPOCHREALTIME

# stage NAME COMMAND...: runs COMMAND as the stage NAME; a note it leaves in stage_note goes into
# the table.
stage() {
    stage_open=$1 stage_started=$EPOCHREALTIME stage_note=""
    shift
    echo "=== $stage_open"
    "$@"
    stage_rows+=("$stage_open|$(seconds_since "$stage_started")|passed|$stage_note")
    stage_open=""
}

seconds_since() { awk -v from="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.0f", now - from }'; }

# A CTest run whose results the table reads: ctest_stage NAME CTEST_ARGS...
ctest_stage() {
    local name=$1
    shift
    ctest --output-junit "$logs/ctest-$name.xml" --output-on-failure "$@"
}

print_stages() {
    [ -z "$stage_open" ] ||
        stage_rows+=("$stage_open|$(seconds_since "$stage_started")|FAILED|$stage_note")
    [ ${#stage_rows[@]} -gt 0 ] || return 0
    echo
    echo "Where the time went ($(seconds_since "$run_started") s in all):"
    echo
    echo "| stage | seconds | result | what it did |"
    echo "| --- | ---: | --- | --- |"
    local row
    for row in "${stage_rows[@]}"; do
        IFS='|' read -r name seconds result note <<<"$row"
        echo "| $name | $seconds | $result | $note |"
    done
    compgen -G "$logs/ctest-*.xml" >/dev/null || return 0
    echo
    echo "The five slowest tests:"
    echo
    python3 "$repo/scripts/slowest-tests.py" "$logs"/ctest-*.xml
}
on_exit print_stages
