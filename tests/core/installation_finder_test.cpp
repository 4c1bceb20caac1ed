// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installation_finder.h"
#include "files/game_session.h"
#include "host/edition_places.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kornblitz {
namespace {

// Checks how game folders found in the registry become the state of a GameSession, and in which
// order the finder's timeline runs. Fake registry values go through RegistryEditionPlaces and
// lookUpEdition into the session, which derives the game root and the mod folders and tells its
// listeners. The lookups of an edition run in table order, and a later path replaces the root set
// by an earlier one. The number of an edition serves as the index into the three-element arrays,
// in the order Allied Assault, Spearhead, Breakthrough. The last test uses no registry and just
// logs the steps at each progress value.
int at(GameEdition edition) { return static_cast<int>(edition); }

// A session on the Wine layout that records what its listeners hear.
struct RecordedSession {
    RecordedSession() {
        // Both callbacks capture this, so a RecordedSession has to stay where it was built; a
        // copy's listeners would still write into the original. The second one asks for the mod
        // folder at the moment of the call, which records intermediate values that a later publish
        // overwrites.
        session.addListener(
            {[this](GameEdition edition) { indicators[at(edition)] = true; },
             [this](GameEdition edition) { displayChanges.push_back(session.modFolder(edition)); }});
    }

    GameSession session{InstallationLayout::winePrefix()};
    std::array<bool, 3> indicators{};
    std::vector<std::string> displayChanges;
};

// Runs the lookups of the whole timeline, as the ticks reach them.
void runTimeline(Registry& registry, GameSession& session) {
    RegistryEditionPlaces places(registry);
    // Progress moves on before its steps are fetched, so the steps at kFinderLastStep still run,
    // and the loop then ends.
    for (int progress = 0; progress < kFinderLastStep;) {
        progress = nextFinderProgress(progress);
        for (const FinderStep& step : finderStepsAt(progress))
            if (step.action == FinderAction::LookUpEdition)
                lookUpEdition(step.edition, places, session);
    }
}

struct Outcome {
    const char* what;
    // Allied Assault per user, Spearhead machine-wide and per user, Breakthrough machine-wide and
    // per user. An empty string means that the value is absent.
    std::array<const char*, 5> registry;  // in the order of reading
    const char* alliedAssaultUserPath;
    const char* gameRoot;
    // The expected mod folders; an empty string means that the edition is not available.
    std::array<const char*, 3> displays;  // Allied Assault, Spearhead, Breakthrough
    std::array<bool, 3> indicators;
};

class FinderOutcomeTest : public ::testing::TestWithParam<Outcome> {};

TEST_P(FinderOutcomeTest, PublishesWhatTheRegistryHolds) {
    const Outcome& row = GetParam();
    testing::FakeRegistry registry;
    for (std::size_t i = 0; i < 5; ++i) {
        const FinderLookup& lookup = kFinderLookups[i];
        // Empty entries are left out of the registry altogether rather than stored as empty text.
        if (*row.registry[i])
            registry.values[{lookup.root, lookup.keyPath, lookup.valueName}] = row.registry[i];
    }
    RecordedSession recorded;
    GameSession& session = recorded.session;
    runTimeline(registry, session);

    EXPECT_EQ(session.foundFolder(FinderField::AlliedAssaultUser), row.alliedAssaultUserPath);
    EXPECT_EQ(session.gameRoot(), row.gameRoot);
    for (GameEdition edition : kAllEditions) {
        const int i = at(edition);
        EXPECT_EQ(session.modFolder(edition), row.displays[i]) << i;
        EXPECT_EQ(recorded.indicators[i], row.indicators[i]) << i;
        // An edition is available exactly when it has a mod folder to show.
        EXPECT_EQ(session.available(edition), *row.displays[i] != '\0') << i;
    }
    EXPECT_EQ(session.nothingFound(), *row.gameRoot == '\0');
    // Each of the five lookups is read once, whatever the earlier ones found: a machine-wide path
    // does not spare the per-user read.
    EXPECT_EQ(registry.reads.size(), 5u);
}

// The rows follow from three rules. The last path found becomes the game root. The Allied Assault
// per-user path is filled from another edition's path if it is still empty, and otherwise kept.
// The Allied Assault folder follows the root, while the other two keep the path of their own
// lookups. With all five set, the user path stays C:\A, the root ends as C:\B2, Allied Assault
// shows C:\B2\main, and Spearhead keeps C:\S2\mainta.
INSTANTIATE_TEST_SUITE_P(
    Rows, FinderOutcomeTest,
    ::testing::Values(Outcome{"OnlyAlliedAssault",
                              {"C:\\MOHAA", "", "", "", ""},
                              "C:\\MOHAA",
                              "C:\\MOHAA",
                              {"C:\\MOHAA\\main", "", ""},
                              {true, false, false}},
                      Outcome{"OnlySpearheadMachineWide",
                              {"", "C:\\MOHAA", "", "", ""},
                              "C:\\MOHAA",
                              "C:\\MOHAA",
                              {"C:\\MOHAA\\main", "C:\\MOHAA\\mainta", ""},
                              {true, true, false}},
                      Outcome{"OnlySpearheadPerUser",
                              {"", "", "C:\\MOHAA", "", ""},
                              "C:\\MOHAA",
                              "C:\\MOHAA",
                              {"C:\\MOHAA\\main", "C:\\MOHAA\\mainta", ""},
                              {true, true, false}},
                      Outcome{"AlliedAssaultAndBreakthrough",
                              {"C:\\A", "", "", "D:\\B", ""},
                              "C:\\A",
                              "D:\\B",
                              {"D:\\B\\main", "", "D:\\B\\maintt"},
                              {true, false, true}},
                      Outcome{"Nothing", {"", "", "", "", ""}, "", "", {"", "", ""}, {false, false, false}},
                      Outcome{"AllFiveTheLastOneWins",
                              {"C:\\A", "C:\\S1", "C:\\S2", "C:\\B1", "C:\\B2"},
                              "C:\\A",
                              "C:\\B2",
                              {"C:\\B2\\main", "C:\\S2\\mainta", "C:\\B2\\maintt"},
                              {true, true, true}},
                      Outcome{"BreakthroughPerUserFillsAlliedAssaultUserPath",
                              {"", "", "", "", "E:\\Spiele\\Müller"},
                              "E:\\Spiele\\Müller",
                              "E:\\Spiele\\Müller",
                              {"E:\\Spiele\\Müller\\main", "", "E:\\Spiele\\Müller\\maintt"},
                              {true, false, true}}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.what); });

