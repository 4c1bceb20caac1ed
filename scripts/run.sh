#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what it starts (the program and the demo prefix tool, not the tests)
# and starts Kornblitz; a second run starts at once. Without WINEPREFIX it
# runs on a demo prefix in build/demo-prefix, created on first use; with
# WINEPREFIX it uses that prefix and creates nothing in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh --run
# Configured once; afterwards the build itself notices a changed CMakeLists.txt.
# scripts/test.sh turns the tests and benchmarks on in the same folder.
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORNBLITZ_BUILD_TESTS=OFF -DKORNBLITZ_BUILD_BENCHMARKS=OFF
fi
cmake --build build --target kornblitz kornblitz_demo_prefix
if [ -z "${WINEPREFIX:-}" ]; then
    build/tools/demo_prefix/kornblitz_demo_prefix "$PWD/build/demo-prefix"
    export WINEPREFIX="$PWD/build/demo-prefix"
fi
exec build/src/kornblitz "$@"
