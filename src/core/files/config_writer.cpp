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

// Kept where there was no engine config before the first save: put back, it
// gives the engine's own start values, as no file did.
constexpr std::string_view kNothingKept =
    "// Vor der ersten Speicherung mit Kornblitz gab es hier keine omconfig.cfg.\n"
    "// There was no omconfig.cfg here before Kornblitz saved for the first time.\n";

FileError engineWouldNotRead(const std::string& path, const EngineReadRefusal& refusal) {
    switch (refusal.problem) {
        case EngineReadProblem::TooLarge:
            return FileError(
                KORNBLITZ_TRANSLATE_NOOP(
                    "Files",
                    "Kornblitz hat nichts gespeichert: %1 würde mit den Zeilen von Kornblitz %2 Bytes groß, "
                    "OpenMoHAA liest beim Start aber höchstens %3 Bytes und wendet eine größere Datei gar "
                    "nicht an. Entfernen Sie Zeilen, die Sie nicht brauchen, aus der Datei und speichern Sie "
                    "dann noch einmal"),
                {path, std::to_string(refusal.bytes), std::to_string(kEngineStartLimit)});
        case EngineReadProblem::NulBeforeOurs:
            return FileError(
                KORNBLITZ_TRANSLATE_NOOP(
                    "Files",
                    "Kornblitz hat nichts gespeichert: %1 enthält in Zeile %2 ein Nullbyte, und "
                    "OpenMoHAA liest die Datei nur bis dorthin, die Zeilen von Kornblitz also nie. "
                    "Entfernen Sie das Nullbyte mit einem Texteditor und speichern Sie dann noch "
                    "einmal"),
                {path, std::to_string(refusal.line)});
        case EngineReadProblem::OpenComment:
            break;
    }
    return FileError(
        KORNBLITZ_TRANSLATE_NOOP(
            "Files",
            "Kornblitz hat nichts gespeichert: in %1 beginnt in Zeile %2 ein Kommentar „/*“, der "
            "nicht endet, und OpenMoHAA überliest alles danach, auch die Zeilen von Kornblitz. "
            "Schließen Sie den Kommentar mit „*/“ oder entfernen Sie ihn und speichern Sie dann "
            "noch einmal"),
        {path, std::to_string(refusal.line)});
}

FileError tooLargeToRewrite(const std::string& path) {
    return FileError(KORNBLITZ_TRANSLATE_NOOP(
                         "Files", "Die Datei %1 ist größer als %2 KB; Kornblitz hat sie nicht verändert"),
                     {path, std::to_string(kMaxAutoexecBytes / 1024)});
}

}  // namespace

bool startsWithOwnFirstLine(std::string_view head) {
    if (head.substr(0, kOwnFirstLine.size()) != kOwnFirstLine)
        return false;
    return head.size() == kOwnFirstLine.size() || head[kOwnFirstLine.size()] == '\r' ||
           head[kOwnFirstLine.size()] == '\n';
}

std::string keptConfigPath(const std::string& targetPath, const InstallationLayout& layout) {
    const std::size_t slash = targetPath.rfind(layout.separator);
    return targetPath.substr(0, slash == std::string::npos ? 0 : slash + 1) + layout.keptConfigName;
}

