#!/usr/bin/env bash
# Every program that the scripts, the end-to-end tests and the CTest commands run comes from a
# package that a fresh machine gets: one listed in scripts/packages.txt, a direct dependency of
# a listed one, or an essential package. scripts/programs.txt says which package holds each
# program; a program it does not know fails the check as loudly as an unlisted package.
# Usage: listed_programs.sh [BUILD_DIR]   (with a build folder, its CTest commands are read too)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-}

mapfile -t scripts < <(cd "$repo" && ls .ci/run scripts/* tests/*.sh tests/e2e/*.sh tests/package/*.sh tests/fuzz/*.sh | grep -v '\.txt$')

# The command words of shell text: quotes dropped (but command substitutions inside double
# quotes kept), comments and arithmetic dropped, then the first word of each simple command,
# looking through the prefixes (timeout, exec, env, sudo, xargs, ...) that run another program.
command_words() {
    awk '
    # Quote state carries over from line to line: a quoted program text spans lines.
    function lex(line,    out, i, c, n, depth) {
        out = ""; n = length(line)
        for (i = 1; i <= n; i++) {
            c = substr(line, i, 1)
            if (state == "s") { if (c == "\047") state = ""; continue }
            if (c == "\\") { i++; continue }
            if (state == "d" && c == "\"") {   # a quoted word: a placeholder, or the sudo prefix
                state = ""
                out = out (dq == "${sudo[@]}" ? " %P " : "%Q")
                continue
            }
            if (substr(line, i, 3) == "$((") {            # arithmetic: no commands in it
                depth = 0
                for (; i <= n; i++) {
                    c = substr(line, i, 1)
                    if (c == "(") depth++
                    if (c == ")" && --depth == 0) break
                }
                out = out " 0 "; continue
            }
            if (substr(line, i, 2) == "$(") { out = out " $( "; i++; subst[++nsubst] = state; state = ""; continue }
            if (state == "" && c == "(" && substr(line, i - 1, 1) == "=") {    # an array value
                for (depth = 0; i <= n; i++) {
                    c = substr(line, i, 1)
                    if (c == "(") depth++
                    if (c == ")" && --depth == 0) break
                }
                continue
            }
            if (c == ")" && nsubst > 0 && state == "") { out = out " ) "; state = subst[nsubst--]; continue }
            if (state == "d") { dq = dq c; continue }
            if (c == "\047") { state = "s"; continue }
            if (c == "\"") { state = "d"; dq = ""; continue }
            if (c == "#" && (i == 1 || substr(line, i - 1, 1) ~ /[ \t;]/)) break
            if (c ~ /[|;&`]/) { out = out " ; "; continue }
            if ((c == "<" || c == ">") && substr(line, i + 1, 1) == "(") { out = out " $( "; i++; subst[++nsubst] = ""; continue }
            if (c == "(" || c == ")") { out = out " " c " "; continue }
            out = out c
        }
        return out
    }
    # Where the case pattern (alternatives split by "|") that starts at word i ends, or 0.
    function pattern_end(i,    j) {
        for (j = i; j <= n; j++) {
            if (word[j] == ")") return j
            if (word[j] == "$(" || (word[j] in separator && word[j] != ";")) return 0
        }
        return 0
    }
    BEGIN {
        split("if then else elif fi do done while until function time ;", k, " ")
        for (w in k) separator[k[w]] = 1
        split("exec timeout xargs env sudo nice nohup command dbus-run-session", p, " ")
        for (w in p) prefix[p[w]] = 1
    }
    heredoc != "" && $0 == heredoc { heredoc = ""; next }
    /\\$/ { sub(/\\$/, ""); held = held $0 " "; next }
    {
        if (state == "" && match($0, /<<-?[ \t]*\047?[A-Za-z_]+/)) {
            heredoc = substr($0, RSTART, RLENGTH); sub(/^<<-?[ \t]*\047?/, "", heredoc)
        }
        line = lex(held $0); held = ""
        n = split(line, word, /[ \t]+/)
        at_command = 1; skipping = 0
        for (i = 1; i <= n; i++) {
            w = word[i]
            if (w == "") continue
            if (w == "$(") { outer[++nouter] = at_command; at_command = 1; skipping = 0; continue }
            if (w == ")" && nouter > 0) { at_command = outer[nouter--]; continue }
            if (w == "esac") { in_case--; continue }
            if (in_case > 0 && at_command && (j = pattern_end(i)) > 0) { i = j; continue }   # a case pattern
            if (in_test) { if (w == "]]") in_test = 0; continue }
            if (w == "[[") { in_test = 1; continue }
            if (w == "!" || w == "{" || w == "}" || w == "(" || w == ")") continue
            if (w in separator) { at_command = 1; skipping = 0; continue }

            if (skipping || !at_command) continue
            if (w == "case") in_case++
            if (w == "for" || w == "select" || w == "case") { skipping = 1; continue }
            if (w ~ /^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=/) continue   # an assignment before the command
            if (w ~ /^-/ || w ~ /^[0-9.]+[smhd]?$/) continue               # options and time-outs of a prefix
            if (w == "%P") continue                                         # "${sudo[@]}" before a command
            if (w ~ /^[$<>%]/ || w ~ /^[0-9]*[<>]/) { at_command = 0; continue }   # a variable or quoted command
            print w
            at_command = (w in prefix)
        }
    }' "$@"
}

defined_functions() {
    sed -n -E 's/^[[:space:]]*(function[[:space:]]+)?([A-Za-z_][A-Za-z0-9_-]*)[[:space:]]*\(\)[[:space:]]*\{?.*/\2/p' "$@"
}

