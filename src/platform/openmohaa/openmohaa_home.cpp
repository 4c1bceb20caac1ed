// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/openmohaa/openmohaa_home.h"

#include "files/installation_finder.h"
#include "platform/files/host_names.h"
#include "platform/files/user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <set>
#include <string>

namespace kornblitz {

namespace {

// Which engine versions read a home, told by its folder's name (the engine
// names it; a folder named by hand may be anything): the current
// development versions read $XDG_CONFIG_HOME/openmohaa, the releases 0.60 to
// 0.82 ~/.openmohaa, the releases before ~/.moh.
QString launcherOf(const QString& folder) {
    // cleanPath drops a trailing slash first; without it "/home/u/.moh/" would have an empty file
    // name and get the general label below.
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    if (name == QLatin1String("openmohaa"))
        return QCoreApplication::translate("Search", "OpenMoHAA (Entwicklungsversionen)");
    if (name == QLatin1String(".openmohaa"))
        return QCoreApplication::translate("Search", "OpenMoHAA 0.60 bis 0.82");
    if (name == QLatin1String(".moh"))
        return QCoreApplication::translate("Search", "OpenMoHAA vor 0.60");
    return QStringLiteral("OpenMoHAA");
}

bool holdsModFolder(const QString& home, GameEdition edition) {
    // The name appended after the slash starts at modDir's second character, so modDir must never
    // be an empty string.
    return QFileInfo(home + QLatin1Char('/') + QString::fromLatin1(editionInfo(edition).modDir + 1)).isDir();
}

}  // namespace

QStringList openMohaaHomeFolders(const SearchRoots& roots) {
    QStringList folders;
    // The order matters beyond display: when two of these lead to the same folder,
    // findInstallations keeps the earlier one and its label.
    for (const QString& folder : {inUserFolder(roots.configHome, "/openmohaa"),
                                  inUserFolder(roots.home, "/.openmohaa"), inUserFolder(roots.home, "/.moh")})
        if (!folder.isEmpty())
            folders << folder;
    return folders;
}

std::optional<FoundInstallation> openMohaaHomeAt(const QString& folder) {
    const QString home = canonicalHostPath(folder);
    if (home.isEmpty() || !QFileInfo(home).isDir())
        return std::nullopt;
    std::vector<GameEdition> editions;
    for (GameEdition edition : kAllEditions)
        if (holdsModFolder(home, edition))
            editions.push_back(edition);
    // An existing folder without a single mod folder does not count as an installation.
    if (editions.empty())
        return std::nullopt;
    // The folder is reported by its canonical path, but the label comes from the path as it was
    // given. If ~/.moh is a link to /data/games, the folder is /data/games and the label is still
    // the one for ".moh", which the canonical name could not tell.
    return FoundInstallation{hostBytes(home).toStdString(), launcherOf(folder).toStdString(),
                             std::move(editions), InstallationKind::OpenMoHAA};
}

std::vector<FoundInstallation> OpenMohaaHomeSearch::findInstallations() {
    std::vector<FoundInstallation> found;
    std::set<std::string> seen;
    for (const QString& folder : openMohaaHomeFolders(m_roots)) {
        std::optional<FoundInstallation> home = openMohaaHomeAt(folder);
        // insert() reports false for a folder already seen. With ~/.moh linking to ~/.openmohaa,
        // both give the same canonical folder, and only the first is kept, labelled 0.60 bis 0.82.
        // The set holds its own copy of the path, so moving the entry out afterwards does no harm.
        if (home && seen.insert(home->folder).second)
            found.push_back(std::move(*home));
    }
    return found;
}

std::string OpenMohaaHomeSearch::placesSearched() const {
    return QCoreApplication::translate("Search", "~/.config/openmohaa, ~/.openmohaa und ~/.moh")
        .toStdString();
}

std::vector<FoundInstallation> NamedOpenMohaaHome::findInstallations() {
    std::optional<FoundInstallation> home = openMohaaHomeAt(m_folder);
    if (!home)
        return {};
    return {std::move(*home)};
}

std::vector<FoundInstallation> CombinedSearch::findInstallations() {
    std::vector<FoundInstallation> found;
    std::set<std::string> seen;
    // The searches are borrowed pointers that are used unchecked and not deleted here, so each
    // must be non-null and outlive this object. Their order sets precedence: for a folder found
    // twice, the label and editions of the earlier search stay.
    for (InstallationSearch* search : m_searches)
        for (FoundInstallation& prefix : search->findInstallations()) {
            // Folders are compared as plain strings, so two spellings of one path count as two;
            // the searches have to deliver them in one form.
            if (seen.insert(prefix.folder).second)
                found.push_back(std::move(prefix));
        }
    return found;
}

std::string CombinedSearch::placesSearched() const {
    std::string places;
    for (const InstallationSearch* search : m_searches) {
        // The joiner goes in only once there is text before it: "A" and "B" become "A sowie B",
        // and a single search stands alone.
        if (!places.empty())
            places += QCoreApplication::translate("Search", " sowie ").toStdString();
        places += search->placesSearched();
    }
    return places;
}

std::string OpenMohaaHomeEditions::gameFolder(const FinderLookup& lookup) {
    // The disk is asked anew on every look-up, so a mod folder added or removed while the program
    // runs changes the next answer. Only the edition of the look-up is used.
    return holdsModFolder(m_home, lookup.edition) ? m_home.toStdString() : std::string();
}

}  // namespace kornblitz
