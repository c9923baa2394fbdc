#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exporter against its floor: each output written by graduator-export and then the same
# lines and texts (its own trace) written by a bare Qt program (graduator-floor), run in turns,
# RUNS pairs each. Prints the median CPU time (user + system) of both and the median of the
# paired ratios.
#   bench/floor-ratios.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-"$(dirname "$0")/../build"}
runs=${2:-9}
exporter="$build/tools/graduator-export"
floor="$build/bench/graduator-floor"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

cpu_seconds() {
    /usr/bin/time -f '%U %S' -o "$out/time" "$@" >/dev/null 2>&1
    awk '{ printf "%.4f\n", $1 + $2 }' "$out/time"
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
}

compare pdf --exact
compare pdf --radius-mm 160 --instrument sextant
compare png --exact
compare svg --exact