shell_words=" $(compgen -b | tr '\n' ' ') $(compgen -k | tr '\n' ' ') "
functions=" $(cd "$repo" && defined_functions "${scripts[@]}" | tr '\n' ' ') "

programs=$(
    for script in "${scripts[@]}"; do
        command_words "$repo/$script" | sed "s|^|$script |"
    done
    if [ -n "$build" ]; then
        ctest --test-dir "$build" -N -V | sed -n -E 's/.*Test command: ([^ ]+).*/ctest \1/p'
    fi
)

declare -A holder
while read -r program package; do
    holder[$program]=$package
done < <(grep -v -E '^[[:space:]]*(#|$)' "$repo/scripts/programs.txt")

listed=" $(grep -v -E '^[[:space:]]*(#|$)' "$repo/scripts/packages.txt" | tr '\n' ' ') "
# What the listed packages bring in as direct dependencies (they are installed when this runs).
dependencies=" $(for package in $listed; do
    dpkg-query -W -f='${Pre-Depends}, ${Depends}\n' "$package" 2>/dev/null || true
done | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/:any//; s/[[:space:]]//g' | grep -v '^$' | sort -u | tr '\n' ' ') "

status=0
checked=" "
while read -r where program; do
    [ -n "$program" ] || continue
    case "$program" in
        "$repo"/* | "$build"/* | ./* | ../*) continue ;; # the project's own scripts and binaries
    esac
    name=${program##*/}
    [[ "$shell_words" == *" $name "* || "$functions" == *" $name "* ]] && continue
    [[ "$checked" == *" $name "* ]] && continue
    checked+="$name "
    package=${holder[$name]:-}
    if [ -z "$package" ]; then
        echo "FAIL: $where runs '$name', which scripts/programs.txt does not know" >&2
        status=1
        continue
    fi
    if [[ "$listed" != *" $package "* && "$dependencies" != *" $package "* &&
        "$(dpkg-query -W -f='${Essential}' "$package" 2>/dev/null)" != yes ]]; then
        echo "FAIL: '$name' comes from the package $package, which scripts/packages.txt does not list" >&2
        status=1
        continue
    fi
    # The list must tell the truth where the program is installed (in the system folders: a
    # stand-in earlier on PATH, as in /usr/local/bin, is no package's).
    if command -v "$name" >/dev/null; then
        paths=()
        for dir in /usr/bin /bin /usr/sbin /sbin /usr/libexec; do
            [ -e "$dir/$name" ] && paths+=("$dir/$name" "$(readlink -f "$dir/$name")")
        done
        owners=$( (dpkg-query -S "${paths[@]}" 2>/dev/null || true) | cut -d: -f1 | tr ', ' '\n\n')
        grep -qx "$package" <<<"$owners" ||
            { echo "FAIL: scripts/programs.txt says '$name' comes from $package; dpkg says: $(echo $owners)" >&2; status=1; }
    fi
done <<<"$programs"

[ "$status" -eq 0 ] && echo "listed programs: $(wc -w <<<"$checked") programs, each from a package a fresh machine gets"
exit "$status"
