#!/bin/sh
# Instructions per combatant per frame and per hit (one damage a combatant takes) of each case of the
# fight growth benchmark, counted by callgrind over the counted frames alone (one iteration each; the
# fight's building, its first settling seconds and the harness's work between seconds are left out),
# how both grow from 25v25 to 100v100 on each line-up, and what one skill cast costs: the
# instructions and heap allocations of a fight with skills less those of the same fight without, per
# cast.
# Usage: bench/combat/callgrind_growth.sh [build folder, default build/release]
set -eu
build=${1:-build/release}
bin=$build/bench/combat/fight_growth_bench
frames=1200
. "$(dirname "$0")/../callgrind_start.sh"

# counter NAME FILE: a counter of the benchmark's JSON report
counter() { sed -n "s/.*\"$1\": *\([0-9.e+-]*\).*/\1/p" "$2" | head -n 1; }

# count HEROES MONSTERS ROWS SKILLS: instructions of the counted frames, left in $out/<case>.out,
# and the benchmark's report in $out/<case>.json
count() {
    name="$1-$2-$3-$4"
    FIGHT_GROWTH_ITERATIONS=1 valgrind --tool=callgrind --callgrind-out-file="$out/$name.out" \
        --collect-atstart=no --toggle-collect='RunFightFrames*' \
        "$bin" --benchmark_filter="heroes:$1/monsters:$2/rows:$3/skills:$4/" \
        --benchmark_format=json >"$out/$name.json" 2>/dev/null
    awk '/^totals:/ {print $2}' "$out/$name.out"
}

printf '%-18s %16s %22s %10s %10s\n' case instructions per_combatant_frame hits per_hit
for case in 1:1:0 5:5:0 25:25:0 100:100:0 1:199:0 5:5:1 25:25:1 100:100:1; do
    heroes=${case%%:*}
    rest=${case#*:}
    monsters=${rest%%:*}
    rows=${rest#*:}
    total=$(count "$heroes" "$monsters" "$rows" 1)
    hits=$(counter hits "$out/$heroes-$monsters-$rows-1.json")
    label="${heroes}v$monsters"
    [ "$rows" = 1 ] && label="$label all-rows"
    awk -v t="$total" -v c="$label" -v n="$((frames * (heroes + monsters)))" -v h="$hits" \
        'BEGIN { printf "%-18s %16s %22.0f %10.0f %10.0f\n", c, t, t / n, h, t / h }'
done

# growth ROWS: how the cost per combatant-frame and per hit grows from 25v25 to 100v100
growth() {
    small=$(awk '/^totals:/ {print $2}' "$out/25-25-$1-1.out")
    large=$(awk '/^totals:/ {print $2}' "$out/100-100-$1-1.out")
    small_hits=$(counter hits "$out/25-25-$1-1.json")
    large_hits=$(counter hits "$out/100-100-$1-1.json")
    label=$([ "$1" = 1 ] && echo "all-rows" || echo "shipped wave")
    awk -v c="$label" -v s="$small" -v l="$large" -v sh="$small_hits" -v lh="$large_hits" \
        'BEGIN { printf "%-18s %22.2fx %18.2fx %10.2fx\n", c, (l / 200) / (s / 50), lh / 4 / sh, (l / lh) / (s / sh) }'
}

echo
printf '%-18s %23s %19s %11s\n' "25v25 -> 100v100" per_combatant_frame hits_per_combatant per_hit
growth 0
growth 1

echo
printf '%-18s %14s %14s %12s\n' "5v5 skill cast" casts instructions allocations
for rows in 0 1; do
    with=$(awk '/^totals:/ {print $2}' "$out/5-5-$rows-1.out")
    without=$(count 5 5 "$rows" 0)
    casts=$(counter skill_casts "$out/5-5-$rows-1.json")
    allocs_with=$(counter allocs_per_frame "$out/5-5-$rows-1.json")
    allocs_without=$(counter allocs_per_frame "$out/5-5-$rows-0.json")
    label=$([ "$rows" = 1 ] && echo "all-rows" || echo "shipped wave")
    awk -v c="$label" -v w="$with" -v o="$without" -v n="$casts" -v aw="$allocs_with" -v ao="$allocs_without" \
        -v f="$frames" 'BEGIN { printf "%-18s %14.0f %14.0f %12.1f\n", c, n, (w - o) / n, (aw - ao) * f / n }'
done
