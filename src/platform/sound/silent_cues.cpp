// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/silent_cues.h"

#include "files/sound_directory.h"
#include "platform/files/mapped_file_system.h"

#include <QCoreApplication>

namespace kornblitz {

// Stands in front of another cue player and settles, at the first cue, whether cues reach it at
// all. The answer stays in m_silent for the object's lifetime. The path mapper is held by
// reference and must outlive this object.
SilentWithoutCues::SilentWithoutCues(std::unique_ptr<CuePlayer> player, const PathMapper& paths,
                                     InstallationLayout layout,
                                     std::function<void(const std::string&)> report)
    : m_player(std::move(player)), m_paths(paths), m_layout(std::move(layout)), m_report(std::move(report)) {}

void SilentWithoutCues::playCue(const std::string& path) {
    if (!m_looked) {
        // Set before the folder is read, so neither the look nor its notice is repeated, even if
        // reading throws.
        m_looked = true;
        MappedFileSystem files(m_paths);
        m_silent = soundFolderLacksEveryCue(files, m_layout);
        if (m_silent && m_report)
            m_report(QCoreApplication::translate("Files", kSilentCuesNotice)
                         .arg(QString::fromStdString(m_layout.soundFolder))
                         .toStdString());
    }
    if (!m_silent)
        m_player->playCue(path);
}

}  // namespace kornblitz
