// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wine/prefix_search.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using kornblitz::LauncherPrefixSearch;
using kornblitz::SearchRoots;

// A home with 30 prefixes spread over the launchers, each with a 2 MB
// system.reg; the game is in three of them, named in both registry files.
class ThirtyPrefixHome {
public:
    // Writes 60 files of about 60 MB together, so both benchmarks build their home ahead of the
    // timed loop.
    ThirtyPrefixHome() {
        QByteArray system = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
        // The counter gives each key its own name. The loop ends with the first block that reaches
        // 2 MiB, so the text runs over by less than one block.
        for (int key = 0; system.size() < 2 * 1024 * 1024; ++key)
            system += "[Software\\\\Classes\\\\CLSID\\\\{" + QByteArray::number(key) +
                      "-0000-0000-C000-000000000046}\\\\InprocServer32] 1700000000\n#time=1d9\n"
                      "@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n\"ThreadingModel\"=\"Both\"\n\n";
        const char* places[] = {"Games/game%1", ".local/share/bottles/bottles/b%1",
                                ".local/share/Steam/steamapps/compatdata/%1/pfx",
                                ".PlayOnLinux/wineprefix/p%1", ".cxoffice/c%1"};
        // The launchers take turns by i % 5, six prefixes each. The game falls on i = 3, 13 and
        // 23, all with i % 5 == 3, so it lies in .PlayOnLinux/wineprefix/p3, p13 and p23.
        for (int i = 0; i < 30; ++i) {
            const QString prefix = home() + QLatin1Char('/') + QString::fromLatin1(places[i % 5]).arg(i);
            QDir().mkpath(prefix);
            const bool game = i % 10 == 3;
            // The game's key stands last, behind the whole filler.
            write(prefix + QStringLiteral("/system.reg"),
                  game ? system +
                             "[Software\\\\Wow6432Node\\\\EA GAMES\\\\Medal of Honor Allied Assault "
                             "Spearhead\\\\2.0] 1\n\"Path\"=\"C:\\\\MOHAA\"\n\n"
                       : system);
            QByteArray user =
                "WINE REGISTRY Version 2\n\n#arch=win64\n\n[Software\\\\Wine] 1\n\"V\"=\"1\"\n\n";
            if (game)
                user += "[Software\\\\2015\\\\MOHAA] 1\n\"basepath\"=\"C:\\\\MOHAA\"\n\n";
            write(prefix + QStringLiteral("/user.reg"), user);
        }
    }

    QString home() const { return m_dir.path(); }

private:
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    // Deletes the tree on destruction, so the home must outlive whatever still reads it.
    QTemporaryDir m_dir;
};

// RUSAGE_SELF covers every thread of the process, in user and kernel time: 3 s and 500000 µs give
// 3.5.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void SearchThirtyPrefixes(benchmark::State& state) {
    ThirtyPrefixHome home;
    LauncherPrefixSearch search(SearchRoots{home.home(), home.home() + QStringLiteral("/.config"),
                                            home.home() + QStringLiteral("/.local/share")});
    std::size_t found = 0;
    // Taken after the home is built, so that writing its files is not counted.
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state)
        found = search.findInstallations().size();
    // The search spreads over the cores; this is the processor time of all
    // of them per search, which a busy machine does not inflate.
    state.counters["cpu_all_threads_ms"] =
        benchmark::Counter((processCpuSeconds() - cpuBefore) * 1000.0 / double(state.iterations()));
    // Checked outside the timed loop, on the last round's count. A prefix named in both registry
    // files must count once.
    if (found != 3)
        state.SkipWithError("the game was not found in its three prefixes");
}
BENCHMARK(SearchThirtyPrefixes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor beside it: reading every registry file of the home once.
void ReadEveryRegistryFileOnce(benchmark::State& state) {
    ThirtyPrefixHome home;
    QStringList files;
    // Hidden is needed to enter .local, .PlayOnLinux and .cxoffice; without it only the six
    // prefixes under Games would be read. The paths are listed beforehand, so the loop times the
    // reading alone, on one thread.
    QDirIterator it(home.home(), {QStringLiteral("*.reg")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& path : files) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            bytes += file.readAll().size();
        }
        // Uses the sum, so that the compiler cannot drop it as unused.
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(ReadEveryRegistryFileOnce)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
