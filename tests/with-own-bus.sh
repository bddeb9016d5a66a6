#!/usr/bin/env bash
# Runs a command on a session bus of its own that starts no service on demand, so that what
# the machine has installed never answers: with-own-bus.sh COMMAND... The bus logs to the
# test's folder, $TEST_LOGS.
set -euo pipefail
[ -n "${TEST_LOGS:-}" ] || { echo "with-own-bus.sh: set TEST_LOGS to a folder for the logs" >&2; exit 2; }
logs=$TEST_LOGS
source "$(dirname "$0")/../scripts/desktop.sh"
rm -rf "$logs"
mkdir -p "$logs"
start_session_bus
status=0
"$@" || status=$?
exit "$status"
