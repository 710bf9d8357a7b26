#!/bin/sh
# Instructions of one shipped stage battle from the request to the main scene, counted by callgrind:
# the first battle of the run and a later one, on 1/60 s and 1/15 s frames.
# Usage: bench/battle/callgrind_battle.sh [build folder, default build/release]
set -eu
build=${1:-build/release}
bin=$build/bench/battle/battle_request_bench
. "$(dirname "$0")/../callgrind_start.sh"
printf '%-8s %-8s %16s\n' frames battle instructions
for fps in 60 15; do
    for battle in FirstBattle RunBattle; do
        BATTLE_REQUEST_ITERATIONS=1 valgrind --tool=callgrind --callgrind-out-file="$out/$fps-$battle.out" \
            --collect-atstart=no --toggle-collect="$battle*" \
            "$bin" --benchmark_filter="fps:$fps/" >/dev/null 2>&1
        printf '%-8s %-8s %16s\n' "1/$fps" "$( [ "$battle" = FirstBattle ] && echo first || echo later)" \
            "$(awk '/^totals:/ {print $2}' "$out/$fps-$battle.out")"
    done
done
