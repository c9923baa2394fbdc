# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the checks of the real program under Xvfb; sourced, not run.

# Ink is every pixel darker than mid-grey; prints the count of pixels whose ink differs
# between two pictures of the same size. Uses $work for its scratch files.
ink_difference() {
    convert "$1" -colorspace Gray -threshold 50% "$work/ink-a.png"
    convert "$2" -colorspace Gray -threshold 50% "$work/ink-b.png"
    compare -metric AE "$work/ink-a.png" "$work/ink-b.png" null: 2>&1 || true
}

# Runs the capture command (it writes a screenshot to the file it is given) until the shot shows
# the same ink as the exported picture, for ten seconds at most, since the paint may still be on
# its way; prints how many pixels of ink differ and succeeds when none do.
wait_for_ink() {
    local shot=$1 exported=$2 capture=$3 differ=""
    for _ in $(seq 40); do
        "$capture" "$shot"
        differ=$(ink_difference "$shot" "$exported")
        [ "$differ" = "0" ] && break
        sleep 0.25
    done
    echo "$(basename "$shot" .png): $differ pixels of ink differ from $(basename "$exported")"
    [ "$differ" = "0" ]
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
