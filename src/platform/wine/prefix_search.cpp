// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wine/prefix_search.h"

#include "files/installed_editions.h"
#include "platform/files/host_names.h"
#include "platform/files/user_folders.h"
#include "platform/wine/launcher_files.h"
#include "platform/wine/wine_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>
#include <thread>

namespace kornblitz {

namespace {

// Launcher files are a few KiB; anything far bigger is not one.
constexpr qint64 kLargestLauncherFile = 1024 * 1024;
// More entries than any launcher keeps; a folder with more is only partly read.
constexpr int kMostEntries = 4096;
// Real registry files are a few MiB; a prefix with a far larger one is passed
// over by the search (it can still be named by hand).
constexpr qint64 kLargestSearchedRegistry = 64LL * 1024 * 1024;

// After links; a FIFO or device is no registry.
bool isRegularFile(const QString& path) { return QFileInfo(path).isFile(); }

bool holdsRegistry(const QString& folder) {
    return isRegularFile(folder + QStringLiteral("/system.reg")) ||
           isRegularFile(folder + QStringLiteral("/user.reg"));
}

bool registryTooLarge(const QString& folder) {
    for (const char* name : {"/system.reg", "/user.reg"}) {
        const QFileInfo info(folder + QLatin1String(name));
        if (info.isFile() && info.size() > kLargestSearchedRegistry)
            return true;
    }
    return false;
}

// Whether `bytes` holds `needle` (lower-case ASCII) in any letter case:
// Horspool's search over ASCII-folded bytes.
bool containsFolded(const QByteArray& bytes, std::string_view needle) {
    const auto fold = [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
    };
    const std::size_t length = needle.size();
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (length == 0 || size < length)
        return length == 0;
    std::array<std::size_t, 256> skip;
    skip.fill(length);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        const auto c = static_cast<unsigned char>(needle[i]);
        skip[c] = length - 1 - i;
        if (c >= 'a' && c <= 'z')
            skip[c - 32] = length - 1 - i;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (std::size_t at = 0; at + length <= size; at += skip[data[at + length - 1]]) {
        std::size_t i = length;
        while (i > 0 && fold(data[at + i - 1]) == static_cast<unsigned char>(needle[i - 1]))
            --i;
        if (i == 0)
            return true;
    }
    return false;
}

// The game's keys are named in plain ASCII ("Software\\2015\\MOHAA",
// "...\\Medal of Honor Allied Assault Spearhead\\2.0"), which Wine writes
// as it is. A registry file that names neither cannot hold any of them: one
// quick look passes over most prefixes (and most hives) without parsing their
// megabytes once per lookup.
bool namesTheGame(const QString& registryFile) {
    if (!isRegularFile(registryFile))
        return false;
    QFile file(registryFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read at the file's own size: asking for more would reserve it.
    const QByteArray bytes = file.read(std::min(file.size(), kLargestSearchedRegistry));
    // Key paths are written with doubled backslashes.
    return containsFolded(bytes, "2015\\\\mohaa") || containsFolded(bytes, "medal of honor allied assault");
}

// The registry of a prefix, asked only about the hives that name the game.
class HivesNamingTheGame final : public Registry {
public:
    HivesNamingTheGame(const QString& folder)
        : m_registry(folder),
          m_user(namesTheGame(folder + QStringLiteral("/user.reg"))),
          m_machine(namesTheGame(folder + QStringLiteral("/system.reg"))) {}

    bool any() const { return m_user || m_machine; }

    std::string readRegistryText(RegistryRoot root, const std::string& keyPath,
                                 const std::string& valueName) override {
        const bool named = root == RegistryRoot::LocalMachine ? m_machine : m_user;
        return named ? m_registry.readRegistryText(root, keyPath, valueName) : std::string();
    }

private:
    WineRegistry m_registry;
    bool m_user;
    bool m_machine;
};

std::optional<QByteArray> readSmallFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestLauncherFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The size may have changed since it was asked; one byte more tells.
    QByteArray bytes = file.read(std::min(file.size(), kLargestLauncherFile) + 1);
    if (bytes.size() > kLargestLauncherFile)
        return std::nullopt;
    return bytes;
}

QStringList subfolders(const QString& dir) {
    return hostFolderEntries(dir, HostEntries::Folders, {}, kMostEntries);
}

QStringList filesIn(const QString& dir, const QStringList& suffixes) {
    return hostFolderEntries(dir, HostEntries::Files, suffixes, kMostEntries);
}

}  // namespace

SearchRoots SearchRoots::fromEnvironment() {
    const UserFolders folders = userFolders();
    return {folders.home, folders.configHome, folders.dataHome};
}

std::optional<FoundInstallation> gamePrefixAt(const QString& folder, const QString& launcher) {
    if (!holdsRegistry(folder))
        return std::nullopt;
    HivesNamingTheGame registry(folder);
    if (!registry.any())
        return std::nullopt;
    RegistryEditionPlaces places(registry);
    std::vector<GameEdition> editions = installedEditions(places);
    if (editions.empty())
        return std::nullopt;
    return FoundInstallation{hostBytes(folder).toStdString(), launcher.toStdString(), std::move(editions)};
}

std::vector<FoundInstallation> NamedPrefix::findInstallations() {
    std::optional<FoundInstallation> prefix = gamePrefixAt(m_folder, QStringLiteral("Wine"));
    if (!prefix)
        return {};
    return {std::move(*prefix)};
}

LauncherPrefixSearch::LauncherPrefixSearch(SearchRoots roots, LutrisBudget lutris)
    : m_roots(std::move(roots)), m_lutris(lutris) {}

std::vector<PrefixCandidate> LauncherPrefixSearch::candidates() const {
    const QString& home = m_roots.home;
    std::vector<PrefixCandidate> found;
    QSet<QString> seen;
    // A folder counts once, under the launcher that named it first; links,
    // "..", and loops resolve (a loop resolves to nothing and is passed over).
    auto offer = [&](const QString& folder, const QString& launcher) {
        const QString canonical = canonicalHostPath(folder);
        if (canonical.isEmpty() || seen.contains(canonical) || !QFileInfo(canonical).isDir() ||
            !holdsRegistry(canonical))
            return;
        seen.insert(canonical);
        found.push_back({canonical, launcher});
    };
    // Launcher files name prefixes as absolute paths, or below "~".
    auto fromFile = [&](QString path) -> QString {
        if (path == QLatin1String("~"))
            return home;
        if (path.startsWith(QLatin1String("~/")))
            return home.isEmpty() ? QString() : home + path.mid(1);
        return QDir::isAbsolutePath(path) ? path : QString();
    };

    offer(inUserFolder(home, "/.wine"), QStringLiteral("Wine"));

    const QString lutris = QStringLiteral("Lutris");
    const auto lutrisStart = std::chrono::steady_clock::now();
    qint64 lutrisRead = 0;
    bool lutrisSpent = false;
    for (const QString& base : {m_roots.configHome, m_roots.dataHome})
        for (const QString& file : filesIn(inUserFolder(base, "/lutris/games"),
                                           {QStringLiteral(".yml"), QStringLiteral(".yaml")})) {
            if (lutrisSpent)
                break;
            if (lutrisRead + QFileInfo(file).size() > m_lutris.bytes ||
                std::chrono::steady_clock::now() - lutrisStart >= m_lutris.time) {
                lutrisSpent = true;
                std::fprintf(stderr, "kornblitz: %s\n",
                             QCoreApplication::translate("Search",
                                                         "Weitere Lutris-Spieldateien werden übergangen "
                                                         "(mehr als %1 KiB oder %2 ms).")
                                 .arg(static_cast<long long>(m_lutris.bytes / 1024))
                                 .arg(static_cast<long long>(m_lutris.time.count()))
                                 .toUtf8()
                                 .constData());
                std::fflush(stderr);
                break;
            }
            if (std::optional<QByteArray> yaml = readSmallFile(file)) {
                lutrisRead += yaml->size();
                if (const QString prefix = fromFile(lutrisGamePrefix(*yaml)); !prefix.isEmpty())
                    offer(prefix, lutris);
            }
        }
    for (const QString& folder : subfolders(inUserFolder(home, "/Games")))
        offer(folder, lutris);

    const QString bottles = QStringLiteral("Bottles");
    for (const QString& base : {inUserFolder(m_roots.dataHome, "/bottles/bottles"),
                                inUserFolder(home, "/.var/app/com.usebottles.bottles/data/bottles/bottles")})
        for (const QString& folder : subfolders(base))
            offer(folder, bottles);

    const QString heroic = QStringLiteral("Heroic");
    for (const QString& file :
         filesIn(inUserFolder(m_roots.configHome, "/heroic/GamesConfig"), {QStringLiteral(".json")}))
        if (std::optional<QByteArray> json = readSmallFile(file))
            for (const QString& prefix : heroicWinePrefixes(*json))
                if (const QString folder = fromFile(prefix); !folder.isEmpty())
                    offer(folder, heroic);
    for (const QString& folder : subfolders(inUserFolder(home, "/Games/Heroic/Prefixes/default")))
        offer(folder, heroic);

    for (const QString& folder : subfolders(inUserFolder(home, "/.PlayOnLinux/wineprefix")))
        offer(folder, QStringLiteral("PlayOnLinux"));

    // Steam keeps one prefix per game in every library; the libraries beyond
    // the first are listed in libraryfolders.vdf.
    QStringList libraries;
    QSet<QString> seenLibraries;
    auto addLibrary = [&](const QString& path) {
        const QString canonical = canonicalHostPath(path);
        if (canonical.isEmpty() || seenLibraries.contains(canonical))
            return;
        seenLibraries.insert(canonical);
        libraries.append(canonical);
    };
    const QStringList steamRoots = {inUserFolder(home, "/.steam/steam"),
                                    inUserFolder(m_roots.dataHome, "/Steam")};
    for (const QString& root : steamRoots)
        addLibrary(root);
    for (const QString& root : steamRoots)
        for (const char* list : {"/steamapps/libraryfolders.vdf", "/config/libraryfolders.vdf"})
            if (std::optional<QByteArray> vdf = readSmallFile(inUserFolder(root, list)))
                for (const QString& library : steamLibraryPaths(*vdf))
                    if (const QString folder = fromFile(library); !folder.isEmpty())
                        addLibrary(folder);
    for (const QString& library : libraries)
        for (const QString& game : subfolders(library + QStringLiteral("/steamapps/compatdata")))
            offer(game + QStringLiteral("/pfx"), QStringLiteral("Steam"));

    for (const QString& folder : subfolders(inUserFolder(home, "/.cxoffice")))
        offer(folder, QStringLiteral("CrossOver"));
    return found;
}

std::vector<FoundInstallation> LauncherPrefixSearch::findInstallations() {
    const std::vector<PrefixCandidate> all = candidates();
    // Each prefix is looked at on its own, so the cores share them.
    std::vector<std::optional<FoundInstallation>> results(all.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < all.size(); i = next++)
            try {
                if (!registryTooLarge(all[i].folder))
                    results[i] = gamePrefixAt(all[i].folder, all[i].launcher);
            } catch (const std::exception&) {
                // Out of memory on one prefix's registry: that prefix is passed over.
            }
    };
    const std::size_t helpers =
        std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1, all.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();

    std::vector<FoundInstallation> prefixes;
    for (std::optional<FoundInstallation>& result : results)
        if (result)
            prefixes.push_back(std::move(*result));
    return prefixes;
}

std::string LauncherPrefixSearch::placesSearched() const {
    return QCoreApplication::translate("Search",
                                       "~/.wine, Lutris, Bottles, Heroic, PlayOnLinux, Steam und CrossOver")
        .toStdString();
}

}  // namespace kornblitz
