#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of an existing build (scripts/build.sh makes one), then
# sums up the figures that have targets.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# Only the benchmark programs: the build folder also holds directories with
# the same prefix (the moc output of each target).
for bench in build/bench/kornblitz_bench_*; do
    if [ -f "$bench" ] && [ -x "$bench" ]; then
        "$bench" --benchmark_out="$results/$(basename "$bench").csv" --benchmark_out_format=csv
    fi
done

# "<name> <cpu time in ns>" for every benchmark that ran.
cat "$results"/*.csv | awk -F, '
    $1 ~ /^"/ && $5 != "" {
        name = $1; gsub(/"/, "", name)
        scale = $5 == "ns" ? 1 : $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : 1e9
        print name, $4 * scale
    }' >"$results/times"

time_of() { awk -v n="$1" '$1 == n { print $2 }' "$results/times"; }
setslot=$(time_of SetSlotOnStartupDocument)
memcpy=$(time_of MemcpyOfComposedStartupDocument)
reset=$(time_of StandardValuesResetAfterThreeBackups)

echo
printf '%-52s %12s %10s\n' "" "measured" "target"
if [ -n "$setslot" ] && [ -n "$memcpy" ]; then
    awk -v s="$setslot" -v m="$memcpy" \
        'BEGIN { printf "%-52s %11.1fx %10s\n", "setSlot / one memcpy of the composed text", s / m, "<= 20x" }'
fi
if [ -n "$reset" ]; then
    awk -v r="$reset" \
        'BEGIN { printf "%-52s %9.2f ms %10s\n", "\"CFG Standardwerte\" after three 64 KiB backups", r / 1e6, "< 16 ms" }'
fi
