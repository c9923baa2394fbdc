#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's start against a minimal Qt window of the same size, on a private Xvfb, in
# turns, RUNS pairs: the median time from exec to the window being mapped and to its first
# frame, and the median peak resident memory once the frame stands, with the ratios. Settings
# go to a scratch folder; nothing is left running.
#   bench/window-start.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-"$(dirname "$0")/../build"}" && pwd)
runs=${2:-9}
if [ -z "${GRADUATOR_WINDOW_START_INSIDE:-}" ]; then
    export GRADUATOR_WINDOW_START_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1920x1200x24 -br -nolisten tcp" bash "$0" "$build" "$runs"
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export XDG_CONFIG_HOME="$out/config" XDG_RUNTIME_DIR="$out/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
watch="$build/bench/graduator-window-start"
window="$build/ui/graduator"
minimal="$build/bench/graduator-minimal-window"
settle=500

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The minimal window takes the size the window opens with.
read -r _ _ _ width height < <("$watch" "$settle" "$window")
: >"$out/window" && : >"$out/minimal"
for _ in $(seq "$runs"); do
    "$watch" "$settle" "$window" >>"$out/window"
    "$watch" "$settle" "$minimal" "$width" "$height" >>"$out/minimal"
done
paste "$out/window" "$out/minimal" >"$out/pairs"
column() { awk -v k="$1" '{ print $k }' "$2" | median; }
ratio() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$out/pairs" | median; }
printf '%-26s %10s %10s %7s\n' "" "window" "minimal" "ratio"
printf '%-26s %10.1f %10.1f %7.2f\n' "exec to mapped (ms)" "$(column 1 "$out/window")" \
    "$(column 1 "$out/minimal")" "$(ratio 1 6)"
printf '%-26s %10.1f %10.1f %7.2f\n' "exec to first frame (ms)" "$(column 2 "$out/window")" \
    "$(column 2 "$out/minimal")" "$(ratio 2 7)"
printf '%-26s %10d %10d %7.2f\n' "peak memory (KiB)" "$(column 3 "$out/window")" \
    "$(column 3 "$out/minimal")" "$(ratio 3 8)"
echo "both ${width} x ${height}, $runs runs each"
