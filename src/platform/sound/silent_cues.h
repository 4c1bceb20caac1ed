// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_layout.h"
#include "host/cue_player.h"
#include "platform/files/path_mapper.h"

#include <functional>
#include <memory>
#include <string>

namespace kornblitz {

// Keeps the program quiet where the sound folder holds none of its cues:
// an alert at every click would only say the same thing again. Looked at
// once, at the first cue; `report` then gets the one line saying where the
// files were looked for. A folder with some of the cues passes every cue on.
class SilentWithoutCues final : public CuePlayer {
public:
    SilentWithoutCues(std::unique_ptr<CuePlayer> player, const PathMapper& paths, InstallationLayout layout,
                      std::function<void(const std::string&)> report);

    void playCue(const std::string& path) override;

private:
    std::unique_ptr<CuePlayer> m_player;
    const PathMapper& m_paths;
    InstallationLayout m_layout;
    std::function<void(const std::string&)> m_report;
    bool m_looked = false;
    bool m_silent = false;
};

}  // namespace kornblitz
