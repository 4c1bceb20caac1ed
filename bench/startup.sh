#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up cost of Kornblitz beside bare Qt Widgets windows built by the same
# project, in interleaved rounds (Kornblitz, baseline, text baseline, ...), so
# that the noise of a shared machine falls on both sides alike:
# - time from process start until the splash is first painted, against a bare
#   window of the splash's size;
# - peak memory once the main window is painted, against a bare window of the
#   main window's size (1503 x 770) showing one line of text.
# Every round gives one ratio; the table shows their median and range. Beside
# the time on the clock, the processor time (all threads) until the splash is
# painted: on a busy machine the clock mostly measures the waiting.
# Usage: bench/startup.sh [rounds, default 10]; each round takes the 6 s of
# the splash. Runs under Xvfb when there is no display and xvfb-run is
# installed, else on the offscreen platform. Needs an existing build
# (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-10}"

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

# One start: "<microseconds to the first painting> <peak KiB> <processor microseconds>".
measure() {
    local start output shown peak cpu
    start=$(date +%s%N)
    output=$(KORNBLITZ_STARTUP_PROBE=1 "$@" 2>/dev/null)
    shown=$(awk '$1 == "splash_shown_ns" { print $2 }' <<<"$output")
    peak=$(awk '$1 == "main_window_peak_kb" { print $2 }' <<<"$output")
    cpu=$(awk '$1 == "splash_shown_cpu_us" { print $2 }' <<<"$output")
    [ -n "$shown" ] && [ -n "$peak" ] && [ -n "$cpu" ] || { echo "no report from $1" >&2; exit 1; }
    echo "$(((shown - start) / 1000)) $peak $cpu"
}

# Median and range of one column of numbers: "<median> <min> <max>".
summary() {
    sort -g | awk '{ v[NR] = $1 }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

echo "platform: ${QT_QPA_PLATFORM:-xcb (Xvfb)}, $rounds interleaved rounds"
printf '%5s %13s %9s %6s %13s %9s %6s %13s %9s %6s\n' round "Kornblitz ms" "bare ms" ratio \
    "K. CPU ms" "bare CPU" ratio "Kornblitz MiB" "text MiB" ratio
rows=()
for round in $(seq "$rounds"); do
    read -r k_time k_peak k_cpu < <(measure "$program")
    read -r b_time _ b_cpu < <(measure "$baseline")
    read -r _ t_peak _ < <(measure "$baseline" --text)
    row=$(awk -v kt="$k_time" -v bt="$b_time" -v kc="$k_cpu" -v bc="$b_cpu" -v kp="$k_peak" -v tp="$t_peak" \
        'BEGIN { printf "%.3f %.3f %.4f %.3f %.3f %.4f %.2f %.2f %.4f",
                 kt / 1000, bt / 1000, kt / bt, kc / 1000, bc / 1000, kc / bc, kp / 1024, tp / 1024, kp / tp }')
    rows+=("$row")
    read -r a b c d e f g h i <<<"$row"
    printf '%5d %13.1f %9.1f %6.2f %13.1f %9.1f %6.2f %13.1f %9.1f %6.2f\n' \
        "$round" "$a" "$b" "$c" "$d" "$e" "$f" "$g" "$h" "$i"
done

column() { printf '%s\n' "${rows[@]}" | awk -v c="$1" '{ print $c }' | summary; }
echo
printf '%-40s %8s %8s %8s %8s\n' "" median min max target
print_row() { printf '%-40s %8.2f %8.2f %8.2f %8s\n' "$1" "$3" "$4" "$5" "$2"; }
# shellcheck disable=SC2046 # the summary is three numbers
{
    print_row "splash shown, Kornblitz / bare (ratio)" "<= 1.25" $(column 3)
    print_row "  processor time to it (ratio)" "" $(column 6)
    print_row "peak memory, Kornblitz / text (ratio)" "<= 1.2" $(column 9)
    print_row "splash shown, Kornblitz (ms)" "" $(column 1)
    print_row "splash shown, bare window (ms)" "" $(column 2)
    print_row "processor time, Kornblitz (ms)" "" $(column 4)
    print_row "processor time, bare window (ms)" "" $(column 5)
    print_row "peak memory, Kornblitz (MiB)" "" $(column 7)
    print_row "peak memory, text window (MiB)" "" $(column 8)
}
