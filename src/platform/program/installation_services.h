// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_layout.h"
#include "host/cue_player.h"
#include "host/edition_places.h"
#include "host/file_system.h"
#include "host/installation.h"
#include "platform/wine/wine_paths.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kornblitz {

// The services that read and write the installation in use (files, where
// its editions are, cues, and its layout), handed to the windows once and pointed at
// a Wine prefix or an OpenMoHAA home. While the installation is still being
// searched for, cues wait and play as soon as it is known; a cue already
// playing goes on from the installation it started in.
class InstallationServices final : public Installation {
public:
    // The cue player of each installation used, over its paths and in its
    // layout (an OpenMoHAA home's cues lie in the program's own folder).
    using CuePlayerFactory =
        std::function<std::unique_ptr<CuePlayer>(const PathMapper& paths, const InstallationLayout& layout)>;

    // Starts on the Wine prefix `prefix` (the one named by hand, or ~/.wine
    // until the search names one); `decided`: false while a search is still
    // to name the installation.
    InstallationServices(const QString& prefix, CuePlayerFactory makeCuePlayer, bool decided = true);
    ~InstallationServices() override;

    InstallationServices(const InstallationServices&) = delete;
    InstallationServices& operator=(const InstallationServices&) = delete;

    // Points every service at the installation at `folder` and plays the cue
    // that waited for it. Only reads: an installation is used while the
    // search offers it, before the player has chosen it.
    void useInstallation(const QString& folder, InstallationKind kind);
    // Once the installation in use is chosen and locked: an OpenMoHAA home
    // gets the folders the program writes into (its backup folder and the
    // sound folder below `programData`, each present edition's configs
    // folder). A Wine prefix needs none.
    void prepareForWriting();
    // The folder of the installation in use.
    QString folder() const;

    // Where an OpenMoHAA home's backups and cues are kept; without it,
    // below $XDG_DATA_HOME/Kornblitz.
    void setProgramData(QString programData) { m_programData = std::move(programData); }

    // The layout of the installation in use; the same object for the whole
    // run, changed when another installation is used.
    const InstallationLayout& layout() const override { return m_layout; }

    // The files and the editions of the installation in use now: asked
    // again at every use, they follow another installation.
    FileSystem& files() override;
    EditionPlaces& editions() override;
    // Plays in the installation in use; a cue named before one was chosen
    // waits for it.
    CuePlayer& cues() override { return m_cues; }

private:
    struct Bound;

    class Cues final : public CuePlayer {
    public:
        explicit Cues(InstallationServices& owner) : m_owner(owner) {}
        void playCue(const std::string& path) override;

    private:
        InstallationServices& m_owner;
    };

    Bound& current() { return *m_bound.back(); }

    CuePlayerFactory m_makeCuePlayer;
    QString m_programData;
    InstallationLayout m_layout = InstallationLayout::winePrefix();
    // The installation in use is the last; earlier ones stay until the end, so that
    // a cue they play is not cut off.
    std::vector<std::unique_ptr<Bound>> m_bound;
    bool m_decided;
    std::optional<std::string> m_waitingCue;
    std::string m_waitingCueFolder;  // the sound folder it was named in
    Cues m_cues{*this};
};

}  // namespace kornblitz
