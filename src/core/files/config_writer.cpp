// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/config_writer.h"

#include "binds/key_name_table.h"
#include "document/cfg_document.h"
#include "files/engine_config.h"
#include "files/file_error.h"
#include "host/cue_player.h"
#include "host/event_pump.h"
#include "host/file_system.h"

#include <optional>
#include <string_view>

namespace kornblitz {

namespace {

bool startsWithOwnFirstLine(std::string_view head) {
    if (head.substr(0, kOwnFirstLine.size()) != kOwnFirstLine)
        return false;
    return head.size() == kOwnFirstLine.size() || head[kOwnFirstLine.size()] == '\r' ||
           head[kOwnFirstLine.size()] == '\n';
}

FileError tooLargeToRewrite(const std::string& path) {
    return FileError(KORNBLITZ_TRANSLATE_NOOP(
                         "Files", "Die Datei %1 ist größer als %2 KB; Kornblitz hat sie nicht verändert"),
                     {path, std::to_string(kMaxAutoexecBytes / 1024)});
}

}  // namespace

std::string keptConfigPath(const std::string& targetPath, const InstallationLayout& layout) {
    const std::size_t slash = targetPath.rfind(layout.separator);
    return targetPath.substr(0, slash == std::string::npos ? 0 : slash + 1) + layout.keptConfigName;
}

ConfigWriter::ConfigWriter(FileSystem& files, CuePlayer& cues, EventPump& pump,
                           const InstallationLayout& layout)
    : m_files(files), m_cues(cues), m_pump(pump), m_layout(layout) {}

void ConfigWriter::saveEditionCfg(GameEdition edition, const CfgDocument& document,
                                  const std::string& gameRoot) {
    m_cues.playCue(m_layout.soundCuePath("ja.wav"));
    const std::string target = m_layout.configPath(gameRoot, edition);
    // The files merged into are read before anything is written: one that
    // cannot be read stops the save while every file is as it was.
    std::optional<std::string> engineConfig;
    std::optional<std::string> autoexec;
    if (m_layout.mergeIntoEngineConfig) {
        engineConfig = readToRewrite(target);
        if (!m_layout.formerExecLine.empty())
            autoexec = readToRewrite(m_layout.autoexecPath(gameRoot, edition));
    }

    writeReadOnly(m_layout.backupPath(edition, 1), document.sectionText(CfgSection::BindSection));
    writeReadOnly(m_layout.backupPath(edition, 2), document.sectionText(CfgSection::CvarSection));
    writeReadOnly(m_layout.backupPath(edition, 3), document.sectionText(CfgSection::AliasSection));
    const std::string composed = document.composedCfg();
    std::string content = m_layout.keyNames ? translateBindLines(composed, *m_layout.keyNames) : composed;
    keepForeignConfig(target);
    if (m_layout.mergeIntoEngineConfig) {
        writeConfig(target, mergeIntoEngineConfig(engineConfig, content));
        if (autoexec)
            removeFormerExecLine(m_layout.autoexecPath(gameRoot, edition), *autoexec);
        if (!m_layout.formerConfigName.empty())
            deleteFormerConfig(m_layout.formerConfigPath(gameRoot, edition));
    } else {
        writeConfig(target, content);
    }

    const std::string packSource = m_layout.packSource(edition);
    if (!packSource.empty())
        m_files.copyFileNoOverwrite(packSource, m_layout.packTarget(gameRoot, edition));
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
    const std::string kept = keptConfigPath(target, m_layout);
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

void ConfigWriter::writeConfig(const std::string& path, const std::string& content) {
    if (m_layout.readOnlyConfig) {
        writeReadOnly(path, content);
        return;
    }
    if (!m_files.writeWholeFile(path, content))
        throw FileError::cannotCreate(path);
    m_pump.processPendingEvents();
}

std::optional<std::string> ConfigWriter::readToRewrite(const std::string& path) {
    std::optional<std::string> content = m_files.readWholeFile(path, kMaxAutoexecBytes + 1);
    // Whatever is there but cannot be read as a regular file (a file the
    // player cannot read, a link leading nowhere or to a drive not mounted,
    // a link to a folder or a device) would be rewritten from nothing, and
    // the player's own lines lost.
    if (!content && m_files.entryExists(path))
        throw FileError::cannotOpen(path);
    if (content && content->size() > kMaxAutoexecBytes)
        throw tooLargeToRewrite(path);
    return content;
}

void ConfigWriter::removeFormerExecLine(const std::string& path, const std::string& autoexec) {
    const std::optional<std::string> without = withoutExecLine(autoexec, m_layout.formerExecLine);
    if (!without)
        return;
    if (!m_files.writeWholeFile(path, *without))
        throw FileError::cannotCreate(path);
    m_pump.processPendingEvents();
}

void ConfigWriter::deleteFormerConfig(const std::string& path) {
    const std::optional<std::string> head = m_files.readWholeFile(path, kOwnFirstLine.size() + 1);
    // Only a file this program wrote goes; a player's file of that name stays.
    if (head && m_files.isPlainFile(path) && startsWithOwnFirstLine(*head))
        m_files.deleteFile(path);
}

}  // namespace kornblitz
