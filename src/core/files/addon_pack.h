// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"
#include "files/installation_layout.h"
#include "host/installation.h"
#include "text/translatable.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace kornblitz {

class FileSystem;

// One flag per edition, in GameEdition order.
using EditionFlags = std::array<bool, 3>;

// An add-on pack the main window offers: its caption, the prompt that asks
// what to do with it and the .pk3 file copied into the editions it serves.
// Captions, prompts and notices are UTF-8 window texts.
struct AddonPack {
    const char* key;
    const char* caption;
    const char* cue;  // file name in the sound folder
    const char* prompt;
    const char* fileName;
    EditionFlags served;
    const char* installNotice;  // shown before installing; nullptr for none
};

inline constexpr EditionFlags kServesAll = {true, true, true};
inline constexpr EditionFlags kServesAlliedAssault = {true, false, false};
inline constexpr EditionFlags kServesExpansions = {false, true, true};

// In the order the installer tests the keys.
inline constexpr AddonPack kAddonPacks[] = {
    {"KAR98", KORNBLITZ_TRANSLATE_NOOP("Files", "Axe KAR 98"), "Mauser98Fire1.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Möchten Sie den KAR98 Skin Installieren oder Deinstallieren ?"),
     "zzzzzzzzzz_KAR98.pk3", kServesAll, nullptr},
    {"M16", KORNBLITZ_TRANSLATE_NOOP("Files", "Allied M16"), "ThompsonFire1.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Möchten Sie den M16 Skin Installieren oder Deinstallieren ?"),
     "zzzzzzzzz_M16.pk3", kServesAll, nullptr},
    {"AxeScope", KORNBLITZ_TRANSLATE_NOOP("Files", "Axis Scope"), "apply.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Möchten Sie das Axe Scope Skin Installieren oder Deinstallieren ?"),
     "zzzzzzz_SWATAxis.pk3", kServesAlliedAssault, nullptr},
    {"AllieScope", KORNBLITZ_TRANSLATE_NOOP("Files", "Allied Scope"), "apply.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files",
                              "Möchten Sie das Allied Scope Skin Installieren oder Deinstallieren ?"),
     "zzzzzz_SWATAllies.pk3", kServesAlliedAssault, nullptr},
    {"AxeSniper", KORNBLITZ_TRANSLATE_NOOP("Files", "Axe Sniper"), "gewehr43fire2.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Möchten Sie den Axe Sniper Skin Installieren oder Deinstallieren ?"),
     "zzzzzzzz_FG42.pk3", kServesExpansions,
     KORNBLITZ_TRANSLATE_NOOP("Files", "Dieser Sniper Skin funktioniert nicht für Allied Assault")},
    {"Blut", KORNBLITZ_TRANSLATE_NOOP("Files", "Mohaa Blutpack"), "Blood.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Möchten Sie das Mohaa Blutpack Installieren oder Deinstallieren ?"),
     "zzzzz_Blood.pk3", kServesAlliedAssault, nullptr},
    {"Navarone", KORNBLITZ_TRANSLATE_NOOP("Files", "Map Navarone"), "hit2.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Möchten Sie die Map Navarone Installieren oder Deinstallieren ?"),
     "zzzzzzzzzzzzNavarone.pk3", kServesAlliedAssault, nullptr},
    {"Boot", KORNBLITZ_TRANSLATE_NOOP("Files", "Map Das Boot"), "hit2.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Möchten Sie die Map Das Boot Installieren oder Deinstallieren ?"),
     "zzzzzzzzzzzzDas Boot.pk3", kServesAlliedAssault, nullptr},
    {"Renan", KORNBLITZ_TRANSLATE_NOOP("Files", "Map Renan"), "hit2.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Möchten Sie die Map Renan Installieren oder Deinstallieren ?"),
     "zzzzzzzzzzzz_Renan.pk3", kServesAlliedAssault, nullptr},
    {"Stlo", KORNBLITZ_TRANSLATE_NOOP("Files", "Map Stlo"), "hit2.wav",
     KORNBLITZ_TRANSLATE_NOOP("Files", "Möchten Sie die Map Stlo Installieren oder Deinstallieren ?"),
     "zzzzzzzzzzzzz_Stlo.pk3", kServesAlliedAssault, nullptr},
};
static_assert(std::size(kAddonPacks) == 10);

// The packs lie beside the cues; the installer spells the folder this way
// (the Wine prefix's layout holds the same).
inline constexpr std::string_view kAddonSourceFolder = "C:\\Windows\\Sounds\\";

// Exact, case-sensitive; nullptr for a key no pack has.
const AddonPack* findAddonPack(std::string_view key);

std::string addonSourcePath(const AddonPack& pack, const InstallationLayout& layout);

// The pack's place in every edition it serves that is available, AA, SH, BT.
std::vector<std::string> addonTargets(const AddonPack& pack, const std::string& gameRoot,
                                      const EditionFlags& available, const InstallationLayout& layout);

// What an install did: the source path when it was missing, nothing copied then.
struct AddonInstallResult {
    std::string missingSource;
};

// "Die Datei <path> fehlt; ... wurde nicht installiert."
std::string missingAddonSourceText(const AddonPack& pack, const std::string& sourcePath);
inline constexpr const char* kMissingAddonSourceText =
    KORNBLITZ_TRANSLATE_NOOP("Files", "Die Datei %1 fehlt; %2 wurde nicht installiert.");

// Copy without overwriting, delete: failures past a missing source are not
// looked at, as the packs' presence in the mod folders is the installer's
// only state.
AddonInstallResult installAddon(Installation& installation, const AddonPack& pack,
                                const std::string& gameRoot, const EditionFlags& available);
void uninstallAddon(Installation& installation, const AddonPack& pack, const std::string& gameRoot,
                    const EditionFlags& available);

}  // namespace kornblitz
