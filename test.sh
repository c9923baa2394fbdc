#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything (installing any missing Debian package first) and runs every test headless.
# SANITIZE=1 runs the same suite in the AddressSanitizer/UndefinedBehaviorSanitizer build, and
# compiles the libFuzzer harnesses with clang.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [ "${SANITIZE:-0}" = 1 ]; then
    export BUILD_DIR=${BUILD_DIR:-build-sanitize}
    # Qt and fontconfig keep caches for the life of the process; leaks are not what this
    # build looks for.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:halt_on_error=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
fi
"$root/scripts/setup.sh"
if [ "${SANITIZE:-0}" = 1 ]; then
    # The libFuzzer searches (README), compiled only: their long runs are made by hand.
    cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DGRADUATOR_LIBFUZZER=ON -DGRADUATOR_SANITIZE=ON \
        -DGRADUATOR_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$root/build-fuzz" --target drawscale_fuzzer exactscale_fuzzer
fi
export QT_QPA_PLATFORM=offscreen
cd "$root/${BUILD_DIR:-build}"
ctest --output-on-failure -j2 "$@"
