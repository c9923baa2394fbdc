#!/usr/bin/env bash
# Starts the real program on a virtual X display and checks what it shows: the start-up preview
# has the same ink as the exporter's PNG of the start-up options, and a click on "CD Sextant "
# switches the preview to the CD layout.
# Usage: ProgramUnderXvfb.sh GRADUATOR GRADUATOR_EXPORT WORK_DIR
# Exits 77 (skipped) when the X tools are not installed.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
    shift
    graduator=$1 exporter=$2 work=$3
    panel=146

    QT_QPA_PLATFORM=xcb "$graduator" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT

    wid=$(timeout 30 xdotool search --sync --name '^Graduator$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    preview="${WIDTH}x$((HEIGHT - panel))+${X}+$((Y + panel))"

    source "$(dirname "$0")/InkCompare.sh"

    capture_preview() { import -window root -crop "$preview" +repage "$1"; }
    shows_same_ink() { wait_for_ink "$work/$1.png" "$2" capture_preview; }

    export_png() {
        "$exporter" --format png -o "$1" --width "$WIDTH" --height "$((HEIGHT - panel))" \
            --dpi 96 "${@:2}"
    }

    export_png "$work/export-startup.png"
    shows_same_ink startup "$work/export-startup.png"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/window.png"

    # The "CD Sextant " box: 16, 64, 81 x 17 in the panel.
    xdotool mousemove --window "$wid" 40 72 click 1
    export_png "$work/export-cd.png" --cd on --div 1
    if [ "$(ink_difference "$work/export-startup.png" "$work/export-cd.png")" = "0" ]; then
        echo "the CD layout and the start-up scale look alike: nothing to tell them apart" >&2
        exit 1
    fi
    shows_same_ink cd "$work/export-cd.png"
    exit 0
fi

graduator=$1 exporter=$2 work=$3
source "$(dirname "$0")/InkCompare.sh"
require_tools "$exporter" xvfb-run xdotool import convert compare
mkdir -p "$work"
exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$graduator" "$exporter" "$work"
