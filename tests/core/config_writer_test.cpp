// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/config_writer.h"
#include "document/cfg_document.h"
#include "files/file_error.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace kornblitz {
namespace {

using testing::CountingPump;
using testing::FakeFileSystem;
using testing::RecordingCuePlayer;

// Saves a config document through ConfigWriter into an in-memory file system and checks which
// files appear, what they hold and in what order they were touched. A save writes the three
// section backups to the Windows folder first, then reads the target config, copies it aside if it
// is the player's own, and replaces it; a pack copy comes last where the edition has one. The
// fake's log records each step, and its sets of unwritable and unreadable paths make a chosen step
// fail. A failure surfaces as FileError and ends the save, so the tests look at what exists before
// and after that point. The derived fixture adds the paths for the kept player config.
class ConfigWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The document has to be initialised before a save, because the tests compare the written
        // files with its section texts.
        document.initialiseDocument();
        // The two packs hold different texts, so a test can tell from the content which one was
        // copied.
        files.files["C:\\Windows\\SOUNDS\\pak8.pk3"] = "pack eight";
        files.files["C:\\Windows\\SOUNDS\\pak6.pk3"] = "pack six";
    }

    void save(GameEdition edition, const std::string& root) {
        writer.saveEditionCfg(edition, document, root);
    }

    // Members are constructed in declaration order: the installation is built from files and cues,
    // and the writer from the installation and the pump. Moving the writer up would hand it
    // objects that do not exist yet.
    CfgDocument document;
    FakeFileSystem files;
    RecordingCuePlayer cues;
    CountingPump pump;
    testing::InstallationOf installation{files, cues, InstallationLayout::winePrefix()};
    ConfigWriter writer{installation, pump};
};

TEST_F(ConfigWriterTest, SpearheadSaveWritesBackupsThenTargetThenPack) {
    save(GameEdition::Spearhead, "D:\\Spiele\\MOHAA");

    // The target does not exist here, yet its read is still logged; no keep or unprotect entry
    // follows, since there is nothing to copy or replace. Each written cfg is protected before the
    // next step starts.
    const std::vector<std::string> expected = {
        "write C:\\Windows\\unnamedsoldierSH1.cfg",
        "protect C:\\Windows\\unnamedsoldierSH1.cfg",
        "write C:\\Windows\\unnamedsoldierSH2.cfg",
        "protect C:\\Windows\\unnamedsoldierSH2.cfg",
        "write C:\\Windows\\unnamedsoldierSH3.cfg",
        "protect C:\\Windows\\unnamedsoldierSH3.cfg",
        "read D:\\Spiele\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg",
        "write D:\\Spiele\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg",
        "protect D:\\Spiele\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg",
        "copy C:\\Windows\\SOUNDS\\pak6.pk3 -> D:\\Spiele\\MOHAA\\mainta\\pak6Kornblitz.pk3",
    };
    EXPECT_EQ(files.log, expected);
    EXPECT_EQ(cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\ja.wav"});
    // Four is also the number of cfg files this save writes: three backups and the target.
    EXPECT_EQ(pump.count, 4);
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierSH1.cfg"],
              document.sectionText(CfgSection::BindSection));
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierSH2.cfg"],
              document.sectionText(CfgSection::CvarSection));
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierSH3.cfg"],
              document.sectionText(CfgSection::AliasSection));
    EXPECT_EQ(files.files["D:\\Spiele\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg"], document.composedCfg());
    EXPECT_EQ(files.files["D:\\Spiele\\MOHAA\\mainta\\pak6Kornblitz.pk3"], "pack six");
}

TEST_F(ConfigWriterTest, EachEditionWritesItsOwnFilesAndPack) {
    // Both editions share one root, so this also shows that their backups and mod folders do not
    // collide.
    save(GameEdition::AlliedAssault, "C:\\MOHAA");
    save(GameEdition::Breakthrough, "C:\\MOHAA");
    for (const char* path :
         {"C:\\Windows\\unnamedsoldierAA1.cfg", "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg",
          "C:\\MOHAA\\main\\pak8Kornblitz.pk3", "C:\\Windows\\unnamedsoldierBT3.cfg",
          "C:\\MOHAA\\maintt\\configs\\unnamedsoldier.cfg"})
        EXPECT_EQ(files.files.count(path), 1u) << path;
    // pak6 belongs to the Spearhead save, so neither of these two may copy it.
    for (const auto& entry : files.log)
        EXPECT_EQ(entry.find("copy C:\\Windows\\SOUNDS\\pak6"), std::string::npos) << entry;
    // The sum is 11. Breakthrough adds three backups and a target but no pack. The lookups above
    // use count() because operator[] would insert missing paths and change this size.
    EXPECT_EQ(files.files.size(), 2u + 4u + 1u + 4u);  // packs, AA files, AA pack, BT files
}

