#!/bin/sh
# Every performance figure the game keeps an eye on, in one run on a Release build: instructions
# counted by callgrind (stable on a shared machine) and the wall times of the boot and the table
# loading and of a start with a 10^5-item bag pinned to one core.
# Usage: bench/targets.sh [build folder, default build/release]
set -eu
here=$(dirname "$0")
build=${1:-build/release}
"$here/battle/callgrind_battle.sh" "$build"
echo
"$here/combat/callgrind_growth.sh" "$build"
echo
"$here/console/callgrind_boot.sh" "$build"
echo
"$here/config/callgrind_tables.sh" "$build"
echo
pin=$(command -v taskset >/dev/null && echo "taskset -c 0" || echo "")
$pin "$build/bench/console/console_bench" --benchmark_filter=BM_BootToHomeHall --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true
$pin "$build/bench/config/config_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
$pin "$build/bench/save/save_bench" --benchmark_filter='BM_LoadStoreWithBagItems/100000$' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true
