// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kornblitz {

// The games running on this machine, as far as a save needs to know: the
// OpenMoHAA engine rewrites its own config while it runs.
class RunningGames {
public:
    virtual ~RunningGames() = default;
    // Whether a client or server of the OpenMoHAA engine runs for this user.
    virtual bool openMohaaRunning() = 0;
};

// For where nothing asks: no game is running.
class NoRunningGames final : public RunningGames {
public:
    bool openMohaaRunning() override { return false; }
};

inline RunningGames& noRunningGames() {
    static NoRunningGames none;
    return none;
}

}  // namespace kornblitz
