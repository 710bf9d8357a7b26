#!/bin/sh
# Instructions of the boot to the home hall (the home script from the first scene's load), counted
# by callgrind over BootToHomeHall alone, and those of the screen snapshots in it.
# Usage: bench/console/callgrind_boot.sh [build folder, default build/release]
set -eu
build=${1:-build/release}
bin=$build/bench/console/console_bench
. "$(dirname "$0")/../callgrind_start.sh"
BOOT_ITERATIONS=1 valgrind --tool=callgrind --callgrind-out-file="$out/boot.out" --collect-atstart=no \
    --toggle-collect='BootToHomeHall*' "$bin" --benchmark_filter='BM_BootToHomeHall' >/dev/null 2>&1
printf '%-22s %16s\n' "boot to home hall" "$(awk '/^totals:/ {print $2}' "$out/boot.out")"
# The screen snapshots inside it (the console's notes between screens and its full views). Both
# figures move between runs with how far the loads get in each frame: compare a few runs.
callgrind_annotate --inclusive=yes "$out/boot.out" 2>/dev/null |
    awk '/ScreenSnapshot::Take\(/ {gsub(",", "", $1); if ($1 + 0 > most) most = $1 + 0} END {printf "%-22s %16d\n", "  of it, snapshots", most}'
