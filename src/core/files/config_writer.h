#pragma once

#include "files/game_edition.h"

#include <string>

namespace kornblitz {

class CfgDocument;
class CuePlayer;
class EventPump;
class FileSystem;

// Saves the document as an edition's unnamedsoldier.cfg together with its
// three section backups, and places the edition pack once.
class ConfigWriter final {
public:
    ConfigWriter(FileSystem& files, CuePlayer& cues, EventPump& pump);

    // Throws FileError naming the first file that cannot be written; the files
    // before it stay written, the later ones and the pack are not touched.
    void SaveEditionCfg(GameEdition edition, const CfgDocument& document,
                        const std::string& gameRoot);

private:
    void writeReadOnly(const std::string& path, const std::string& content);

    FileSystem& m_files;
    CuePlayer& m_cues;
    EventPump& m_pump;
};

}  // namespace kornblitz
