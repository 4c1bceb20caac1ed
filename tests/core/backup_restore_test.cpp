// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/backup_restore.h"
#include "document/cfg_document.h"
#include "files/config_writer.h"
#include "files/file_error.h"
#include "support/fake_host.h"
#include "support/own_files_check.h"
#include "support/restore_outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kornblitz {
namespace {

using testing::FakeFileSystem;

// Restores the document's three sections from a set of three backup files and checks the text, the
// reads and the change notices. The fixture gives each test an initialised document, an empty fake
// file system and a counter fed by the document's change listener. A test puts backups into the
// file system, calls restore() with a list index and compares the sections. The failure tests add
// a parameter that decides what is wrong with the second file.
class BackupRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.initialiseDocument();
        // Set after initialiseDocument(), so filling the document is not counted as a change.
        document.setChangeListener([this] { ++changes; });
    }

    // In the order of the backup numbers 1, 2 and 3, so before[1] further down is the cvar
    // section.
    std::array<std::string, 3> sections() const {
        return {document.sectionText(CfgSection::BindSection), document.sectionText(CfgSection::CvarSection),
                document.sectionText(CfgSection::AliasSection)};
    }

    // Gives the error text, or an empty string when nothing failed, which includes an index that
    // chooses nothing. Index 0 reads the AA files, 1 the SH files and 2 the BT files.
    std::string restore(int itemIndex) { return testing::restoreOutcome(files, document, itemIndex); }

    CfgDocument document;
    FakeFileSystem files;
    int changes = 0;
};

TEST_F(BackupRestoreTest, RestoreRightAfterASaveChangesNothing) {
    testing::RecordingCuePlayer cues;
    testing::CountingPump pump;
    // Makes the document differ from its initial text, so a restore that brought back the initial
    // state would be noticed.
    document.setSlot(CfgSection::CvarSection, 3, "seta com_maxfps 86");
    testing::InstallationOf installation{files, cues, InstallationLayout::winePrefix()};
    ConfigWriter(installation, pump).saveEditionCfg(GameEdition::Spearhead, document, "C:\\MOHAA");
    const auto before = sections();
    const std::string composed = document.composedCfg();
    // Setting the slot and saving may have raised notices; from here on the restore alone counts.
    changes = 0;

    EXPECT_EQ(restore(1), "");
    EXPECT_EQ(sections(), before);
    EXPECT_EQ(document.composedCfg(), composed);
    // Loading text equal to what a section already holds must not raise a change notice.
    EXPECT_EQ(changes, 0);
}

TEST_F(BackupRestoreTest, EachBackupReplacesItsWholeSection) {
    files.files["C:\\Windows\\unnamedsoldierBT1.cfg"] = "bind w \"+forward\"\nbind s \"+back\"\n";
    // A lone CR and a CRLF both become CRLF, and the last line gets no ending it did not have. The
    // LF endings of the first file are converted as well.
    files.files["C:\\Windows\\unnamedsoldierBT2.cfg"] = "a\rb\r\nc";
    files.files["C:\\Windows\\unnamedsoldierBT3.cfg"] = "";

    EXPECT_EQ(restore(2), "");
    EXPECT_EQ(document.sectionText(CfgSection::BindSection), "bind w \"+forward\"\r\nbind s \"+back\"\r\n");
    EXPECT_EQ(document.sectionText(CfgSection::CvarSection), "a\r\nb\r\nc");
    EXPECT_EQ(document.sectionText(CfgSection::AliasSection), "");
    // One notice for each section, the one emptied by the empty file included.
    EXPECT_EQ(changes, 3);
    const std::vector<std::string> reads = {"read C:\\Windows\\unnamedsoldierBT1.cfg",
                                            "read C:\\Windows\\unnamedsoldierBT2.cfg",
                                            "read C:\\Windows\\unnamedsoldierBT3.cfg"};
    EXPECT_EQ(files.log, reads);
}

TEST_F(BackupRestoreTest, NothingChosenLoadsNothing) {
    const auto before = sections();
    // The nearest indexes outside the valid 0 to 2. They return an empty string just as a success
    // does, so the log and the sections have to show that nothing was loaded.
    for (int index : {-1, 3}) {
        EXPECT_EQ(restore(index), "");
        EXPECT_TRUE(files.log.empty());
        EXPECT_EQ(sections(), before);
    }
}