TEST_F(ConfigWriterTest, RootEndingInBackslashIsUsedUnchanged) {
    save(GameEdition::Breakthrough, "C:\\MOHAA\\");
    // The separator is added without looking at the end of the root, which gives two backslashes
    // before maintt.
    EXPECT_EQ(files.files.count("C:\\MOHAA\\\\maintt\\configs\\unnamedsoldier.cfg"), 1u);
}

TEST_F(ConfigWriterTest, UnwritableTargetStopsAfterTheBackups) {
    const std::string target = "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg";
    files.unwritable.insert(target);
    try {
        save(GameEdition::AlliedAssault, "C:\\MOHAA");
        // FAIL() returns from the test, so the checks below run only after a FileError was caught.
        FAIL() << "save succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + target);
    }
    // The three backups were written and protected before the target failed.
    EXPECT_EQ(files.readOnlyFiles.size(), 3u);
    EXPECT_EQ(files.files.count("C:\\MOHAA\\main\\pak8Kornblitz.pk3"), 0u);
    // The attempt is logged before it fails; a last entry of "write" shows that neither the
    // protect step nor the pack copy was reached.
    EXPECT_EQ(files.log.back(), "write " + target);
}

TEST_F(ConfigWriterTest, UnwritableBackupStopsBeforeEverythingAfterIt) {
    // Failing the second of three backups separates what comes before the error (AA1) from what
    // comes after it (AA3 and the target).
    files.unwritable.insert("C:\\Windows\\unnamedsoldierAA2.cfg");
    EXPECT_THROW(save(GameEdition::AlliedAssault, "C:\\MOHAA"), FileError);
    EXPECT_EQ(files.files.count("C:\\Windows\\unnamedsoldierAA1.cfg"), 1u);
    EXPECT_EQ(files.files.count("C:\\Windows\\unnamedsoldierAA3.cfg"), 0u);
    EXPECT_EQ(files.files.count("C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"), 0u);
}

TEST_F(ConfigWriterTest, EmptyAndUnterminatedSectionsAreWrittenAsTheyAre) {
    document.replaceSectionText(CfgSection::AliasSection, "");
    document.replaceSectionText(CfgSection::BindSection, "bind w \"+forward\"");
    save(GameEdition::AlliedAssault, "C:\\MOHAA");
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierAA3.cfg"], "");
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierAA1.cfg"], "bind w \"+forward\"");
    // The target is the bind, cvar and alias sections in that order with nothing put between them.
    // The bind text has no line end and gets none, and the empty alias section adds nothing.
    EXPECT_EQ(files.files["C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"],
              "bind w \"+forward\"" + document.sectionText(CfgSection::CvarSection));
}

// The config a player had before this program (or the one the game wrote back)
// is kept once beside the target.
class KeepPlayerConfigTest : public ConfigWriterTest {
protected:
    const std::string target = "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg";
    const std::string kept = "C:\\MOHAA\\main\\configs\\unnamedsoldier.vor-kornblitz.cfg";

    void saveAlliedAssault() { save(GameEdition::AlliedAssault, "C:\\MOHAA"); }
};

TEST_F(KeepPlayerConfigTest, ForeignTargetsAreKeptByteForByteAndOwnOnesAreNot) {
    struct Case {
        std::string content;
        bool kept;
    };
    // A target counts as the program's own when its first line is exactly the signature, ended by
    // CR, LF or the end of the file. A leading space, a missing last letter or further words on
    // that line make it foreign. The first case carries a NUL and a 0xFF byte to show that the
    // copy is not treated as text.
    const Case cases[] = {
        {"// generated by the game\r\nbind w \"+forward\"\r\n" + std::string(1, '\0') + "\xFF", true},
        {"", false},  // nothing to keep; the place stays free for a config that holds something
        {"// Mohaa cfg by Quarzfeder and friends\r\n", true},
        {" // Mohaa cfg by Quarzfeder\r\n", true},
        {"// Mohaa cfg by Quarzfede", true},
        {"// Mohaa cfg by Quarzfeder\r\n//      Kornblitz\r\n", false},
        {"// Mohaa cfg by Quarzfeder\nbind w \"+forward\"\n", false},
        {"// Mohaa cfg by Quarzfeder", false},
    };
    for (const Case& c : cases) {
        // This also removes the packs from SetUp, so these saves have to finish without a pack to
        // copy. The read-only set is left alone: from the second case on, the target is still
        // protected by the save before.
        files.files.clear();
        files.files[target] = c.content;
        saveAlliedAssault();
        EXPECT_EQ(files.files.count(kept), c.kept ? 1u : 0u) << c.content;
        if (c.kept) {
            EXPECT_EQ(files.files[kept], c.content);
        }
        // Unlike the backups and the target, the kept copy is not write-protected.
        EXPECT_EQ(files.readOnlyFiles.count(kept), 0u);
        EXPECT_EQ(files.files[target], document.composedCfg());
    }
}

