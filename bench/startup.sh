#!/usr/bin/env bash
# Start-up cost of Kornblitz beside a bare Qt Widgets window built by the same
# project, in one run: the time from process start until the splash (the
# baseline: its window) is first painted, and the peak memory once the main
# window (the baseline: its window) is up. Medians of N runs (default 5; each
# Kornblitz run takes the 6 s of its splash). Runs under Xvfb when there is no
# display and xvfb-run is installed, else on the offscreen platform.
# Needs an existing build (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"

if [ -z "${DISPLAY:-}" ] && [ -z "${KORNBLITZ_BENCH_INNER:-}" ]; then
    if command -v xvfb-run >/dev/null; then
        KORNBLITZ_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1600x900x24" bash "$0" "$@"
    fi
    export QT_QPA_PLATFORM=offscreen
fi

program=build/src/kornblitz
baseline=build/bench/kornblitz_baseline_window
for binary in "$program" "$baseline"; do
    [ -x "$binary" ] || { echo "missing $binary: build first (scripts/build.sh)" >&2; exit 1; }
done
build/tools/demo_prefix/kornblitz_demo_prefix "$PWD/build/demo-prefix" >/dev/null
export WINEPREFIX="$PWD/build/demo-prefix"

# One run: "<ms to the splash> <peak KiB>".
measure() {
    local start output shown peak
    start=$(date +%s%N)
    output=$(KORNBLITZ_STARTUP_PROBE=1 "$1" 2>/dev/null)
    shown=$(awk '$1 == "splash_shown_ns" { print $2 }' <<<"$output")
    peak=$(awk '$1 == "main_window_peak_kb" { print $2 }' <<<"$output")
    echo "$(((shown - start) / 1000)) $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A times peaks
for name in kornblitz baseline; do
    binary=$program
    [ "$name" = baseline ] && binary=$baseline
    samples=()
    for _ in $(seq "$runs"); do
        samples+=("$(measure "$binary")")
    done
    times[$name]=$(printf '%s\n' "${samples[@]}" | awk '{ print $1 }' | median)
    peaks[$name]=$(printf '%s\n' "${samples[@]}" | awk '{ print $2 }' | median)
done

echo "platform: ${QT_QPA_PLATFORM:-xcb (Xvfb)}, median of $runs runs"
printf '%-34s %12s %12s %8s\n' "" "Kornblitz" "baseline" "ratio"
awk -v k="${times[kornblitz]}" -v b="${times[baseline]}" \
    'BEGIN { printf "%-34s %12.1f %12.1f %8.2f\n", "process start to splash shown (ms)", k / 1000, b / 1000, k / b }'
awk -v k="${peaks[kornblitz]}" -v b="${peaks[baseline]}" \
    'BEGIN { printf "%-34s %12.1f %12.1f %8.2f\n", "peak memory, main window up (MiB)", k / 1024, b / 1024, k / b }'
