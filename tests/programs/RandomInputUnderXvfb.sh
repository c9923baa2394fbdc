#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real program on a virtual X display with a bounded, seeded run of random input:
# clicks on every control of the option panel, keys, text typed into the divisions field,
# wheel turns, and window sizes from a few pixels up to 4000 x 3000. Dialogs that open are
# closed with Escape. Afterwards the program must still run, must have shown no message box
# but the one for the missing printer, and, once the start-up options are set back through the
# controls, must show the same preview as the exporter's PNG of those options.
#
# Usage: RandomInputUnderXvfb.sh GRADUATOR GRADUATOR_EXPORT PANEL_CONTROLS WORK_DIR
#   PANEL_CONTROLS prints where the panel's controls are (tests/programs/PanelControls.cpp)
#   GRADUATOR_RANDOM_SEED    seed of the run (default 1); the same seed gives the same events
#   GRADUATOR_RANDOM_EVENTS  number of events (default 300)
# Every event is logged to WORK_DIR/events.log, which is printed when the run fails.
# Exits 77 (skipped) when the X tools are not installed.
#
# No printer can be reached: CUPS is pointed at a socket that does not exist, so "Print scale"
# can only report the missing printer. The link label opens its address through a stand-in
# xdg-open that only notes it.
set -uo pipefail

# The option panel's controls, in pixels from the panel's top-left corner (the window's, below
# the menu bar): "name left top width height", as the program lays them out on the display.
CONTROLS=()
# Keys pressed on the window, wherever the focus is.
readonly KEYS=(Tab shift+Tab space space Return KP_Enter Escape Up Down Left Right Home End
    Prior Next BackSpace Delete ctrl+a ctrl+z ctrl+c ctrl+v shift+Up 3 0 9 minus plus period
    comma a F1 Menu)
# Characters typed into the divisions field: digits, signs, separators, and some it refuses.
readonly TYPED='0123456789+-.,eEx '
readonly DESIGN_WIDTH=551 DESIGN_HEIGHT=575
# The panel's height, from the program's own layout.
PANEL=0
# The menu bar's height, measured on the start-up window (the design's size plus the menu bar).
MENU=0
# Seconds the events may take before the run counts as hung.
readonly EVENT_BUDGET=200

