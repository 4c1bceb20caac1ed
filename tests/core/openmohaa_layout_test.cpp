// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_name_table.h"
#include "document/cfg_document.h"
#include "files/addon_pack.h"
#include "files/backup_restore.h"
#include "files/config_writer.h"
#include "files/engine_config.h"
#include "files/engine_reader.h"
#include "files/file_error.h"
#include "files/installation_finder.h"
#include "files/installation_layout.h"
#include "files/sound_directory.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kornblitz {
namespace {

using testing::CountingPump;
using testing::FakeFileSystem;
using testing::RecordingCuePlayer;

// Checks how the two installation layouts spell their paths, and how saves, restores and add-on
// installs behave on a file system held in memory. The layout tests compare strings alone. The
// save tests share a fixture that seeds one document and one OpenMoHAA home; a test then edits the
// fake's files or marks paths unreadable or unwritable, calls save and compares the texts left
// behind.
constexpr const char* kHome = "/home/p/.config/openmohaa";
constexpr const char* kData = "/home/p/.local/share/Kornblitz";

TEST(InstallationLayout, WinePrefixSpellsThePathsOfTheOriginalGame) {
    const InstallationLayout& wine = InstallationLayout::winePrefix();
    for (GameEdition edition : kAllEditions) {
        EXPECT_EQ(wine.configPath("D:\\G", edition),
                  std::string("D:\\G") + editionInfo(edition).targetSuffix);
        EXPECT_EQ(wine.packSource(edition), editionInfo(edition).packSource);
        if (*editionInfo(edition).packTarget) {
            EXPECT_EQ(wine.packTarget("D:\\G", edition),
                      std::string("D:\\G") + editionInfo(edition).packTarget);
        }
        for (int number = 1; number <= 3; ++number)
            EXPECT_EQ(wine.backupPath(edition, number), backupPath(edition, number));
    }
    EXPECT_EQ(wine.soundCuePath("ja.wav"), soundCuePath("ja.wav"));
    EXPECT_FALSE(wine.engineSettings);
}

TEST(InstallationLayout, OpenMohaaPlacesEverythingInTheHomeOrTheProgramsFolder) {
    // The data folder gets a trailing slash here and none in the fixture below; the expected paths
    // hold a single slash between folder and name either way.
    const InstallationLayout layout = InstallationLayout::openMoHAA(kHome, std::string(kData) + "/");
    EXPECT_EQ(layout.configPath(kHome, GameEdition::Spearhead),
              std::string(kHome) + "/mainta/configs/omconfig.cfg");
    // The marker goes in front of the extension, so the kept copy lies beside omconfig.cfg under a
    // name of its own.
    EXPECT_EQ(keptConfigPath(layout.configPath(kHome, GameEdition::Spearhead), layout),
              std::string(kHome) + "/mainta/configs/omconfig.vor-kornblitz.cfg");
    EXPECT_EQ(layout.formerConfigPath(kHome, GameEdition::Breakthrough),
              std::string(kHome) + "/maintt/configs/kornblitz.cfg");
    EXPECT_EQ(layout.autoexecPath(kHome, GameEdition::Breakthrough),
              std::string(kHome) + "/maintt/autoexec.cfg");
    EXPECT_EQ(layout.packSource(GameEdition::AlliedAssault), std::string(kData) + "/Sounds/pak8.pk3");
    EXPECT_EQ(layout.packTarget(kHome, GameEdition::AlliedAssault),
              std::string(kHome) + "/main/pak8Kornblitz.pk3");
    EXPECT_EQ(layout.soundCuePath("ja.wav"), std::string(kData) + "/Sounds/ja.wav");
    // Backups lie in the program's folder, below a folder named by the home's id, so two homes do
    // not overwrite each other's backups.
    EXPECT_EQ(layout.backupPath(GameEdition::Spearhead, 2),
              std::string(kData) + "/" + openMohaaHomeId(kHome) + "/unnamedsoldierSH2.cfg");
    EXPECT_TRUE(layout.engineSettings);
}

TEST(InstallationLayout, TheFindersWordsFitTheInstallation) {
    const InstallationLayout home = InstallationLayout::openMoHAA(kHome, kData);
    // Counts the status texts that the home words differently; the fixed total below makes a new
    // or lost rewording show up here.
    int reworded = 0;
    for (const FinderStep& step : kFinderTimeline) {
        if (!step.status)
            continue;
        EXPECT_EQ(InstallationLayout::winePrefix().says(step.status), step.status);
        const std::string_view words = home.says(step.status);
        for (const char* foreign : {"Registry", "Wine", "geschrieben", "unnamedsoldier"})
            EXPECT_EQ(words.find(foreign), std::string_view::npos) << words;
        reworded += words != step.status ? 1 : 0;
    }
    EXPECT_EQ(reworded, 5);
    EXPECT_EQ(home.says("Medal of Honor Pfad wird gesucht"), "Medal of Honor Pfad wird gesucht");
}

TEST(InstallationLayout, HomeIdsAreStableAndDistinct) {
    EXPECT_EQ(openMohaaHomeId("/home/p/.openmohaa"), openMohaaHomeId("/home/p/.openmohaa"));
    EXPECT_EQ(openMohaaHomeId("/home/p/.openmohaa").rfind("openmohaa-", 0), 0u);
    EXPECT_NE(openMohaaHomeId("/home/p/.openmohaa"), openMohaaHomeId("/home/q/.openmohaa"));
    // The id is the folder's name without its dot, a hyphen and 16 characters of checksum: for
    // .moh that is 4 + 16 = 20.
    EXPECT_EQ(openMohaaHomeId("/home/p/.moh").size(), std::string("moh-").size() + 16);
    // A name that is no UTF-8 stays out of the folder name; the checksum still tells homes apart.
    EXPECT_EQ(openMohaaHomeId("/home/p/spiel\xe4").rfind("home-", 0), 0u);
    // Both names fall back to the prefix home-, so the difference has to come from the checksum,
    // which therefore must cover the invalid bytes.
    EXPECT_NE(openMohaaHomeId("/home/p/spiel\xe4"), openMohaaHomeId("/home/p/spiel\xe5"));
    EXPECT_EQ(openMohaaHomeId("/home/p/spielä").rfind("spielä-", 0), 0u);
}

// Fixture for saves into an OpenMoHAA home. The home starts with an omconfig.cfg for Allied
// Assault alone, so a Spearhead save finds none. Each test gets a fresh instance; files and marks
// of one test do not reach the next.
class OpenMohaaSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.initialiseDocument();
        // LALT and RALT both become ALT in the engine's key names, so these two binds compete for
        // one key; HOME becomes KP_HOME. The merge test checks both results.
        document.setSlot(CfgSection::BindSection, 61, "bind LALT \"+attackprimary\"");
        document.setSlot(CfgSection::BindSection, 62, "bind RALT \"+use\"");
        document.setSlot(CfgSection::BindSection, 72, "bind HOME \"+lookup\"");
        files.files[layout.packSource(GameEdition::AlliedAssault)] = "pack eight";
        files.files[std::string(kHome) + "/main/configs/omconfig.cfg"] = "seta om 1\n";
    }

    void save(GameEdition edition) { writer.saveEditionCfg(edition, document, kHome); }
    // Returns a reference into the fake's map, so it serves for reading and for seeding. Indexing
    // creates an empty entry for an absent path; whether a file exists is therefore asked with
    // files.files.count.
    std::string& file(const std::string& below) { return files.files[std::string(kHome) + below]; }

    InstallationLayout layout = InstallationLayout::openMoHAA(kHome, kData);
    CfgDocument document;
    FakeFileSystem files;
    RecordingCuePlayer cues;
    CountingPump pump;
    // Members are initialised in the order of their declaration. The installation takes files,
    // cues and layout, the writer takes the installation and pump, so both have to stay below
    // them.
    testing::InstallationOf installation{files, cues, layout};
    ConfigWriter writer{installation, pump};
};

