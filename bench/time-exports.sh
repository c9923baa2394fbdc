#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times whole exporter runs, as a user meets them: the made-to-measure PDF and PNG against the
# classic ones of the same scale, best of five.
#   bench/time-exports.sh [build/tools/graduator-export]
set -euo pipefail
exporter=${1:-"$(dirname "$0")/../build/tools/graduator-export"}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

best_of_five() {
    local best=999
    for _ in 1 2 3 4 5; do
        local start end took
        start=$(date +%s.%N)
        "$exporter" "$@" >/dev/null 2>&1
        end=$(date +%s.%N)
        took=$(echo "$end - $start" | bc)
        best=$(echo "if ($took < $best) $took else $best" | bc)
    done
    printf '%6.3f s  %s\n' "$best" "$*"
}

best_of_five --format pdf -o "$out/classic.pdf"
best_of_five --format pdf --exact -o "$out/exact.pdf"
best_of_five --format pdf --radius-mm 160 --instrument sextant -o "$out/exact-160.pdf"
best_of_five --format png --width 4960 --height 7016 --dpi 600 -o "$out/classic.png"
best_of_five --format png --exact -o "$out/exact.png"
best_of_five --format svg --exact -o "$out/exact.svg"
