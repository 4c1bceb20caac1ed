#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the C++ files of src, tests, tools, fuzz and bench that .clang-format
# would change, and fails when there is one; it changes nothing. With --diff
# it shows the changes as well. Debian 12's clang-format (14) is the one
# the style is written for.
set -euo pipefail
cd "$(dirname "$0")/.."
show_diff=false
[ "${1:-}" = --diff ] && show_diff=true
command -v clang-format >/dev/null || {
    echo "check-format: clang-format is missing (scripts/setup-debian.sh installs it)" >&2
    exit 2
}
differing=0
total=0
while IFS= read -r -d '' file; do
    total=$((total + 1))
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        differing=$((differing + 1))
        echo "$file"
        if $show_diff; then
            clang-format "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - || true
        fi
    fi
done < <(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
    'fuzz/*.cpp' 'fuzz/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "$differing" -gt 0 ]; then
    echo "check-format: $differing of $total files differ from .clang-format" >&2
    exit 1
fi
echo "check-format: all $total files match .clang-format"
