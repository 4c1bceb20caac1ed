// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prefix_services.h"

#include "platform/wine_file_system.h"
#include "platform/wine_registry.h"

namespace kornblitz {

struct PrefixServices::Bound {
    Bound(const QString& prefix, const CuePlayerFactory& makeCuePlayer)
        : paths(prefix), files(paths), registry(paths.prefixDir()), cues(makeCuePlayer(paths)) {}

    // This must stay the first member: members are built in the order of declaration, and the file
    // system, the registry and the cue player are all built from it. Destruction runs the other
    // way, so it also outlives them.
    WinePathMapper paths;
    WineFileSystem files;
    WineRegistry registry;
    std::unique_ptr<CuePlayer> cues;
};

PrefixServices::PrefixServices(const QString& prefix, CuePlayerFactory makeCuePlayer, bool decided)
    : m_makeCuePlayer(std::move(makeCuePlayer)), m_decided(decided) {
    // A prefix is bound even while the search is undecided, so current() has an element to return
    // from the start.
    m_bound.push_back(std::make_unique<Bound>(prefix, m_makeCuePlayer));
}

PrefixServices::~PrefixServices() = default;

void PrefixServices::usePrefix(const QString& prefix) {
    // Naming the prefix already in use builds nothing new. Only the last entry is compared, so
    // going from A to B and back to A leaves three entries, the third freshly built.
    if (prefix != current().paths.prefixDir())
        m_bound.push_back(std::make_unique<Bound>(prefix, m_makeCuePlayer));
    // Set even when the prefix stayed the same, since the search may confirm the one assumed at
    // the start; otherwise cues would go on waiting.
    m_decided = true;
    if (m_waitingCue) {
        const std::string cue = *m_waitingCue;
        // Cleared before playing, so a later usePrefix does not play the same cue again.
        m_waitingCue.reset();
        current().cues->PlayCue(cue);
    }
}

// Reads m_bound directly because current() is not const.
QString PrefixServices::prefix() const { return m_bound.back()->paths.prefixDir(); }

bool PrefixServices::Files::writeWholeFile(const std::string& path, std::string_view bytes) {
    // The prefix is looked up on every call, here and in the methods below, so a window holding a
    // reference from files() follows usePrefix without being told.
    return m_owner.current().files.writeWholeFile(path, bytes);
}

std::optional<std::string> PrefixServices::Files::readWholeFile(const std::string& path, std::size_t limit) {
    return m_owner.current().files.readWholeFile(path, limit);
}

bool PrefixServices::Files::isPlainFile(const std::string& path) {
    return m_owner.current().files.isPlainFile(path);
}

void PrefixServices::Files::setReadOnly(const std::string& path, bool readOnly) {
    m_owner.current().files.setReadOnly(path, readOnly);
}

void PrefixServices::Files::copyFileNoOverwrite(const std::string& from, const std::string& to) {
    m_owner.current().files.copyFileNoOverwrite(from, to);
}

CopyOutcome PrefixServices::Files::copyFileUnlessPresent(const std::string& from, const std::string& to) {
    return m_owner.current().files.copyFileUnlessPresent(from, to);
}

void PrefixServices::Files::deleteFile(const std::string& path) { m_owner.current().files.deleteFile(path); }

std::string PrefixServices::Keys::ReadRegistryText(RegistryRoot root, const std::string& keyPath,
                                                   const std::string& valueName) {
    return m_owner.current().registry.ReadRegistryText(root, keyPath, valueName);
}

// Only the latest cue waits: a later one would have cut it off anyway.
void PrefixServices::Cues::PlayCue(const std::string& windowsPath) {
    if (!m_owner.m_decided) {
        m_owner.m_waitingCue = windowsPath;
        return;
    }
    // Reached only once the prefix is decided; until then the player bound in the constructor gets
    // no cue.
    m_owner.current().cues->PlayCue(windowsPath);
}

}  // namespace kornblitz