// A missing, unreadable or oversized file stops the restore at that file;
// the sections before it stay loaded.
struct FailingBackup {
    // Also selects the setup in the test body, so it must match the strings compared there.
    const char* name;
    const char* expectedError;
};

// Joins the fixture's document and files with GetParam().
class BackupRestoreFailureTest : public BackupRestoreTest,
                                 public ::testing::WithParamInterface<FailingBackup> {};

TEST_P(BackupRestoreFailureTest, StopsAtTheFailingFile) {
    const std::string second = "C:\\Windows\\unnamedsoldierAA2.cfg";
    files.files["C:\\Windows\\unnamedsoldierAA1.cfg"] = "// loaded binds\r\n";
    // A valid third backup, so that a restore going on after the failure would change the alias
    // section.
    files.files["C:\\Windows\\unnamedsoldierAA3.cfg"] = "// loaded aliases\r\n";
    const std::string kind = GetParam().name;
    // "missing" matches neither branch, so the second file is never created.
    if (kind == "unreadable") {
        files.files[second] = "x";
        files.unreadable.insert(second);
    } else if (kind == "too large") {
        // One byte over the limit.
        files.files[second] = std::string(kMaxBackupBytes + 1, 'x');
    }
    const auto before = sections();

    EXPECT_EQ(restore(0), GetParam().expectedError);
    EXPECT_EQ(document.sectionText(CfgSection::BindSection), "// loaded binds\r\n");
    EXPECT_EQ(document.sectionText(CfgSection::CvarSection), before[1]);
    EXPECT_EQ(document.sectionText(CfgSection::AliasSection), before[2]);
    // The last read is the second file, so the third was not tried.
    EXPECT_EQ(files.log.back(), "read " + second);
}

INSTANTIATE_TEST_SUITE_P(
    Backup2, BackupRestoreFailureTest,
    ::testing::Values(FailingBackup{"missing", "Cannot open file C:\\Windows\\unnamedsoldierAA2.cfg"},
                      FailingBackup{"unreadable", "Cannot open file C:\\Windows\\unnamedsoldierAA2.cfg"},
                      FailingBackup{"too large",
                                    "Die Datei C:\\Windows\\unnamedsoldierAA2.cfg ist größer als "
                                    "64 KB und damit keine cfg Sicherung. Sie wurde nicht geladen"}),
    [](const auto& info) {
        // Test names may not contain a blank.
        return std::string(info.param.name) == "too large" ? "TooLarge" : info.param.name;
    });

TEST_F(BackupRestoreTest, BinaryContentIsCutAtTheFirstNulAndAFileAtTheLimitLoads) {
    // The length is given because the text holds a NUL, at which a plain C string would end: 7
    // bytes before it, the NUL itself and 5 after it make 13.
    files.files["C:\\Windows\\unnamedsoldierSH1.cfg"] = std::string("bind\n\x01\xFF\0rest\n", 13);
    files.files["C:\\Windows\\unnamedsoldierSH2.cfg"] = std::string(kMaxBackupBytes, '\n');
    files.files["C:\\Windows\\unnamedsoldierSH3.cfg"] = std::string(kMaxBackupBytes, 'x');

    EXPECT_EQ(restore(1), "");
    EXPECT_EQ(document.sectionText(CfgSection::BindSection), "bind\r\n\x01\xFF");
    // The limit applies to the file's bytes, not to the loaded text: each LF grows to CRLF, which
    // doubles the size.
    EXPECT_EQ(document.sectionText(CfgSection::CvarSection).size(), 2 * kMaxBackupBytes);
    EXPECT_EQ(document.sectionText(CfgSection::AliasSection).size(), kMaxBackupBytes);
}

// Inputs of the backup fuzzer (fuzz/backup_restore_fuzzer.cpp) worth
// keeping, each three backups in one split at 0x1e, replayed through its
// checks (tests/support/own_files_check.h).
TEST(BackupRestoreCorpus, EveryInputPassesTheFuzzersChecks) {
    bool any = false;
    for (const auto& entry :
         std::filesystem::directory_iterator(KORNBLITZ_CORE_FIXTURES "/backup-restore-corpus")) {
        // Binary mode keeps line endings and control bytes as they are in the corpus file.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(testing::backupRestoreFault(text.str()), std::nullopt) << entry.path();
        any = true;
    }
    // Without this an empty corpus directory would pass with nothing checked.
    EXPECT_TRUE(any);
}

}  // namespace
}  // namespace kornblitz
