#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints through the real spooler: a private CUPS daemon whose PDF queue hands each job to a
# backend of ours that files it in a folder. The CD layout printed through the program's own
# print path must come out with the disc 12 cm across; a queue that rejects jobs and one whose
# policy refuses them must end the print command in a failure saying so. The window's Print
# scale of a scale of several pages must say in its status bar how many pages it printed on
# which queue, as many as the filed job holds, and on a queue that turns the job away show its
# failure box instead. Exits 77 (skipped) where CUPS cannot run here. Everything lives in a private temporary folder; the daemon and
# the folder go with this script, however it ends.
#   PrintSpoolerTest.sh PATH/TO/PrintSpoolerCheck
set -uo pipefail
check=$1

skip() {
    echo "SKIPPED: $* (the print through CUPS was not checked)"
    exit 77
}
fail() {
    echo "FAILED: $*"
    [ -f "${work:-}/log/error_log" ] && tail -n 40 "$work/log/error_log"
    exit 1
}

[ "$(id -u)" -eq 0 ] || skip "starting a CUPS daemon and its backends needs root"
for tool in cupsd lpadmin cupsreject cupsdisable lpstat; do
    command -v "$tool" >/dev/null ||
        skip "$tool is missing (Debian package cups, listed in scripts/packages.txt)"
done
command -v setpriv >/dev/null || skip "setpriv is missing (Debian package util-linux)"
command -v qpdf >/dev/null || skip "qpdf is missing (Debian package qpdf)"
cups_lib=/usr/lib/cups
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -f "$ppd" ] && [ -x "$cups_lib/filter/pdftopdf" ] ||
    skip "the PDF printer description or its filter is missing (Debian package cups-filters)"

