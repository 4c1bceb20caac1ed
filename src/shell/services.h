// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_layout.h"
#include "host/running_games.h"

namespace kornblitz {

class BlockingWait;
class Browser;
class CuePlayer;
class Dialogs;
class EventPump;
class FileSystem;
class EditionPlaces;

// The outside world as the windows see it. main() wires the real ones, tests
// hand in fakes.
struct Services {
    FileSystem& files;
    CuePlayer& cues;
    BlockingWait& wait;
    EventPump& pump;
    Dialogs& dialogs;
    // Where the installation in use keeps each edition, as the finder asks.
    EditionPlaces& editions;
    Browser& browser;
    // Where the installation in use keeps its files; main() hands in one that
    // follows the installation chosen.
    const InstallationLayout& layout;
    // Asked before a save into a config the engine rewrites itself.
    RunningGames& runningGames = noRunningGames();
};

}  // namespace kornblitz
