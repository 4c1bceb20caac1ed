#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes with libFuzzer (Debian's clang): scripts/fuzz.sh [TARGET] [SECONDS] [libFuzzer arguments...]
#   TARGET  registry (default): the registry file reader
#           paths: the mapping of Windows paths onto a prefix
#           config: the load of the player's config, the merge of a save and
#                   the removal of the former exec line from autoexec.cfg
#           backup: the restore of the player's backups (three files in one
#                   input, split at the byte 0x1e)
#           steam: the reader of Steam's library list (libraryfolders.vdf)
#           heroic: the reader of Heroic's game configs
#   SECONDS how long to run (default 60)
# e.g. scripts/fuzz.sh paths 600 -max_len=4096. An input counts as a hang
# after 20 s, which a busy shared machine never reaches by itself. Builds in
# build-fuzz/, the fuzz targets and the project's libraries they link;
# new inputs collect in build-fuzz/corpus-TARGET, crashes land in
# build-fuzz/crashes/TARGET-*. Inputs worth keeping (a finding once mended)
# go into the target's corpus below tests/ (the last folder each run names
# below), which the core and platform tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."
target=registry
case "${1:-}" in
    registry | paths | config | backup | steam | heroic)
        target="$1"
        shift
        ;;
esac
seconds="${1:-60}"
shift || true

core=tests/core/fixtures
platform=tests/platform/fixtures
seeds=build-fuzz/seeds-$target
case "$target" in
    registry)
        fuzzer=wine_registry
        corpus="$platform/wine-registry-corpus"
        ;;
    paths)
        fuzzer=wine_paths
        corpus="$platform/wine-paths-corpus"
        ;;
    config)
        fuzzer=engine_config
        corpus="$core/engine-config-corpus"
        ;;
    backup)
        fuzzer=backup_restore
        corpus="$core/backup-restore-corpus"
        ;;
    steam)
        fuzzer=steam_libraries
        corpus="$platform/steam-libraries-corpus"
        ;;
    heroic)
        fuzzer=heroic_prefixes
        corpus="$platform/heroic-prefixes-corpus"
        ;;
esac

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKORNBLITZ_BUILD_FUZZERS=ON -DKORNBLITZ_BUILD_TESTS=OFF -DKORNBLITZ_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "kornblitz_fuzz_$fuzzer"
mkdir -p build-fuzz/crashes "build-fuzz/corpus-$target" "$seeds"

# Seeds beyond the corpus, from the tests' fixtures.
case "$target" in
    registry)
        cp $platform/wine-registry/*.reg "$seeds/"
        # The fixtures again, each behind a first line that names one of its values.
        printf '?\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\2.0\\|Path\n' |
            cat - $platform/wine-registry/system.reg >"$seeds/query-system"
        printf '?\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\1.0|basepath\n' |
            cat - $platform/wine-registry/user.reg >"$seeds/query-user"
        ;;
    config)
        cp $core/omconfig-written-by-the-engine.cfg $core/startup.cfg "$seeds/"
        # An autoexec.cfg that still runs this program's former config.
        printf 'seta cg_3rd_person 0\r\nexec configs/kornblitz.cfg\r\nbind x kill\r\n' >"$seeds/autoexec"
        ;;
esac

ASAN_OPTIONS=detect_leaks=1 "build-fuzz/fuzz/kornblitz_fuzz_$fuzzer" \
    -dict="fuzz/$fuzzer.dict" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/crashes/$target-" -print_final_stats=1 "$@" \
    "build-fuzz/corpus-$target" "$seeds" "$corpus"
