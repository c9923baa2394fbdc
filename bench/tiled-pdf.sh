#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A tiled PDF against one page: the 2000 mm scale on 42 A3 pages and the fitted one-page A3
# scale, run in turns, RUNS pairs. Prints the median CPU time (user + system) of each, the
# median of the paired ratios, both files' sizes and, where valgrind is installed, both
# runs' instruction counts, which the machine's load does not move.
#   bench/tiled-pdf.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-"$(dirname "$0")/../build"}
runs=${2:-9}
exporter="$build/tools/graduator-export"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
one=(--format pdf --exact --paper A3 -o "$out/one.pdf")
tiled=(--format pdf --radius-mm 2000 --paper A3 -o "$out/tiled.pdf")

cpu_seconds() {
    local TIMEFORMAT='%3U %3S'
    { time "$@" >/dev/null 2>&1; } 2>"$out/time"
    awk '{ printf "%.4f\n", $1 + $2 }' "$out/time"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$out/one" && : >"$out/tiled" && : >"$out/ratio"
for _ in $(seq "$runs"); do
    o=$(cpu_seconds "$exporter" "${one[@]}")
    t=$(cpu_seconds "$exporter" "${tiled[@]}")
    echo "$o" >>"$out/one"
    echo "$t" >>"$out/tiled"
    echo "$o $t" | awk '{ printf "%.4f\n", ($1 > 0) ? $2 / $1 : 0 }' >>"$out/ratio"
done
printf 'cpu     one page %6.3f s  42 pages %6.3f s  ratio %5.2f\n' "$(median <"$out/one")" \
    "$(median <"$out/tiled")" "$(median <"$out/ratio")"
one_bytes=$(stat -c %s "$out/one.pdf")
tiled_bytes=$(stat -c %s "$out/tiled.pdf")
awk -v o="$one_bytes" -v t="$tiled_bytes" \
    'BEGIN { printf "size    one page %d B  42 pages %d B  ratio %5.2f\n", o, t, t / o }'

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected/ { print $NF }'
}
if command -v valgrind >/dev/null; then
    o=$(instructions "$exporter" "${one[@]}")
    t=$(instructions "$exporter" "${tiled[@]}")
    awk -v o="$o" -v t="$t" \
        'BEGIN { printf "instr   one page %d  42 pages %d  ratio %5.2f\n", o, t, t / o }'
fi
