#!/usr/bin/env bash
# Every program that the scripts, the benchmarks, the end-to-end tests and the CTest commands run
# comes from a package that a fresh machine gets: one listed in scripts/packages.txt, a direct
# dependency of a listed one, or one every Debian system has. Each script names what it runs in its
# require line (scripts/require.sh; require(...) in Python); scripts/programs.txt says which package
# holds each program, and a program it does not know fails as loudly as an unlisted package. As a
# cross-check, a program that programs.txt knows, written as a command outside quotes in a script
# that does not require it, fails too; one that programs.txt does not know, or that is run from
# inside quotes, is not seen there.
#
# The rule for what every Debian system has: a package that dpkg marks Essential: yes or
# Priority: required. That is what debootstrap's smallest system (minbase) and Debian's container
# images hold: coreutils, grep, sed, findutils, diffutils, bash, dash, dpkg, debianutils,
# util-linux, tar, gzip, hostname, perl-base, ncurses-bin and the other essential ones, and apt
# and mawk (so awk), which are Priority required without being essential. Their programs are
# stated nowhere, so that a require line shows what a script needs beyond the base system: a
# require line or programs.txt naming one fails.
# Usage: listed_programs.sh [BUILD_DIR]   (with a build folder, its CTest commands are read too)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-}
source "$repo/scripts/require.sh"
require ctest

cd "$repo"
mapfile -t files < <(ls .ci/run scripts/* bench/*.sh tests/*.sh tests/e2e/*.sh tests/e2e/*.py tests/package/*.sh tests/lint/*.sh \
    tests/fuzz/*.sh | grep -v '\.txt$')

# A file's code, line for line, with what reads as no command blanked: comments, and in shell
# quoted text (patterns, awk programs, messages) all but the commands it substitutes, $(...) and
# `...`, which are code again, quotes in them too. Quotes carry over from line to line.
code_of() {
    case "$1" in
        *.py) sed -E 's/^[[:space:]]*#.*//' "$1" ;;
        *) awk 'BEGIN { top = 1; frame[1] = "code" }
        {
            out = ""
            for (i = 1; i <= length($0); i++) {
                c = substr($0, i, 1)
                f = frame[top]
                if (f == "single") { if (c == "\047") { top--; out = out " " } continue }
                if (c == "\\") { i++; if (f != "double") out = out c substr($0, i, 1); continue }
                if (c == "$" && substr($0, i + 1, 1) == "(" && substr($0, i + 2, 1) != "(") {
                    frame[++top] = "substitution"; depth[top] = 0; out = out " "; i++; continue
                }
                if (c == "`") {
                    if (f == "backtick") { top--; out = out " " } else { frame[++top] = "backtick"; out = out " " }
                    continue
                }
                if (f == "double") { if (c == "\"") { top--; out = out " " } continue }
                if (c == "\047") { frame[++top] = "single"; continue }
                if (c == "\"") { frame[++top] = "double"; continue }
                if (f == "substitution" && c == "(") depth[top]++
                if (f == "substitution" && c == ")") {
                    if (depth[top] == 0) { top--; out = out " "; continue }
                    depth[top]--
                }
                if (c == "#" && (i == 1 || substr($0, i - 1, 1) ~ /[[:space:];]/)) break
                out = out c
            }
            print out
        }' "$1" ;;
    esac
}

# The programs a file requires, a line each.
required_by() {
    case "$1" in
        *.py) sed -n -E 's/^require\((.*)\)[[:space:]]*$/\1/p' "$1" | tr -d '",' ;;
        *) sed -n -E 's/^[[:space:]]*require[[:space:]]+([^#]*).*/\1/p' "$1" ;;
    esac | tr ' ' '\n' | grep -v '^$' || true
}

declare -A holder
while read -r program package; do
    holder[$program]=$package
done < <(grep -v -E '^[[:space:]]*(#|$)' scripts/programs.txt)

listed=" $(grep -v -E '^[[:space:]]*(#|$)' scripts/packages.txt | tr '\n' ' ') "
# What the listed packages bring in as direct dependencies (they are installed when this runs).
dependencies=" $( (dpkg-query -W -f='${Pre-Depends}, ${Depends}\n' $listed 2>/dev/null || true) |
    tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/:any//; s/[[:space:]]//g' | grep -v '^$' | sort -u | tr '\n' ' ') "

status=0
# What each file requires, as "FILE PROGRAM" lines.
uses=$(for file in "${files[@]}"; do required_by "$file" | sed "s|^|$file |"; done)

