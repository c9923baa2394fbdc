#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pictures of docs/guide.md with the exporter, so that they show what the program
# draws. Run after a build: scripts/guide-pictures.sh [EXPORTER] [FOLDER]
# (default build/tools/graduator-export and docs/guide).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exporter=${1:-$root/build/tools/graduator-export}
out=${2:-$root/docs/guide}
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The box (x, y, width, height in pixels at DPI) of the named SVG layers, with a margin in mm.
layer_box() {
    python3 - "$1" "$2" "$3" "${@:4}" <<'PY'
import sys, xml.etree.ElementTree as ET
svg, dpi, margin, layers = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4:]
ns = '{http://www.w3.org/2000/svg}'
xs, ys = [], []
for group in ET.parse(svg).iter(ns + 'g'):
    if group.get('id') not in layers:
        continue
    for line in group.iter(ns + 'line'):
        xs += [float(line.get('x1')), float(line.get('x2'))]
        ys += [float(line.get('y1')), float(line.get('y2'))]
if not xs:
    sys.exit('no lines in the layers ' + ', '.join(layers))
px = dpi / 25.4
left, top = (min(xs) - margin) * px, (min(ys) - margin) * px
width, height = (max(xs) - min(xs) + 2 * margin) * px, (max(ys) - min(ys) + 2 * margin) * px
print('%dx%d+%d+%d' % (width, height, max(left, 0), max(top, 0)))
PY
}

# The window's scale at start-up, as the classic drawing shows it.
"$exporter" --format png -o "$out/classic.png"

# A made-to-measure page, small enough to show whole.
"$exporter" --format png --instrument sextant --radius-mm 160 --dpi 50 -o "$out/made-to-measure.png"

# The vernier close-up: a sextant at 160 mm, at a printer's 600 dpi, cut down to the vernier
# and the main scale beside it.
dpi=600
common=(--instrument sextant --radius-mm 160)
"$exporter" --format svg "${common[@]}" -o "$scratch/scale.svg"
"$exporter" --format png "${common[@]}" --dpi $dpi -o "$scratch/scale.png"
box=$(layer_box "$scratch/scale.svg" $dpi 7 vernier-ticks)
convert "$scratch/scale.png" -crop "$box" +repage -resize 60% "$out/vernier.png"

# The check ruler's corner at 300 dpi.
"$exporter" --format png "${common[@]}" --dpi 300 -o "$scratch/ruler.png"
box=$(layer_box "$scratch/scale.svg" 300 8 check-ruler)
convert "$scratch/ruler.png" -crop "$box" +repage -resize 50% "$out/check-ruler.png"

ls -l "$out"
