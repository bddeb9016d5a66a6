# Shared steps of scripts/run and scripts/test: install what is missing, then build.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build"

install_missing_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$repo/scripts/packages.txt")
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_project() {
    build_variant "$build" -DCMAKE_BUILD_TYPE=Release "$@"
}

# Configures and builds the project in another folder: build_variant FOLDER CMAKE_ARGS...
build_variant() {
    local folder=$1
    shift
    cmake -S "$repo" -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --parallel "$(nproc)"
}

# A desktop of its own for tests and benchmarks: Xvfb, a session bus and a window manager,
# all ended when the calling script exits. Exports DISPLAY and DBUS_SESSION_BUS_ADDRESS.
start_desktop() {
    xvfb_pid="" wm_pid="" bus_pid=""
    cleanup() {
        [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
        [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
        [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
        wait 2>/dev/null || true
    }
    trap cleanup EXIT

    display_file=$(mktemp)
    Xvfb -displayfd 4 -screen 0 1920x1200x24 -nolisten tcp 4>"$display_file" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$display_file")"
    rm -f "$display_file"
    # A session bus of its own, as a desktop session has, so that nothing starts one on demand.
    bus_file=$(mktemp)
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$bus_file" 4>"$bus_file.pid"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$bus_file")
    bus_pid=$(head -n1 "$bus_file.pid")
    rm -f "$bus_file" "$bus_file.pid"

    HOME=$(mktemp -d) openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!

    # Qt warns, and the widget tests fail on any warning, where the session has no runtime folder.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR=$(mktemp -d)
        chmod 700 "$XDG_RUNTIME_DIR"
    fi
}