TEST_F(OpenMohaaSaveTest, MergesTheTranslatedConfigIntoTheEnginesOwnWritable) {
    // The lines meet different fates: the header and cg_fov stay in front of our block, unbindall
    // goes, name goes because the document sets it itself, and the bind of MOUSE4 moves behind the
    // block.
    file("/main/configs/omconfig.cfg") =
        "// generated by openmohaa, do not modify\nunbindall\n"
        "bind MOUSE4 \"+use\"\nseta cg_fov \"90\"\nseta name \"Old\"\n";
    const std::string players = file("/main/configs/omconfig.cfg");
    file("/main/autoexec.cfg") = "seta player 1\r\nbind k kill";
    document.setSlot(CfgSection::CvarSection, 30, "seta name \"Neu\"");
    // Three saves must leave the same file as one: our block is found again and replaced, not
    // added a second time. The loop variable hides the method of the same name, hence this->save.
    for (int save = 0; save < 3; ++save)
        this->save(GameEdition::AlliedAssault);

    const std::string ours = translateBindLines(document.composedCfg(), kOpenMohaaKeyNames);
    const std::string config = file("/main/configs/omconfig.cfg");
    // The player's bind of a key Kornblitz leaves unbound follows its block.
    EXPECT_EQ(config, "// generated by openmohaa, do not modify\nseta cg_fov \"90\"\n" + ours +
                          std::string(kOwnLastLine) + "\r\nbind MOUSE4 \"+use\"\r\n");
    EXPECT_NE(config.find("bind ALT \"+attackprimary\"\r\n// LALT und RALT"), std::string::npos);
    EXPECT_NE(config.find("bind KP_HOME \"+lookup\"\r\n"), std::string::npos);
    EXPECT_EQ(config.find("RALT \""), std::string::npos);
    EXPECT_TRUE(files.readOnlyFiles.count(std::string(kHome) + "/main/configs/omconfig.cfg") == 0);
    // The player's file is kept once, as it was before the first save.
    EXPECT_EQ(file("/main/configs/omconfig.vor-kornblitz.cfg"), players);
    // Nothing else of the home is touched.
    EXPECT_EQ(file("/main/autoexec.cfg"), "seta player 1\r\nbind k kill");
    EXPECT_EQ(files.files.count(std::string(kHome) + "/main/configs/kornblitz.cfg"), 0u);
    // The backup holds the bind section with the document's own key names, before translation, so
    // a restore can put it back into a document as it is.
    EXPECT_EQ(files.files[layout.backupPath(GameEdition::AlliedAssault, 1)],
              document.sectionText(CfgSection::BindSection));
    EXPECT_EQ(file("/main/pak8Kornblitz.pk3"), "pack eight");
    EXPECT_EQ(cues.played.front(), layout.soundCuePath("ja.wav"));
    // Looks at writes and deletions alone; log entries of another kind pass unchecked. In the home
    // they may concern nothing but omconfig.cfg; the others have to lie in the program's folder.
    for (const std::string& entry : files.log) {
        if (entry.rfind("write ", 0) == 0 || entry.rfind("delete ", 0) == 0) {
            EXPECT_TRUE(entry.find("/main/configs/omconfig.cfg") != std::string::npos ||
                        entry.find(kData) != std::string::npos)
                << entry;
        }
    }
}

