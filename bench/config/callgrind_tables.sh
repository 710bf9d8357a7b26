#!/bin/sh
# Instructions of building all 25 design tables from their files (reading, parsing, rows), counted
# by callgrind over one load.
# Usage: bench/config/callgrind_tables.sh [build folder, default build/release]
set -eu
build=${1:-build/release}
bin=$build/bench/config/config_bench
. "$(dirname "$0")/../callgrind_start.sh"
valgrind --tool=callgrind --callgrind-out-file="$out/tables.out" --collect-atstart=no \
    --toggle-collect='game::Tables::Tables*' "$bin" --benchmark_filter=BM_LoadAllTablesFromFiles \
    --benchmark_min_time=0.000001 >/dev/null 2>&1
printf '%-28s %16s\n' load instructions
printf '%-28s %16s\n' "25 tables from files" "$(awk '/^totals:/ {print $2}' "$out/tables.out")"
