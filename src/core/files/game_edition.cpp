// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/game_edition.h"

#include <iterator>

namespace kornblitz {

namespace {

// Keeps the fixed paths of the three editions in one table and answers by using the enum value as
// the index, so rows and names must stand in the order of GameEdition.
constexpr EditionInfo kEditions[] = {
    {"AA", "\\main", "\\main\\configs\\unnamedsoldier.cfg", "C:\\Windows\\SOUNDS\\pak8.pk3",
     "\\main\\pak8Kornblitz.pk3"},
    {"SH", "\\mainta", "\\mainta\\configs\\unnamedsoldier.cfg", "C:\\Windows\\SOUNDS\\pak6.pk3",
     "\\mainta\\pak6Kornblitz.pk3"},
    {"BT", "\\maintt", "\\maintt\\configs\\unnamedsoldier.cfg", "", ""},
};
// Catches a missing row, but not two rows swapped.
static_assert(std::size(kEditions) == 3);

}  // namespace

const EditionInfo& editionInfo(GameEdition edition) { return kEditions[static_cast<int>(edition)]; }

const char* editionName(GameEdition edition) {
    constexpr const char* kNames[] = {"Allied Assault", "Spearhead", "Breakthrough"};
    return kNames[static_cast<int>(edition)];
}

std::string backupPath(GameEdition edition, int number) {
    return std::string("C:\\Windows\\unnamedsoldier") + editionInfo(edition).editionCode +
           std::to_string(number) + ".cfg";
}

}  // namespace kornblitz
