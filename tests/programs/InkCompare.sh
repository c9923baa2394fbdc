# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the checks of the real program under Xvfb; sourced, not run.

# Ink is every pixel darker than mid-grey; prints the count of pixels whose ink differs
# between two pictures of the same size. Uses $work for its scratch files.
ink_difference() {
    convert "$1" -colorspace Gray -threshold 50% "$work/ink-a.png"
    convert "$2" -colorspace Gray -threshold 50% "$work/ink-b.png"
    compare -metric AE "$work/ink-a.png" "$work/ink-b.png" null: 2>&1 || true
}

# Waits the given seconds without starting a process: on a loaded machine every process
# started costs more than the wait itself. A pipe of our own that no one writes to keeps the
# read waiting until its time is up.
exec {PAUSE_FD}<> <(:)
pause() {
    read -r -t "$1" -u "$PAUSE_FD" || true
}

# Runs the capture command (it writes a screenshot to the file it is given) until the shot
# shows the same ink as the exported picture. The window paints when its event loop gets to
# it, which on a loaded machine may take long, so the wait is for the picture, not for a time:
# the check's own time limit is the guard against a window that never shows it. Says how many
# pixels of ink differ whenever that changes, so that a check stopped by its limit shows the
# last difference.
wait_for_ink() {
    local shot=$1 exported=$2 capture=$3 differ="" shown=""
    while :; do
        "$capture" "$shot"
        differ=$(ink_difference "$shot" "$exported")
        if [ "$differ" != "$shown" ]; then
            echo "$(basename "$shot" .png): $differ pixels of ink differ from $(basename "$exported")"
            shown=$differ
        fi
        [ "$differ" = "0" ] && return 0
        pause 0.2
    done
}

# Skips the check (exit 77) unless every tool named after the exporter is installed and the
# exporter is built.
require_tools() {
    local exporter=$1 tool
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is not installed: skipped"
            exit 77
        fi
    done
    if [ ! -x "$exporter" ]; then
        echo "the exporter $exporter is not built: skipped"
        exit 77
    fi
}
