#include "files/config_writer.h"

#include "document/cfg_document.h"
#include "files/file_error.h"
#include "files/sound_directory.h"
#include "host/cue_player.h"
#include "host/event_pump.h"
#include "host/file_system.h"

namespace kornblitz {

ConfigWriter::ConfigWriter(FileSystem& files, CuePlayer& cues, EventPump& pump)
    : m_files(files), m_cues(cues), m_pump(pump) {}

void ConfigWriter::SaveEditionCfg(GameEdition edition, const CfgDocument& document,
                                  const std::string& gameRoot) {
    m_cues.PlayCue(SoundCuePath("ja.wav"));
    const EditionInfo& info = Edition(edition);

    writeReadOnly(BackupPath(edition, 1), document.SectionText(CfgSection::BindSection));
    writeReadOnly(BackupPath(edition, 2), document.SectionText(CfgSection::CvarSection));
    writeReadOnly(BackupPath(edition, 3), document.SectionText(CfgSection::AliasSection));
    writeReadOnly(gameRoot + info.targetSuffix, document.ComposedCfg());

    if (*info.packSource != '\0')
        m_files.copyFileNoOverwrite(info.packSource, gameRoot + info.packTarget);
}

void ConfigWriter::writeReadOnly(const std::string& path, const std::string& content) {
    m_files.setReadOnly(path, false);
    if (!m_files.writeWholeFile(path, content))
        throw FileError::cannotCreate(path);
    m_pump.processPendingEvents();
    m_files.setReadOnly(path, true);
}

}  // namespace kornblitz
