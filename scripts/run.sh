#!/usr/bin/env bash
# Builds Kornblitz and starts it. Without WINEPREFIX it runs on a demo prefix
# in build/demo-prefix, created on first use; with WINEPREFIX it uses that
# prefix and creates nothing in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -z "${WINEPREFIX:-}" ]; then
    build/tools/demo_prefix/kornblitz_demo_prefix "$PWD/build/demo-prefix"
    export WINEPREFIX="$PWD/build/demo-prefix"
fi
exec build/src/kornblitz "$@"
