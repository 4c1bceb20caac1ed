// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binds/bind_keys.h"
#include "files/game_edition.h"

#include <string>
#include <string_view>

namespace kornblitz {

enum class InstallationKind {
    WinePrefix,  // the original game in a Wine prefix: Windows paths
    OpenMoHAA,   // a home folder of the OpenMoHAA engine: host paths
};

class KeyNameTable;

// Where one kind of installation keeps what the program writes and reads,
// and how it wants the config written. Chosen once with the installation;
// everything that differs between the kinds is data here.
struct InstallationLayout {
    InstallationKind kind = InstallationKind::WinePrefix;
    char separator = '\\';
    std::string soundFolder;        // the cues and the edition packs, ends in the separator
    std::string addonSourceFolder;  // the add-on packs, ends in the separator
    std::string backupPrefix;       // + edition code + 1..3 + ".cfg"
    std::string configName;         // in the edition's configs folder
    std::string keptConfigName;     // a foreign config found there is kept under this name
    bool readOnlyConfig = true;
    // Key names as the engine spells them; null: written as they are.
    const KeyNameTable* keyNames = nullptr;
    // The config is the engine's own, which it rewrites itself: a save merges
    // this program's text into it instead of replacing it.
    bool mergeIntoEngineConfig = false;
    // What earlier versions placed in a home and a save takes away again: the
    // line in the edition's autoexec.cfg and the config it ran (in the
    // configs folder). Empty: nothing to take away.
    std::string formerExecLine;
    std::string formerConfigName;
    // What the keys of the picture bind there.
    const BindKeys* bindKeys = &kOriginalBindKeys;
    // The engine's own settings are offered (field of view, desktop
    // resolution, display mode): their lines lie behind the original game's.
    bool engineSettings = false;

    // The original game in a Wine prefix (the layout until one is chosen).
    static const InstallationLayout& winePrefix();
    // An OpenMoHAA home folder; `programData` is this program's own data
    // folder ($XDG_DATA_HOME/Kornblitz), both absolute host paths.
    static InstallationLayout openMoHAA(const std::string& home, const std::string& programData);

    // The words a window shows for one of the original game's texts: where
    // those speak of the registry or of Wine, an OpenMoHAA home's speak of
    // its folder. Texts without such words come back as they are.
    std::string_view says(std::string_view originalText) const;

    // "<root>\main" or "<root>/main".
    std::string modFolder(const std::string& root, GameEdition edition) const;
    std::string configPath(const std::string& root, GameEdition edition) const;
    std::string autoexecPath(const std::string& root, GameEdition edition) const;
    std::string formerConfigPath(const std::string& root, GameEdition edition) const;
    std::string backupPath(GameEdition edition, int number) const;
    std::string soundCuePath(std::string_view fileName) const;
    // The edition pack's source and place; empty for an edition without one.
    std::string packSource(GameEdition edition) const;
    std::string packTarget(const std::string& root, GameEdition edition) const;
};

// The folder of an OpenMoHAA home's backups below the program's data folder:
// its last name without the dot ("home" when that is no UTF-8), and a
// checksum of the whole path, so that two homes never share one
// ("openmohaa-1f0c…").
std::string openMohaaHomeId(std::string_view home);

}  // namespace kornblitz
