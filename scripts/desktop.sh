# The helper programs that tests and scripts start (X servers, window managers, compositors,
# buses, stand-ins): each writes its output to a log in the folder $logs, is ended when the
# calling script exits, and is waited for with room for a cold or busy machine. A wait that
# runs out, or a helper that ends while it is awaited, fails naming what was awaited and
# showing the end of that helper's log.
# The caller sets $logs (a folder) before starting anything.

# Sourced once, however many libraries include it: its registries hold the whole script's.
[ -z "${desktop_sh_loaded:-}" ] || return 0
desktop_sh_loaded=1
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"
require Xvfb xdpyinfo openbox xprop dbus-daemon dbus-send at-spi-bus-launcher

# Every limit on a wait is a quiet machine's, scaled as the wait begins by how busy the machine
# is then: TESSARO_WAIT_SCALE where set (a number above 0), otherwise the one-minute load average
# per online processor, twice over, at least 1 and at most 10. A quiet machine fails a wait that
# will not end soon; a loaded one waits longer, and passes, slower. The Python clients
# (tests/e2e/waitlimit.py) and the C++ tests (tests/waitlimit.h) work the factor out alike.
wait_scale_cap=10
wait_scale() {
    awk -v forced="${TESSARO_WAIT_SCALE:-}" -v cores="$(getconf _NPROCESSORS_ONLN)" -v cap="$wait_scale_cap" '
        { scale = $1 / cores * 2; if (scale < 1) scale = 1; if (scale > cap) scale = cap }
        END { printf "%.2f\n", forced != "" ? forced : scale }' /proc/loadavg
}
# The whole seconds a wait beginning now may take, for a limit of SECONDS on a quiet machine:
# wait_limit SECONDS.
wait_limit() {
    awk -v base="$1" -v scale="$(wait_scale)" 'BEGIN { limit = base * scale; whole = int(limit)
        printf "%d\n", whole < limit ? whole + 1 : whole }'
}
if [ -n "${TESSARO_WAIT_SCALE:-}" ] && ! awk -v s="$TESSARO_WAIT_SCALE" \
    'BEGIN { exit !(s ~ /^([0-9]+\.?[0-9]*|\.[0-9]+)$/ && s + 0 > 0) }'; then
    echo "TESSARO_WAIT_SCALE is '$TESSARO_WAIT_SCALE': a number above 0 scales every wait's limit" >&2
    exit 1
fi

# Seconds a helper may take to come up on a quiet machine; a loaded machine has been seen to need
# more than ten, and gets them scaled.
helper_wait=60

# What runs when the calling script exits, last registered first: on_exit COMMAND. The script's
# exit status is in exit_status while they run; an action that finds a fault sets it to 1.
exit_actions=()
on_exit() { exit_actions+=("$1"); }
run_exit_actions() {
    exit_status=$?
    local i=${#exit_actions[@]}
    while [ "$i" -gt 0 ]; do
        i=$((i - 1))
        eval "${exit_actions[i]}" || true
    done
    exit "$exit_status"
}
trap run_exit_actions EXIT

# A process as PID:START (its start time since boot): once a process has ended, the system gives
# its pid to the next one, which may be another test's X server. A test never signals that one.
process_identity() { echo "$1:$(start_time "$1")"; }
start_time() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f20; }
# Signals a process named by its identity if it still runs: signal_process IDENTITY [SIGNAL].
signal_process() {
    local pid=${1%%:*}
    [ -n "${1#*:}" ] && [ "$(start_time "$pid")" = "${1#*:}" ] || return 0
    kill -"${2:-TERM}" "$pid" 2>/dev/null || true
}

helper_ids=()
stop_helpers() {
    local id limit
    for id in "${helper_ids[@]}"; do signal_process "$id"; done
    limit=$(wait_limit 10)
    for id in "${helper_ids[@]}"; do
        # One that outlives SIGTERM would hold the script's end for good: it is killed.
        timeout "$limit" tail --pid="${id%%:*}" -f /dev/null 2>/dev/null || signal_process "$id" KILL
        wait "${id%%:*}" 2>/dev/null || true
    done
    helper_ids=()
}
on_exit stop_helpers

# The end of a helper's log, for a failure message.
show_log() {
    [ -n "${1:-}" ] || return 0
    echo "--- the last lines of $1:" >&2
    if [ -s "$1" ]; then tail -n 25 "$1" >&2; else echo "(empty)" >&2; fi
    echo "---" >&2
}

# A log in $logs that no earlier start has used: new_log NAME prints $logs/NAME.log, or
# NAME-2.log, NAME-3.log, ... when that is taken.
new_log() {
    mkdir -p "$logs"
    local log="$logs/$1.log" n=2
    while [ -e "$log" ]; do
        log="$logs/$1-$n.log"
        n=$((n + 1))
    done
    echo "$log"
}

# Starts a program in the background with its output in $logs/NAME.log: start_helper NAME
# COMMAND... Sets helper_pid and helper_log.
start_helper() {
    local name=$1
    shift
    helper_log=$(new_log "$name")
    "$@" >"$helper_log" 2>&1 &
    helper_pid=$!
    helper_ids+=("$(process_identity "$helper_pid")")
}