TEST_F(OpenMohaaSaveTest, WithoutAnEngineConfigOursIsTheFileAndTheKeptCopySaysThereWasNone) {
    save(GameEdition::Spearhead);
    EXPECT_EQ(
        file("/mainta/configs/omconfig.cfg"),
        translateBindLines(document.composedCfg(), kOpenMohaaKeyNames) + std::string(kOwnLastLine) + "\r\n");
    // Put back, a file of comments: the engine starts from its own values.
    const std::string kept = file("/mainta/configs/omconfig.vor-kornblitz.cfg");
    // The note says that there was no file; an empty copy could not be told from an engine config
    // that had been empty.
    EXPECT_NE(kept.find("keine omconfig.cfg"), std::string::npos);
    EXPECT_TRUE(readEngineConfig(kept).commands.empty());
    EXPECT_EQ(files.files.count(std::string(kHome) + "/mainta/autoexec.cfg"), 0u);
    // Allied Assault's own config is another edition's.
    EXPECT_EQ(file("/main/configs/omconfig.cfg"), "seta om 1\n");
}

TEST_F(OpenMohaaSaveTest, TheWayOfEarlierVersionsIsTakenAway) {
    // This is text as a save writes it, so kornblitz.cfg counts as ours. Its namesake in mainta
    // holds a foreign comment instead and must survive that edition's save.
    const std::string earlier = translateBindLines(document.composedCfg(), kOpenMohaaKeyNames);
    // The exec line is found in spite of its leading blank, doubled space and mixed case. It goes
    // together with its line end, while the neighbouring lines keep their bytes, down to the
    // missing line end after kill.
    file("/main/autoexec.cfg") = "seta player 1\r\n Exec  configs/KORNBLITZ.cfg\r\nbind k kill";
    file("/main/configs/kornblitz.cfg") = earlier;
    file("/main/configs/kornblitz.vor-kornblitz.cfg") = "seta kept 1\n";
    file("/mainta/autoexec.cfg") = "exec configs/kornblitz.cfg\n";
    file("/mainta/configs/kornblitz.cfg") = "// the player's own file of that name\n";

    save(GameEdition::AlliedAssault);
    EXPECT_EQ(file("/main/autoexec.cfg"), "seta player 1\r\nbind k kill");
    EXPECT_EQ(files.files.count(std::string(kHome) + "/main/configs/kornblitz.cfg"), 0u);
    EXPECT_EQ(file("/main/configs/kornblitz.vor-kornblitz.cfg"), "seta kept 1\n");
    // Another edition's files wait for that edition's save.
    EXPECT_EQ(file("/mainta/autoexec.cfg"), "exec configs/kornblitz.cfg\n");

    save(GameEdition::Spearhead);
    EXPECT_EQ(file("/mainta/autoexec.cfg"), "");
    EXPECT_EQ(file("/mainta/configs/kornblitz.cfg"), "// the player's own file of that name\n");
}

