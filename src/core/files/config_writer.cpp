// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/config_writer.h"

#include "document/cfg_document.h"
#include "files/file_error.h"
#include "files/sound_directory.h"
#include "host/cue_player.h"
#include "host/event_pump.h"
#include "host/file_system.h"

#include <optional>
#include <string_view>

namespace kornblitz {

namespace {

constexpr const char* kKeptConfigName = "unnamedsoldier.vor-kornblitz.cfg";

bool startsWithOwnFirstLine(std::string_view head) {
    if (head.substr(0, kOwnFirstLine.size()) != kOwnFirstLine)
        return false;
    return head.size() == kOwnFirstLine.size() || head[kOwnFirstLine.size()] == '\r' ||
           head[kOwnFirstLine.size()] == '\n';
}

}  // namespace

std::string KeptConfigPath(const std::string& targetPath) {
    const std::size_t slash = targetPath.rfind('\\');
    return targetPath.substr(0, slash == std::string::npos ? 0 : slash + 1) + kKeptConfigName;
}

ConfigWriter::ConfigWriter(FileSystem& files, CuePlayer& cues, EventPump& pump)
    : m_files(files), m_cues(cues), m_pump(pump) {}

void ConfigWriter::SaveEditionCfg(GameEdition edition, const CfgDocument& document,
                                  const std::string& gameRoot) {
    m_cues.PlayCue(SoundCuePath("ja.wav"));
    const EditionInfo& info = Edition(edition);

    writeReadOnly(BackupPath(edition, 1), document.SectionText(CfgSection::BindSection));
    writeReadOnly(BackupPath(edition, 2), document.SectionText(CfgSection::CvarSection));
    writeReadOnly(BackupPath(edition, 3), document.SectionText(CfgSection::AliasSection));
    const std::string target = gameRoot + info.targetSuffix;
    keepForeignConfig(target);
    writeReadOnly(target, document.ComposedCfg());

    if (*info.packSource != '\0')
        m_files.copyFileNoOverwrite(info.packSource, gameRoot + info.packTarget);
}

void ConfigWriter::keepForeignConfig(const std::string& target) {
    // One byte past the line is enough to see where it ends.
    const std::optional<std::string> head = m_files.readWholeFile(target, kOwnFirstLine.size() + 1);
    // A link in the target's place is replaced, and the file it points to
    // stays where it is: only a regular file's content would be lost.
    if (!m_files.isPlainFile(target))
        return;
    if (!head)
        throw FileError::cannotOpen(target);
    // An empty file holds nothing to keep; a copy of it would only block the
    // place of the first config that does.
    if (head->empty() || startsWithOwnFirstLine(*head))
        return;
    const std::string kept = KeptConfigPath(target);
    if (m_files.copyFileUnlessPresent(target, kept) == CopyOutcome::Failed)
        throw FileError::cannotCreate(kept);
}

void ConfigWriter::writeReadOnly(const std::string& path, const std::string& content) {
    m_files.setReadOnly(path, false);
    if (!m_files.writeWholeFile(path, content))
        throw FileError::cannotCreate(path);
    m_pump.processPendingEvents();
    m_files.setReadOnly(path, true);
}

}  // namespace kornblitz
