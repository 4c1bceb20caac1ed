// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/backup_restore.h"

#include "files/file_error.h"
#include "host/file_system.h"

#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace kornblitz {

namespace {

// Loads the three backup files of one edition back into the sections of a document. The chooser's
// item index picks the edition, the table below pairs file numbers with sections, and each file is
// read and checked just before its section is replaced. A failed read leaves as a FileError and
// ends the loop.
struct BackupFile {
    int number;
    CfgSection section;
};

// The numbers must match those ConfigWriter saves the sections under; the order also decides which
// bad file is reported first.
constexpr BackupFile kBackupFiles[] = {
    {1, CfgSection::BindSection},
    {2, CfgSection::CvarSection},
    {3, CfgSection::AliasSection},
};
static_assert(std::size(kBackupFiles) == 3);

FileError tooLarge(const std::string& path) {
    return FileError(
        KORNBLITZ_TRANSLATE_NOOP(
            "Files",
            "Die Datei %1 ist größer als %2 KB und damit keine cfg Sicherung. Sie wurde nicht geladen"),
        {path, std::to_string(kMaxBackupBytes / 1024)});
}

std::string readBackup(FileSystem& files, const std::string& path, GameEdition edition) {
    // The extra byte tells a file of exactly 65536 bytes, which is accepted, from a larger one
    // without reading all of that.
    std::optional<std::string> content = files.readWholeFile(path, kMaxBackupBytes + 1);
    if (!content) {
        // Fetched right after the read, before entryExists asks the file system something else.
        FileProblem problem = files.lastProblem(path);
        // Nothing there at all: the edition was never saved from here.
        if (!files.entryExists(path))
            throw FileError::missingBackup(path, edition, std::move(problem));
        throw FileError::cannotOpen(path, std::move(problem));
    }
    if (content->size() > kMaxBackupBytes)
        throw tooLarge(path);
    return std::move(*content);
}

}  // namespace

void restoreBackup(Installation& installation, CfgDocument& document, int itemIndex) {
    FileSystem& files = installation.files();
    const InstallationLayout& layout = installation.layout();
    // Checked before the cast below, which would turn -1 into a huge index.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kBackupChoices.size()))
        return;
    const GameEdition edition = kBackupChoices[static_cast<std::size_t>(itemIndex)].edition;
    for (const BackupFile& file : kBackupFiles)
        document.replaceSectionText(file.section,
                                    readBackup(files, layout.backupPath(edition, file.number), edition));
}

}  // namespace kornblitz
