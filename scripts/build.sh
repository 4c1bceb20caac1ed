#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds everything (program, tests, benchmarks) in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
# Tests and benchmarks on explicitly: scripts/run.sh may have configured the
# folder without them. Warnings are errors here (and so in CI).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORNBLITZ_BUILD_TESTS=ON -DKORNBLITZ_BUILD_BENCHMARKS=ON -DKORNBLITZ_WERROR=ON
cmake --build build --parallel "$(nproc)"
