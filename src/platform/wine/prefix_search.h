// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/installation_search.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace kornblitz {

// The folders the launchers' conventions start from, as userFolders() names
// them: each empty where the user has none.
struct SearchRoots {
    QString home;
    QString configHome;  // $XDG_CONFIG_HOME, else ~/.config
    QString dataHome;    // $XDG_DATA_HOME, else ~/.local/share

    static SearchRoots fromEnvironment();
};

// How much of Lutris's game files one search reads at most. Real ones are a
// few KiB; a folder of huge ones must not keep the splash waiting. Past
// either limit the remaining files are passed over, and one German line on
// standard error says so.
struct LutrisBudget {
    qint64 bytes = 16 * 1024 * 1024;
    std::chrono::milliseconds time{1000};
};

// A folder that looks like a Wine prefix (it holds system.reg or user.reg).
struct PrefixCandidate {
    QString folder;  // canonical
    QString launcher;
};

// The game in one prefix: no value when the folder is no prefix or the
// finder's registry lookups find no edition in it.
std::optional<FoundInstallation> gamePrefixAt(const QString& folder, const QString& launcher);

// Searches the prefixes of ~/.wine, Lutris, Bottles, Heroic, PlayOnLinux,
// Steam (Proton) and CrossOver, following each launcher's own files. Whatever
// cannot be read is passed over; nothing is written.
class LauncherPrefixSearch final : public InstallationSearch {
public:
    explicit LauncherPrefixSearch(SearchRoots roots, LutrisBudget lutris = {});

    std::vector<FoundInstallation> findInstallations() override;
    std::string placesSearched() const override;

    // Every prefix found, holding the game or not, each once.
    std::vector<PrefixCandidate> candidates() const;

private:
    SearchRoots m_roots;
    LutrisBudget m_lutris;
};

// The one prefix named by hand: no search, only that folder's registry.
class NamedPrefix final : public InstallationSearch {
public:
    explicit NamedPrefix(QString folder) : m_folder(std::move(folder)) {}

    std::vector<FoundInstallation> findInstallations() override;
    std::string placesSearched() const override { return m_folder.toStdString(); }

private:
    QString m_folder;
};

}  // namespace kornblitz
