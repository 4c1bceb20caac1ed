// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/prefix_search.h"
#include "host/registry.h"
#include "platform/prefix_search.h"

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
std::optional<GamePrefix> openMohaaHomeAt(const QString& folder);

// Searches the home folders of every OpenMoHAA generation.
class OpenMohaaHomeSearch final : public PrefixSearch {
public:
    explicit OpenMohaaHomeSearch(SearchRoots roots) : m_roots(std::move(roots)) {}

    std::vector<GamePrefix> findGamePrefixes() override;
    std::string placesSearched() const override;

private:
    SearchRoots m_roots;
};

// The one home named by hand (--openmohaa).
class NamedOpenMohaaHome final : public PrefixSearch {
public:
    explicit NamedOpenMohaaHome(QString folder) : m_folder(std::move(folder)) {}

    std::vector<GamePrefix> findGamePrefixes() override;
    std::string placesSearched() const override { return m_folder.toStdString(); }

private:
    QString m_folder;
};

// Several searches one after the other, each folder once.
class CombinedSearch final : public PrefixSearch {
public:
    explicit CombinedSearch(std::vector<PrefixSearch*> searches) : m_searches(std::move(searches)) {}

    std::vector<GamePrefix> findGamePrefixes() override;
    std::string placesSearched() const override;

private:
    std::vector<PrefixSearch*> m_searches;
};

// What the installation finder reads from an OpenMoHAA home: each of its
// registry lookups answers with the home folder while the edition's mod
// folder is there, and with nothing otherwise.
class OpenMohaaHomeRegistry final : public Registry {
public:
    explicit OpenMohaaHomeRegistry(QString home) : m_home(std::move(home)) {}

    std::string readRegistryText(RegistryRoot root, const std::string& keyPath,
                                 const std::string& valueName) override;

private:
    QString m_home;
};

}  // namespace kornblitz