ConfigWriter::ConfigWriter(Installation& installation, EventPump& pump)
    : m_files(installation.files()),
      m_cues(installation.cues()),
      m_pump(pump),
      m_layout(installation.layout()) {}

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

    const std::string composed = document.composedCfg();
    std::string content = m_layout.keyNames ? translateBindLines(composed, *m_layout.keyNames) : composed;
    // A merged file the engine would not run whole is not written, nor
    // anything else of this save.
    if (m_layout.mergeIntoEngineConfig) {
        content = mergeIntoEngineConfig(engineConfig, content);
        if (const std::optional<EngineReadRefusal> refusal = engineWouldNotRun(content))
            throw engineWouldNotRead(target, *refusal);
    }

    writeReadOnly(m_layout.backupPath(edition, 1), document.sectionText(CfgSection::BindSection));
    writeReadOnly(m_layout.backupPath(edition, 2), document.sectionText(CfgSection::CvarSection));
    writeReadOnly(m_layout.backupPath(edition, 3), document.sectionText(CfgSection::AliasSection));
    keepForeignConfig(target, engineConfig);
    if (m_layout.mergeIntoEngineConfig) {
        writeConfig(target, content);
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

void ConfigWriter::keepForeignConfig(const std::string& target,
                                     const std::optional<std::string>& engineConfig) {
    const std::string kept = keptConfigPath(target, m_layout);
    if (m_layout.mergeIntoEngineConfig && !m_files.entryExists(target)) {
        // The engine writes a config of its own later, without this program's
        // lines: kept once now, the copy stands for "no file", so that putting
        // it back gives the engine's start values and not this save's.
        if (!m_files.entryExists(kept) && !m_files.writeWholeFile(kept, std::string(kNothingKept)))
            throw FileError::cannotCreate(kept, m_files.lastProblem(kept));
        return;
    }
    // One byte past the line is enough to see where it ends.
    const std::optional<std::string> head = m_files.readWholeFile(target, kOwnFirstLine.size() + 1);
    // A link in the target's place is replaced, and the file it points to
    // stays where it is: only a regular file's content would be lost.
    if (!m_files.isPlainFile(target))
        return;
    if (!head)
        throw FileError::cannotOpen(target, m_files.lastProblem(target));
    // An empty file holds nothing to keep; a copy of it would only block the
    // place of the first config that does.
    if (head->empty())
        return;
    // The engine's config is this program's only while it holds the block
    // this program wrote: a copied file that merely begins like one is the
    // player's.
    const bool own = m_layout.mergeIntoEngineConfig && engineConfig ? holdsOwnBlock(*engineConfig)
                                                                    : startsWithOwnFirstLine(*head);
    if (own)
        return;
    if (m_files.copyFileUnlessPresent(target, kept) == CopyOutcome::Failed)
        throw FileError::cannotCreate(kept, m_files.lastProblem(kept));
}

void ConfigWriter::writeReadOnly(const std::string& path, const std::string& content) {
    m_files.setReadOnly(path, false);
    if (!m_files.writeWholeFile(path, content))
        throw FileError::cannotCreate(path, m_files.lastProblem(path));
    m_pump.processPendingEvents();
    m_files.setReadOnly(path, true);
}

void ConfigWriter::writeConfig(const std::string& path, const std::string& content) {
    if (m_layout.readOnlyConfig) {
        writeReadOnly(path, content);
        return;
    }
    if (!m_files.writeWholeFile(path, content))
        throw FileError::cannotCreate(path, m_files.lastProblem(path));
    m_pump.processPendingEvents();
}

std::optional<std::string> ConfigWriter::readToRewrite(const std::string& path) {
    std::optional<std::string> content = m_files.readWholeFile(path, kMaxAutoexecBytes + 1);
    // Whatever is there but cannot be read as a regular file (a file the
    // player cannot read, a link leading nowhere or to a drive not mounted,
    // a link to a folder or a device) would be rewritten from nothing, and
    // the player's own lines lost.
    if (!content && m_files.entryExists(path))
        throw FileError::cannotOpen(path, m_files.lastProblem(path));
    if (content && content->size() > kMaxAutoexecBytes)
        throw tooLargeToRewrite(path);
    return content;
}

void ConfigWriter::removeFormerExecLine(const std::string& path, const std::string& autoexec) {
    const std::optional<std::string> without = withoutExecLine(autoexec, m_layout.formerExecLine);
    if (!without)
        return;
    if (!m_files.writeWholeFile(path, *without))
        throw FileError::cannotCreate(path, m_files.lastProblem(path));
    m_pump.processPendingEvents();
}

void ConfigWriter::deleteFormerConfig(const std::string& path) {
    const std::optional<std::string> head = m_files.readWholeFile(path, kOwnFirstLine.size() + 1);
    // Only a file this program wrote goes; a player's file of that name stays.
    if (head && m_files.isPlainFile(path) && startsWithOwnFirstLine(*head))
        m_files.deleteFile(path);
}

}  // namespace kornblitz
