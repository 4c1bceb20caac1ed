// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/mapped_file_system.h"
#include "document/cfg_document.h"
#include "files/config_writer.h"
#include "files/file_error.h"
#include "support/bounded_run.h"
#include "support/fake_host.h"
#include "support/temp_prefix.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace kornblitz {
namespace {

// Checks file access through Windows paths against real files in a temporary Wine prefix, first
// call by call and then as a whole configuration save. The calls go in as paths such as
// C:\Windows\a.cfg, pass through the path mapper and are checked from the host side, by content,
// mode and kind of file. The save cases build on the same fixture and rely on a fixed order:
// backups in C:\Windows, a copy of the player's own config, the target config, then the pack.
// Where a step fails, the cases look at what stands before and after it to show where the save
// stopped.
void writeHostFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The members depend on their order: the mapper is built from the prefix's path and the file
// system from the mapper, so each must be declared after the one it uses.
class MappedFileSystemTest : public ::testing::Test {
protected:
    testing::TempPrefix prefix;
    WinePathMapper mapper{prefix.path()};
    MappedFileSystem files{mapper};
};

TEST_F(MappedFileSystemTest, WriteReplacesTheWholeFileWithExactBytes) {
    // The length is given because the bytes hold a NUL, at which a plain literal would end: a, CR,
    // LF, E4, NUL and z make 6. A text-mode write or a C string on the way would change or cut
    // them.
    const std::string bytes("a\r\n\xE4\x00z", 6);
    // The longer content goes in first, so that a write which failed to truncate would leave its
    // tail behind the 6 bytes.
    ASSERT_TRUE(files.writeWholeFile("C:\\Windows\\test.cfg", "a much longer previous content"));
    // The spelling differs in case from the write before, yet must reach the same host file, as on
    // Windows.
    ASSERT_TRUE(files.writeWholeFile("C:\\WINDOWS\\Test.cfg", bytes));
    EXPECT_EQ(prefix.fileContent(QStringLiteral("windows/test.cfg")), QByteArray(bytes.data(), 6));
    EXPECT_EQ(files.readWholeFile("c:\\windows\\TEST.CFG", 100), bytes);
    // Empty content is a valid write that leaves an empty file; it is not taken as nothing to do.
    ASSERT_TRUE(files.writeWholeFile("C:\\Windows\\test.cfg", ""));
    EXPECT_EQ(prefix.fileContent(QStringLiteral("windows/test.cfg")), QByteArray());
}

TEST_F(MappedFileSystemTest, FailedWriteLeavesNoTraceAndReportsFalse) {
    EXPECT_FALSE(files.writeWholeFile("C:\\missing\\folder\\x.cfg", "x"));
    EXPECT_FALSE(files.writeWholeFile("D:\\x.cfg", "x"));
    EXPECT_FALSE(files.writeWholeFile("C:\\Windows", "x"));  // a folder
    EXPECT_FALSE(prefix.exists(QStringLiteral("missing")));
    // A missing file gives an empty optional, which differs from the empty string an empty file
    // gives.
    EXPECT_FALSE(files.readWholeFile("C:\\missing.cfg", 100));
}

TEST_F(MappedFileSystemTest, ReadOnlyIsTheAbsenceOfWriteBits) {
    prefix.putFile(QStringLiteral("windows/a.cfg"), "a");
    const QString host = prefix.driveC() + QStringLiteral("/windows/a.cfg");
    // Starts at mode 0664, with write bits for both owner and group, so that clearing just the
    // owner's bit would be noticed.
    QFile::setPermissions(host, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::WriteGroup | QFileDevice::ReadOther);
    files.setReadOnly("C:\\Windows\\a.cfg", true);
    // Qt also reports what the current user may do, which depends on who runs the test. Those bits
    // are masked out, leaving owner, group and others to compare.
    const auto modeBits = [&] {
        return QFile::permissions(host) &
               ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    // 0664 without its write bits is 0444; the read bits stay as they were.
    EXPECT_EQ(modeBits(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Lifting read-only gives the write bit back to the owner alone. The group had it at the
    // start, but that is not remembered, so the round trip does not restore 0664.
    files.setReadOnly("C:\\Windows\\a.cfg", false);
    EXPECT_TRUE(QFile::permissions(host) & QFileDevice::WriteOwner);
    EXPECT_FALSE(QFile::permissions(host) & QFileDevice::WriteGroup);
    files.setReadOnly("C:\\Windows\\missing.cfg", true);  // nothing to do, nothing reported
    EXPECT_FALSE(prefix.exists(QStringLiteral("windows/missing.cfg")));
}

TEST_F(MappedFileSystemTest, CopyNeverOverwritesAndDeleteIgnoresMissingFiles) {
    prefix.putFile(QStringLiteral("windows/Sounds/zzzzzzzzzzzzDas Boot.pk3"), "boot");
    prefix.makeDirs(QStringLiteral("MOHAA/main"));
    // The first copy finds no target and goes through. The target's content is then changed to
    // "mine", so a second copy that overwrote it would show as "boot".
    files.copyFileNoOverwrite("C:\\Windows\\Sounds\\zzzzzzzzzzzzDas Boot.pk3", "C:\\MOHAA\\main\\boot.pk3");
    EXPECT_EQ(prefix.fileContent(QStringLiteral("MOHAA/main/boot.pk3")), "boot");
    prefix.putFile(QStringLiteral("MOHAA/main/boot.pk3"), "mine");
    files.copyFileNoOverwrite("C:\\Windows\\Sounds\\zzzzzzzzzzzzDas Boot.pk3", "C:\\MOHAA\\main\\boot.pk3");
    EXPECT_EQ(prefix.fileContent(QStringLiteral("MOHAA/main/boot.pk3")), "mine");
    // A missing source raises no error and must not leave an empty target behind.
    files.copyFileNoOverwrite("C:\\Windows\\Sounds\\missing.pk3", "C:\\MOHAA\\main\\other.pk3");
    EXPECT_FALSE(prefix.exists(QStringLiteral("MOHAA/main/other.pk3")));
    // Deleting matches the name without regard to case, so MAIN\BOOT.PK3 removes main/boot.pk3.
    files.deleteFile("C:\\MOHAA\\MAIN\\BOOT.PK3");
    EXPECT_FALSE(prefix.exists(QStringLiteral("MOHAA/main/boot.pk3")));
    // The file is already gone here, and a second delete has to pass quietly.
    files.deleteFile("C:\\MOHAA\\main\\boot.pk3");
    files.deleteFile("C:\\MOHAA\\main");  // never a folder
    EXPECT_TRUE(prefix.exists(QStringLiteral("MOHAA/main")));
}

TEST_F(MappedFileSystemTest, CopyUnlessPresentMakesAByteCopyOfTheSameModeAndNeverReplaces) {
    // 13 bytes: nine for the text, two for CR and LF, then a NUL and FF. The explicit length keeps
    // the last two in the array.
    const QByteArray bytes("// theirs\r\n\0\xFF", 13);
    prefix.putFile(QStringLiteral("windows/theirs.cfg"), bytes);
    const QString source = prefix.driveC() + QStringLiteral("/windows/theirs.cfg");
    // Mode 0444 on the source, which the copy is expected to carry over.
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    EXPECT_EQ(files.copyFileUnlessPresent("C:\\Windows\\THEIRS.cfg", "C:\\Windows\\kept.cfg"),
              CopyOutcome::Copied);
    EXPECT_EQ(prefix.fileContent(QStringLiteral("windows/kept.cfg")), bytes);
    // Never more than the source allows: a read-only source, a read-only copy.
    EXPECT_TRUE(prefix.isReadOnly(QStringLiteral("windows/kept.cfg")));

    // The copy came out read-only, so it is made writable before its content is replaced by hand.
    QFile::setPermissions(prefix.driveC() + QStringLiteral("/windows/kept.cfg"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    prefix.putFile(QStringLiteral("windows/kept.cfg"), "older");
    // KEPT.CFG must be recognised as the existing kept.cfg. On a case-sensitive host file system a
    // plain look-up would miss it and make a second file beside it.
    EXPECT_EQ(files.copyFileUnlessPresent("C:\\Windows\\theirs.cfg", "C:\\Windows\\KEPT.CFG"),
              CopyOutcome::TargetExisted);
    EXPECT_EQ(prefix.fileContent(QStringLiteral("windows/kept.cfg")), "older");
}

TEST_F(MappedFileSystemTest, FailedCopyUnlessPresentLeavesNoFile) {
    prefix.putFile(QStringLiteral("windows/theirs.cfg"), "theirs");
    EXPECT_EQ(files.copyFileUnlessPresent("C:\\Windows\\missing.cfg", "C:\\Windows\\a.cfg"),
              CopyOutcome::Failed);
    // A folder can be opened for reading on the host, so it has to be refused as a source by its
    // kind.
    EXPECT_EQ(files.copyFileUnlessPresent("C:\\Windows", "C:\\Windows\\b.cfg"), CopyOutcome::Failed);
    EXPECT_EQ(files.copyFileUnlessPresent("C:\\Windows\\theirs.cfg", "C:\\missing\\c.cfg"),
              CopyOutcome::Failed);
    // A folder in the target's place counts as Failed and not as TargetExisted: no earlier copy is
    // kept there, and the caller must be able to tell the two apart.
    EXPECT_EQ(files.copyFileUnlessPresent("C:\\Windows\\theirs.cfg", "C:\\Windows\\Sounds"),
              CopyOutcome::Failed);
    EXPECT_EQ(files.copyFileUnlessPresent("C:\\Windows\\theirs.cfg", "D:\\d.cfg"), CopyOutcome::Failed);
    // A pipe is no config: copying it would wait for a writer for ever.
    const QByteArray fifo = QFile::encodeName(prefix.driveC() + QStringLiteral("/windows/pipe.cfg"));
    // Made with mkfifo on the host path, since the mapped file system is only used here to copy
    // it.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    EXPECT_EQ(files.copyFileUnlessPresent("C:\\Windows\\pipe.cfg", "C:\\Windows\\e.cfg"),
              CopyOutcome::Failed);
    // These three targets lie in an existing folder, where a target created before the source was
    // checked would remain.
    for (const char* name : {"a.cfg", "b.cfg", "e.cfg"})
        EXPECT_FALSE(prefix.exists(QStringLiteral("windows/") + QString::fromLatin1(name))) << name;
    EXPECT_FALSE(prefix.exists(QStringLiteral("missing")));
}

// What may stand at a copy's source. Only a regular file, reached through
// links or not, is copied; nothing else may block, fill the disk or leave a
// file behind.
struct CopySourceCase {
    // Shown in the trace when a row fails.
    const char* what;
    // Puts the row's kind of entry at the host path, or nothing at all for the missing source.
    std::function<void(const QString& hostPath)> make;
    // Whether a target is expected afterwards. False means that nothing may stand there, not even
    // an empty file or a link.
    bool copied;
};

// The two links are the telling pair: one leads to a regular file and is copied, the other to a
// device that yields bytes without end and is not. So the decision must rest on what the link
// leads to, not on its being a link.
const CopySourceCase kCopySources[] = {
    {"regular file", [](const QString& at) { writeHostFile(at, "PK source"); }, true},
    {"link to a regular file",
     [](const QString& at) {
         // The real file stands beside the source under the added ending .real, and the link takes
         // the source's own name.
         writeHostFile(at + QStringLiteral(".real"), "PK source");
         QFile::link(at + QStringLiteral(".real"), at);
     },
     true},
    {"fifo", [](const QString& at) { ::mkfifo(QFile::encodeName(at).constData(), 0666); }, false},
    {"link to /dev/zero", [](const QString& at) { QFile::link(QStringLiteral("/dev/zero"), at); }, false},
    {"folder", [](const QString& at) { QDir().mkpath(at); }, false},
    {"dangling link", [](const QString& at) { QFile::link(at + QStringLiteral(".gone"), at); }, false},
    {"missing", [](const QString&) {}, false},
};

TEST_F(MappedFileSystemTest, CopyTakesOnlyARegularFileAndNeverBlocks) {
    // Modes of new files depend on the process's umask, so it is set to a known value for the
    // exact comparison with 0644 below.
    const mode_t previousMask = ::umask(022);
    for (const CopySourceCase& row : kCopySources) {
        SCOPED_TRACE(row.what);
        // A new prefix for each row, used in place of the fixture's, so that neither a source nor
        // a copied pack is left over from the row before.
        testing::TempPrefix fresh;
        WinePathMapper freshMapper(fresh.path());
        MappedFileSystem freshFiles(freshMapper);
        fresh.makeDirs(QStringLiteral("MOHAA/main"));
        const QString source = fresh.driveC() + QStringLiteral("/windows/Sounds/pak8.pk3");
        row.make(source);
        // A source open to everyone: the copy must not take its mode over.
        if (QFileInfo(source).isFile())
            QFile::setPermissions(source, QFileDevice::Permissions(0x7777));

        // Opening a fifo for reading waits for a writer, and reading /dev/zero has no end. The
        // copy therefore runs under the helper, which gets the source path as well.
        EXPECT_TRUE(testing::finishesWithoutBlocking(
            [&] {
                freshFiles.copyFileNoOverwrite("C:\\Windows\\SOUNDS\\pak8.pk3", "C:\\MOHAA\\main\\pak8.pk3");
            },
            source));

        const QString target = fresh.driveC() + QStringLiteral("/MOHAA/main/pak8.pk3");
        const QFileInfo copied(target);
        // exists() follows links and would call a dangling link absent, so isSymLink() is asked
        // too. Together they catch anything at the target's name.
        EXPECT_EQ(copied.exists() || copied.isSymLink(), row.copied);
        if (row.copied) {
            // For the linked source this shows that the content was copied and not the link.
            EXPECT_TRUE(copied.isFile() && !copied.isSymLink());
            EXPECT_EQ(fresh.fileContent(QStringLiteral("MOHAA/main/pak8.pk3")), "PK source");
            struct stat status {};
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
            // The source was opened up to 0777. Without the execute bits that is 0666, and the
            // umask 022 takes it to 0644. The mask 07777 drops the file type from st_mode but
            // keeps the set-id and sticky bits in the comparison.
            EXPECT_EQ(status.st_mode & 07777, 0644u);  // its read and write bits less the umask
        }
    }
    ::umask(previousMask);
}

TEST_F(MappedFileSystemTest, CopyLeavesAnExistingTargetOfAnyKindAlone) {
    prefix.putFile(QStringLiteral("windows/Sounds/pak8.pk3"), "PK source");
    const QString main = prefix.driveC() + QStringLiteral("/main");
    QDir().mkpath(main);
    // The link points at a file that does not exist. An existence check that follows links would
    // find the place free, and creating the file through it would make elsewhere.pk3.
    QFile::link(main + QStringLiteral("/elsewhere.pk3"), main + QStringLiteral("/dangling.pk3"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(main + QStringLiteral("/fifo.pk3")).constData(), 0600), 0);
    for (const char* target : {"C:\\main\\dangling.pk3", "C:\\main\\fifo.pk3"}) {
        SCOPED_TRACE(target);
        // The call reports nothing either way, so the result is judged by what stands on the host
        // afterwards.
        files.copyFileNoOverwrite("C:\\Windows\\Sounds\\pak8.pk3", target);
    }
    EXPECT_FALSE(QFileInfo::exists(main + QStringLiteral("/elsewhere.pk3")));  // not written through the link
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(main + QStringLiteral("/fifo.pk3")).constData(), &status), 0);
    // The fifo must still be a fifo, neither replaced by the pack nor removed.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// The whole save against real files in a prefix.
class SaveIntoPrefixTest : public MappedFileSystemTest {
protected:
    // Lays out what a full save needs: the source pack in the Windows sound folder and the game's
    // configs folder. Cases that want a failure take one of these away or put something else in
    // its place.
    void SetUp() override {
        document.initialiseDocument();
        prefix.putFile(QStringLiteral("windows/Sounds/pak8.pk3"), "PK pak8");
        prefix.makeDirs(QStringLiteral("Spiele/MOHAA/main/configs"));
    }
    // Saves to a root without a closing backslash; the last case of the file covers the other
    // form.
    void save() { writer.saveEditionCfg(GameEdition::AlliedAssault, document, "C:\\Spiele\\MOHAA"); }

    CfgDocument document;
    testing::RecordingCuePlayer cues;
    testing::CountingPump pump;
    // Declared after the cues and before the writer, as each is built from those above it; the
    // file system comes from the base fixture, which is constructed first.
    testing::InstallationOf installation{files, cues, InstallationLayout::winePrefix()};
    ConfigWriter writer{installation, pump};
};

TEST_F(SaveIntoPrefixTest, FilesAreWrittenByteForByteAndLeftReadOnly) {
    save();
    const QString target = QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg");
    const std::string composed = document.composedCfg();
    // Built with an explicit size so that the comparison covers the whole composed text, whatever
    // bytes it holds.
    EXPECT_EQ(prefix.fileContent(target), QByteArray(composed.data(), static_cast<int>(composed.size())));
    // The second of the three backups holds the cvar section by itself, while the target holds the
    // composed document.
    EXPECT_EQ(prefix.fileContent(QStringLiteral("windows/unnamedsoldierAA2.cfg")).toStdString(),
              document.sectionText(CfgSection::CvarSection));
    for (const QString& file :
         {target, QStringLiteral("windows/unnamedsoldierAA1.cfg"),
          QStringLiteral("windows/unnamedsoldierAA2.cfg"), QStringLiteral("windows/unnamedsoldierAA3.cfg")})
        EXPECT_TRUE(prefix.isReadOnly(file)) << file.toStdString();
    // The pack lands in main under a name of its own, with its bytes unchanged.
    EXPECT_EQ(prefix.fileContent(QStringLiteral("Spiele/MOHAA/main/pak8Kornblitz.pk3")), "PK pak8");
}

TEST_F(SaveIntoPrefixTest, SecondSaveReplacesReadOnlyFilesButNotThePack) {
    save();
    // The first save left the configs read-only, so the second has to lift that before it can
    // write. The pack is changed in between to show that it is copied only when absent.
    prefix.putFile(QStringLiteral("Spiele/MOHAA/main/pak8Kornblitz.pk3"), "changed by the user");
    document.setSlot(CfgSection::CvarSection, 3, "seta com_maxfps 125");
    save();
    // The changed slot must show up in both the target and the backup of its section; in the
    // target it ends with CR and LF.
    EXPECT_TRUE(prefix.fileContent(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg"))
                    .contains("seta com_maxfps 125\r\n"));
    EXPECT_TRUE(
        prefix.fileContent(QStringLiteral("windows/unnamedsoldierAA2.cfg")).contains("seta com_maxfps 125"));
    EXPECT_TRUE(prefix.isReadOnly(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg")));
    EXPECT_EQ(prefix.fileContent(QStringLiteral("Spiele/MOHAA/main/pak8Kornblitz.pk3")),
              "changed by the user");
}

TEST_F(SaveIntoPrefixTest, MissingConfigsFolderStopsAtTheTarget) {
    // The configs folder is where the target belongs, so the save can write its backups but not
    // this file.
    QDir(prefix.driveC() + QStringLiteral("/Spiele/MOHAA/main/configs")).removeRecursively();
    try {
        save();
        FAIL() << "save succeeded";
    } catch (const FileError& error) {
        // The message names the Windows path that was asked for, not the host path it was mapped
        // to.
        EXPECT_STREQ(error.what(), "Cannot create file C:\\Spiele\\MOHAA\\main\\configs\\unnamedsoldier.cfg");
    }
    // All three backups exist and are read-only, so they were finished before the target was
    // tried.
    for (const char* backup :
         {"windows/unnamedsoldierAA1.cfg", "windows/unnamedsoldierAA2.cfg", "windows/unnamedsoldierAA3.cfg"})
        EXPECT_TRUE(prefix.isReadOnly(QString::fromLatin1(backup))) << backup;
    // The pack comes after the target, so the failure leaves it uncopied. The folder that was
    // missing is not made either.
    EXPECT_FALSE(prefix.exists(QStringLiteral("Spiele/MOHAA/main/pak8Kornblitz.pk3")));
    EXPECT_FALSE(prefix.exists(QStringLiteral("Spiele/MOHAA/main/configs")));
}

// The copy has the config's own mode: a config only its owner may read is
// kept as one only its owner may read, a read-only one as a read-only one.
TEST_F(SaveIntoPrefixTest, ThePlayersConfigIsKeptOnceWithItsMode) {
    const QString target = QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg");
    const QString kept = QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.vor-kornblitz.cfg");
    prefix.putFile(target, "seta name \"Player\"\r\n");
    // Mode 0400: the owner may read, nobody else may do anything.
    QFile::setPermissions(prefix.driveC() + QLatin1Char('/') + target, QFileDevice::ReadOwner);
    save();
    EXPECT_EQ(prefix.fileContent(kept), "seta name \"Player\"\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(prefix.driveC() + QLatin1Char('/') + kept).constData(), &status), 0);
    // Exactly 0400, so read permission was not widened to group or others on the way.
    EXPECT_EQ(status.st_mode & 07777, 0400u);
    // The player's text now stands only in the kept copy; the target starts with the program's own
    // header.
    EXPECT_TRUE(prefix.fileContent(target).startsWith("// Mohaa cfg by Quarzfeder\r\n"));

    // The save left the target read-only. Write permission is given back so that the game's
    // writing to it can be imitated.
    QFile::setPermissions(prefix.driveC() + QLatin1Char('/') + target,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    prefix.putFile(target, "// written back by the game\r\n");
    save();
    // The second save finds the kept copy and leaves it alone. Had it copied again, the player's
    // first config would have been lost to the later content.
    EXPECT_EQ(prefix.fileContent(kept), "seta name \"Player\"\r\n");
}

TEST_F(SaveIntoPrefixTest, ACopyThatCannotBeMadeStopsTheSaveBeforeTheTarget) {
    const QString target = QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg");
    prefix.putFile(target, "theirs");
    // A folder in the copy's place: no file can be made there, whoever runs this.
    prefix.makeDirs(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.vor-kornblitz.cfg"));
    try {
        save();
        FAIL() << "save succeeded";
    } catch (const FileError& error) {
        // The error names the copy and not the target, which tells the user what stood in the way.
        EXPECT_STREQ(error.what(),
                     "Cannot create file C:\\Spiele\\MOHAA\\main\\configs\\unnamedsoldier.vor-kornblitz.cfg");
    }
    // The target is replaced only once the player's config has been kept, so here it still holds
    // the player's bytes.
    EXPECT_EQ(prefix.fileContent(target), "theirs");
    EXPECT_FALSE(prefix.exists(QStringLiteral("Spiele/MOHAA/main/pak8Kornblitz.pk3")));
}

// A pack that is no file to copy is skipped as quietly as a missing one:
// the save finishes and says nothing.
TEST_F(SaveIntoPrefixTest, PackThatIsNoRegularFileIsSkippedWithoutBlocking) {
    const QString pack = prefix.driveC() + QStringLiteral("/windows/Sounds/pak8.pk3");
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "link to /dev/zero");
        // Clears the name for the next kind: the fixture's regular pack in the first round, the
        // fifo in the second.
        QFile::remove(pack);
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(pack).constData(), 0666), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pack));
        EXPECT_TRUE(testing::finishesWithoutBlocking([&] { save(); }, pack));
        // The config is complete although the pack was skipped, so the pack's failure does not
        // undo or stop the save.
        EXPECT_TRUE(prefix.isReadOnly(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg")));
        EXPECT_FALSE(prefix.exists(QStringLiteral("Spiele/MOHAA/main/pak8Kornblitz.pk3")));
    }
}

// A root beyond Windows' path limit (as a broken registry value may hold)
// fails at once with the usual error, after the backups in C:\Windows.
TEST_F(SaveIntoPrefixTest, RootBeyondThePathLimitCannotBeCreated) {
    // Starts with 2 characters and grows by 2 a turn, so after 131071 turns it is exactly 262144
    // long.
    std::string root = "C:";
    while (root.size() < 256 * 1024)
        root += "\\a";
    try {
        writer.saveEditionCfg(GameEdition::AlliedAssault, document, root);
        FAIL() << "save succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "Cannot create file " + root + "\\main\\configs\\unnamedsoldier.cfg");
    }
    // The third backup is there and read-only, so the backups went through before the root was
    // used.
    EXPECT_TRUE(prefix.isReadOnly(QStringLiteral("windows/unnamedsoldierAA3.cfg")));
    // The root's first folder must not exist: the failing save may not create part of the path.
    EXPECT_FALSE(prefix.exists(QStringLiteral("a")));
}

TEST_F(SaveIntoPrefixTest, RootEndingInBackslashStillReachesTheFolder) {
    // The root's own backslash meets the one put before main. The files must still end up in the
    // same folder as without it.
    writer.saveEditionCfg(GameEdition::AlliedAssault, document, "C:\\Spiele\\MOHAA\\");
    EXPECT_TRUE(prefix.exists(QStringLiteral("Spiele/MOHAA/main/configs/unnamedsoldier.cfg")));
    EXPECT_TRUE(prefix.exists(QStringLiteral("Spiele/MOHAA/main/pak8Kornblitz.pk3")));
}

}  // namespace
}  // namespace kornblitz
