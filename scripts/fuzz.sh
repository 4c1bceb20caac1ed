#!/usr/bin/env bash
# Fuzzes the registry file reader with libFuzzer (Debian's clang) for the
# given number of seconds (default 60); further arguments go to libFuzzer
# (e.g. -max_len=65536). Builds in build-fuzz/; new inputs collect in
# build-fuzz/corpus, crashes land in build-fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKORNBLITZ_BUILD_FUZZERS=ON -DKORNBLITZ_BUILD_TESTS=OFF -DKORNBLITZ_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target kornblitz_fuzz_wine_registry

mkdir -p build-fuzz/corpus build-fuzz/seeds build-fuzz/crashes
cp tests/platform/fixtures/wine-registry/*.reg tests/platform/fixtures/wine-registry-corpus/* build-fuzz/seeds/
# The fixtures again, each behind a first line that names one of its values.
printf '?\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\2.0\\|Path\n' |
    cat - tests/platform/fixtures/wine-registry/system.reg >build-fuzz/seeds/query-system
printf '?\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\1.0|basepath\n' |
    cat - tests/platform/fixtures/wine-registry/user.reg >build-fuzz/seeds/query-user

ASAN_OPTIONS=detect_leaks=1 build-fuzz/fuzz/kornblitz_fuzz_wine_registry \
    -dict=fuzz/wine_registry.dict -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 "$@" \
    build-fuzz/corpus build-fuzz/seeds
