#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The spooler test killed outright once its daemon runs, as a ctest timeout does: no daemon
# may be left running and no folder behind. Exits 77 where the spooler test itself skips.
#   PrintSpoolerKillTest.sh PATH/TO/PrintSpoolerTest.sh PATH/TO/PrintSpoolerCheck
set -uo pipefail
spooler_test=$1
check=$2

hold=$(mktemp)
trap 'rm -f "$hold"' EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

GRADUATOR_SPOOLER_HOLD=$hold bash "$spooler_test" "$check" &
run=$!
for _ in $(seq 150); do
    [ -s "$hold" ] && break
    if ! kill -0 "$run" 2>/dev/null; then
        wait "$run"
        status=$?
        [ "$status" -eq 77 ] && exit 77
        fail "the spooler test ended (exit $status) before its daemon ran"
    fi
    sleep 0.1
done
read -r work keeper daemon <"$hold" || fail "the spooler test never said where its daemon is"
[ -n "${daemon:-}" ] && kill -0 "$daemon" 2>/dev/null || fail "no daemon is running"

kill -KILL "$run"
wait "$run" 2>/dev/null
for _ in $(seq 100); do
    kill -0 "$daemon" 2>/dev/null || kill -0 "$keeper" 2>/dev/null || [ -e "$work" ] || break
    sleep 0.1
done
if kill -0 "$daemon" 2>/dev/null; then
    kill -TERM "$daemon"
    fail "cupsd (pid $daemon) outlived the killed test"
fi
kill -0 "$keeper" 2>/dev/null && fail "the daemon's keeper (pid $keeper) outlived the killed test"
[ -e "$work" ] && fail "the killed test left $work behind"
echo "PASSED: the killed spooler test left no daemon and no folder"
