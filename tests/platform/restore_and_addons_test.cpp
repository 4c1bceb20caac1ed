// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/cfg_document.h"
#include "files/addon_pack.h"
#include "files/backup_restore.h"
#include "files/config_writer.h"
#include "files/file_error.h"
#include "platform/files/mapped_file_system.h"
#include "support/bounded_run.h"
#include "support/fake_host.h"
#include "support/restore_outcome.h"
#include "support/temp_prefix.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

#include <array>
#include <string>

namespace kornblitz {
namespace {

// The members build on each other in this order: a folder tree on disk, the mapper for its Windows
// paths, and the file system that uses the mapper. Tests lay out files through the first and reach
// them by "C:\\" paths through the last.
class PrefixTest : public ::testing::Test {
protected:
    testing::TempPrefix prefix;
    WinePathMapper mapper{prefix.path()};
    MappedFileSystem files{mapper};
};

TEST_F(PrefixTest, ReadingStopsAtTheLimitAndSkipsWhatIsNoRegularFile) {
    prefix.putFile(QStringLiteral("windows/big.cfg"), QByteArray(100, 'x'));
    // A file longer than the limit is no failure: the first 10 of its 100 bytes come back. A
    // caller that must refuse long files has to find out their size in another way.
    EXPECT_EQ(files.readWholeFile("C:\\Windows\\big.cfg", 10), std::string(10, 'x'));
    EXPECT_EQ(files.readWholeFile("C:\\Windows\\big.cfg", 1000), std::string(100, 'x'));

    // A pipe would block the open until someone writes to it.
    const QString pipe = prefix.driveC() + QStringLiteral("/windows/pipe.cfg");
    // Has to succeed, or the next check would pass merely because there is no file at all.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(files.readWholeFile("C:\\Windows\\pipe.cfg", 10));
    EXPECT_FALSE(files.readWholeFile("C:\\Windows", 10));
}

// Backups on disk, as a save left them or as something else put them there.
class RestoreFromPrefixTest : public PrefixTest {
protected:
    void SetUp() override { document.initialiseDocument(); }

    // Gives the error's text, or an empty text if the restore went through. In these tests index 0
    // stands for the AA backups, 1 for SH and 2 for BT.
    std::string restore(int itemIndex) { return testing::restoreOutcome(files, document, itemIndex); }

    CfgDocument document;
};

TEST_F(RestoreFromPrefixTest, ReadOnlyBackupsOfASaveLoadBackUnchanged) {
    prefix.makeDirs(QStringLiteral("MOHAA/maintt/configs"));
    // Gives the saved document a line of its own, which has to survive the way through the backup.
    document.setSlot(CfgSection::BindSection, 49, "bind w \"+forward\"");
    testing::RecordingCuePlayer cues;
    testing::CountingPump pump;
    testing::InstallationOf installation{files, cues, InstallationLayout::winePrefix()};
    ConfigWriter(installation, pump).saveEditionCfg(GameEdition::Breakthrough, document, "C:\\MOHAA");
    // Makes sure that the restore below really meets write-protected files.
    ASSERT_TRUE(prefix.isReadOnly(QStringLiteral("windows/unnamedsoldierBT1.cfg")));
    const std::string composed = document.composedCfg();

    // A second document, so that the text compared at the end comes from the files and not from
    // what the first one still holds.
    CfgDocument fresh;
    fresh.initialiseDocument();
    testing::InstallationOf restoreFrom{files, InstallationLayout::winePrefix()};
    restoreBackup(restoreFrom, fresh, 2);
    EXPECT_EQ(fresh.composedCfg(), composed);
}

TEST_F(RestoreFromPrefixTest, NamesMatchWithoutCaseAndLineBreaksBecomeCrLf) {
    // The three files go to the bind, cvar and alias sections, in the order of their numbers.
    // Between them they cover a line feed, a lone carriage return, a last line without a break,
    // which gets none added, and an empty file, which empties its section.
    prefix.putFile(QStringLiteral("windows/UNNAMEDSOLDIERAA1.CFG"), "bind a\nbind b\n");
    prefix.putFile(QStringLiteral("windows/unnamedsoldieraa2.cfg"), "seta x 1\rseta y 2");
    prefix.putFile(QStringLiteral("windows/unnamedsoldierAA3.cfg"), "");

    EXPECT_EQ(restore(0), "");
    EXPECT_EQ(document.sectionText(CfgSection::BindSection), "bind a\r\nbind b\r\n");
    EXPECT_EQ(document.sectionText(CfgSection::CvarSection), "seta x 1\r\nseta y 2");
    EXPECT_EQ(document.sectionText(CfgSection::AliasSection), "");
}

TEST_F(RestoreFromPrefixTest, HugeBackupIsRefusedAtOnceWithoutReadingIt) {
    prefix.putFile(QStringLiteral("windows/unnamedsoldierSH1.cfg"), "bind a");
    QFile huge(prefix.driveC() + QStringLiteral("/windows/unnamedsoldierSH2.cfg"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(400) * 1024 * 1024));  // sparse: costs no disk
    huge.close();
    // Kept for comparison: a refused file must leave its section as it was.
    const std::string cvars = document.sectionText(CfgSection::CvarSection);

    EXPECT_EQ(restore(1),
              "Die Datei C:\\Windows\\unnamedsoldierSH2.cfg ist größer als 64 KB und damit keine "
              "cfg Sicherung. Sie wurde nicht geladen");
    // A restore is not all or nothing. The first file was loaded before the second was refused,
    // and it stays loaded.
    EXPECT_EQ(document.sectionText(CfgSection::BindSection), "bind a");
    EXPECT_EQ(document.sectionText(CfgSection::CvarSection), cvars);
}

TEST_F(RestoreFromPrefixTest, FolderOrMissingDriveCannotBeOpened) {
    // Makes a folder that bears a backup's name.
    prefix.makeDirs(QStringLiteral("windows/unnamedsoldierAA1.cfg"));
    EXPECT_EQ(restore(0), "Cannot open file C:\\Windows\\unnamedsoldierAA1.cfg");
    // Without this link there is no drive C: any more, so this has to remain the last step. Index
    // 2 is used so that the message names a different file than before.
    QFile::remove(prefix.path() + QStringLiteral("/dosdevices/c:"));
    EXPECT_EQ(restore(2), "Cannot open file C:\\Windows\\unnamedsoldierBT1.cfg");
}

// Add-on packs copied from the sound folder into a game folder with all three mod folders.
class AddonPrefixTest : public PrefixTest {
protected:
    void SetUp() override {
        // Each pack's content holds its own key, "PK KAR98" for instance, so a copy shows which
        // pack it was made from.
        for (const AddonPack& pack : kAddonPacks)
            prefix.putFile(QStringLiteral("windows/Sounds/") + QString::fromUtf8(pack.fileName),
                           QByteArray("PK ") + pack.key);
        for (const char* mod : {"main", "mainta", "maintt"})
            prefix.makeDirs(QStringLiteral("Spiele/MOHAA/") + QString::fromLatin1(mod));
    }