if [ "${1:-}" = "--inside" ]; then
    shift
    graduator=$1 exporter=$2 panel_controls=$3 work=$4
    log=$work/events.log
    : >"$log"
    seed=${GRADUATOR_RANDOM_SEED:-1}
    events=${GRADUATOR_RANDOM_EVENTS:-300}
    failures=0

    note() { echo "$*" >>"$log"; }
    at() { echo "[$SECONDS s] $*" >>"$log"; }
    fail() {
        note "FAILED: $*"
        failures=$((failures + 1))
    }
    die() {
        fail "$*"
        exit 1
    }

    # A 31-bit linear congruential generator, so that a seed gives the same run with any bash.
    state=$((seed & 0x7fffffff))
    # Sets R to a number from 0 to $1 - 1.
    rand() {
        state=$(((state * 1103515245 + 12345) & 0x7fffffff))
        R=$(((state >> 8) % $1))
    }
    # Sets R to a number from $1 to $2.
    rand_between() {
        rand $(($2 - $1 + 1))
        R=$((R + $1))
    }

    # The program, with no printer and no browser to reach.
    home=$work/home
    mkdir -p "$home" "$work/bin" "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
    chmod 700 "$work/runtime"
    printf '#!/bin/sh\necho "$@" >>"%s"\n' "$work/opened-urls.log" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    # Where the controls are, read from the program's own layout on this display.
    mapfile -t CONTROLS < <(env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$panel_controls" 2>>"$log")
    for control in "${CONTROLS[@]}"; do
        read -r cname cx cy cw ch <<<"$control"
        [ "$cname" = PanelMenu ] && PANEL=$ch
    done
    [ "${#CONTROLS[@]}" -ge 15 ] && [ "$PANEL" -gt 0 ] ||
        die "the panel's controls could not be read: ${CONTROLS[*]}"
    note "controls: ${CONTROLS[*]}"
    (
        cd "$home" &&
            exec env -u PRINTER -u LPDEST -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION \
                HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$work/runtime" \
                CUPS_SERVER="$work/no-cups.sock" PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb \
                "$graduator"
    ) >"$work/program-output.log" 2>&1 &
    pid=$!
    # Killed outright: a hung program may not answer a polite signal.
    trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT

    wid=$(timeout 30 xdotool search --sync --all --pid "$pid" --name '^Graduator$' | head -1)
    [ -n "$wid" ] || die "the window did not appear"

    alive() { kill -0 "$pid" 2>/dev/null; }
    # The program's visible windows other than the main one: "id override-redirect name".
    other_windows() {
        local w name redirect
        for w in $(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null); do
            [ "$w" = "$wid" ] && continue
            name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
            redirect=$(xwininfo -id "$w" 2>/dev/null | awk '/Override Redirect State/ {print $4}')
            echo "$w ${redirect:-no} $name"
        done
    }
    # Dialogs and message boxes, not popups or tooltips: "id name".
    open_dialogs() { other_windows | awk '$2 == "no" {$2 = ""; sub(/  /, " "); print}'; }
    # Waits up to $1 tenths of a second for a dialog; prints the first.
    wait_for_dialog() {
        local found
        for _ in $(seq "$1"); do
            found=$(open_dialogs | head -1)
            [ -n "$found" ] && { echo "$found"; return 0; }
            sleep 0.1
        done
        return 1
    }
    window_geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; }
    # xdotool mousemove at a point of the panel, then whatever else is asked.
    panel_mousemove() { xdotool mousemove --window "$wid" "$1" $(($2 + MENU)) "${@:3}"; }

    # A box without its button row, which shows the focus and the mouse.
    box_text_crop() {
        local w=$1 out=$2
        eval "$(xdotool getwindowgeometry --shell "$w" | sed 's/^/BOX_/')"
        import -window "$w" -crop "${BOX_WIDTH}x$((BOX_HEIGHT - 40))+0+0" +repage "$out" 2>/dev/null
    }
    same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
    # The box of the missing printer as it shows once painted: two crops alike, not blank.
    take_box_reference() {
        box_text_crop "$1" "$work/box-no-printer.png"
        for _ in $(seq 20); do
            sleep 0.1
            box_text_crop "$1" "$work/box.png"
            same_picture "$work/box.png" "$work/box-no-printer.png" &&
                [ "$(identify -format %k "$work/box.png")" -gt 2 ] && return 0
            cp "$work/box.png" "$work/box-no-printer.png"
        done
        die "the box of the missing printer does not settle"
    }
    # A box titled with the program's name is a failure report: only the missing printer's
    # may appear. Looked at a few times, in case it is still being painted.
    # A double click whose second click lands on the box's text selects a word there; Tab takes
    # the focus off the text, which lets the selection go, so the text is compared as it reads.
    check_box() {
        local w=$1 k
        for k in $(seq 10); do
            box_text_crop "$w" "$work/box.png"
            if same_picture "$work/box.png" "$work/box-no-printer.png"; then
                note "   -> the box of the missing printer"
                return 0
            fi
            if [ "$k" = 3 ]; then
                xdotool windowfocus "$w" 2>/dev/null
                xdotool key Tab 2>/dev/null
            fi
            sleep 0.2
        done
        cp "$work/box.png" "$work/unexpected-box-$n.png"
        fail "event $n: an unexpected message box (unexpected-box-$n.png)"
    }
    # Closes every dialog and box with Escape, as a user would; a dialog that will not close
    # means the program hangs.
    close_dialogs() {
        local w name tries=0
        while read -r w name < <(open_dialogs | tail -1) && [ -n "$w" ]; do
            if [ "$w" != "${seen:-}" ]; then
                seen=$w
                if [ "$name" = "graduator" ]; then
                    check_box "$w"
                else
                    note "   -> dialog \"$name\""
                fi
            fi
            tries=$((tries + 1))
            [ "$tries" -le 20 ] || die "event $n: \"$name\" does not close"
            xdotool windowfocus "$w" 2>/dev/null
            xdotool key Escape 2>/dev/null
            sleep 0.2
        done
        seen=""
    }

    source "$(dirname "$0")/InkCompare.sh"
    capture_preview() {
        import -window "$wid" -crop "${WIDTH}x$((HEIGHT - MENU - PANEL))+0+$((MENU + PANEL))" \
            +repage "$1"
    }
    shows_same_ink() {
        window_geometry
        wait_for_ink "$work/$1.png" "$2" capture_preview >>"$log"
    }

    # The inside of a check box's indicator (16 pixels square at the left of its place, centred
    # down), without the frame that shows the focus.
    indicator() {
        local x=$2 y=$3 h=$4
        import -window "$wid" -crop "10x10+$((x + 3))+$((MENU + y + (h - 16) / 2 + 3))" +repage \
            "$work/indicator-$1.png"
    }
    park_mouse() { panel_mousemove 270 140; }

    # What the start-up window shows: the preview and the indicators of the checked mirror box
    # and of the cleared CD box.
    at "started"
    window_geometry
    MENU=$((HEIGHT - DESIGN_HEIGHT))
    [ "$WIDTH" = "$DESIGN_WIDTH" ] && [ "$MENU" -gt 0 ] && [ "$MENU" -lt 60 ] ||
        die "the window starts ${WIDTH}x$HEIGHT: not the design's size below a menu bar"
    note "menu bar: $MENU pixels"
    park_mouse
    "$exporter" --format png -o "$work/export-startup.png" --width "$WIDTH" \
        --height "$((HEIGHT - MENU - PANEL))" --dpi 96 || die "the exporter failed"

    shows_same_ink startup "$work/export-startup.png" || die "the start-up preview is not the exporter's"
    indicator checked 16 15 23
    indicator cleared 16 64 17

    # One print with no printer: the box it shows is the one box allowed later.
    note "seed $seed, $events events"
    n=0
    panel_mousemove 186 71 click 1
    first=$(wait_for_dialog 100) || die "\"Print scale\" reported no missing printer: is a printer reachable?"
    read -r box name <<<"$first"
    [ "$name" = "graduator" ] || die "\"Print scale\" opened \"$name\" instead of the missing printer's box"
    take_box_reference "$box"
    note "   -> the box of the missing printer"
    seen=$box
    close_dialogs

    control_place() {
        read -r cname cx cy cw ch <<<"$1"
    }
    # Sets PX, PY to a random point inside the control (a pixel inside its edges).
    point_in() {
        rand_between $((cx + 1)) $((cx + cw - 2))
        PX=$R
        rand_between $((cy + 1)) $((cy + ch - 2))
        PY=$R
    }
    inside_window() {
        window_geometry
        [ "$1" -lt "$WIDTH" ] && [ $(($2 + MENU)) -lt "$HEIGHT" ]
    }
    popup_open() { other_windows | awk '$2 == "yes" {found = 1} END {exit !found}'; }

    click_control() {
        local buttons=(1 1 1 1 1 1 1 1 3 2) button repeat
        rand ${#CONTROLS[@]}
        control_place "${CONTROLS[$R]}"
        point_in
        rand ${#buttons[@]}
        button=${buttons[$R]}
        rand 8
        repeat=$((R == 0 ? 2 : 1))
        note "$n click $cname at $PX,$PY button $button x$repeat"
        local popup=no
        popup_open && popup=yes
        panel_mousemove "$PX" "$PY" click --repeat "$repeat" "$button"
        # Give a dialog the time to open, so that no later key lands in it by chance.
        case $cname in
            BFont | BPrint | BPrinterSetup | BPrinter)
                if [ "$button" = 1 ] && [ "$popup" = no ] && inside_window "$PX" "$PY"; then
                    wait_for_dialog 50 >/dev/null || note "   -> nothing opened"
                fi
                ;;
        esac
    }
    press_key() {
        rand ${#KEYS[@]}
        note "$n key ${KEYS[$R]}"
        xdotool windowfocus "$wid" 2>/dev/null
        xdotool key "${KEYS[$R]}"
        # Space or Enter on a focused button opens its dialog.
        case ${KEYS[$R]} in
            space | Return | KP_Enter) wait_for_dialog 5 >/dev/null ;;
        esac
    }
    type_divisions() {
        local text="" length
        rand_between 1 4
        length=$R
        for _ in $(seq "$length"); do
            rand ${#TYPED}
            text+=${TYPED:$R:1}
        done
        rand 2
        local select_all=$R
        note "$n type \"$text\" into EdDivGrau$([ "$select_all" = 1 ] && echo ' over its text')"
        panel_mousemove 325 59 click 1
        xdotool windowfocus "$wid" 2>/dev/null
        [ "$select_all" = 1 ] && xdotool key ctrl+a
        xdotool type --delay 20 -- "$text"
    }
    turn_wheel() {
        local targets=("312 48 49 22" "91 36 145 21" "16 15 134 23" "0 146 551 429") turns
        rand ${#targets[@]}
        read -r cx cy cw ch <<<"${targets[$R]}"
        point_in
        rand 2
        local wheel=$((R + 4))
        rand_between 1 5
        turns=$R
        note "$n wheel $([ $wheel = 4 ] && echo up || echo down) x$turns at $PX,$PY"
        panel_mousemove "$PX" "$PY" click --repeat "$turns" --delay 30 "$wheel"
    }
    resize_window() {
        local w h
        rand 10
        case $R in
            0) rand_between 1 8; w=$R; rand_between 1 8; h=$R ;;
            1) w=4000 h=3000 ;;
            2) rand_between 1 600; w=$R; rand_between $((MENU + PANEL - 4)) $((MENU + PANEL + 12)); h=$R ;;
            3) rand_between 1 40; w=$R; rand_between 1 3000; h=$R ;;
            4) rand_between 1 4000; w=$R; rand_between 1 40; h=$R ;;
            *) rand_between 1 4000; w=$R; rand_between 1 3000; h=$R ;;
        esac
        xdotool windowsize "$wid" "$w" "$h"
        sleep 0.1
        window_geometry
        note "$n resize to ${w}x$h (now ${WIDTH}x$HEIGHT)"
    }

    start=$SECONDS
    for n in $(seq "$events"); do
        rand 100
        if [ "$R" -lt 40 ]; then
            click_control
        elif [ "$R" -lt 60 ]; then
            press_key
        elif [ "$R" -lt 75 ]; then
            type_divisions
        elif [ "$R" -lt 83 ]; then
            turn_wheel
        else
            resize_window
        fi
        sleep 0.03
        alive || die "event $n: the program ended (see program-output.log)"
        close_dialogs
        [ $((SECONDS - start)) -le "$EVENT_BUDGET" ] ||
            die "event $n: the events took over $EVENT_BUDGET s: the program is too slow or hangs"
    done
    at "the events took $((SECONDS - start)) s"

    # Back to the start-up options, through the controls.
    n=restore
    at "restore the start-up options"
    xdotool windowsize "$wid" "$DESIGN_WIDTH" $((MENU + DESIGN_HEIGHT))
    sleep 0.3
    window_geometry
    [ "${WIDTH}x$HEIGHT" = "${DESIGN_WIDTH}x$((MENU + DESIGN_HEIGHT))" ] ||
        die "the window stays ${WIDTH}x$HEIGHT instead of ${DESIGN_WIDTH}x$((MENU + DESIGN_HEIGHT))"
    for _ in 1 2 3; do
        popup_open || break
        xdotool key Escape
        sleep 0.2
    done
    close_dialogs
    # Clicks the check box until its indicator looks as at start-up when $1 (checked or
    # cleared).
    set_check_box() {
        local wanted=$1 x=$2 y=$3 h=$4 other
        other=$([ "$wanted" = checked ] && echo cleared || echo checked)
        for _ in 1 2 3; do
            park_mouse
            sleep 0.3
            indicator now "$x" "$y" "$h"
            same_picture "$work/indicator-now.png" "$work/indicator-$wanted.png" && return 0
            same_picture "$work/indicator-now.png" "$work/indicator-$other.png" &&
                panel_mousemove $((x + 8)) $((y + h / 2)) click 1
            sleep 0.3
        done
        fail "could not set the box at $x,$y to $wanted; open: $(other_windows | tr '\n' ' ')"
    }
    set_check_box cleared 16 64 17
    set_check_box checked 16 15 23
    set_check_box checked 249 27 17
    # Octant is the last item: the wheel turns down to it and stops there.
    panel_mousemove 160 46 click --repeat 4 --delay 50 5
    panel_mousemove 325 59 click 1
    xdotool windowfocus "$wid" 2>/dev/null
    xdotool key ctrl+a
    xdotool type -- 3
    xdotool key Tab
    park_mouse
    close_dialogs

    alive || die "the program ended (see program-output.log)"
    xdotool search --all --onlyvisible --pid "$pid" | grep -qx "$wid" || die "the window is gone"
    at "compare the preview"
    shows_same_ink after-random-input "$work/export-startup.png" ||
        fail "the preview no longer repaints the start-up options as the exporter draws them"
    # And it still follows a change: the CD layout and back.
    window_geometry
    "$exporter" --format png -o "$work/export-cd.png" --width "$WIDTH" \
        --height "$((HEIGHT - MENU - PANEL))" --dpi 96 --cd on --div 1 || die "the exporter failed"
    panel_mousemove 40 72 click 1
    park_mouse
    shows_same_ink cd-after-random-input "$work/export-cd.png" ||
        fail "the preview does not follow the CD layout after the run"
    panel_mousemove 40 72 click 1
    park_mouse
    shows_same_ink startup-again "$work/export-startup.png" ||
        fail "the preview does not come back from the CD layout after the run"
    [ -s "$work/opened-urls.log" ] && note "the link label opened: $(sort -u "$work/opened-urls.log" | tr '\n' ' ')"
    [ "$failures" = 0 ] || exit 1
    echo "seed $seed: $events events in $((SECONDS - start)) s, the program kept up"
    exit 0
fi

graduator=$1 exporter=$2 panel_controls=$3 work=$4
source "$(dirname "$0")/InkCompare.sh"
require_tools "$exporter" xvfb-run xdotool xwininfo import convert compare identify
rm -rf "$work"
mkdir -p "$work"
# A hard limit over everything, the display included.
timeout -k 10 270 xvfb-run -a -s "-screen 0 4200x3200x24" bash "$0" --inside "$graduator" "$exporter" "$panel_controls" "$work"
status=$?
if [ "$status" != 0 ]; then
    [ "$status" = 124 ] && echo "FAILED: the run passed its time limit" >&2
    echo "--- events ($work/events.log):" >&2
    cat "$work/events.log" >&2 2>/dev/null
    echo "--- program output:" >&2
    cat "$work/program-output.log" >&2 2>/dev/null
    echo "--- failures:" >&2
    grep FAILED "$work/events.log" >&2 2>/dev/null
fi
exit "$status"
