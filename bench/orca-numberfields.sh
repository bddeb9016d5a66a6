#!/usr/bin/env bash
# How long the real screen reader takes to speak the color dialog's number fields, beside Qt's
# own color dialog (bench/plain_colordialog.cpp), in one run, so that both see the same machine
# at the same moment: in each round each dialog is opened by Space on its window's button, Tab
# goes to its Hue field, and then Tab and Shift+Tab go from number field to number field (Hue,
# Sat, Lum or Val, Red, Green, Blue and back). A step's time is from just before the key is sent
# to the time stamp of Orca's SPEECH OUTPUT line that names the field ("... spin button"). Beside
# it, the AT-SPI method calls made on the accessibility bus in that time, most of them Orca's
# questions to the program (dbus-monitor). Prints every step, then the medians and their ratio,
# and which calls the program's steps were asked most.
#   bash bench/orca-numberfields.sh [ROUNDS]     (default 3; after a build into build/)
# Not a test: it asserts no time.
bench=$(cd "$(dirname "$0")" && pwd)
export TESSARO=${TESSARO:-$bench/../build/app/tessaro} LAYOUT_QUERY=${LAYOUT_QUERY:-$bench/../build/tools/layout_query}
plain=${PLAIN_COLORDIALOG:-$bench/../build/bench/bench_plain_colordialog}
source "$bench/../tests/e2e/lib.sh"
source "$bench/../tests/e2e/speech.sh"
require xdotool
rounds=${1:-3}
start_screen_reader
require dbus-monitor dbus-send
calls_log="$logs/atspi-calls.log"
bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
dbus-monitor --address "$bus" "type='method_call'" >"$calls_log" 2>&1 &
monitor_pid=$!
on_exit "kill $monitor_pid 2>/dev/null || true"
wait_until "dbus-monitor to listen" test -s "$calls_log"

# The seconds since the epoch of a time of day stamped in Orca's log (HH:MM:SS.micro), on the day
# of the epoch seconds $2 (or the day after, across midnight).
epoch_of() {
    awk -F: -v near="$2" '{
        t = $1 * 3600 + $2 * 60 + $3
        day = near - (near % 86400)
        if (day + t < near - 43200) day += 86400
        printf "%.6f\n", day + t
    }' <<<"$1"
}

# The method calls dbus-monitor saw from epoch second $1 to $2, as "interface.member" a line.
calls_between() {
    awk -v a="$1" -v b="$2" '/^method call time=/ {
        t = substr($3, 6) + 0
        if (t >= a && t <= b) {
            i = m = ""
            gsub(/;/, "")
            for (f = 4; f <= NF; ++f) {
                if ($f ~ /^interface=/) i = substr($f, 11)
                if ($f ~ /^member=/) m = substr($f, 8)
            }
            print i "." m
        }
    }' "$calls_log"
}

# One key ($1) into a number field: prints the milliseconds from the key to Orca's line naming
# the field and the AT-SPI calls made in that time, then waits for Orca to fall silent. The
# calls themselves are added to file $2.
timed_step() {
    speech_mark
    local sent
    sent=$(date +%s.%N)
    xdotool key "$1"
    wait_for_speech "$1 into a number field" 'spin button'
    local line said
    line=$(tail -n "+$speech_mark_line" "$orca_log" | grep -m1 -E "^[0-9:.]+ - SPEECH OUTPUT: '.*spin button")
    said=$(epoch_of "${line%% - *}" "${sent%.*}")
    wait_for_speech_rest "$1 into a number field"
    calls_between "$sent" "$said" >"$work/step-calls"
    cat "$work/step-calls" >>"$2"
    awk -v a="$sent" -v b="$said" -v n="$(wc -l <"$work/step-calls")" 'BEGIN {printf "%.1f %d\n", (b - a) * 1000, n}'
}

# Tabs until Orca says what the extended regular expression $1 matches.
tab_to() {
    local tabs=0
    until spoken | grep -qE "$1"; do
        tabs=$((tabs + 1))
        [ "$tabs" -le 20 ] || fail "nothing like /$1/ within 20 Tabs"
        speech_mark
        xdotool key Tab
        wait_for_speech "Tab towards /$1/" .
        wait_for_speech_rest "Tab towards /$1/"
    done
}

