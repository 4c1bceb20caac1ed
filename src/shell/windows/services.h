// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/installation.h"
#include "host/running_games.h"

namespace kornblitz {

class BlockingWait;
class Browser;
class Dialogs;
class EventPump;

// The outside world as the windows see it. main() wires the real ones, tests
// hand in fakes.
struct Services {
    // The installation in use (its files, cues, layout and editions); main()
    // hands in one that follows the installation chosen.
    Installation& installation;
    BlockingWait& wait;
    EventPump& pump;
    Dialogs& dialogs;
    Browser& browser;
    // Asked before a save into a config the engine rewrites itself.
    RunningGames& runningGames = noRunningGames();
};

}  // namespace kornblitz
