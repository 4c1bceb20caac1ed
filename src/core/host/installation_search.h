// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"
#include "files/installation_layout.h"

#include <string>
#include <vector>

namespace kornblitz {

// An installation of the game the search found: a Wine prefix, as a
// launcher keeps it, or an OpenMoHAA home folder.
struct FoundInstallation {
    std::string folder;    // absolute host path, UTF-8, without a trailing "/"
    std::string launcher;  // "Lutris", "Steam", "Wine", ..., "OpenMoHAA"
    std::vector<GameEdition> editions;
    InstallationKind kind = InstallationKind::WinePrefix;
};

// Looks for the game in the Wine prefixes the launchers of the host keep and
// in OpenMoHAA's home folders.
class InstallationSearch {
public:
    virtual ~InstallationSearch() = default;

    // Every installation holding at least one edition, each once, in the order
    // searched. Reads only; may run on any thread.
    virtual std::vector<FoundInstallation> findInstallations() = 0;

    // Where it looks, for a person: "~/.wine, Lutris, …".
    virtual std::string placesSearched() const = 0;
};

}  // namespace kornblitz