work=$(mktemp -d "${TMPDIR:-/tmp}/graduator-cups.XXXXXX")
keeper_pid=
cleanup() {
    if [ -n "$keeper_pid" ] && kill -TERM "$keeper_pid" 2>/dev/null; then
        for _ in $(seq 50); do
            kill -0 "$keeper_pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# The filters run as the lp user and must reach the spool below this folder.
chmod 755 "$work"
mkdir -p "$work/etc" "$work/log" "$work/out" "$work/home"
install -d -m 0700 "$work/runtime"
# The daemon wants its spool, temporary and state folders in place, with its own modes.
install -d -m 0710 -g lp "$work/spool"
install -d -m 1770 -g lp "$work/tmp"
install -d -m 0770 -g lp "$work/cache"
install -d -m 0755 -g lp "$work/state"

# The system's filters and helpers, but only our own backend: it files the job it is given as
# OUT/job-ID.pdf, OUT being the path of its device URI. Mode 0700 makes the daemon run it as
# root, so the output folder needs no opening up.
mkdir -p "$work/bin/backend"
for part in cgi-bin daemon driver filter monitor notifier; do
    ln -s "$cups_lib/$part" "$work/bin/$part"
done
cat >"$work/bin/backend/graduator-file" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct graduator-file "Unknown" "Files each job"'; exit 0; }
out=${DEVICE_URI#graduator-file:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$out/job-$1.part" || exit 1
mv "$out/job-$1.part" "$out/job-$1.pdf"
BACKEND
chmod 0700 "$work/bin/backend/graduator-file"

# A daemon of our own on a private socket, so that neither the system's CUPS nor other tests
# see it; no network port, no authentication.
cat >"$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
WebInterface No
Browsing No
LogLevel info
MaxLogSize 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
ServerBin $work/bin
DataDir /usr/share/cups
SystemGroup root
CONF

# The daemon runs in the foreground under a keeper in a session of its own, detached from this
# script so that a test runner killing the script's process tree (as a ctest timeout does)
# leaves the keeper to clean up: once this script is gone, however it went, the keeper stops
# the daemon and removes the folder. Should the keeper itself be killed, the daemon gets TERM.
keeper_pid=$( (setsid bash -c '
    script=$1 work=$2
    shift 2
    setpriv --pdeathsig TERM -- "$@" &
    daemon=$!
    stop() {
        kill -TERM $daemon 2>/dev/null
        wait $daemon
        rm -rf "$work"
        exit 0
    }
    trap stop TERM INT HUP
    while kill -0 "$script" 2>/dev/null && kill -0 $daemon 2>/dev/null; do sleep 0.2; done
    stop' keeper $$ "$work" \
    cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
    </dev/null >/dev/null 2>&1 & echo $!) )

export CUPS_SERVER=$work/cups.sock
for _ in $(seq 50); do
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
    kill -0 "$keeper_pid" 2>/dev/null || skip "cupsd would not start here"
    sleep 0.2
done
lpstat -r >/dev/null 2>&1 || skip "cupsd did not answer on $CUPS_SERVER"

# For the check that a run killed outright leaves nothing behind: tell it where the folder,
# the keeper and the daemon are, then wait to be killed (as this same process, so that the
# wait dies with it).
if [ -n "${GRADUATOR_SPOOLER_HOLD:-}" ]; then
    echo "$work $keeper_pid $(pgrep -P "$keeper_pid" cupsd)" >"$GRADUATOR_SPOOLER_HOLD"
    exec sleep 300
fi

add_queue() { # NAME [lpadmin options]
    local name=$1
    shift
    lpadmin -p "$name" -v "graduator-file:$work/out" -P "$ppd" -E -o PageSize=A4 "$@" \
        2>/dev/null || fail "could not set up the queue $name"
}
add_queue accepting
add_queue rejecting
cupsreject -r "closed for the test" rejecting || fail "could not make the queue reject jobs"
# This one takes jobs but holds them: it is stopped.
add_queue stopped
cupsdisable -r "paused for the test" stopped || fail "could not stop the queue"
# This one says it accepts jobs but turns the job of one user away when it arrives (the
# spooler never turns root away).
add_queue refusing -u deny:graduator-refused

# A refused job ends the print command in a failure that says why; nothing is filed.
expect_failure() { # QUEUE MESSAGE [USER]
    local output
    output=$(CUPS_USER=${3:-root} "$check" print "$1")
    local status=$?
    echo "$output"
    [ "$status" -eq 1 ] || fail "printing on \"$1\" did not fail (exit $status)"
    grep -qF "$2" <<<"$output" || fail "printing on \"$1\" did not say \"$2\""
}
expect_failure rejecting "The printer \"rejecting\" is not accepting jobs"
expect_failure stopped "The printer \"stopped\" is stopped"
[ -z "$(lpstat -o stopped 2>/dev/null)" ] || fail "a job was left held on the stopped queue"
expect_failure refusing "The printer \"refusing\" refused the job" graduator-refused

# The window keeps its settings and caches in this folder, never the user's.
window() { # QUEUE RADIUS_MM
    HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache \
        XDG_RUNTIME_DIR=$work/runtime "$check" window "$@"
}
# A sextant of 400 mm on A4 takes several pages.
radius=400

# A job turned away shows the window's failure box; its status bar says nothing was printed.
expect_window_failure() { # QUEUE MESSAGE [USER]
    local output
    output=$(CUPS_USER=${3:-root} window "$1" "$radius")
    local status=$?
    echo "$output"
    [ "$status" -eq 1 ] || fail "the window's print on \"$1\" showed no failure box (exit $status)"
    grep -qF "failure: $2" <<<"$output" || fail "the window's box did not say \"$2\""
    ! grep -q "^status:" <<<"$output" || fail "the window said it printed on \"$1\""
}
expect_window_failure rejecting "The printer \"rejecting\" is not accepting jobs"
expect_window_failure refusing "The printer \"refusing\" refused the job" graduator-refused
[ -z "$(ls "$work/out")" ] || fail "a refused job was printed"

"$check" print accepting || fail "printing through the program's print path failed"

# Wait for the spooler to finish the job and the backend to file it.
pdf=
for _ in $(seq 120); do
    pdf=$(find "$work/out" -name '*.pdf' -size +0 | head -n 1)
    [ -n "$pdf" ] && [ -z "$(lpstat -o accepting 2>/dev/null)" ] && break
    sleep 0.5
done
[ -n "$pdf" ] || fail "the spooler filed no PDF"
echo "the spooler filed $pdf"

# Count grey as ink, but not the faint fringes of smoothing.
"$check" measure "$pdf" 200 || fail "the printed disc is not 12 cm across"

# The window's Print scale: its status bar names the pages and the queue, and the job the
# backend filed holds as many pages.
output=$(window accepting "$radius") || fail "the window's print on \"accepting\" failed: $output"
echo "$output"
said=$(sed -n 's/^status: Printed \([0-9][0-9]*\) pages on accepting$/\1/p' <<<"$output")
[ -n "$said" ] || fail "the window's status bar did not say \"Printed N pages on accepting\""
[ "$said" -gt 1 ] || fail "a sextant of $radius mm on A4 printed on one page"
job=
for _ in $(seq 120); do
    job=$(find "$work/out" -name '*.pdf' -size +0 ! -path "$pdf" | head -n 1)
    [ -n "$job" ] && [ -z "$(lpstat -o accepting 2>/dev/null)" ] && break
    sleep 0.5
done
[ -n "$job" ] || fail "the spooler filed no PDF of the window's print"
filed=$(qpdf --show-npages "$job") || fail "qpdf could not read $job"
echo "the spooler filed $job of $filed pages"
[ "$filed" -eq "$said" ] || fail "the window said $said pages, the job holds $filed"
echo "PASSED: the CD disc printed through CUPS is 12 cm across; the window said it printed the" \
    "$filed pages the job holds; refused jobs fail, in the window with its failure box"
