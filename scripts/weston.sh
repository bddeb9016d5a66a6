# A headless weston of the script's own, drawing with pixman, ended when the script exits:
# start_weston RUNTIME SOCKET [WESTON_OPTION...] makes RUNTIME the compositor's runtime folder
# (the caller removes it), starts weston there and waits for SOCKET. Sets $weston_pid and
# $weston_log. A library of its own, so that only the scripts that start weston require it.
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
require weston

start_weston() {
    local runtime=$1 socket=$2
    shift 2
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    start_helper weston env XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so \
        --use-pixman --socket="$socket" --idle-time=0 "$@"
    weston_pid=$helper_pid weston_log=$helper_log
    wait_for_helper "weston to start" "$weston_pid" "$weston_log" test -S "$runtime/$socket"
}
