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
#   GRADUATOR_RANDOM_EVENTS  number of events (default 150): every control clicked, every key
#                            pressed and every wheel target and kind of window size tried
#                            once, in the seed's order, then random events
# Every event is logged to WORK_DIR/events.log, which is printed when the run fails.
# Exits 77 (skipped) when the X tools are not installed.
#
# The run's work is its events, and every wait is for what the display shows (a box painted,
# a dialog closed, an indicator or the preview as expected), never for a time, but a dialog
# given a moment to open: a loaded machine only makes the run longer, and the time limit over
# it all is the guard against a program that hangs, the log telling what was awaited. On a
# loaded machine every process started costs a tenth of a second or more, so an event runs
# its input and its look at the program's windows in one xdotool, and names a window once.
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

if [ "${1:-}" = "--inside" ]; then
    shift
    graduator=$1 exporter=$2 panel_controls=$3 work=$4
    log=$work/events.log
    : >"$log"
    seed=${GRADUATOR_RANDOM_SEED:-1}
    events=${GRADUATOR_RANDOM_EVENTS:-150}
    failures=0
    source "$(dirname "$0")/InkCompare.sh"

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
    # Sets R to the choice given as $2, or to a random one from 0 to $1 - 1.
    choose() {
        if [ -n "${2:-}" ]; then
            R=$2
        else
            rand "$1"
        fi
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
    # What each window of the program seen so far is: a popup or tooltip (override-redirect)
    # or not, and its name, asked once, when it is first seen mapped.
    declare -A REDIRECT=() NAME=()
    learn_window() {
        local w=$1 line
        NAME[$w]=$(xdotool getwindowname "$w" 2>/dev/null) || return 1
        REDIRECT[$w]=no
        while read -r line; do
            [[ $line == *"Override Redirect State: yes"* ]] && REDIRECT[$w]=yes
        done < <(xwininfo -id "$w" 2>/dev/null)
        return 0
    }
    # The program's visible windows other than the main one, oldest first: sets DIALOGS (the
    # ids of dialogs and message boxes) and POPUP (yes when a popup or tooltip shows). An event
    # that looked at them in its own xdotool run leaves what it found in SEEN, used once.
    SEEN="" POPUP=no
    look_at_windows() {
        local w found=$SEEN
        SEEN=""
        [ -n "$found" ] || found=$(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null)
        DIALOGS=() POPUP=no
        for w in $found; do
            [ "$w" = "$wid" ] && continue
            [ -n "${NAME[$w]+seen}" ] || learn_window "$w" || continue
            if [ "${REDIRECT[$w]}" = yes ]; then
                POPUP=yes
            else
                DIALOGS+=("$w")
            fi
        done
        return 0
    }
    # Waits up to $1 tenths of a second for a dialog; prints the first, "id name".
    wait_for_dialog() {
        local tries
        for ((tries = 0; tries < $1; ++tries)); do
            look_at_windows
            if [ ${#DIALOGS[@]} -gt 0 ]; then
                echo "${DIALOGS[0]} ${NAME[${DIALOGS[0]}]}"
                return 0
            fi
            pause 0.1
        done
        return 1
    }
    window_geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; }
    # xdotool mousemove at a point of the panel, then whatever else is asked.
    panel_mousemove() { xdotool mousemove --window "$wid" "$1" $(($2 + MENU)) "${@:3}"; }
    # One event's input in one xdotool run, which then, once the program has had a moment,
    # looks at the program's windows (its main window is always among them, so the run
    # succeeds only when the input did). OUTPUT keeps what the input's own commands printed.
    act() {
        local line printed
        SEEN=""
        printed=$(xdotool "$@" sleep 0.03 search --all --onlyvisible --pid "$pid" 2>/dev/null) ||
            return 1
        OUTPUT="" SEEN=""
        while read -r line; do
            if [[ $line =~ ^[0-9]+$ ]]; then
                SEEN+="$line "
            else
                OUTPUT+="$line"$'\n'
            fi
        done <<<"$printed"
    }
    # The same at a point of the panel.
    panel_act() { act mousemove --window "$wid" "$1" $(($2 + MENU)) "${@:3}"; }

    # A box without its button row, which shows the focus and the mouse.
    box_text_crop() {
        local w=$1 out=$2
        eval "$(xdotool getwindowgeometry --shell "$w" | sed 's/^/BOX_/')"
        import -window "$w" -crop "${BOX_WIDTH}x$((BOX_HEIGHT - 40))+0+0" +repage "$out" 2>/dev/null
    }
    same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
    # A box as it shows once painted: its crop alike twice running and not blank. A window
    # is painted in one go, so that a crop taken twice alike is the finished picture.
    settled_box_crop() {
        local w=$1 out=$2
        box_text_crop "$w" "$out"
        while :; do
            pause 0.1
            box_text_crop "$w" "$work/box-again.png"
            same_picture "$work/box-again.png" "$out" &&
                [ "$(identify -format %k "$out")" -gt 2 ] && return 0
            cp "$work/box-again.png" "$out"
        done
    }
    take_box_reference() { settled_box_crop "$1" "$work/box-no-printer.png"; }
    # A box titled with the program's name is a failure report: only the missing printer's
    # may appear. A double click whose second click lands on the box's text selects a word
    # there; Tab takes the focus off the text, which lets the selection go, so the text is
    # compared as it reads.
    check_box() {
        settled_box_crop "$1" "$work/box.png"
        if ! same_picture "$work/box.png" "$work/box-no-printer.png"; then
            xdotool windowfocus "$1" key Tab 2>/dev/null
            settled_box_crop "$1" "$work/box.png"
        fi
        if same_picture "$work/box.png" "$work/box-no-printer.png"; then
            note "   -> the box of the missing printer"
            return 0
        fi
        cp "$work/box.png" "$work/unexpected-box-$n.png"
        fail "event $n: an unexpected message box (unexpected-box-$n.png)"
    }
    # Closes every dialog and box with Escape, as a user would, until none is left; a dialog
    # that never closes leaves the run to its time limit, the log naming it.
    close_dialogs() {
        local w name presses=0
        while look_at_windows && [ ${#DIALOGS[@]} -gt 0 ]; do
            w=${DIALOGS[-1]} name=${NAME[${DIALOGS[-1]}]}
            if [ "$w" != "${seen:-}" ]; then
                seen=$w presses=0
                if [ "$name" = "graduator" ]; then
                    check_box "$w"
                else
                    note "   -> dialog \"$name\""
                fi
            fi
            presses=$((presses + 1))
            [ $((presses % 20)) = 0 ] && note "   -> \"$name\" still open after $presses Escapes"
            xdotool windowfocus "$w" key Escape 2>/dev/null || xdotool key Escape 2>/dev/null
            pause 0.2
        done
        seen=""
    }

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
    note "waiting for the box of the missing printer (is a printer reachable?)"
    until first=$(wait_for_dialog 10); do :; done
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
    popup_open() {
        look_at_windows
        [ "$POPUP" = yes ]
    }

    click_control() {
        local buttons=(1 1 1 1 1 1 1 1 3 2) button repeat
        choose ${#CONTROLS[@]} "${1:-}"
        control_place "${CONTROLS[$R]}"
        point_in
        rand ${#buttons[@]}
        button=${buttons[$R]}
        rand 8
        repeat=$((R == 0 ? 2 : 1))
        note "$n click $cname at $PX,$PY button $button x$repeat"
        # Whether a popup was open as the last event left the windows.
        local popup=$POPUP
        # xdotool waits its delay after every click, the last too: only a double click needs it.
        panel_act "$PX" "$PY" click --repeat "$repeat" --delay $((repeat > 1 ? 100 : 1)) "$button"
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
        choose ${#KEYS[@]} "${1:-}"
        note "$n key ${KEYS[$R]}"
        act windowfocus "$wid" key "${KEYS[$R]}" || xdotool key "${KEYS[$R]}"
        # Space or Enter on a focused button opens its dialog.
        case ${KEYS[$R]} in
            space | Return | KP_Enter) wait_for_dialog 5 >/dev/null ;;
        esac
    }
    type_divisions() {
        local text="" length k
        rand_between 1 4
        length=$R
        for ((k = 0; k < length; ++k)); do
            rand ${#TYPED}
            text+=${TYPED:$R:1}
        done
        rand 2
        local select_all=$R
        local over="" select=()
        [ "$select_all" = 1 ] && over=" over its text" select=(key ctrl+a)
        note "$n type \"$text\" into EdDivGrau$over"
        panel_act 325 59 click --delay 1 1 windowfocus "$wid" "${select[@]}" type --delay 20 -- "$text" ||
            xdotool "${select[@]}" type --delay 20 -- "$text"
    }
    turn_wheel() {
        local targets=("312 48 49 22" "91 36 145 21" "16 15 134 23" "0 146 551 429") turns
        choose ${#targets[@]} "${1:-}"
        read -r cx cy cw ch <<<"${targets[$R]}"
        point_in
        rand 2
        local wheel=$((R + 4))
        rand_between 1 5
        turns=$R
        note "$n wheel $([ $wheel = 4 ] && echo up || echo down) x$turns at $PX,$PY"
        panel_act "$PX" "$PY" click --repeat "$turns" --delay 30 "$wheel"
    }
    resize_window() {
        local w h
        choose 10 "${1:-}"
        case $R in
            0) rand_between 1 8; w=$R; rand_between 1 8; h=$R ;;
            1) w=4000 h=3000 ;;
            2) rand_between 1 600; w=$R; rand_between $((MENU + PANEL - 4)) $((MENU + PANEL + 12)); h=$R ;;
            3) rand_between 1 40; w=$R; rand_between 1 3000; h=$R ;;
            4) rand_between 1 4000; w=$R; rand_between 1 40; h=$R ;;
            *) rand_between 1 4000; w=$R; rand_between 1 3000; h=$R ;;
        esac
        if act windowsize "$wid" "$w" "$h" sleep 0.07 getwindowgeometry --shell "$wid"; then
            eval "$OUTPUT"
        else
            window_geometry
        fi
        note "$n resize to ${w}x$h (now ${WIDTH}x$HEIGHT)"
    }

    # First every control, every key, every wheel target and every kind of window size once
    # (and some typing), shuffled with the run's generator; then random events.
    deck=()
    for ((k = 0; k < ${#CONTROLS[@]}; ++k)); do deck+=("click_control $k"); done
    for ((k = 0; k < ${#KEYS[@]}; ++k)); do deck+=("press_key $k"); done
    for k in 0 1 2 3; do deck+=("turn_wheel $k" type_divisions); done
    for k in 0 1 2 3 4 5; do deck+=("resize_window $k"); done
    for ((k = ${#deck[@]} - 1; k > 0; --k)); do
        rand $((k + 1))
        card=${deck[$k]} deck[$k]=${deck[$R]} deck[$R]=$card
    done
    note "the first $(( ${#deck[@]} < events ? ${#deck[@]} : events )) events try every input once"

    start=$SECONDS
    for ((n = 1; n <= events; ++n)); do
        if ((n <= ${#deck[@]})); then
            ${deck[n - 1]}
        else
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
        fi
        alive || die "event $n: the program ended (see program-output.log)"
        close_dialogs
    done
    at "the events took $((SECONDS - start)) s"

    # Back to the start-up options, through the controls.
    n=restore
    at "restore the start-up options"
    xdotool windowsize "$wid" "$DESIGN_WIDTH" $((MENU + DESIGN_HEIGHT))
    pause 0.3
    window_geometry
    [ "${WIDTH}x$HEIGHT" = "${DESIGN_WIDTH}x$((MENU + DESIGN_HEIGHT))" ] ||
        die "the window stays ${WIDTH}x$HEIGHT instead of ${DESIGN_WIDTH}x$((MENU + DESIGN_HEIGHT))"
    while popup_open; do
        xdotool key Escape
        pause 0.2
    done
    close_dialogs
    # Clicks the check box once if its indicator shows the other state, then waits until it
    # looks as at start-up when $1 (checked or cleared).
    set_check_box() {
        local wanted=$1 x=$2 y=$3 h=$4 other clicked=no
        other=$([ "$wanted" = checked ] && echo cleared || echo checked)
        note "set the box at $x,$y to $wanted"
        park_mouse
        while :; do
            indicator now "$x" "$y" "$h"
            same_picture "$work/indicator-now.png" "$work/indicator-$wanted.png" && return 0
            if [ "$clicked" = no ] &&
                same_picture "$work/indicator-now.png" "$work/indicator-$other.png"; then
                panel_mousemove $((x + 8)) $((y + h / 2)) click 1 mousemove --window "$wid" 270 \
                    $((140 + MENU))
                clicked=yes
            fi
            pause 0.2
        done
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
# A hard limit over everything, the display included: it ends a program that hangs, with the
# log of what was awaited, and leaves a run starved by a loaded machine the time it takes.
timeout -k 10 570 xvfb-run -a -s "-screen 0 4200x3200x24" bash "$0" --inside "$graduator" "$exporter" "$panel_controls" "$work"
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
