#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exporter against its floor: each output written by graduator-export and then the same
# lines and texts (its own trace) written by a bare Qt program (graduator-floor; for DXF a bare
# program through libdxflib, as the exporter's DXF is written), run in turns,
# RUNS pairs each. Prints the median CPU time (user + system) of both and the median of the
# paired ratios and, where valgrind is installed, both instruction counts.
#   bench/floor-ratios.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-"$(dirname "$0")/../build"}
runs=${2:-9}
exporter="$build/tools/graduator-export"
floor="$build/bench/graduator-floor"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

# To the millisecond, from the kernel's account of the child (bash's own timer).
cpu_seconds() {
    local TIMEFORMAT='%3U %3S'
    { time "$@" >/dev/null 2>&1; } 2>"$out/time"
    awk '{ printf "%.4f\n", $1 + $2 }' "$out/time"
}

# Instructions of the whole process, which the machine's load does not move.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected/ { print $NF }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

compare() {
    local format=$1
    shift
    "$exporter" --format trace "$@" >"$out/trace" 2>/dev/null
    : >"$out/exporter" && : >"$out/floor" && : >"$out/ratio"
    for _ in $(seq "$runs"); do
        local e f
        e=$(cpu_seconds "$exporter" --format "$format" "$@" -o "$out/e.$format")
        f=$(cpu_seconds "$floor" "$format" "$out/trace" "$out/f.$format")
        echo "$e" >>"$out/exporter"
        echo "$f" >>"$out/floor"
        echo "$e $f" | awk '{ printf "%.4f\n", ($2 > 0) ? $1 / $2 : 0 }' >>"$out/ratio"
    done
    printf '%-4s %-40s exporter %6.3f s  floor %6.3f s  ratio %5.2f\n' "$format" "$*" \
        "$(median <"$out/exporter")" "$(median <"$out/floor")" "$(median <"$out/ratio")"
    if command -v valgrind >/dev/null; then
        local ei fi
        ei=$(instructions "$exporter" --format "$format" "$@" -o "$out/e.$format")
        fi=$(instructions "$floor" "$format" "$out/trace" "$out/f.$format")
        awk -v e="$ei" -v f="$fi" \
            'BEGIN { printf "%-45s instructions %6.1f M  floor %6.1f M  ratio %5.2f\n", "", e / 1e6, f / 1e6, e / f }'
    fi
}

compare pdf --exact
compare pdf --radius-mm 160 --instrument sextant
compare png --exact
compare svg --exact
compare dxf --exact
