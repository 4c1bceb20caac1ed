// SPDX-License-Identifier: GPL-3.0-or-later
// The error box of a save or a load after real failures of the file system,
// in both languages: a full tmpfs, a file system mounted read-only, a folder
// the user may not write into, a backup never saved. Mounting needs a mount
// namespace of this process's own (root, or a user namespace); where none can
// be made those cases are skipped and say so.
#include "document/cfg_document.h"
#include "files/backup_restore.h"
#include "files/config_writer.h"
#include "files/file_error.h"
#include "platform/files/mapped_file_system.h"
#include "shell/desktop/language.h"
#include "shell/windows/error_box.h"
#include "support/fake_host.h"
#include "support/temp_prefix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace kornblitz {
namespace {

// The translations need an application object; made once, before any thread.
QCoreApplication& application() {
    // QCoreApplication keeps referring to argc and argv for as long as it lives, so these are
    // static like the object itself.
    static int argc = 1;
    static char name[] = "kornblitz_file_error_text_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// A mount namespace of this process's own, so that the mounts vanish with it.
bool ownMountNamespace() {
    // Tried once per process, and later calls get the same answer. The private remount comes
    // second and only after a successful unshare: a new namespace can still pass mounts on to the
    // one it was copied from until its tree is marked private.
    static const bool made =
        ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

struct Shown {
    QString german;
    QString english;
};

// The text is translated at the moment fileErrorText runs, so the language has to be installed
// before each call. German is installed again at the end, whichever language was asked for last.
Shown shownFor(const FileError& error) {
    installLanguage(application(), Language::German);
    Shown shown{fileErrorText(error), {}};
    installLanguage(application(), Language::English);
    shown.english = fileErrorText(error);
    installLanguage(application(), Language::German);
    return shown;
}

class FileErrorTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object has to exist before shownFor installs a translation on it.
        application();
        document.initialiseDocument();
        prefix.makeDirs(QStringLiteral("Spiele/MOHAA/main/configs"));
    }
    // Runs before the fixture's members are destroyed, so the mounts are gone while the prefix
    // they lie in still exists. MNT_DETACH takes a mount out of the tree even if something in it
    // is still open.
    void TearDown() override {
        for (const QByteArray& point : mounted)
            ::umount2(point.constData(), MNT_DETACH);
    }

    // A tmpfs of 64 KiB over the folder below drive C; false where none can be mounted.
    bool mountTmpfs(const QString& relativeToDriveC, const char* options) {
        const QByteArray folder = QFile::encodeName(prefix.driveC() + QLatin1Char('/') + relativeToDriveC);
        // The namespace is asked for first; if there is none, the short circuit keeps the mount
        // from being made where the rest of the system would see it.
        if (!ownMountNamespace() || ::mount("kornblitz-test", folder.constData(), "tmpfs", 0, options) != 0) {
            std::cout << "no tmpfs could be mounted (" << std::strerror(errno) << ")\n";
            return false;
        }
        // Noted only after the mount succeeded, so TearDown unmounts nothing that was not mounted
        // here.
        mounted.push_back(folder);
        return true;
    }

    // Gives back the error itself, not just its text, so that a test can check the error number as
    // well as the box. An empty result means the save went through; an exception of another type
    // is not caught and fails the test.
    std::optional<FileError> save() {
        try {
            writer.saveEditionCfg(GameEdition::AlliedAssault, document, "C:\\Spiele\\MOHAA");
        } catch (const FileError& error) {
            return error;
        }
        return std::nullopt;
    }

    // The path as the error box is expected to show it, with symbolic links resolved: a temporary
    // folder reached through a link would otherwise be spelled differently from the text compared
    // with it.
    std::string host(const char* relativeToDriveC) const {
        return QDir(prefix.driveC()).canonicalPath().toStdString() + '/' + relativeToDriveC;
    }

    // The order of these members matters: they are built from top to bottom, and the mapper needs
    // the prefix, the file system the mapper, the installation the file system and the cues, and
    // the writer the installation and the pump.
    testing::TempPrefix prefix;
    WinePathMapper mapper{prefix.path()};
    MappedFileSystem files{mapper};
    CfgDocument document;
    testing::RecordingCuePlayer cues;
    testing::CountingPump pump;
    testing::InstallationOf installation{files, cues, InstallationLayout::winePrefix()};
    ConfigWriter writer{installation, pump};
    std::vector<QByteArray> mounted;
};

// The tmpfs covers only the configs folder, so the backups in the windows folder still find room
// and the save fails at the config itself.
TEST_F(FileErrorTextTest, AFullTmpfsNamesTheDiskAndTheHostPath) {
    if (!mountTmpfs(QStringLiteral("Spiele/MOHAA/main/configs"), "size=64k"))
        GTEST_SKIP() << "mounting is not allowed here";
    const QString configs = QString::fromStdString(host("Spiele/MOHAA/main/configs"));
    QFile filler(configs + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    // Fills the tmpfs in blocks of 4 KiB, at most 16 for 64 KiB, until one fails. The flush is
    // needed because QFile buffers: without it a write could count as done before the disk had
    // refused it.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    // 42 slots of 3022 characters each make 126,924, nearly twice the size of the whole tmpfs.
    for (int slot = 3; slot <= 44; ++slot)
        document.setSlot(CfgSection::CvarSection, slot,
                         "seta kornblitz_fill \"" + std::string(3000, 'z') + "\"");

    const std::optional<FileError> error = save();
    // ASSERT, not EXPECT: the lines below dereference the optional, which is empty if the save
    // succeeded.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->problem().errorNumber, ENOSPC);
    const std::string file = host("Spiele/MOHAA/main/configs/unnamedsoldier.cfg");
    const Shown shown = shownFor(*error);
    // Compared as a whole, so a changed line break or blank line fails too. The file is named by
    // its host path and its Windows path, while the reason names the folder that is full.
    EXPECT_EQ(
        shown.german.toStdString(),
        "Kornblitz konnte die Datei nicht schreiben.\n\nDatei: " + file +
            "\nIm Wine-Präfix: C:\\Spiele\\MOHAA\\main\\configs\\unnamedsoldier.cfg\n\nGrund: Kein Platz "
            "mehr auf " +
            configs.toStdString() +
            ".\nWas tun: Schaffen Sie dort Platz und speichern Sie noch einmal; die bisherige Datei ist "
            "unverändert.");
    EXPECT_EQ(
        shown.english.toStdString(),
        "Kornblitz could not write the file.\n\nFile: " + file +
            "\nIn the Wine prefix: C:\\Spiele\\MOHAA\\main\\configs\\unnamedsoldier.cfg\n\nReason: No space "
            "left on " +
            configs.toStdString() +
            ".\nWhat to do: Free some space there and save again; the old file is "
            "unchanged.");
}

// Both parts fail at the same file, the first backup in the windows folder, but with different
// error numbers and so different advice. Where no tmpfs can be mounted, only the first part is
// left out.
TEST_F(FileErrorTextTest, AReadOnlyFileSystemAndAFolderWithoutWriteRights) {
    const std::string backup = host("windows/unnamedsoldierAA1.cfg");
    const QString windows = QString::fromStdString(host("windows"));

    // Mounted read-only: even root cannot write there.
    if (mountTmpfs(QStringLiteral("windows"), "size=64k")) {
        // MS_REMOUNT changes the flags of the mount that is already there, so source and type can
        // stay null.
        ASSERT_EQ(::mount(nullptr, mounted.back().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
        const std::optional<FileError> error = save();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->problem().errorNumber, EROFS);
        const Shown shown = shownFor(*error);
        EXPECT_EQ(shown.german.toStdString(),
                  "Kornblitz konnte die Datei nicht schreiben.\n\nDatei: " + backup +
                      "\nIm Wine-Präfix: C:\\Windows\\unnamedsoldierAA1.cfg\n\nGrund: Das Dateisystem " +
                      windows.toStdString() +
                      " ist nur lesbar eingebunden.\nWas tun: Binden Sie es beschreibbar ein oder nehmen Sie "
                      "eine Installation auf einem beschreibbaren Datenträger, dann noch einmal.");
        EXPECT_EQ(shown.english.toStdString(),
                  "Kornblitz could not write the file.\n\nFile: " + backup +
                      "\nIn the Wine prefix: C:\\Windows\\unnamedsoldierAA1.cfg\n\nReason: The file system " +
                      windows.toStdString() +
                      " is mounted read-only.\nWhat to do: Mount it writable, or use an installation on a "
                      "writable disk, and try again.");
        ::umount2(mounted.back().constData(), MNT_DETACH);
        // Unmounted here rather than in TearDown because the second part needs the real folder
        // underneath; taken off the list so that TearDown does not unmount it again.
        mounted.pop_back();
    }

    // A folder without write rights; root is held back by them only under
    // another user's file-system identity, which must reach the folder.
    const auto readAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // Other users may now pass through the top folder, which its owner can still write to, while
    // the windows folder loses its write bits for everyone, its owner included.
    ASSERT_TRUE(QFile::setPermissions(prefix.path(), readAndEnter | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(windows, readAndEnter));
    // setfsuid returns the previous identity, not success or failure, and that value is kept for
    // switching back. Giving up identity 0 also takes away root's power to override permission
    // bits; for an ordinary user the call changes nothing.
    const uid_t before = static_cast<uid_t>(::setfsuid(::geteuid() == 0 ? 65534 : ::geteuid()));
    const std::optional<FileError> error = save();
    ::setfsuid(before);
    // Identity and rights are put back before the first ASSERT, which may leave the test early.
    // Without write rights on the folder, an ordinary owner could not delete the files in it.
    QFile::setPermissions(windows, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->problem().errorNumber, EACCES);
    const Shown shown = shownFor(*error);
    EXPECT_EQ(
        shown.german.toStdString(),
        "Kornblitz konnte die Datei nicht schreiben.\n\nDatei: " + backup +
            "\nIm Wine-Präfix: C:\\Windows\\unnamedsoldierAA1.cfg\n\nGrund: Zugriff verweigert: Sie dürfen "
            "im Ordner " +
            windows.toStdString() +
            " nicht schreiben.\nWas tun: Geben Sie sich Schreibrechte auf den Ordner (chmod u+w) und "
            "speichern Sie noch einmal.");
    EXPECT_EQ(
        shown.english.toStdString(),
        "Kornblitz could not write the file.\n\nFile: " + backup +
            "\nIn the Wine prefix: C:\\Windows\\unnamedsoldierAA1.cfg\n\nReason: Permission denied: you may "
            "not write in the folder " +
            windows.toStdString() +
            ".\nWhat to do: Give yourself write permission on the folder (chmod u+w) and save again.");
}

// The successful save comes first so that backups of another edition exist: what is missing is
// Spearhead's file alone.
TEST_F(FileErrorTextTest, ABackupNeverSavedSaysSoAndHowToMakeOne) {
    // Allied Assault's were saved, Spearhead's never.
    ASSERT_FALSE(save());
    // A second document, so that loading does not touch the one that was just saved.
    CfgDocument loaded;
    loaded.initialiseDocument();
    std::optional<FileError> error;
    try {
        testing::InstallationOf restoreFrom{files, InstallationLayout::winePrefix()};
        restoreBackup(restoreFrom, loaded, 1);
    } catch (const FileError& raised) {
        error = raised;
    }
    ASSERT_TRUE(error);
    // The system only says that the file does not exist; the box must turn that into its own
    // headline and advice, not the general text about a failed write or read.
    EXPECT_EQ(error->problem().errorNumber, ENOENT);
    const std::string backup = host("windows/unnamedsoldierSH1.cfg");
    const Shown shown = shownFor(*error);
    EXPECT_EQ(shown.german.toStdString(),
              "Sicherung für Spearhead noch nicht gespeichert.\n\nDatei: " + backup +
                  "\nIm Wine-Präfix: C:\\Windows\\unnamedsoldierSH1.cfg\n\nGrund: Für Spearhead wurde mit "
                  "Kornblitz noch keine cfg gespeichert.\nWas tun: Speichern Sie zuerst mit „Spearhead cfg "
                  "speichern“; danach lässt sich die Sicherung laden.");
    EXPECT_EQ(
        shown.english.toStdString(),
        "No backup saved yet for Spearhead.\n\nFile: " + backup +
            "\nIn the Wine prefix: C:\\Windows\\unnamedsoldierSH1.cfg\n\nReason: Kornblitz has not saved a "
            "config for Spearhead yet.\nWhat to do: Save first with “Save Spearhead config”; then the "
            "backup can be loaded.");
}

}  // namespace
}  // namespace kornblitz
