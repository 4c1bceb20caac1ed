// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"

#include <string>

namespace kornblitz {

class CfgDocument;
class CuePlayer;
class EventPump;
class FileSystem;

// Where the config found in an edition's configs folder is kept before this
// program replaces it for the first time: beside it, under a name the game
// does not load by itself.
std::string KeptConfigPath(const std::string& targetPath);

// Saves the document as an edition's unnamedsoldier.cfg together with its
// three section backups, and places the edition pack once.
class ConfigWriter final {
public:
    ConfigWriter(FileSystem& files, CuePlayer& cues, EventPump& pump);

    // A target this program did not write (another first line) is first
    // copied, once, to KeptConfigPath: the player's own config survives.
    // Throws FileError naming the first file that cannot be written (the kept
    // copy included, and anything but a complete earlier copy in its place);
    // the files before it stay written, the later ones and the pack are not
    // touched. A target that cannot be read is not replaced either: "Cannot
    // open file" names it.
    void SaveEditionCfg(GameEdition edition, const CfgDocument& document,
                        const std::string& gameRoot);

private:
    void keepForeignConfig(const std::string& target);
    void writeReadOnly(const std::string& path, const std::string& content);

    FileSystem& m_files;
    CuePlayer& m_cues;
    EventPump& m_pump;
};

}  // namespace kornblitz
