// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/cfg_document.h"
#include "files/game_edition.h"
#include "files/installation_layout.h"
#include "host/installation.h"

#include <array>
#include <cstddef>

namespace kornblitz {

class FileSystem;

// One item of the backup chooser: its text and the edition whose backups it loads.
struct BackupChoice {
    const char* itemText;
    GameEdition edition;
};

// In GameEdition order, so the item index is the edition.
inline constexpr std::array<BackupChoice, 3> kBackupChoices = {{
    {"MOHAA ALLIED ASSAULT", GameEdition::AlliedAssault},
    {"MOHAA SPEARHEAD", GameEdition::Spearhead},
    {"MOHAA BREAKTHROUGH", GameEdition::Breakthrough},
}};

// A saved section is a few kilobytes, a whole game config some 25. A larger
// file is no backup of ours, and the preview would stall on it: three backups
// of 64 KB of bare line breaks already take about a second to lay out.
inline constexpr std::size_t kMaxBackupBytes = 64 * 1024;

// Loads backup 1, 2 and 3 of the chosen edition into the bind, cvar and alias
// section. `itemIndex` -1 (nothing chosen) loads nothing. Throws FileError
// naming the first file that is missing, unreadable or too large; the
// sections loaded before it keep their new text.
void restoreBackup(Installation& installation, CfgDocument& document, int itemIndex);

}  // namespace kornblitz
