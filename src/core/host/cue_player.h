// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kornblitz {

// Plays a short wave file asynchronously. A new cue cuts the one playing; a
// file that cannot be played gives the system's alert sound. Never blocks.
// Paths are the installation's own (InstallationLayout::soundFolder): a
// Windows path in a Wine prefix, a host path for an OpenMoHAA home.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    virtual void playCue(const std::string& path) = 0;
};

}  // namespace kornblitz
