#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test without a display, then builds the
# Debian package and checks what it installs. Then the checks that need
# builds of their own: the core and platform tests under the sanitizers
# (scripts/sanitize.sh) and a minute of each fuzzer (scripts/fuzz.sh), which
# fails on any crash, leak or hang it finds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

bash scripts/check-package.sh build
bash scripts/sanitize.sh
bash scripts/fuzz.sh registry 60
bash scripts/fuzz.sh paths 60
