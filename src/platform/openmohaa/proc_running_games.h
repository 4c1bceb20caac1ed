// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/running_games.h"

#include <string>
#include <string_view>

#include <sys/types.h>

namespace kornblitz {

// Whether a program's file name is one of the OpenMoHAA engine's that write
// the player's config: the client "openmohaa" and the launchers
// "launch_openmohaa_base", "_spearhead", "_breakthrough", each whole, with
// nothing behind but what the builds put there: an architecture (the releases
// of late 2024 and early 2025: "openmohaa.x86_64"), the debug builds' "-dbg"
// and the Windows build's ".exe". A name the kernel cut to its 15 characters
// (a process's comm) counts when it is the start of such a name.
bool isOpenMohaaProgramName(std::string_view name, bool mayBeCut = false);

// Looks through the process folders of `procRoot` (normally /proc) for a
// process whose real user is `user` and whose program is one of the engine's:
// the name of the file /proc/<pid>/exe leads to (for the dynamic loader run
// as a program, the program named in its cmdline), or its comm.
class ProcRunningGames final : public RunningGames {
public:
    explicit ProcRunningGames(std::string procRoot = "/proc");
    ProcRunningGames(std::string procRoot, uid_t user);

    bool openMohaaRunning() override;

private:
    std::string m_procRoot;
    uid_t m_user;
};

}  // namespace kornblitz
