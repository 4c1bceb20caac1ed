// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/game_session.h"

#include <algorithm>

namespace kornblitz {

namespace {

// The edition each look-up's folder stands for, by field.
constexpr GameEdition kFieldEditions[] = {
    GameEdition::Spearhead,      // SpearheadMachine
    GameEdition::Breakthrough,   // BreakthroughMachine
    GameEdition::AlliedAssault,  // AlliedAssaultUser
    GameEdition::Spearhead,      // SpearheadUser
    GameEdition::Breakthrough,   // BreakthroughUser
};
static_assert(std::size(kFieldEditions) == kFinderFieldCount);

}  // namespace

void GameSession::setFoundFolder(FinderField field, const std::string& folder) {
    if (m_found[index(field)] == folder)
        return;
    // Stored before publishing, so that a listener asking foundFolder already reads the new answer
    // and the nested call from publish meets a settled field.
    m_found[index(field)] = folder;
    publish(field);
}

std::size_t GameSession::addListener(Listener listener) {
    m_listeners.push_back(std::move(listener));
    // Removal empties a slot instead of erasing it, so this number stays valid as long as the
    // session.
    return m_listeners.size() - 1;
}

bool GameSession::nothingFound() const {
    return std::all_of(m_found.begin(), m_found.end(),
                       [](const std::string& folder) { return folder.empty(); });
}

void GameSession::setModFolder(GameEdition edition, const std::string& folder) {
    if (m_modFolders[index(edition)] == folder)
        return;
    m_modFolders[index(edition)] = folder;
    // Set before the listeners run, so they find the edition available already.
    m_available[index(edition)] = true;
    for (const Listener& listener : m_listeners)
        if (listener.modFolderChanged)
            listener.modFolderChanged(edition);
}

void GameSession::publish(FinderField changed) {
    // A copy: the Allied Assault answer below may be this very field's.
    const std::string root = foundFolder(changed);
    const GameEdition edition = kFieldEditions[index(changed)];
    for (const Listener& listener : m_listeners)
        if (listener.editionFound)
            listener.editionFound(edition);
    if (changed != FinderField::AlliedAssaultUser) {
        // The first answer, say Spearhead's, also fills the empty Allied Assault field; that
        // nested call publishes Allied Assault and sets its mod folder before Spearhead's own is
        // set.
        if (foundFolder(FinderField::AlliedAssaultUser).empty())
            setFoundFolder(FinderField::AlliedAssaultUser, root);
        setModFolder(edition, m_layout.modFolder(root, edition));
    }
    // Silent when the nested call has already set this folder; otherwise the latest answer decides
    // where Allied Assault lies, even if an earlier look-up named another root.
    setModFolder(GameEdition::AlliedAssault, m_layout.modFolder(root, GameEdition::AlliedAssault));
    setGameRoot(root);
}

}  // namespace kornblitz
