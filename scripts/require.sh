# require PROGRAM...: the programs the calling file runs beyond what every Debian system has
# (tests/package/listed_programs.sh says which those are), stated in one line near its top.
# Fails at once when one is missing, naming the package that brings it (scripts/programs.txt),
# so that a test on a machine without it says what to install instead of failing halfway.
# tests/package/listed_programs.sh reads these lines and checks each program against the
# package list. Sourced by scripts/desktop.sh, and by the scripts that need nothing else of it.
#
# A script that installs what is missing first (scripts/lib.sh) sets require_deferred=1 before
# sourcing this: the statements are then checked by check_required once the packages are in.

[ -z "${require_sh_loaded:-}" ] || return 0
require_sh_loaded=1

require_list=${BASH_SOURCE[0]%/*}
[ "$require_list" != "${BASH_SOURCE[0]}" ] || require_list=.
require_list="$require_list/programs.txt"

required=() # "FILE PROGRAM", not yet checked
require() {
    local program
    for program in "$@"; do required+=("${BASH_SOURCE[1]:-$0} $program"); done
    [ -n "${require_deferred:-}" ] || check_required
}

# Checks what was required so far, and from now on each statement as it comes.
check_required() {
    local entry program missing=0
    for entry in "${required[@]}"; do
        program=${entry##* }
        command -v "$program" >/dev/null 2>&1 || [ -x "/usr/libexec/$program" ] && continue
        echo "${entry% *} needs $program, which is not installed: $(program_source "$program")" >&2
        missing=1
    done
    required=()
    require_deferred=""
    [ "$missing" -eq 0 ] || exit 1
}

program_source() {
    local name package
    while read -r name package _; do
        if [ "$name" = "$1" ]; then
            echo "it comes with the package $package (./scripts/test installs what scripts/packages.txt lists)"
            return
        fi
    done <"$require_list"
    echo "scripts/programs.txt does not say which package brings it"
}