# Runs COMMAND every 0.1 s until it succeeds: wait_for_helper WHAT PID LOG COMMAND... Fails at
# once when the helper PID has ended, and after $helper_wait seconds (scaled) otherwise.
wait_for_helper() {
    local what=$1 pid=$2 log=$3 limit
    limit=$(wait_limit "$helper_wait")
    local deadline=$((SECONDS + limit))
    shift 3
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            local status=0
            wait "$pid" 2>/dev/null || status=$?
            echo "FAIL: waiting for $what: the helper ended with status $status" >&2
            show_log "$log"
            exit 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "FAIL: timed out after $limit s waiting for $what" >&2
            show_log "$log"
            exit 1
        fi
        sleep 0.1
    done
}

# An X server of its own (Xvfb) of the size given (WIDTHxHEIGHT); exports DISPLAY.
start_x_server() {
    local display_file
    mkdir -p "$logs"
    display_file=$(mktemp -p "$logs" xvfb-display.XXXX)
    # -noreset: by default the server starts over when its last client leaves, and turns away
    # whoever connects meanwhile (a window manager just after a first client, say).
    start_helper xvfb Xvfb -displayfd 4 -screen 0 "${1}x24" -nolisten tcp -noreset 4>"$display_file"
    wait_for_helper "the X server (Xvfb) to start" "$helper_pid" "$helper_log" test -s "$display_file"
    export DISPLAY=":$(head -n1 "$display_file")"
    wait_for_helper "the X server (Xvfb) on $DISPLAY to take a client" "$helper_pid" "$helper_log" \
        x_server_answers
}
x_server_answers() { xdpyinfo >/dev/null 2>&1; }

# A home of a helper's own, $logs/NAME-home.*, away from the folders a test checks for being
# left empty: helper_home NAME sets helper_home_env to HOME and the XDG folders, for env.
helper_home() {
    local home
    mkdir -p "$logs"
    home=$(mktemp -d -p "$logs" "$1-home.XXXX")
    helper_home_env=(HOME="$home" XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home"
        XDG_CACHE_HOME="$home" XDG_STATE_HOME="$home")
}

# A window manager (openbox) on $DISPLAY, with a home of its own; with the configuration file
# $openbox_config where that is set, rather than the machine's.
start_window_manager() {
    helper_home openbox
    start_helper openbox env "${helper_home_env[@]}" openbox --sm-disable \
        ${openbox_config:+--config-file "$openbox_config"}
    wait_for_helper "the window manager (openbox) on $DISPLAY" "$helper_pid" "$helper_log" \
        window_manager_running
}
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A session bus of its own that starts no service on demand: its configuration names no
# service folder, so whatever a desktop has installed (portals, for one) never answers.
# Exports DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
    local address_file
    mkdir -p "$logs"
    address_file=$(mktemp -p "$logs" session-bus-address.XXXX)
    start_helper session-bus dbus-daemon --nofork --nopidfile \
        --config-file="$(dirname "${BASH_SOURCE[0]}")/../tests/session-bus.conf" \
        --print-address=3 3>"$address_file"
    wait_for_helper "the session bus (dbus-daemon)" "$helper_pid" "$helper_log" test -s "$address_file"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address_file")
}

# A desktop of its own for tests and benchmarks: Xvfb, a session bus and a window manager,
# all ended when the calling script exits. Exports DISPLAY and DBUS_SESSION_BUS_ADDRESS; empties
# $logs first.
start_desktop() {
    rm -rf "$logs"
    open_desktop
}

# What the user's own session tells programs about itself, which a test's desktop is not: Qt
# takes its theme from these (on GNOME, Enter presses the focused button; another style draws
# other pixels), and a Wayland session's would send picking to its portal.
leave_user_session() {
    unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID \
        KDE_FULL_SESSION KDE_SESSION_VERSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
        QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
}

# The same desktop, its helpers' logs added to $logs as it is.
open_desktop() {
    leave_user_session
    mkdir -p "$logs"
    start_x_server 1920x1200
    # A session bus of its own, as a desktop session has, so that nothing starts one on demand.
    start_session_bus
    start_window_manager
    ensure_runtime_dir
}

# Another X server with a window manager, of the size given (WIDTHxHEIGHT), for the rest of the
# script: DISPLAY points at it from now on.
start_display() {
    start_x_server "$1"
    start_window_manager
}

# A session bus of the script's own, with an accessibility bus launched on it, for the rest of
# the script: DBUS_SESSION_BUS_ADDRESS points at it from now on.
start_accessibility_bus() {
    start_session_bus
    launch_accessibility_bus
    # With the bus, programs run with Qt's bridge on. In a build with LeakSanitizer, the key
    # events the bridge keeps are Qt's, not the program's (tests/e2e/atspi-lsan.supp).
    export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/e2e/atspi-lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# An accessibility bus launched on the session bus, as a desktop session has.
launch_accessibility_bus() {
    start_helper accessibility-bus /usr/libexec/at-spi-bus-launcher --launch-immediately
    wait_for_helper "the accessibility bus (at-spi-bus-launcher)" "$helper_pid" "$helper_log" \
        accessibility_bus_up
}
accessibility_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# Whether a name is owned on the session bus now.
bus_name_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        "string:$1" 2>/dev/null | grep -q true
}

# A private runtime folder where the session has none: Qt warns without one, and the widget
# tests fail on any warning.
ensure_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        # Short, as sockets are made in it.
        export XDG_RUNTIME_DIR=$(mktemp -d)
        chmod 700 "$XDG_RUNTIME_DIR"
        on_exit 'rm -rf "$XDG_RUNTIME_DIR"'
    fi
}
