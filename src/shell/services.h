// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_layout.h"

namespace kornblitz {

class BlockingWait;
class Browser;
class CuePlayer;
class Dialogs;
class EventPump;
class FileSystem;
class Registry;

// The outside world as the windows see it. main() wires the real ones, tests
// hand in fakes.
struct Services {
    FileSystem& files;
    CuePlayer& cues;
    BlockingWait& wait;
    EventPump& pump;
    Dialogs& dialogs;
    Registry& registry;
    Browser& browser;
    // Where the installation in use keeps its files; main() hands in one that
    // follows the installation chosen.
    const InstallationLayout& layout = InstallationLayout::winePrefix();
};

}  // namespace kornblitz
