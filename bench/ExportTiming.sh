#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times whole exporter runs of the scale on A4 at 600 dpi, the PNG image against the PDF page
# of the same scale in the same run: the best of RUNS runs of each, and their ratio.
# Usage: bench/ExportTiming.sh [build/tools/graduator-export] (RUNS=5 by default)
set -euo pipefail
exporter=${1:-build/tools/graduator-export}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# The best wall-clock time of the command over the runs, in milliseconds.
best_ms() {
    local best="" start took
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
        took=$((($(date +%s%N) - start) / 1000000))
        if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
    done
    echo "$best"
}

png=$(best_ms "$exporter" --format png --width 4960 --height 7016 --dpi 600 -o "$work/a.png")
pdf=$(best_ms "$exporter" --format pdf --paper A4 --dpi 600 -o "$work/a.pdf")
awk -v png="$png" -v pdf="$pdf" -v bytes="$(stat -c %s "$work/a.png")" \
    'BEGIN { printf "png %d ms (%d bytes), pdf %d ms, png/pdf %.1f\n", png, bytes, pdf, png / pdf }'

