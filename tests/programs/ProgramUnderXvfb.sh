#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display and checks what it shows: the start-up preview
# has the same ink as the exporter's PNG of the start-up options, and a click on "CD Sextant "
# switches the preview to the CD layout.
# Usage: ProgramUnderXvfb.sh GRADUATOR GRADUATOR_EXPORT WORK_DIR
# Exits 77 (skipped) when the X tools are not installed.
#
# Every wait is for what the display shows (the window mapped, the picture painted, the dialog
# gone), never for a time: a loaded machine only makes it longer. What it saw last is in
# WORK_DIR/check.log, printed when the check fails or passes its time limit.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
    shift
    graduator=$1 exporter=$2 work=$3
    readonly panel=146 design_width=551 design_height=575
    log=$work/check.log
    source "$(dirname "$0")/InkCompare.sh"

    # As from su, sudo or cron: no runtime folder named. Both programs must stay quiet.
    unset XDG_RUNTIME_DIR
    export TMPDIR="$work/tmp"
    rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
    # A fresh start, whatever the user's own settings hold, and no print server to ask: the
    # page set-up dialog would otherwise ask whichever one the machine runs.
    export XDG_CONFIG_HOME="$work/config"
    rm -rf "$XDG_CONFIG_HOME"
    export CUPS_SERVER="$work/no-cups.sock"
    QT_QPA_PLATFORM=xcb "$graduator" 2>"$work/graduator.err" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT

    # This program's own window once it is mapped: a window is named before it is shown, and
    # only a mapped one has the place and size it is shown at.
    wid=$(xdotool search --sync --onlyvisible --pid "$pid" --name '^Graduator$' | head -1)
    # The preview's place (below the menu bar and the panel) from the window's geometry, read
    # again before each look, since with no window manager nothing but the program settles it.
    geometry=""
    read_geometry() {
        local now
        now=$(xdotool getwindowgeometry --shell "$wid")
        [ "$now" = "$geometry" ] && return 1
        geometry=$now
        eval "$geometry"
        menu=$((HEIGHT - design_height))
        echo "window $wid: ${WIDTH}x$HEIGHT at $X,$Y, menu bar $menu pixels" >>"$log"
        if [ "$WIDTH" != "$design_width" ] || [ "$menu" -le 0 ] || [ "$menu" -ge 60 ]; then
            echo "the window is ${WIDTH}x$HEIGHT: not the design's size below a menu bar" >&2
            exit 1
        fi
        top=$((menu + panel))
        preview="${WIDTH}x$((HEIGHT - top))+${X}+$((Y + top))"
    }
    read_geometry
    # The exporter's image of the options being checked, drawn again for a new geometry.
    exported="" export_options=()
    export_png() {
        "$exporter" --format png -o "$exported" --width "$WIDTH" --height "$((HEIGHT - top))" \
            --dpi 96 "${export_options[@]}" 2>>"$work/exporter.err"
    }
    capture_preview() {
        read_geometry && export_png
        import -window root -crop "$preview" +repage "$1"
    }
    # The pointer off the window, so that nothing shows it hovering.
    park_pointer() { xdotool mousemove 1270 1010; }
    shows_same_ink() {
        exported=$work/export-$1.png export_options=("${@:2}")
        export_png
        wait_for_ink "$work/$1.png" "$exported" capture_preview > >(tee -a "$log")
    }

    park_pointer
    shows_same_ink startup
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/window.png"

    # The "CD Sextant " box: 16, 64, 81 x 17 in the panel.
    xdotool mousemove --window "$wid" 40 $((menu + 72)) click 1 mousemove 1270 1010
    shows_same_ink cd --cd on --div 1
    if [ "$(ink_difference "$work/export-startup.png" "$work/export-cd.png")" = "0" ]; then
        echo "the CD layout and the start-up scale look alike: nothing to tell them apart" >&2
        exit 1
    fi

    # "Printer setup..": 373, 59, 81 x 17 in the panel; the page set-up dialog, then Escape.
    xdotool mousemove --window "$wid" 413 $((menu + 67)) click 1
    dialog=$(xdotool search --sync --onlyvisible --name '^Page Setup$' | head -1)
    echo "page set-up dialog $dialog" >>"$log"
    xdotool windowfocus --sync "$dialog" key Escape
    while xdotool search --onlyvisible --name '^Page Setup$' >/dev/null; do pause 0.2; done

    kill "$pid" && wait "$pid" || true
    for program in graduator exporter; do
        if [ -s "$work/$program.err" ]; then
            echo "the $program wrote to standard error:" >&2
            cat "$work/$program.err" >&2
            exit 1
        fi
    done
    exit 0
fi

graduator=$1 exporter=$2 work=$3
source "$(dirname "$0")/InkCompare.sh"
require_tools "$exporter" xvfb-run xdotool import convert compare
rm -rf "$work"
mkdir -p "$work"
# Tall enough for the whole window at the design's place. The limit, within the test's own,
# only ends a program that never shows what it should, with what was seen last.
status=0
timeout -k 10 150 xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$0" --inside "$graduator" "$exporter" "$work" || status=$?
if [ "$status" != 0 ]; then
    [ "$status" = 124 ] && echo "FAILED: the check passed its time limit" >&2
    echo "--- what the check saw ($work/check.log):" >&2
    cat "$work/check.log" >&2 2>/dev/null || true
    for program in graduator exporter; do
        if [ -s "$work/$program.err" ]; then
            echo "--- $program:" >&2
            cat "$work/$program.err" >&2
        fi
    done
fi
exit "$status"
