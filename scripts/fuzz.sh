#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes with libFuzzer (Debian's clang): scripts/fuzz.sh [TARGET] [SECONDS] [libFuzzer arguments...]
#   TARGET  registry (default): the registry file reader
#           paths: the mapping of Windows paths onto a prefix
#           config: the load of the player's config and the merge of a save
#   SECONDS how long to run (default 60)
# e.g. scripts/fuzz.sh paths 600 -max_len=4096. An input counts as a hang
# after 20 s, which a busy shared machine never reaches by itself. Builds in
# build-fuzz/; new inputs collect in build-fuzz/corpus (registry) or
# build-fuzz/corpus-paths, crashes land in build-fuzz/crashes. Inputs worth keeping go into
# tests/platform/fixtures/wine-registry-corpus or wine-paths-corpus, which
# the platform tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."
target=registry
case "${1:-}" in
    registry | paths | config)
        target="$1"
        shift
        ;;
esac
seconds="${1:-60}"
shift || true

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKORNBLITZ_BUILD_FUZZERS=ON -DKORNBLITZ_BUILD_TESTS=OFF -DKORNBLITZ_BUILD_BENCHMARKS=OFF >/dev/null
mkdir -p build-fuzz/crashes

if [ "$target" = config ]; then
    cmake --build build-fuzz --parallel "$(nproc)" --target kornblitz_fuzz_engine_config
    mkdir -p build-fuzz/corpus-config build-fuzz/seeds-config
    cp tests/core/fixtures/omconfig-written-by-the-engine.cfg tests/core/fixtures/startup.cfg \
        tests/core/fixtures/engine-config-corpus/* build-fuzz/seeds-config/
    ASAN_OPTIONS=detect_leaks=1 build-fuzz/fuzz/kornblitz_fuzz_engine_config \
        -dict=fuzz/engine_config.dict -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -artifact_prefix=build-fuzz/crashes/config- -print_final_stats=1 "$@" \
        build-fuzz/corpus-config build-fuzz/seeds-config
    exit
fi

if [ "$target" = paths ]; then
    cmake --build build-fuzz --parallel "$(nproc)" --target kornblitz_fuzz_wine_paths
    mkdir -p build-fuzz/corpus-paths
    ASAN_OPTIONS=detect_leaks=1 build-fuzz/fuzz/kornblitz_fuzz_wine_paths \
        -dict=fuzz/wine_paths.dict -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -artifact_prefix=build-fuzz/crashes/paths- -print_final_stats=1 "$@" \
        build-fuzz/corpus-paths tests/platform/fixtures/wine-paths-corpus
    exit
fi

cmake --build build-fuzz --parallel "$(nproc)" --target kornblitz_fuzz_wine_registry
mkdir -p build-fuzz/corpus build-fuzz/seeds
cp tests/platform/fixtures/wine-registry/*.reg tests/platform/fixtures/wine-registry-corpus/* build-fuzz/seeds/
# The fixtures again, each behind a first line that names one of its values.
printf '?\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\2.0\\|Path\n' |
    cat - tests/platform/fixtures/wine-registry/system.reg >build-fuzz/seeds/query-system
printf '?\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\1.0|basepath\n' |
    cat - tests/platform/fixtures/wine-registry/user.reg >build-fuzz/seeds/query-user

ASAN_OPTIONS=detect_leaks=1 build-fuzz/fuzz/kornblitz_fuzz_wine_registry \
    -dict=fuzz/wine_registry.dict -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 "$@" \
    build-fuzz/corpus build-fuzz/seeds
