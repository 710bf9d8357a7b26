#!/bin/sh
# Instructions per combatant per frame of each case of the fight growth benchmark, counted by
# callgrind over the frame loop alone (one iteration each; the fight's building is left out).
# Usage: bench/combat/callgrind_growth.sh [build folder, default build/release]
set -eu
build=${1:-build/release}
bin=$build/bench/combat/fight_growth_bench
frames=1200
if ! command -v valgrind >/dev/null; then
    echo "valgrind is not installed; nothing counted"
    exit 0
fi
[ -x "$bin" ] || { echo "no $bin: build the benchmarks first" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
printf '%-10s %16s %22s\n' case instructions per_combatant_frame
for case in 1:1 5:5 25:25 100:100 1:199; do
    heroes=${case%:*}
    monsters=${case#*:}
    file=$out/$heroes-$monsters.out
    FIGHT_GROWTH_ITERATIONS=1 valgrind --tool=callgrind --callgrind-out-file="$file" \
        --collect-atstart=no --toggle-collect='RunFightFrames*' \
        "$bin" --benchmark_filter="heroes:$heroes/monsters:$monsters/" >/dev/null 2>&1
    total=$(awk '/^totals:/ {print $2}' "$file")
    awk -v t="$total" -v c="${heroes}v$monsters" -v n="$((frames * (heroes + monsters)))" \
        'BEGIN { printf "%-10s %16s %22.0f\n", c, t, t / n }'
done
