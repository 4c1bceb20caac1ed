// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_finder.h"
#include "host/registry.h"

#include <string>

namespace kornblitz {

// Where an installation keeps the editions of the game, asked one look-up of
// the finder at a time. A Wine prefix answers from its registry, as the
// game's installers wrote it; an OpenMoHAA home answers with itself for each
// edition whose mod folder it holds.
class EditionPlaces {
public:
    virtual ~EditionPlaces() = default;

    // The game folder `lookup` names, in the installation's own spelling;
    // empty when it names none. Throws RegistryError for a registry value
    // that holds no text.
    virtual std::string gameFolder(const FinderLookup& lookup) = 0;
};

// The places a Wine prefix's registry names.
class RegistryEditionPlaces final : public EditionPlaces {
public:
    explicit RegistryEditionPlaces(Registry& registry) : m_registry(registry) {}

    std::string gameFolder(const FinderLookup& lookup) override {
        return m_registry.readRegistryText(lookup.root, lookup.keyPath, lookup.valueName);
    }

private:
    Registry& m_registry;
};

}  // namespace kornblitz
