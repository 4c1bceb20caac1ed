// SPDX-License-Identifier: GPL-3.0-or-later
// The Wine platform layer on real files: mapping the longest Windows path,
// and the finder's lookups in a registry file of a well-used prefix.
#include "platform/wine/wine_paths.h"
#include "platform/wine/wine_registry.h"
#include "support/temp_prefix.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using kornblitz::RegistryRoot;
using kornblitz::WinePathMapper;
using kornblitz::WineRegistry;
using kornblitz::testing::TempPrefix;

// The longest path Windows allows, in the shapes that used to cost most:
// many short components, ".." runs, case variants of existing folders, and
// 300 existing folders deep, each named in another case than on disk.
std::string longestPath(int shape) {
    constexpr std::size_t kLongest = 32767;
    std::string path = "C:";
    if (shape == 3)
        for (int depth = 0; depth < 300; ++depth)
            path += "\\ORDNER";
    const char* const pieces[] = {"\\a", "\\Windows\\..", "\\WINDOWS\\sounds\\..\\..", "\\a"};
    while (path.size() + std::char_traits<char>::length(pieces[shape]) <= kLongest)
        path += pieces[shape];
    path.append(kLongest - path.size(), 'x');
    return path;
}

void MapLongestPath(benchmark::State& state) {
    TempPrefix prefix;
    QString deep = QStringLiteral("Ordner");
    for (int depth = 1; depth < 300; ++depth)
        deep += QStringLiteral("/Ordner");
    prefix.makeDirs(deep);
    const WinePathMapper mapper(prefix.path());
    const std::string path = longestPath(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(mapper.toHostPath(path));
    state.SetLabel(std::to_string(path.size()) + " characters");
}
BENCHMARK(MapLongestPath)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// About 2 MB of keys and values as a prefix with a few programs holds them,
// the game's key near the end.
QByteArray largeSystemRegistry() {
    QByteArray file("WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n");
    for (int key = 0; file.size() < (2 << 20); ++key) {
        file += "[Software\\\\Classes\\\\CLSID\\\\{" + QByteArray::number(key * 7919, 16) +
                "-0000-0000-C000-000000000046}\\\\InprocServer32] 1700000000\n#time=1da0000000000000\n";
        file += "@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n\"ThreadingModel\"=\"Both\"\n\n";
    }
    file +=
        "[Software\\\\Wow6432Node\\\\EA GAMES\\\\Medal of Honor Allied Assault Spearhead\\\\2.0] 1700000000\n"
        "\"Path\"=\"C:\\\\Spiele\\\\MOHAA\"\n";
    return file;
}

// One prefix as a search over many prefixes meets it: a fresh registry,
// both machine-wide lookups of the finder.
void FinderLookupsInTwoMegabytes(benchmark::State& state) {
    TempPrefix prefix;
    QFile file(prefix.path() + QStringLiteral("/system.reg"));
    file.open(QIODevice::WriteOnly);
    file.write(largeSystemRegistry());
    file.close();
    for (auto _ : state) {
        WineRegistry registry(prefix.path());
        benchmark::DoNotOptimize(registry.readRegistryText(
            RegistryRoot::LocalMachine,
            "\\Software\\EA GAMES\\Medal of Honor Allied Assault Spearhead\\2.0\\", "Path"));
        benchmark::DoNotOptimize(registry.readRegistryText(
            RegistryRoot::LocalMachine,
            "\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\2.0\\", "Path"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * file.size());
}
BENCHMARK(FinderLookupsInTwoMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
