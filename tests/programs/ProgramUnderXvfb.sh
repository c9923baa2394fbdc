#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display and checks what it shows: the start-up preview
# has the same ink as the exporter's PNG of the start-up options, and a click on "CD Sextant "
# switches the preview to the CD layout.
# Usage: ProgramUnderXvfb.sh GRADUATOR GRADUATOR_EXPORT WORK_DIR
# Exits 77 (skipped) when the X tools are not installed.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
    shift
    graduator=$1 exporter=$2 work=$3
    panel=146 design_height=575

    # As from su, sudo or cron: no runtime folder named. Both programs must stay quiet.
    unset XDG_RUNTIME_DIR
    export TMPDIR="$work/tmp"
    rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
    # A fresh start, whatever the user's own settings hold.
    export XDG_CONFIG_HOME="$work/config"
    rm -rf "$XDG_CONFIG_HOME"
    QT_QPA_PLATFORM=xcb "$graduator" 2>"$work/graduator.err" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT

    # This program's own window once it is mapped: a window is named before it is shown, and
    # its first geometry may not be its last.
    wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Graduator$' | head -1)
    [ -n "$wid" ] || { echo "the window did not appear" >&2; exit 1; }
    source "$(dirname "$0")/InkCompare.sh"

    # The preview's place (below the menu bar and the panel) and the exporter's image of it, both
    # from the window's geometry as it is now.
    geometry=""
    read_geometry() {
        local now
        now=$(xdotool getwindowgeometry --shell "$wid")
        [ "$now" = "$geometry" ] && return 1
        geometry=$now
        eval "$geometry"
        menu=$((HEIGHT - design_height))
        top=$((menu + panel))
        preview="${WIDTH}x$((HEIGHT - top))+${X}+$((Y + top))"
    }
    read_geometry || true
    capture_preview() { import -window root -crop "$preview" +repage "$1"; }
    export_png() {
        "$exporter" --format png -o "$1" --width "$WIDTH" --height "$((HEIGHT - top))" \
            --dpi 96 "${@:2}" 2>>"$work/exporter.err"
    }
    # The pointer away from the window, so that nothing shows it hovering.
    park_pointer() { xdotool mousemove 1270 1010; }

    # Compares the preview with the exporter's image of the same options until they show the
    # same ink, for a minute at most: the window may still be painting or settling its size, and
    # a changed size makes the exporter draw again.
    shows_same_ink() {
        local name=$1 differ="" deadline=$((SECONDS + 60))
        shift
        export_png "$work/export-$name.png" "$@"
        while :; do
            if read_geometry; then
                export_png "$work/export-$name.png" "$@"
            fi
            capture_preview "$work/$name.png"
            differ=$(ink_difference "$work/$name.png" "$work/export-$name.png")
            if [ "$differ" = "0" ] || [ "$SECONDS" -ge "$deadline" ]; then
                break
            fi
            sleep 0.25
        done
        echo "$name: $differ pixels of ink differ from export-$name.png (window $WIDTH x $HEIGHT)"
        [ "$differ" = "0" ]
    }

    park_pointer
    shows_same_ink startup
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/window.png"

    # The "CD Sextant " box: 16, 64, 81 x 17 in the panel.
    xdotool mousemove --window "$wid" 40 $((menu + 72)) click 1
    park_pointer
    shows_same_ink cd --cd on --div 1
    if [ "$(ink_difference "$work/export-startup.png" "$work/export-cd.png")" = "0" ]; then
        echo "the CD layout and the start-up scale look alike: nothing to tell them apart" >&2
        exit 1
    fi

    # "Printer setup..": 373, 59, 81 x 17 in the panel; the page set-up dialog, then Escape.
    xdotool mousemove --window "$wid" 413 $((menu + 67)) click 1
    dialog=$(timeout 30 xdotool search --sync --name '^Page Setup$' | head -1)
    xdotool windowfocus --sync "$dialog" key Escape
    timeout 30 bash -c "while xdotool search --name '^Page Setup$' >/dev/null; do sleep 0.2; done"

    kill "$pid" && wait "$pid" || true
    for log in graduator exporter; do
        if [ -s "$work/$log.err" ]; then
            echo "the $log wrote to standard error:" >&2
            cat "$work/$log.err" >&2
            exit 1
        fi
    done
    exit 0
fi

graduator=$1 exporter=$2 work=$3
source "$(dirname "$0")/InkCompare.sh"
require_tools "$exporter" xvfb-run xdotool import convert compare
mkdir -p "$work"
# Tall enough for the whole window at the design's place.
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$graduator" "$exporter" "$work"
