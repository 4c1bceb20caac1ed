#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the real program, on the demo prefix, on a
# display of its own (Xvfb, 1920 x 1080, with openbox as window manager):
#   docs/main-window.png        the main window after the finder's search
#   docs/key-binding-panel.png  the key-binding panel slid in
#   docs/model-chooser.png      the model chooser
# in German, and the same in English in docs/en/.
# Run it again whenever the windows change. The program is driven as a user
# would drive it: windows found by their titles, buttons clicked at their
# places in the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh --screenshots
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORNBLITZ_BUILD_TESTS=OFF -DKORNBLITZ_BUILD_BENCHMARKS=OFF
fi
cmake --build build --target kornblitz kornblitz_demo_prefix >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "screenshots: $*" >&2; exit 1; }

# A fresh demo prefix and home, so that every run shows the same.
build/tools/demo_prefix/kornblitz_demo_prefix "$work/prefix" >/dev/null
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_RUNTIME_DIR="$work/run" TMPDIR="$work" PULSE_SERVER=unix:/nonexistent/kornblitz-screenshots
unset WAYLAND_DISPLAY QT_QPA_PLATFORM WINEPREFIX QT_SCALE_FACTOR

# Xvfb picks a free display number and writes it to the file descriptor.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
until [ -s "$work/display" ]; do
    kill -0 "${pids[0]}" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# Waits (at most `seconds`) for a window whose title matches `pattern`.
window() {
    local pattern=$1 seconds=$2 id
    for ((i = 0; i < seconds * 10; i++)); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window '$pattern' within $seconds s"
}
gone() {
    local pattern=$1 seconds=$2
    for ((i = 0; i < seconds * 10; i++)); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$pattern' still there after $seconds s"
}
# Clicks at `x`,`y` of the window's client area, as the windows lay out
# their controls in pixels.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# The window's client area as a PNG without time stamps, with the pointer
# moved out of the way so that no button is drawn as hovered.
shoot() {
    xdotool mousemove 1919 1079
    sleep 0.5
    import -window "$1" "$work/shot.png"
    convert "$work/shot.png" -strip "docs/$2"
    echo "docs/$2: $(identify -format '%wx%h' "docs/$2")"
}

# The pictures in one language: German into docs/, English into docs/en/.
# Titles: the main window's and the finder's are the same in both.
take() {
    local language=$1 folder=$2 chooserTitle=$3 program
    build/src/kornblitz --language "$language" --prefix "$work/prefix" >"$work/kornblitz-$language.log" 2>&1 &
    program=$!
    pids+=("$program")
    main=$(window '^Kornblitz V' 60)
    # The finder opens half a second after the main window and runs 15 s.
    window '^MOHAA Pathfinder$' 20 >/dev/null
    gone '^MOHAA Pathfinder$' 40
    mkdir -p "docs/$folder"
    shoot "$main" "$folder"main-window.png

    click "$main" 1036 740  # "Tastatur Binds Maker" (169 x 25 at 952, 728)
    shoot "$main" "$folder"key-binding-panel.png
    click "$main" 1372 708  # "zurück" (169 x 57 at 976, 784 of the panel, which is at 312, -104)

    click "$main" 1036 708  # "Spielerskins Auswahl" (169 x 25 at 952, 696)
    chooser=$(window "^$chooserTitle\$" 20)
    shoot "$chooser" "$folder"model-chooser.png
    kill -0 "$program" 2>/dev/null || fail "the program ended: $(cat "$work/kornblitz-$language.log")"
    # One program per prefix: this one ends before the next language starts.
    kill "$program"
    wait "$program" 2>/dev/null || true
}
take de "" "Spielerskins"
take en "en/" "Player skins"
