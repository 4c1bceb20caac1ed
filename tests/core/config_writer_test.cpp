#include "document/cfg_document.h"
#include "files/config_writer.h"
#include "files/file_error.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

namespace kornblitz {
namespace {

using testing::CountingPump;
using testing::FakeFileSystem;
using testing::RecordingCuePlayer;

class ConfigWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.InitialiseDocument();
        files.files["C:\\Windows\\SOUNDS\\pak8.pk3"] = "pack eight";
        files.files["C:\\Windows\\SOUNDS\\pak6.pk3"] = "pack six";
    }

    void save(GameEdition edition, const std::string& root) { writer.SaveEditionCfg(edition, document, root); }

    CfgDocument document;
    FakeFileSystem files;
    RecordingCuePlayer cues;
    CountingPump pump;
    ConfigWriter writer{files, cues, pump};
};

TEST_F(ConfigWriterTest, SpearheadSaveWritesBackupsThenTargetThenPack) {
    save(GameEdition::Spearhead, "D:\\Spiele\\MOHAA");

    const std::vector<std::string> expected = {
        "write C:\\Windows\\unnamedsoldierSH1.cfg",
        "protect C:\\Windows\\unnamedsoldierSH1.cfg",
        "write C:\\Windows\\unnamedsoldierSH2.cfg",
        "protect C:\\Windows\\unnamedsoldierSH2.cfg",
        "write C:\\Windows\\unnamedsoldierSH3.cfg",
        "protect C:\\Windows\\unnamedsoldierSH3.cfg",
        "write D:\\Spiele\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg",
        "protect D:\\Spiele\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg",
        "copy C:\\Windows\\SOUNDS\\pak6.pk3 -> D:\\Spiele\\MOHAA\\mainta\\pak6Kornblitz.pk3",
    };
    EXPECT_EQ(files.log, expected);
    EXPECT_EQ(cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\ja.wav"});
    EXPECT_EQ(pump.count, 4);
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierSH1.cfg"], document.SectionText(CfgSection::BindSection));
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierSH2.cfg"], document.SectionText(CfgSection::CvarSection));
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierSH3.cfg"], document.SectionText(CfgSection::AliasSection));
    EXPECT_EQ(files.files["D:\\Spiele\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg"], document.ComposedCfg());
    EXPECT_EQ(files.files["D:\\Spiele\\MOHAA\\mainta\\pak6Kornblitz.pk3"], "pack six");
}

TEST_F(ConfigWriterTest, EachEditionWritesItsOwnFilesAndPack) {
    save(GameEdition::AlliedAssault, "C:\\MOHAA");
    save(GameEdition::Breakthrough, "C:\\MOHAA");
    for (const char* path : {"C:\\Windows\\unnamedsoldierAA1.cfg", "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg",
                             "C:\\MOHAA\\main\\pak8Kornblitz.pk3", "C:\\Windows\\unnamedsoldierBT3.cfg",
                             "C:\\MOHAA\\maintt\\configs\\unnamedsoldier.cfg"})
        EXPECT_EQ(files.files.count(path), 1u) << path;
    for (const auto& entry : files.log)
        EXPECT_EQ(entry.find("copy C:\\Windows\\SOUNDS\\pak6"), std::string::npos) << entry;
    EXPECT_EQ(files.files.size(), 2u + 4u + 1u + 4u);  // packs, AA files, AA pack, BT files
}

TEST_F(ConfigWriterTest, RootEndingInBackslashIsUsedUnchanged) {
    save(GameEdition::Breakthrough, "C:\\MOHAA\\");
    EXPECT_EQ(files.files.count("C:\\MOHAA\\\\maintt\\configs\\unnamedsoldier.cfg"), 1u);
}

TEST_F(ConfigWriterTest, UnwritableTargetStopsAfterTheBackups) {
    const std::string target = "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg";
    files.unwritable.insert(target);
    try {
        save(GameEdition::AlliedAssault, "C:\\MOHAA");
        FAIL() << "save succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + target);
    }
    EXPECT_EQ(files.readOnlyFiles.size(), 3u);
    EXPECT_EQ(files.files.count("C:\\MOHAA\\main\\pak8Kornblitz.pk3"), 0u);
    EXPECT_EQ(files.log.back(), "write " + target);
}

TEST_F(ConfigWriterTest, UnwritableBackupStopsBeforeEverythingAfterIt) {
    files.unwritable.insert("C:\\Windows\\unnamedsoldierAA2.cfg");
    EXPECT_THROW(save(GameEdition::AlliedAssault, "C:\\MOHAA"), FileError);
    EXPECT_EQ(files.files.count("C:\\Windows\\unnamedsoldierAA1.cfg"), 1u);
    EXPECT_EQ(files.files.count("C:\\Windows\\unnamedsoldierAA3.cfg"), 0u);
    EXPECT_EQ(files.files.count("C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"), 0u);
}

TEST_F(ConfigWriterTest, EmptyAndUnterminatedSectionsAreWrittenAsTheyAre) {
    document.ReplaceSectionText(CfgSection::AliasSection, "");
    document.ReplaceSectionText(CfgSection::BindSection, "bind w \"+forward\"");
    save(GameEdition::AlliedAssault, "C:\\MOHAA");
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierAA3.cfg"], "");
    EXPECT_EQ(files.files["C:\\Windows\\unnamedsoldierAA1.cfg"], "bind w \"+forward\"");
    EXPECT_EQ(files.files["C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"],
              "bind w \"+forward\"" + document.SectionText(CfgSection::CvarSection));
}

}  // namespace
}  // namespace kornblitz