    // Which of main, mainta, maintt hold the pack's file.
    std::array<bool, 3> installed(const char* key) const {
        // The pointer is used unchecked here and in the helpers below, so tests may pass only keys
        // that are in the pack table.
        const QString name = QString::fromUtf8(findAddonPack(key)->fileName);
        return {prefix.exists(QStringLiteral("Spiele/MOHAA/main/") + name),
                prefix.exists(QStringLiteral("Spiele/MOHAA/mainta/") + name),
                prefix.exists(QStringLiteral("Spiele/MOHAA/maintt/") + name)};
    }

    // Installing and uninstalling each build their own installation object, so what one leaves for
    // the other is on disk alone.
    void install(const char* key, EditionFlags available) {
        testing::InstallationOf addonsIn{files, InstallationLayout::winePrefix()};
        installAddon(addonsIn, *findAddonPack(key), kRoot, available);
    }
    void uninstall(const char* key, EditionFlags available) {
        testing::InstallationOf addonsIn{files, InstallationLayout::winePrefix()};
        uninstallAddon(addonsIn, *findAddonPack(key), kRoot, available);
    }

    const std::string kRoot = "C:\\Spiele\\MOHAA";
};

// One row: the editions said to be there, and which mod folders should then hold the pack. Both go
// in the order main, mainta, maintt; an empty {} means none.
struct AddonCase {
    const char* name;
    const char* key;
    EditionFlags available;
    std::array<bool, 3> expected;
};

// Each row runs as a test of its own with a new folder tree, so no pack is left over from the row
// before.
class AddonCombinationTest : public AddonPrefixTest, public ::testing::WithParamInterface<AddonCase> {};

TEST_P(AddonCombinationTest, InstallThenUninstall) {
    const AddonCase& c = GetParam();
    install(c.key, c.available);
    EXPECT_EQ(installed(c.key), c.expected);
    // The content is compared for the copy in main only; for the other two folders the test looks
    // just at whether the file is there.
    if (c.expected[0]) {
        EXPECT_EQ(prefix.fileContent(QStringLiteral("Spiele/MOHAA/main/") +
                                     QString::fromUtf8(findAddonPack(c.key)->fileName)),
                  QByteArray("PK ") + c.key);
    }
    // Uninstalling has to clear the mod folders but leave the source in the sound folder, or the
    // pack could not be installed again.
    uninstall(c.key, c.available);
    // The extra brackets keep the macro from taking the comma in the template arguments as its
    // own.
    EXPECT_EQ(installed(c.key), (std::array<bool, 3>{}));
    EXPECT_TRUE(
        prefix.exists(QStringLiteral("windows/Sounds/") + QString::fromUtf8(findAddonPack(c.key)->fileName)));
}

// A pack goes only where it belongs and the edition is there. AxeSniper is never put into main, so
// with Allied Assault alone nothing is installed; Boot and Renan go into main alone, so Renan
// without Allied Assault gives nothing either. KAR98 follows the flags in all three folders. The
// names before the keys become test names and must be unique, without blanks.
INSTANTIATE_TEST_SUITE_P(
    Editions, AddonCombinationTest,
    ::testing::Values(
        AddonCase{"SniperWithOnlyAlliedAssault", "AxeSniper", {true, false, false}, {}},
        AddonCase{"SniperWithAll", "AxeSniper", {true, true, true}, {false, true, true}},
        AddonCase{"Kar98WithAll", "KAR98", {true, true, true}, {true, true, true}},
        AddonCase{"M16WithAlliedAssaultAndSpearhead", "M16", {true, true, false}, {true, true, false}},
        AddonCase{"Kar98WithBreakthroughOnly", "KAR98", {false, false, true}, {false, false, true}},
        AddonCase{"MapWithABlankWithAll", "Boot", {true, true, true}, {true, false, false}},
        AddonCase{"MapWithoutAlliedAssault", "Renan", {false, true, true}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddonPrefixTest, InstallingTwiceKeepsTheFirstCopy) {
    install("Stlo", {true, true, true});
    // Overwrites the installed copy with a text that the source does not have, so a second copying
    // would show.
    prefix.putFile(QStringLiteral("Spiele/MOHAA/main/zzzzzzzzzzzzz_Stlo.pk3"), "edited by the user");
    install("Stlo", {true, true, true});
    EXPECT_EQ(prefix.fileContent(QStringLiteral("Spiele/MOHAA/main/zzzzzzzzzzzzz_Stlo.pk3")),
              "edited by the user");
}

TEST_F(AddonPrefixTest, FoldersAndNamesMatchWithoutCase) {
    // The cues' spelling "SOUNDS" and the packs' "Sounds" are one folder; the
    // game folder may be spelt differently from the registry's text too.
    QDir(prefix.driveC() + QStringLiteral("/windows"))
        .rename(QStringLiteral("Sounds"), QStringLiteral("SOUNDS"));
    QDir(prefix.driveC() + QStringLiteral("/Spiele/MOHAA"))
        .rename(QStringLiteral("main"), QStringLiteral("MAIN"));
    // Stands for a copy installed under another spelling; uninstalling has to find it although the
    // pack's own name is written differently.
    prefix.putFile(QStringLiteral("Spiele/MOHAA/MAIN/ZZZZZZZZZZZZ_RENAN.PK3"), "old");

    // The new file lands in the existing MAIN folder and takes the pack's own spelling.
    install("Navarone", {true, false, false});
    EXPECT_TRUE(prefix.exists(QStringLiteral("Spiele/MOHAA/MAIN/zzzzzzzzzzzzNavarone.pk3")));
    uninstall("Renan", {true, false, false});
    EXPECT_FALSE(prefix.exists(QStringLiteral("Spiele/MOHAA/MAIN/ZZZZZZZZZZZZ_RENAN.PK3")));
}

TEST_F(AddonPrefixTest, MissingSourceOrModFolderIsSkippedQuietly) {
    // The mod folder is gone although the flags below still name its edition; installing must
    // neither fail nor create it again.
    QDir(prefix.driveC() + QStringLiteral("/Spiele/MOHAA/mainta")).removeRecursively();
    QFile::remove(prefix.driveC() + QStringLiteral("/windows/Sounds/zzzzzzzzz_M16.pk3"));
    install("KAR98", {true, true, true});
    install("M16", {true, true, true});
    // KAR98 lacks just the removed folder, while M16 is nowhere because its source is gone. One
    // missing part does not stop the rest.
    EXPECT_EQ(installed("KAR98"), (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(installed("M16"), (std::array<bool, 3>{}));
    EXPECT_FALSE(prefix.exists(QStringLiteral("Spiele/MOHAA/mainta")));
    uninstall("KAR98", {true, true, true});
    EXPECT_EQ(installed("KAR98"), (std::array<bool, 3>{}));
}

TEST_F(AddonPrefixTest, SourceThatIsNoRegularFileIsSkippedQuietlyWithoutBlocking) {
    const QString source = prefix.driveC() + QStringLiteral("/windows/Sounds/zzzzzzzzzz_KAR98.pk3");
    QFile::remove(source);
    // Opening a pipe for reading normally waits for a writer, and here none would come.
    ASSERT_EQ(::mkfifo(QFile::encodeName(source).constData(), 0666), 0);
    EXPECT_TRUE(testing::finishesWithoutBlocking([&] { install("KAR98", {true, true, true}); }, source));
    EXPECT_EQ(installed("KAR98"), (std::array<bool, 3>{}));

    QFile::remove(source);
    // The link leads to a device that can be opened but never ends, so copying it would not
    // finish. What counts is therefore the link's target, not the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), source));
    install("KAR98", {true, true, true});
    EXPECT_EQ(installed("KAR98"), (std::array<bool, 3>{}));
}

}  // namespace
}  // namespace kornblitz
