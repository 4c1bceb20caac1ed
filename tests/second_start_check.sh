#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Two starts of the program on one demo prefix (offscreen): the second asks
# the first to raise its window and ends at once with exit code 0, writing
# nothing; the first runs on. Arguments: the program, the demo prefix tool.
set -u
program=$1
tool=$2
work=$(mktemp -d)
first=
cleanup() {
    [ -n "$first" ] && kill "$first" 2>/dev/null && wait "$first" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "second_start: $*" >&2
    for log in "$work"/*.log; do [ -f "$log" ] && sed "s|^|$(basename "$log"): |" "$log" >&2; done
    exit 1
}

"$tool" "$work/prefix" >/dev/null || fail "demo prefix tool failed"
mkdir -p "$work/home" "$work/tmp" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen \
    PULSE_SERVER=unix:/nonexistent/kornblitz-test-pulse
unset WINEPREFIX DISPLAY WAYLAND_DISPLAY

# The program keeps its sockets below the home of the user database, not
# of the environment.
sockets="$(getent passwd "$(id -u)" | cut -d: -f6)/.config/Kornblitz/sockets"
touch "$work/before"
"$program" --prefix "$work/prefix" >"$work/first.log" 2>&1 &
first=$!
# The first program listens as soon as it holds the prefix's lock.
tries=0
until [ -n "$(find "$sockets" -maxdepth 1 -type s -name 'raise-*' -newer "$work/before" 2>/dev/null)" ]; do
    kill -0 "$first" 2>/dev/null || fail "the first program ended"
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] || fail "the first program did not listen within a minute"
    sleep 0.1
done

# A box would wait for an answer that never comes: the time limit tells.
timeout 30 "$program" --prefix "$work/prefix/" >"$work/second.log" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "the second start ended with $code"
[ ! -s "$work/second.log" ] || fail "the second start wrote something"
kill -0 "$first" 2>/dev/null || fail "the first program did not run on"
echo "second_start: raised the first program and ended with 0"