TEST_F(KeepPlayerConfigTest, TheFirstForeignConfigIsKeptAndNeverReplaced) {
    files.files[target] = "// the player's own\r\n";
    saveAlliedAssault();
    ASSERT_EQ(files.files[kept], "// the player's own\r\n");
    const auto keepAt = std::find(files.log.begin(), files.log.end(), "keep " + target + " -> " + kept);
    // Must stop the test here, because std::prev and std::next below need a real entry.
    ASSERT_NE(keepAt, files.log.end());
    // The content just read decides whether the target is foreign, so the read comes directly
    // before the copy.
    EXPECT_EQ(*std::prev(keepAt), "read " + target);
    // The target loses its protection after the copy is made, so a failed copy leaves it as it
    // was.
    EXPECT_EQ(*std::next(keepAt), "unprotect " + target);

    // Our own target is not copied again.
    files.log.clear();
    // The log was cleared because the keep entry of the first save would fail the check below.
    saveAlliedAssault();
    // rfind with position 0 is a prefix test: it gives 0 for an entry that starts with "keep " and
    // npos otherwise.
    for (const std::string& entry : files.log)
        EXPECT_EQ(entry.rfind("keep ", 0), std::string::npos) << entry;

    // The game wrote its config back after play: the copy stays the first one.
    files.files[target] = "// written back by the game\r\n";
    saveAlliedAssault();
    EXPECT_EQ(files.files[kept], "// the player's own\r\n");
    EXPECT_EQ(files.files[target], document.composedCfg());
}

TEST_F(KeepPlayerConfigTest, AnExistingCopyIsNeverReplaced) {
    // A copy that holds something satisfies the rule, and the save goes on to replace the target
    // even though that is foreign too.
    files.files[kept] = "kept last year";
    files.files[target] = "// another config\r\n";
    saveAlliedAssault();
    EXPECT_EQ(files.files[kept], "kept last year");
    EXPECT_EQ(files.files[target], document.composedCfg());
}

TEST_F(KeepPlayerConfigTest, NoTargetNothingToKeep) {
    saveAlliedAssault();
    EXPECT_EQ(files.files.count(kept), 0u);
    for (const std::string& entry : files.log)
        EXPECT_EQ(entry.rfind("keep ", 0), std::string::npos) << entry;
}

TEST_F(KeepPlayerConfigTest, AFailedCopyStopsTheSaveBeforeTheTarget) {
    files.files[target] = "// the player's own\r\n";
    files.readOnlyFiles.insert(target);
    files.unwritable.insert(kept);
    try {
        saveAlliedAssault();
        FAIL() << "save succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + kept);
    }
    EXPECT_EQ(files.files[target], "// the player's own\r\n");
    // Still protected, because unprotecting comes after the copy.
    EXPECT_EQ(files.readOnlyFiles.count(target), 1u);
    EXPECT_EQ(files.log.back(), "keep " + target + " -> " + kept);
    EXPECT_EQ(files.files.count("C:\\MOHAA\\main\\pak8Kornblitz.pk3"), 0u);
}

// Nothing of the player's is replaced unless a whole copy of it exists.
TEST_F(KeepPlayerConfigTest, WithoutAUsableCopyTheTargetIsNotTouched) {
    struct Case {
        const char* what;
        bool targetUnreadable;
        const char* keptContent;  // nullptr: no file there
        std::string error;
    };
    // An unreadable target is not treated like a missing one: the save stops. An empty file in the
    // copy's place is not accepted as a copy and is not overwritten either.
    const Case cases[] = {
        {"target cannot be read", true, nullptr, "Cannot open file " + target},
        {"empty file in the copy's place", false, "", "Cannot create file " + kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files.files.clear();
        // Without this the first case would leave the target unreadable for the second.
        files.unreadable.clear();
        files.files[target] = "// the player's own\r\n";
        files.readOnlyFiles = {target};
        if (c.targetUnreadable)
            files.unreadable.insert(target);
        // Tests the pointer, not the text: "" still creates an empty file, while nullptr creates
        // none.
        if (c.keptContent)
            files.files[kept] = c.keptContent;
        try {
            saveAlliedAssault();
            // ADD_FAILURE does not return, so the remaining checks and cases still run.
            ADD_FAILURE() << "save succeeded";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
        EXPECT_EQ(files.files[target], "// the player's own\r\n");
        EXPECT_EQ(files.readOnlyFiles.count(target), 1u);
        EXPECT_EQ(files.files.count("C:\\MOHAA\\main\\pak8Kornblitz.pk3"), 0u);
    }
}

TEST(KeptConfigPath, LiesBesideTheTarget) {
    EXPECT_EQ(keptConfigPath("D:\\Spiele\\MOHAA\\maintt\\configs\\unnamedsoldier.cfg",
                             InstallationLayout::winePrefix()),
              "D:\\Spiele\\MOHAA\\maintt\\configs\\unnamedsoldier.vor-kornblitz.cfg");
}

}  // namespace
}  // namespace kornblitz
