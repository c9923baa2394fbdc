#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs (only the missing ones), then configures and
# builds. Used by run.sh and test.sh, so both share one package list (scripts/packages.txt).
# BUILD_DIR (default build) and SANITIZE=1 select another build of the same tree.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing=()
while read -r pkg; do
    [ -z "$pkg" ] && continue
    case "$pkg" in \#*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done <"$root/scripts/packages.txt"

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing Debian packages: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_dir="$root/${BUILD_DIR:-build}"
sanitize=OFF benchmarks=ON
[ "${SANITIZE:-0}" = 1 ] && sanitize=ON benchmarks=OFF
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGRADUATOR_SANITIZE="$sanitize" -DGRADUATOR_BUILD_BENCHMARKS="$benchmarks" >/dev/null
cmake --build "$build_dir"
