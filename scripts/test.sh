#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every text is translated and every file formatted, builds
# everything and runs every test without a display, then builds the Debian package and checks what it
# installs; as root, the tests of unreadable files once more as nobody. Then
# the checks that need builds of their own: the core and platform tests under
# the sanitizers (scripts/sanitize.sh) and 20 s of each fuzzer
# (scripts/fuzz.sh), which fails on any crash, leak or hang it finds.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the checks need first (lupdate, clang-format); build.sh asks again.
bash scripts/setup-debian.sh
# Every German text in the code has a finished English translation, and
# every source file is as .clang-format writes it.
bash scripts/update-translations.sh --check
bash scripts/check-format.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# Root reads every file, so the tests of unreadable files skip themselves
# there. As root, run them again as nobody, in a home of its own, and fail
# unless both pass there.
if [ "$(id -u)" -eq 0 ]; then
    unprivileged=$(mktemp -d)
    chown nobody "$unprivileged"
    status=0
    output=$(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR HOME="$unprivileged" \
        TMPDIR="$unprivileged" setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
        build/tests/kornblitz_platform_tests --gtest_brief=0 \
        --gtest_filter=SaveThroughLinksTest.AConfigThatCannotBeReadIsNotReplaced:InstallationSearch.UnreadableFoldersArePassedOver \
        2>&1) || status=$?
    rm -rf "$unprivileged"
    if [ "$status" -ne 0 ] || ! grep -q '^\[  PASSED  \] 2 tests' <<<"$output" ||
        grep -q '^\[  SKIPPED \]' <<<"$output"; then
        echo "$output" >&2
        echo "test: the tests of unreadable files did not both pass as user nobody" >&2
        exit 1
    fi
    echo "test: the tests of unreadable files pass as user nobody"
fi

bash scripts/check-package.sh build
bash scripts/sanitize.sh
# The six fuzzers share the two minutes the first three had, so that CI stays
# within its time; longer runs are for scripts/fuzz.sh by hand.
for target in registry paths config backup steam heroic; do
    bash scripts/fuzz.sh "$target" 20
done