# Opens the dialog of the program just started (Space on its focused button), Tabs to its Hue
# field and times the steps between its number fields; the times and call counts go to file $1,
# the calls to $1.calls.
time_dialog() {
    local times=$1
    speech_mark
    xdotool key space
    wait_for_window dialog '^Color' "the color dialog"
    wait_until "the window manager to frame the dialog" window_settled "$dialog"
    wait_for_speech_rest "the dialog opening"
    tab_to '^Hue: .*spin button'
    local key
    for key in Tab Tab Tab Tab Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab; do
        timed_step "$key" "$times.calls" >>"$times"
    done
    speech_mark
    xdotool key Escape
    wait_until "the dialog to close" window_gone '^Color'
}

median() { cut -d' ' -f"${2:-1}" "$1" | sort -n | awk '{v[NR] = $1} END {printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
range() { cut -d' ' -f"${2:-1}" "$1" | sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%.1f-%.1f", lo, hi}'; }

: >"$work/plain" && : >"$work/program" && : >"$work/plain.calls" && : >"$work/program.calls"
for round in $(seq "$rounds"); do
    # Qt's dialog: its window's button has the focus at start.
    speech_mark
    app_log=$(new_log plain)
    "$plain" >"$app_log" 2>&1 &
    app_pid=$! app_id=$(process_identity "$!")
    wait_for_window wid '^Plain$' "the plain window"
    wait_until "the window manager to frame the plain window" window_settled "$wid"
    xdotool windowactivate --sync "$wid"
    wait_for_speech "the plain window" 'Color box'
    wait_for_speech_rest "the plain window"
    time_dialog "$work/plain"
    signal_process "$app_id"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""

    # The program's dialog, from its color box, on the color Qt's opens on, which no basic swatch
    # is: taken in the dialog by its number fields first, as a person does.
    start_app_heard
    xdotool windowactivate --sync "$wid"
    speech_mark
    xdotool key shift+Tab
    wait_for_speech "the color box taking focus" '^Color box push button'
    wait_for_speech_rest "the color box taking focus"
    speech_mark
    xdotool key space
    wait_for_window dialog '^Color' "the color dialog"
    wait_for_speech_rest "the dialog opening"
    tab_to '^Red: .*spin button'
    for number in 42 127 212; do
        speech_mark
        xdotool type --delay 60 "$number"
        wait_for_speech "typing $number" '^notification '
        wait_for_speech_rest "typing $number"
        [ "$number" = 212 ] && break
        speech_mark
        xdotool key Tab
        wait_for_speech "Tab" 'spin button'
        wait_for_speech_rest "Tab"
    done
    speech_mark
    xdotool key Return
    wait_until "the dialog to close" window_gone '^Color'
    wait_for_speech "OK" '^2A 7F D4'
    wait_for_speech_rest "OK"
    time_dialog "$work/program"
    close_app
    echo "round $round (ms and calls a step, all rounds so far):"
    echo "  Qt's dialog: $(paste -sd',' "$work/plain")"
    echo "  the program's: $(paste -sd',' "$work/program")"
done

p=$(median "$work/program") q=$(median "$work/plain")
echo "Tab or Shift+Tab into a number field, to Orca's SPEECH OUTPUT for it, $(wc -l <"$work/plain") steps each:"
echo "  Qt's QColorDialog: median $q ms ($(range "$work/plain")), $(median "$work/plain" 2) AT-SPI calls ($(range "$work/plain" 2))"
echo "  the program's dialog: median $p ms ($(range "$work/program")), $(median "$work/program" 2) AT-SPI calls ($(range "$work/program" 2))"
awk -v p="$p" -v q="$q" 'BEGIN {printf "  ratio: %.2fx\n", p / q}'
echo "The calls most made in the program's steps (all steps), and in Qt's dialog's:"
paste <(sort "$work/program.calls" | uniq -c | sort -rn | head -8) <(sort "$work/plain.calls" | uniq -c | sort -rn | head -8)
expect_home_untouched
