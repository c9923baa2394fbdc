#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmarks of two builds (say, before and after a change), run in turns ROUNDS times,
# five repetitions each: the best median CPU time of each benchmark in both, and their ratio.
# With valgrind, also the instructions of one iteration of the made-to-measure benchmarks,
# which the machine's load does not move.
#   bench/compare-benchmarks.sh OLD_BUILD_DIR NEW_BUILD_DIR [ROUNDS]
set -euo pipefail
old=$(cd "$1" && pwd)/bench/graduator_bench
new=$(cd "$2" && pwd)/bench/graduator_bench
rounds=${3:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

for round in $(seq "$rounds"); do
    for which in old new; do
        bench=$old
        [ "$which" = new ] && bench=$new
        (cd "$out" && "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
            --benchmark_format=json >"$out/$which-$round.json" 2>/dev/null)
    done
done

python3 - "$out" "$rounds" <<'EOF'
import json, sys
folder, rounds = sys.argv[1], int(sys.argv[2])
def medians(name):
    times = {}
    for round in range(1, rounds + 1):
        for run in json.load(open(f"{folder}/{name}-{round}.json"))["benchmarks"]:
            if run.get("aggregate_name") == "median":
                times.setdefault(run["run_name"], []).append((run["cpu_time"], run["time_unit"]))
    return {key: min(values) for key, values in times.items()}
old, new = medians("old"), medians("new")
print(f"{'benchmark (best median CPU)':46} {'old':>10} {'new':>10} {'ratio':>6}")
for key, (time, unit) in new.items():
    before = f"{old[key][0]:10.3f}" if key in old else f"{'-':>10}"
    ratio = f"{time / old[key][0]:6.2f}" if key in old else f"{'-':>6}"
    print(f"{key:46} {before} {time:10.3f} {ratio} {unit}")
EOF

command -v valgrind >/dev/null || exit 0
# Instructions of one iteration: two runs of different lengths, their difference over the
# difference of their iterations (which the made-to-measure benchmarks count as layouts).
instructions() {
    local bench=$1 filter=$2 seconds=$3
    valgrind --tool=callgrind --callgrind-out-file="$out/calls" "$bench" \
        --benchmark_filter="$filter" --benchmark_min_time="$seconds" >/dev/null 2>&1
    local total layouts
    total=$(callgrind_annotate "$out/calls" 2>/dev/null | awk '/PROGRAM TOTALS/ && !done { gsub(",", "", $1); print $1; done = 1 }')
    layouts=$(callgrind_annotate --threshold=100 --tree=calling "$out/calls" 2>/dev/null |
        awk '/>   .*TExactScale::TExactScale\(/ && match($0, /\([0-9]+x\)/) {
                 s += substr($0, RSTART + 1, RLENGTH - 3) } END { print s + 0 }')
    echo "$total $layouts"
}
for filter in 'BM_ExactPdf$' 'BM_ExactImage' 'BM_ExactLayout'; do
    line="${filter%$}"
    for bench in "$old" "$new"; do
        read -r shortTotal shortCount < <(instructions "$bench" "$filter" 0.001)
        read -r longTotal longCount < <(instructions "$bench" "$filter" 3)
        if [ "${longCount:-0}" -gt "${shortCount:-0}" ]; then
            line="$line $(((longTotal - shortTotal) / (longCount - shortCount)))"
        else
            line="$line -"
        fi
    done
    awk '{ r = ($2 != "-" && $3 != "-") ? sprintf("%.2f", $3 / $2) : "-"
           printf "%-46s %10s %10s %6s instructions an iteration\n", $1, $2, $3, r }' <<<"$line"
done
