// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"
#include "files/installation_layout.h"
#include "host/installation.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kornblitz {

class CfgDocument;
class CuePlayer;
class EventPump;
class FileSystem;

// Whether a file begins with the first line of every config this program
// writes.
bool startsWithOwnFirstLine(std::string_view head);

// Where the config found in an edition's configs folder is kept before this
// program replaces it for the first time: beside it, under a name the game
// does not load by itself.
std::string keptConfigPath(const std::string& targetPath, const InstallationLayout& layout);

// A player's autoexec.cfg or engine config larger than this is no
// hand-written one; it is left alone.
inline constexpr std::size_t kMaxAutoexecBytes = 1024 * 1024;

// Saves the document as an edition's config together with its three section
// backups, and places the edition pack once, where the layout says.
class ConfigWriter final {
public:
    // Writes into the installation in use as it is now.
    ConfigWriter(Installation& installation, EventPump& pump);

    // A target this program did not write (another first line) is first
    // copied, once, to keptConfigPath: the player's own config survives.
    // Throws FileError naming the first file that cannot be written (the kept
    // copy included, and anything but a complete earlier copy in its place);
    // the files before it stay written, the later ones and the pack are not
    // touched. A target that cannot be read is not replaced either: "Cannot
    // open file" names it. Where the config is the engine's own, this
    // program's text is merged into it (mergeIntoEngineConfig), and what
    // earlier versions placed beside it is taken away once the config is
    // written: their exec line in the edition's autoexec.cfg, and their
    // config if it is still this program's. A file merged into that is there
    // but cannot be read as a regular file (a link leading nowhere or to
    // something unreadable) stops the save with "Cannot open file" before
    // anything is written; a link to a readable file is replaced by a
    // regular file.
    void saveEditionCfg(GameEdition edition, const CfgDocument& document, const std::string& gameRoot);

private:
    void keepForeignConfig(const std::string& target, const std::optional<std::string>& engineConfig);
    void writeReadOnly(const std::string& path, const std::string& content);
    void writeConfig(const std::string& path, const std::string& content);
    // The player's autoexec.cfg, or the engine's config the save merges into.
    std::optional<std::string> readToRewrite(const std::string& path);
    void removeFormerExecLine(const std::string& path, const std::string& autoexec);
    void deleteFormerConfig(const std::string& path);

    FileSystem& m_files;
    CuePlayer& m_cues;
    EventPump& m_pump;
    const InstallationLayout& m_layout;
};

}  // namespace kornblitz
