#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core and platform tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs them: any finding
# (a read past a buffer, a leak, an overflow, undefined behaviour) fails.
# The windows' tests stay out: Qt Widgets is not built with the sanitizers,
# and the core and platform hold the code that parses files.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# -O1 with line tables, as the sanitizers' own guides advise: the reports keep
# file and line, and the build takes about 40 % less time than at -O2 -g.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags" \
    -DKORNBLITZ_BUILD_TESTS=ON -DKORNBLITZ_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize --parallel "$(nproc)" --target kornblitz_core_tests kornblitz_platform_tests
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
build-sanitize/tests/kornblitz_core_tests --gtest_brief=1
build-sanitize/tests/kornblitz_platform_tests --gtest_brief=1
