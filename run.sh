#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program (installing any missing Debian package first) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"

if [ -x "$root/build/ui/graduator" ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): the window cannot open."
        echo "To draw a scale without a window, use the exporter, for example:"
        echo "  $root/build/tools/graduator-export --format png -o scale.png"
        exit 1
    fi
    exec "$root/build/ui/graduator" "$@"
fi

out="$root/build/startup-scale.png"
"$root/build/tools/graduator-export" --format png -o "$out"
echo "The window is not built yet; the start-up scale was written to $out"
