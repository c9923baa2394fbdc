#!/usr/bin/env bash
# One print through the real spooler: a private CUPS daemon with a cups-pdf queue, the CD
# layout printed to it through the program's own print path, and the disc measured in the PDF
# that comes out. Exits 77 (skipped) where CUPS cannot run here.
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

[ "$(id -u)" -eq 0 ] || skip "starting a CUPS daemon and its PDF backend needs root"
command -v cupsd >/dev/null && command -v lpadmin >/dev/null ||
    skip "CUPS is not installed (Debian package cups, listed in scripts/packages.txt)"
[ -f /usr/lib/cups/backend/cups-pdf ] ||
    skip "the PDF printer is not installed (Debian package printer-driver-cups-pdf)"
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n 1)
[ -n "$ppd" ] || skip "the cups-pdf printer description is missing"
work=$(mktemp -d /tmp/graduator-cups.XXXXXX)
# A queue of this run's own; cups-pdf reads the settings of queue NAME from
# /etc/cups/cups-pdf-NAME.conf.
queue=graduator-${work##*.}
pdfconf=/etc/cups/cups-pdf-$queue.conf
# The filters run as the lp user and must reach the spool below this directory.
chmod 755 "$work"
mkdir -p "$work/etc" "$work/log" "$work/out"
chmod 777 "$work/out"
# The daemon wants its spool, temporary and state directories in place, with its own modes.
install -d -m 0710 -g lp "$work/spool"
install -d -m 1770 -g lp "$work/tmp"
install -d -m 0770 -g lp "$work/cache"
install -d -m 0755 -g lp "$work/state"
cupsd_pid=

cleanup() {
    [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
    rm -f "$pdfconf"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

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
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
CONF
cat >"$pdfconf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/cups-pdf-spool
Log $work/log
Label 0
CONF

export CUPS_SERVER=$work/cups.sock
cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 50); do
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
    kill -0 "$cupsd_pid" 2>/dev/null || skip "cupsd would not start here"
    sleep 0.2
done
lpstat -r >/dev/null 2>&1 || skip "cupsd did not answer on $CUPS_SERVER"

lpadmin -p "$queue" -v "cups-pdf:/$queue" -P "$ppd" -E -o PageSize=A4 ||
    fail "could not set up the cups-pdf queue"

"$check" print "$queue" || fail "printing through the program's print path failed"

# Wait for the spooler to finish the job and cups-pdf to write its file.
pdf=
for _ in $(seq 120); do
    pdf=$(find "$work/out" -name '*.pdf' -size +0 | head -n 1)
    [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
    sleep 0.5
done
[ -n "$pdf" ] || fail "cups-pdf wrote no PDF"
echo "cups-pdf wrote $pdf"

# cups-pdf turns the one-pixel black lines into thinner grey ones: count grey as ink, but
# not the faint fringes of smoothing.
"$check" measure "$pdf" 200 || fail "the printed disc is not 12 cm across"
echo "PASSED: the CD disc printed through CUPS is 12 cm across"
