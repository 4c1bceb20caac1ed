// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace kornblitz {

enum class GameEdition { AlliedAssault, Spearhead, Breakthrough };

inline constexpr std::array<GameEdition, 3> kAllEditions = {
    GameEdition::AlliedAssault, GameEdition::Spearhead, GameEdition::Breakthrough};

struct EditionInfo {
    const char* editionCode;   // in backup file names
    const char* modDir;        // appended to the game root
    const char* targetSuffix;  // unnamedsoldier.cfg, appended to the game root
    const char* packSource;    // empty: the edition has no pack
    const char* packTarget;    // appended to the game root
};

const EditionInfo& editionInfo(GameEdition edition);

// "Allied Assault", "Spearhead", "Breakthrough": the same in every language.
const char* editionName(GameEdition edition);

// "C:\Windows\unnamedsoldier" + code + 1..3 + ".cfg"
std::string backupPath(GameEdition edition, int number);

}  // namespace kornblitz
