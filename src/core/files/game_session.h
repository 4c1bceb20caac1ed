// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"
#include "files/installation_finder.h"
#include "files/installation_layout.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kornblitz {

// What this run has learnt of the installation in use: the folder each of
// the finder's look-ups answered with, the game root and each edition's mod
// folder. The finder writes it; the windows read it and follow its changes.
// It knows no window.
class GameSession final {
public:
    // `layout` spells the mod folders; the installation in use keeps it up to date.
    explicit GameSession(const InstallationLayout& layout) : m_layout(layout) {}

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    struct Listener {
        // A look-up answered for the edition (also with an empty folder).
        std::function<void(GameEdition)> editionFound;
        // The edition's mod folder changed: it can be saved from now on.
        std::function<void(GameEdition)> modFolderChanged;
    };
    // Each listener hears every change, in the order they were added, until
    // it is removed with the number this returns.
    std::size_t addListener(Listener listener);
    void removeListener(std::size_t number) { m_listeners.at(number) = {}; }

    // The folder the installation named for `field`. One that differs from
    // the folder held is published before this returns: the edition found,
    // the Allied Assault answer when still empty (every edition holds Allied
    // Assault), the edition's mod folder, Allied Assault's, the game root.
    // The same folder again changes nothing.
    void setFoundFolder(FinderField field, const std::string& folder);
    const std::string& foundFolder(FinderField field) const { return m_found[index(field)]; }
    // No look-up named a folder: no edition is installed.
    bool nothingFound() const;

    // The folder below which the editions' folders lie; set by the finder,
    // or directly where a root is known.
    const std::string& gameRoot() const { return m_gameRoot; }
    void setGameRoot(const std::string& root) { m_gameRoot = root; }

    // "<root>\main" and the like, in the layout's spelling; empty until found.
    const std::string& modFolder(GameEdition edition) const { return m_modFolders[index(edition)]; }
    // A change of the folder makes the edition available for the rest of the run.
    void setModFolder(GameEdition edition, const std::string& folder);
    bool available(GameEdition edition) const { return m_available[index(edition)]; }
    const std::array<bool, 3>& availableEditions() const { return m_available; }

private:
    static std::size_t index(FinderField field) { return static_cast<std::size_t>(field); }
    static std::size_t index(GameEdition edition) { return static_cast<std::size_t>(edition); }
    void publish(FinderField changed);

    const InstallationLayout& m_layout;
    std::array<std::string, kFinderFieldCount> m_found;
    std::string m_gameRoot;
    std::array<std::string, 3> m_modFolders;
    std::array<bool, 3> m_available{};
    std::vector<Listener> m_listeners;
};

}  // namespace kornblitz
