// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/config_writer.h"

#include "binds/key_name_table.h"
#include "document/cfg_document.h"
#include "files/file_error.h"
#include "host/cue_player.h"
#include "host/event_pump.h"
#include "host/file_system.h"

#include <algorithm>
#include <cctype>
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

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

FileError autoexecTooLarge(const std::string& path) {
    return FileError(KORNBLITZ_TRANSLATE_NOOP("Files", "Die Datei %1 ist größer als %2 KB; Kornblitz hat sie nicht verändert"),
                     {path, std::to_string(kMaxAutoexecBytes / 1024)});
}

}  // namespace

std::string keptConfigPath(const std::string& targetPath, const InstallationLayout& layout) {
    const std::size_t slash = targetPath.rfind(layout.separator);
    return targetPath.substr(0, slash == std::string::npos ? 0 : slash + 1) + layout.keptConfigName;
}

std::optional<std::string> withExecLine(std::string_view autoexec, std::string_view line) {
    std::size_t start = 0;
    while (start < autoexec.size()) {
        const std::size_t newline = autoexec.find('\n', start);
        const std::size_t next = newline == std::string_view::npos ? autoexec.size() : newline + 1;
        const std::size_t length = newline == std::string_view::npos ? next - start : newline - start;
        if (sameIgnoringCase(trimmed(autoexec.substr(start, length)), line))
            return std::nullopt;
        start = next;
    }
    const std::string_view end = autoexec.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::string result(autoexec);
    if (!result.empty() && result.back() != '\n')
        result.append(end);
    result.append(line).append(end);
    return result;
}

ConfigWriter::ConfigWriter(FileSystem& files, CuePlayer& cues, EventPump& pump,
                           const InstallationLayout& layout)
    : m_files(files), m_cues(cues), m_pump(pump), m_layout(layout) {}

void ConfigWriter::saveEditionCfg(GameEdition edition, const CfgDocument& document,
                                  const std::string& gameRoot) {
    m_cues.playCue(m_layout.soundCuePath("ja.wav"));
    // Read before anything is written: a file that stops the save stops it
    // while every file is still as it was.
    const std::optional<std::string> autoexec =
        m_layout.autoexecLine.empty() ? std::nullopt : plannedAutoexec(edition, gameRoot);

    writeReadOnly(m_layout.backupPath(edition, 1), document.sectionText(CfgSection::BindSection));
    writeReadOnly(m_layout.backupPath(edition, 2), document.sectionText(CfgSection::CvarSection));
    writeReadOnly(m_layout.backupPath(edition, 3), document.sectionText(CfgSection::AliasSection));
    const std::string target = m_layout.configPath(gameRoot, edition);
    keepForeignConfig(target);
    const std::string composed = document.composedCfg();
    writeConfig(target, m_layout.keyNames ? translateBindLines(composed, *m_layout.keyNames) : composed);
    if (autoexec)
        writeAutoexec(edition, gameRoot, *autoexec);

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

std::optional<std::string> ConfigWriter::readAutoexec(const std::string& path) {
    std::optional<std::string> content = m_files.readWholeFile(path, kMaxAutoexecBytes + 1);
    // Whatever is there but cannot be read as a regular file (a file the
    // player cannot read, a link leading nowhere or to a drive not mounted,
    // a link to a folder or a device) would be replaced by the exec line
    // alone, and the player's own lines lost.
    if (!content && m_files.entryExists(path))
        throw FileError::cannotOpen(path);
    if (content && content->size() > kMaxAutoexecBytes)
        throw autoexecTooLarge(path);
    return content;
}

std::optional<std::string> ConfigWriter::plannedAutoexec(GameEdition edition, const std::string& gameRoot) {
    const std::string path = m_layout.autoexecPath(gameRoot, edition);
    const std::optional<std::string> own = readAutoexec(path);
    std::string text = own.value_or("");
    // Until now the engine ran Allied Assault's file for an expansion without
    // its own; the new one goes on running the player's lines.
    if (!own && edition != GameEdition::AlliedAssault)
        text = readAutoexec(m_layout.autoexecPath(gameRoot, GameEdition::AlliedAssault)).value_or("");
    const std::optional<std::string> updated = withExecLine(text, m_layout.autoexecLine);
    if (own && !updated)
        return std::nullopt;
    return updated ? *updated : text;
}

void ConfigWriter::writeAutoexec(GameEdition edition, const std::string& gameRoot, const std::string& text) {
    const std::string path = m_layout.autoexecPath(gameRoot, edition);
    if (!m_files.writeWholeFile(path, text))
        throw FileError::cannotCreate(path);
    m_pump.processPendingEvents();
}

}  // namespace kornblitz