TEST_F(OpenMohaaSaveTest, AnEngineConfigThatCannotBeReadStopsTheSaveBeforeTheHomeChanges) {
    // A save that got through would take this exec line out. Finding it unchanged afterwards shows
    // that the engine config is read before anything in the home is altered.
    file("/main/autoexec.cfg") = "exec configs/kornblitz.cfg\n";
    files.unreadable.insert(std::string(kHome) + "/main/configs/omconfig.cfg");
    try {
        save(GameEdition::AlliedAssault);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file " + std::string(kHome) + "/main/configs/omconfig.cfg");
    }
    EXPECT_EQ(file("/main/configs/omconfig.cfg"), "seta om 1\n");
    EXPECT_EQ(file("/main/autoexec.cfg"), "exec configs/kornblitz.cfg\n");
    EXPECT_EQ(files.files.count(std::string(kHome) + "/main/configs/omconfig.vor-kornblitz.cfg"), 0u);
}

TEST_F(OpenMohaaSaveTest, AnOversizedEngineConfigIsLeftAloneAndSaid) {
    // One byte above the limit. The autoexec's limit holds for omconfig.cfg as well, and the
    // message states it as 1024 KB.
    const std::string huge(kMaxAutoexecBytes + 1, 'x');
    file("/main/configs/omconfig.cfg") = huge;
    try {
        save(GameEdition::AlliedAssault);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("/main/configs/omconfig.cfg ist größer als 1024 KB"),
                  std::string::npos);
    }
    EXPECT_EQ(file("/main/configs/omconfig.cfg"), huge);
}

TEST_F(OpenMohaaSaveTest, AnOversizedAutoexecIsLeftAloneAndSaid) {
    const std::string huge(kMaxAutoexecBytes + 1, 'x');
    file("/main/autoexec.cfg") = huge;
    try {
        save(GameEdition::AlliedAssault);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("/main/autoexec.cfg ist größer als 1024 KB"),
                  std::string::npos);
    }
    EXPECT_EQ(file("/main/autoexec.cfg"), huge);
}

