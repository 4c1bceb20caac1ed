// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/edition_places.h"
#include "host/installation_search.h"
#include "platform/wine/prefix_search.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kornblitz {

// Where OpenMoHAA keeps a player's home, newest engine first:
// $XDG_CONFIG_HOME/openmohaa, ~/.openmohaa, ~/.moh.
QStringList openMohaaHomeFolders(const SearchRoots& roots);

// The home at `folder` with the editions whose mod folder (main, mainta,
// maintt) it holds; no value when it holds none.
std::optional<FoundInstallation> openMohaaHomeAt(const QString& folder);

// Searches the home folders of every OpenMoHAA generation.
class OpenMohaaHomeSearch final : public InstallationSearch {
public:
    explicit OpenMohaaHomeSearch(SearchRoots roots) : m_roots(std::move(roots)) {}

    std::vector<FoundInstallation> findInstallations() override;
    std::string placesSearched() const override;

private:
    SearchRoots m_roots;
};

// The one home named by hand (--openmohaa).
class NamedOpenMohaaHome final : public InstallationSearch {
public:
    explicit NamedOpenMohaaHome(QString folder) : m_folder(std::move(folder)) {}

    std::vector<FoundInstallation> findInstallations() override;
    std::string placesSearched() const override { return m_folder.toStdString(); }

private:
    QString m_folder;
};

// Several searches one after the other, each folder once.
class CombinedSearch final : public InstallationSearch {
public:
    explicit CombinedSearch(std::vector<InstallationSearch*> searches) : m_searches(std::move(searches)) {}

    std::vector<FoundInstallation> findInstallations() override;
    std::string placesSearched() const override;

private:
    std::vector<InstallationSearch*> m_searches;
};

// Where an OpenMoHAA home keeps the editions: each look-up of an edition
// answers with the home folder while the edition's mod folder is there, and
// with nothing otherwise.
class OpenMohaaHomeEditions final : public EditionPlaces {
public:
    explicit OpenMohaaHomeEditions(QString home) : m_home(std::move(home)) {}

    std::string gameFolder(const FinderLookup& lookup) override;

private:
    QString m_home;
};

}  // namespace kornblitz
