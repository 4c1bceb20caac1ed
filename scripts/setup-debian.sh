#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Kornblitz needs on Debian 12.
# Only packages that are missing are installed. With --run only what building
# and running the program needs (scripts/run.sh), for a quick first start;
# with --package that and the manual page's tool (scripts/package.sh); with
# --screenshots what scripts/screenshots.sh needs besides the program.
set -euo pipefail

# Building and running the program (qt6-l10n-tools compiles the English
# translation and checks it is complete; build-essential brings dpkg-dev, whose
# dpkg-shlibdeps the Debian package needs; cpack looks for the binaries it
# packs with `file`, which a minimal Debian lacks).
packages=(
    build-essential cmake ninja-build pkg-config file
    qt6-base-dev qt6-translations-l10n qt6-l10n-tools libgl-dev
    libyaml-cpp-dev
    fonts-liberation librsvg2-bin
)
mode="${1:-}"
# The manual page is written in scdoc's format; without scdoc the program
# builds without it, but the package and the tests need it.
if [ "$mode" = "" ] || [ "$mode" = "--package" ]; then
    packages+=(scdoc)
fi
# A display of its own with a window manager, keys and clicks sent to it,
# and pictures taken of its windows.
if [ "$mode" = "--screenshots" ]; then
    packages+=(xvfb openbox xdotool x11-utils imagemagick)
fi
# Tests, benchmarks, the fuzzer, the format check and the checks of the desktop files and the
# package (lintian, which runs man for the manual page). The sound libraries'
# headers check the cue player's own declarations (the program opens the
# libraries at run time and builds without them).
if [ "$mode" = "" ]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev
        libpulse-dev libsndfile1-dev
        clang libclang-rt-14-dev clang-format
        desktop-file-utils appstream lintian man-db
    )
fi

# One query for all (a query each took a second on a loaded machine).
installed=$'\n'$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)$'\n'
missing=()
for package in "${packages[@]}"; do
    if [[ "$installed" != *$'\n'"$package install ok installed"$'\n'* ]]; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