# The cross-check: a known program written where a command goes, in a file that does not
# require it.
known=$(printf '%s\n' "${!holder[@]}")
unstated=$(for file in "${files[@]}"; do
    code_of "$file" | awk -v file="$file" -v python="$([[ "$file" != *.py ]] || echo 1)" \
        -v own=" $(sed -n "s|^$file ||p" <<<"$uses" | tr '\n' ' ') " -v known="$known" '
        BEGIN { n = split(known, name, "\n") }
        /^[[:space:]]*require([[:space:](]|$)/ { next }   # names programs without running them
        {
            for (i = 1; i <= n; i++) {
                if (index(own, " " name[i] " ") || seen[name[i]]) continue
                if (python) pattern = "[[(][[:space:]]*[\"\047]" name[i] "[\"\047 ]"
                else pattern = "(^|[[:space:]();|&!/])" name[i] "([[:space:]);|&]|$)"
                if ($0 ~ pattern) {
                    printf "FAIL: %s runs \047%s\047 (line %d) without requiring it\n", file, name[i], NR
                    seen[name[i]] = 1
                }
            }
        }'
done)
if [ -n "$unstated" ]; then
    echo "$unstated" >&2
    status=1
fi

# The CTest commands, which no script states.
if [ -n "$build" ]; then
    uses+=$'\n'$(ctest --test-dir "$build" -N -V | sed -n -E 's/.*Test command: ([^ ]+).*/\1/p' |
        grep -v -E "^($repo|$build)/" | sed 's|^|CTest |')
fi

# Each program once, from the first file that runs it: where its package comes from.
declare -A first_user
while read -r where program; do
    [ -n "$program" ] || continue
    program=${program##*/}
    [ -n "${first_user[$program]:-}" ] || first_user[$program]=$where
done <<<"$uses"

# Which packages every Debian system has (the rule above), and which package owns each program
# in the system folders, each asked of dpkg once for all programs.
declare -A base owners path_of
while read -r package flag priority; do
    if [ "$flag" = yes ] || [ "$priority" = required ]; then base[$package]=1; fi
done < <(dpkg-query -W -f='${Package} ${Essential} ${Priority}\n' 2>/dev/null || true)
paths=()
for program in "${!first_user[@]}"; do
    for dir in /usr/bin /bin /usr/sbin /sbin /usr/libexec; do
        [ -e "$dir/$program" ] || continue
        paths+=("$dir/$program" "$(readlink -f "$dir/$program")")
        path_of[$dir/$program]=$program path_of[$(readlink -f "$dir/$program")]=$program
    done
done
while IFS= read -r line; do
    [[ "$line" == *": /"* ]] || continue
    program=${path_of[${line##*: }]:-}
    packages=${line%%: /*} packages=${packages//,/}
    [ -z "$program" ] || [[ "${owners[$program]:-}" == *" $packages "* ]] || owners[$program]+=" $packages "
done < <(dpkg-query -S "${paths[@]}" 2>/dev/null || true)
on_machine() { command -v "$1" >/dev/null || [ -e "/usr/libexec/$1" ]; }
# The package every Debian system has that holds a program here, if one does.
base_holder() {
    local package
    for package in ${owners[$1]:-}; do
        [ -z "${base[${package%%:*}]:-}" ] || { echo "${package%%:*}"; return; }
    done
}

# programs.txt lists no program of the base system, whether or not something requires it.
for program in $(printf '%s\n' "${!holder[@]}" | sort); do
    [ -z "${base[${holder[$program]}]:-}" ] || {
        echo "FAIL: scripts/programs.txt lists '$program', from ${holder[$program]}, which every Debian system has (Essential or Priority required): state it nowhere, in programs.txt or a require line" >&2
        status=1
    }
done

checked=0
for program in $(printf '%s\n' "${!first_user[@]}" | sort); do
    where=${first_user[$program]}
    package=${holder[$program]:-}
    [ -z "$package" ] || [ -z "${base[$package]:-}" ] || continue # failed above
    always=$(base_holder "$program")
    if [ -z "$package" ] && [ -n "$always" ]; then
        # A CTest command is no statement: it may run one (bash) freely.
        [ "$where" = CTest ] && continue
        echo "FAIL: $where requires '$program', which comes with $always, a package every Debian system has (Essential or Priority required): leave it out of the require line" >&2
        status=1
        continue
    fi
    checked=$((checked + 1))
    if [ -z "$package" ]; then
        echo "FAIL: $where runs '$program', which scripts/programs.txt does not know" >&2
        status=1
    elif [[ "$listed" != *" $package "* && "$dependencies" != *" $package "* ]]; then
        echo "FAIL: $where runs '$program', which comes from the package $package; scripts/packages.txt does not list it" >&2
        status=1
    elif on_machine "$program" && [[ "${owners[$program]:-}" != *" $package "* ]]; then
        # The list must tell the truth where the program is installed (in the system folders:
        # a stand-in earlier on PATH, as in /usr/local/bin, is no package's).
        echo "FAIL: scripts/programs.txt says '$program' comes from $package; dpkg says: $(echo ${owners[$program]:-nothing})" >&2
        status=1
    fi
done

# And the other way: programs.txt lists nothing that nothing runs (CTest's commands included).
if [ -n "$build" ]; then
    for program in "${!holder[@]}"; do
        [ -n "${first_user[$program]:-}" ] ||
            { echo "FAIL: scripts/programs.txt lists '$program', which no file requires and no CTest command runs" >&2; status=1; }
    done
fi

[ "$status" -eq 0 ] &&
    echo "listed programs: $checked programs required in ${#files[@]} files or run by CTest, each from a package a fresh machine gets beyond the base system"
exit "$status"
