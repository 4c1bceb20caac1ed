#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build-package/kornblitz_<version>_<arch>.deb: the
# program alone (no tests), optimised and stripped. Install it with
#   sudo apt-get install ./build-package/kornblitz_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh --package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKORNBLITZ_BUILD_TESTS=OFF -DKORNBLITZ_BUILD_BENCHMARKS=OFF
cmake --build build-package
rm -f build-package/kornblitz_*.deb
(cd build-package && cpack -G DEB)