// The Allied Assault per-user field runs its own rule inside the outer one, so the Allied Assault display
// changes once, before the edition's own display.
TEST(FinderPublishTest, AlliedAssaultUserPathRunsBeforeTheRestOfTheOuterRule) {
    RecordedSession recorded;
    recorded.session.setFoundFolder(FinderField::BreakthroughMachine, "D:\\B");
    // One call gives two entries: main from the per-user field that was still empty, then maintt.
    // A second main entry would mean that the Allied Assault folder was published twice.
    EXPECT_EQ(recorded.displayChanges, (std::vector<std::string>{"D:\\B\\main", "D:\\B\\maintt"}));
    // The same folder again publishes nothing.
    recorded.session.setFoundFolder(FinderField::BreakthroughMachine, "D:\\B");
    EXPECT_EQ(recorded.displayChanges.size(), 2u);
}

TEST(FinderPublishTest, ANonTextValueSkipsTheRestOfItsLookup) {
    testing::FakeRegistry registry;
    // Rows 1 and 2 are the two Spearhead lookups, machine-wide first. The bad value sits in the
    // first and a good path in the second, so a lookup that carried on would find a folder.
    const FinderLookup& machine = kFinderLookups[1];
    const FinderLookup& perUser = kFinderLookups[2];
    registry.notText.insert({machine.root, machine.keyPath, machine.valueName});
    registry.values[{perUser.root, perUser.keyPath, perUser.valueName}] = "C:\\MOHAA";
    GameSession session(InstallationLayout::winePrefix());

    try {
        RegistryEditionPlaces places(registry);
        lookUpEdition(GameEdition::Spearhead, places, session);
        ADD_FAILURE() << "no error";
    } catch (const RegistryError& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'Path'");
    }
    // The failed read is counted, and the error leaves lookUpEdition before the per-user value is
    // read.
    EXPECT_EQ(registry.reads.size(), 1u);
    EXPECT_TRUE(session.nothingFound());
}

TEST(FinderTimelineTest, StepsRunInOrderAndTheBarStopsAtTheEnd) {
    std::vector<std::string> log;
    int progress = 0;
    while (progress < kFinderLastStep) {
        progress = nextFinderProgress(progress);
        // Several steps may share one progress value; their order in the log is the order in which
        // finderStepsAt returns them.
        for (const FinderStep& step : finderStepsAt(progress)) {
            switch (step.action) {
                case FinderAction::SetStatus:
                    log.push_back(std::to_string(progress) + " " + step.status);
                    break;
                case FinderAction::LookUpEdition:
                    log.push_back(std::to_string(progress) + " lookup " +
                                  editionInfo(step.edition).editionCode);
                    break;
                case FinderAction::PlayCue:
                    log.push_back(std::to_string(progress) + " cue");
                    break;
                case FinderAction::CloseStep:
                    log.push_back(std::to_string(progress) + " close");
                    break;
                case FinderAction::StopTimer:
                    log.push_back(std::to_string(progress) + " stop");
                    break;
            }
        }
    }
    // Each lookup comes before its cue, which follows at the same value (56) or one later (68 and
    // 69, 80 and 81). At 100 the status text comes first, then the close, then the stop.
    const std::vector<std::string> expected = {
        "10 Öffnen der Registry",
        "20 Einlesen der Registry",
        "35 Registryschlüssel werden gelesen",
        "55 Medal of Honor Pfad wird gesucht",
        "56 lookup AA",
        "56 cue",
        "68 lookup SH",
        "69 cue",
        "75 Medal of Honor Pfad wird geschrieben",
        "80 lookup BT",
        "81 cue",
        "86 Registry wird geschlossen",
        "100 Dialog wird geschlossen",
        "100 close",
        "100 stop",
    };
    EXPECT_EQ(log, expected);
    // Asking for the next value at the end gives the end again, so an extra tick cannot push the
    // bar past it.
    EXPECT_EQ(nextFinderProgress(kFinderLastStep), kFinderLastStep);
}

}  // namespace
}  // namespace kornblitz