TEST_F(OpenMohaaSaveTest, AnUnwritableAutoexecIsNamed) {
    // Without an exec line to remove, the save would not write the autoexec and could not fail on
    // it.
    file("/main/autoexec.cfg") = "exec configs/kornblitz.cfg\n";
    files.unwritable.insert(std::string(kHome) + "/main/autoexec.cfg");
    EXPECT_THROW(
        {
            try {
                save(GameEdition::AlliedAssault);
            } catch (const FileError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "Cannot create file " + std::string(kHome) + "/main/autoexec.cfg");
                // Thrown on once the message is checked, so that EXPECT_THROW sees it; a save
                // without an error fails there.
                throw;
            }
        },
        FileError);
}

TEST_F(OpenMohaaSaveTest, AnAutoexecThatCannotBeReadIsNamedAndKept) {
    // There is no exec line to remove, yet the save has to fail: it cannot know that without
    // reading the file.
    file("/main/autoexec.cfg") = "seta player 1\n";
    files.unreadable.insert(std::string(kHome) + "/main/autoexec.cfg");
    try {
        save(GameEdition::AlliedAssault);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + std::string(kHome) + "/main/autoexec.cfg");
    }
    EXPECT_EQ(file("/main/autoexec.cfg"), "seta player 1\n");
}

TEST_F(OpenMohaaSaveTest, RestoreReadsTheBackupsOfTheProgramsFolder) {
    save(GameEdition::Spearhead);
    const std::string binds = document.sectionText(CfgSection::BindSection);
    document.setSlot(CfgSection::BindSection, 72, "bind HOME \"kill\"");
    testing::InstallationOf restoreFrom{files, layout};
    restoreBackup(restoreFrom, document, 1);
    EXPECT_EQ(document.sectionText(CfgSection::BindSection), binds);
}

TEST(AddonInstall, AMissingSourceIsReportedAndNothingCopied) {
    for (const InstallationLayout& layout :
         {InstallationLayout::winePrefix(), InstallationLayout::openMoHAA(kHome, kData)}) {
        FakeFileSystem files;
        const AddonPack& pack = *findAddonPack("KAR98");
        const std::string root = layout.kind == InstallationKind::WinePrefix ? "D:\\G" : kHome;
        testing::InstallationOf addonsIn{files, layout};
        // A missing source is a result, not an exception: missingSource carries the path for the
        // message, and an empty string, as checked below, means the pack was installed.
        const AddonInstallResult missing = installAddon(addonsIn, pack, root, kServesAll);
        EXPECT_EQ(missing.missingSource, addonSourcePath(pack, layout));
        EXPECT_EQ(
            missingAddonSourceText(pack, missing.missingSource),
            "Die Datei " + addonSourcePath(pack, layout) + " fehlt; Axe KAR 98 wurde nicht installiert.");

        files.files[addonSourcePath(pack, layout)] = "pack";
        EXPECT_EQ(installAddon(addonsIn, pack, root, kServesAll).missingSource, "");
        for (const std::string& target : addonTargets(pack, root, kServesAll, layout))
            EXPECT_EQ(files.files[target], "pack") << target;
    }
    EXPECT_EQ(
        addonTargets(*findAddonPack("Blut"), kHome, kServesAll, InstallationLayout::openMoHAA(kHome, kData)),
        std::vector<std::string>{std::string(kHome) + "/main/zzzzz_Blood.pk3"});
}

TEST(SoundFolder, SilentOnlyWhenNoCueIsThere) {
    const InstallationLayout layout = InstallationLayout::openMoHAA(kHome, kData);
    FakeFileSystem files;
    // A pack is no cue, so the folder still counts as silent. soundFolder ends in a slash; the
    // name goes straight behind it.
    files.files[layout.soundFolder + "pak8.pk3"] = "pack";
    EXPECT_TRUE(soundFolderLacksEveryCue(files, layout));
    EXPECT_EQ(silentCuesNotice(layout), "Kornblitz spielt keine Klänge: " + std::string(kData) +
                                            "/Sounds/ enthält keine seiner Klangdateien (etwa ja.wav).");
    // A single cue ends the silence, even one other than the ja.wav the notice gives as its
    // example.
    files.files[layout.soundCuePath("zueinfach.wav")] = "RIFF";
    EXPECT_FALSE(soundFolderLacksEveryCue(files, layout));
}

}  // namespace
}  // namespace kornblitz
