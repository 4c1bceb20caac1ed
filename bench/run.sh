#!/usr/bin/env bash
# Runs the benchmarks of an existing build (scripts/build.sh makes one).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
for bench in build/bench/kornblitz_bench_*; do
    [ -x "$bench" ] && "$bench"
done
