// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/cue_player.h"
#include "host/file_system.h"
#include "host/registry.h"
#include "platform/wine_paths.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kornblitz {

// The services that read and write a Wine prefix (files, registry, cues),
// handed to the windows once and pointed at the prefix in use. While the
// prefix is still being searched for, cues wait and play as soon as it is
// known; a cue already playing goes on from the prefix it started in.
class PrefixServices final {
public:
    using CuePlayerFactory = std::function<std::unique_ptr<CuePlayer>(const WinePathMapper& paths)>;

    // `decided`: false while a search is still to name the prefix.
    PrefixServices(const QString& prefix, CuePlayerFactory makeCuePlayer, bool decided = true);
    ~PrefixServices();

    PrefixServices(const PrefixServices&) = delete;
    PrefixServices& operator=(const PrefixServices&) = delete;

    // Points every service at `prefix` and plays the cue that waited for it.
    void usePrefix(const QString& prefix);
    QString prefix() const;

    FileSystem& files() { return m_files; }
    Registry& registry() { return m_registry; }
    CuePlayer& cues() { return m_cues; }

private:
    struct Bound;

    class Files final : public FileSystem {
    public:
        explicit Files(PrefixServices& owner) : m_owner(owner) {}
        bool writeWholeFile(const std::string& path, std::string_view bytes) override;
        std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit) override;
        bool isPlainFile(const std::string& path) override;
        void setReadOnly(const std::string& path, bool readOnly) override;
        void copyFileNoOverwrite(const std::string& from, const std::string& to) override;
        CopyOutcome copyFileUnlessPresent(const std::string& from, const std::string& to) override;
        void deleteFile(const std::string& path) override;

    private:
        PrefixServices& m_owner;
    };

    class Keys final : public Registry {
    public:
        explicit Keys(PrefixServices& owner) : m_owner(owner) {}
        std::string ReadRegistryText(RegistryRoot root, const std::string& keyPath,
                                     const std::string& valueName) override;

    private:
        PrefixServices& m_owner;
    };

    class Cues final : public CuePlayer {
    public:
        explicit Cues(PrefixServices& owner) : m_owner(owner) {}
        void PlayCue(const std::string& windowsPath) override;

    private:
        PrefixServices& m_owner;
    };

    Bound& current() { return *m_bound.back(); }

    CuePlayerFactory m_makeCuePlayer;
    // The prefix in use is the last; earlier ones stay until the end, so that
    // a cue they play is not cut off.
    std::vector<std::unique_ptr<Bound>> m_bound;
    bool m_decided;
    std::optional<std::string> m_waitingCue;
    Files m_files{*this};
    Keys m_registry{*this};
    Cues m_cues{*this};
};

}  // namespace kornblitz
