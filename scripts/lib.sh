# Shared steps of scripts/run and scripts/test: install what is missing, then build.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build"
# What the scripts run is checked once install_missing_packages has brought it.
require_deferred=1
source "$repo/scripts/require.sh"
require cmake

# Seconds apt-get waits for another package manager (a desktop's updater, say) to finish, on a
# quiet machine (scaled by wait_limit as the install begins).
apt_lock_wait=600

install_missing_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$repo/scripts/packages.txt")
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=() lock_wait
        lock_wait=$(wait_limit "$apt_lock_wait")
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" update -q
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" \
            install -y -q --no-install-recommends "${missing[@]}"
    fi
    check_required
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

# Builds without filling the screen: the build's output goes to a log, shown whole when the
# build fails (ninja prints compiler errors on stdout).
build_quietly() {
    local log="$build/logs/build.log"
    mkdir -p "$build/logs"
    if ! build_project "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "The build failed; its output is above and in $log" >&2
        exit 1
    fi
}

source "$repo/scripts/desktop.sh"
# The logs of the helpers a script starts: build/logs/SCRIPT/.
logs="$build/logs/$(basename "$0")"
