#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every text is translated, builds everything and runs every
# test without a display, then builds the Debian package and checks what it
# installs.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every German text in the code has a finished English translation.
bash scripts/update-translations.sh --check
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
bash scripts/check-package.sh build
