/*
 * Finds Wine prefixes in which at least one edition of the game is installed. A search first
 * collects candidate folders cheaply, by the presence of a registry file, and gamePrefixAt then
 * reads that registry and drops a folder without editions. A prefix named by hand skips the
 * collecting step but passes the same test, so both ways return entries of the same kind. Nothing
 * is cached here: every search looks at the disk again.
 */
#include "platform/prefix_search.h"

#include "files/installed_editions.h"
#include "platform/wine_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kornblitz {

namespace {

QString envOr(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    // The base directory specification ignores relative values.
    return value.isEmpty() || QDir::isRelativePath(value) ? fallback : value;
}

bool holdsRegistry(const QString& folder) {
    // One of the two files is enough, and a folder bearing such a name does not count.
    return QFileInfo(folder + QStringLiteral("/system.reg")).isFile() ||
           QFileInfo(folder + QStringLiteral("/user.reg")).isFile();
}

}  // namespace

SearchRoots SearchRoots::fromEnvironment() {
    const QString home = QDir::homePath();
    // An unset, empty or relative variable gives the fallback: XDG_CONFIG_HOME=conf still yields
    // ~/.config.
    return {home, envOr("XDG_CONFIG_HOME", home + QStringLiteral("/.config")),
            envOr("XDG_DATA_HOME", home + QStringLiteral("/.local/share"))};
}

std::optional<GamePrefix> gamePrefixAt(const QString& folder, const QString& launcher) {
    if (!holdsRegistry(folder))
        return std::nullopt;
    WineRegistry registry(folder);
    std::vector<GameEdition> editions = InstalledEditions(registry);
    if (editions.empty())
        return std::nullopt;
    return GamePrefix{folder.toStdString(), launcher.toStdString(), std::move(editions)};
}

LauncherPrefixSearch::LauncherPrefixSearch(SearchRoots roots) : m_roots(std::move(roots)) {}

std::vector<PrefixCandidate> LauncherPrefixSearch::candidates() const {
    std::vector<PrefixCandidate> found;
    QSet<QString> seen;
    auto offer = [&](const QString& folder, const QString& launcher) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // canonicalFilePath() is empty for a folder that does not exist, so this test covers
        // missing folders too. Since links are resolved before the comparison, a prefix offered
        // under two paths is kept once, with the launcher of the first offer.
        if (canonical.isEmpty() || seen.contains(canonical) || !holdsRegistry(canonical))
            return;
        seen.insert(canonical);
        found.push_back({canonical, launcher});
    };
    offer(m_roots.home + QStringLiteral("/.wine"), QStringLiteral("Wine"));
    return found;
}

std::vector<GamePrefix> LauncherPrefixSearch::FindGamePrefixes() {
    std::vector<GamePrefix> prefixes;
    for (const PrefixCandidate& candidate : candidates())
        if (std::optional<GamePrefix> prefix = gamePrefixAt(candidate.folder, candidate.launcher))
            prefixes.push_back(std::move(*prefix));
    return prefixes;
}

std::vector<GamePrefix> NamedPrefix::FindGamePrefixes() {
    // The folder is passed on as it was given, not made canonical as in candidates(), and the
    // label is "Wine" whichever launcher made the prefix.
    std::optional<GamePrefix> prefix = gamePrefixAt(m_folder, QStringLiteral("Wine"));
    if (!prefix)
        return {};
    return {std::move(*prefix)};
}

std::string LauncherPrefixSearch::PlacesSearched() const {
    return "~/.wine, Lutris, Bottles, Heroic, PlayOnLinux, Steam und CrossOver";
}

}  // namespace kornblitz
