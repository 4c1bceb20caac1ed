// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/engine_config.h"
#include "settings/numeric_settings.h"
#include "settings/standard_reset.h"
#include "settings/switch_settings.h"
#include "support/standard_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kornblitz {
namespace {

// Checks the tables of settings against each other, against the documents they produce and against
// the golden standard files. A row's lines go through writeSlotLines, writeNumericSetting or
// writeCvarSlot into numbered slots of the cvar section, and heldChoice finds out from those slots
// which choice is in force. Two helpers serve several of the checks or gather their data:
// slotWriters maps slots to the groups that write them, and resetDocument plays the steps of
// kStandardReset, with or without the engine's own settings, on a fresh document.
struct ListCase {
    const char* name;
    ValueList list;
    int index;
    const char* entry;
};

class ValueListTest : public ::testing::TestWithParam<ListCase> {};

// A single entry and the whole list are computed by separate calls, which have to agree on the
// text.
TEST_P(ValueListTest, EntryIsWrittenAsTheGameReadsIt) {
    const ListCase& c = GetParam();
    EXPECT_EQ(valueListEntry(c.list, c.index), c.entry);
    EXPECT_EQ(buildValueList(c.list).at(static_cast<std::size_t>(c.index)), c.entry);
}

// The indexes trace the step width. Rates rise by 500, so index 40 is 5000 + 40 x 500 = 25000.
// Sensitivity rises by 0.25, so index 16 is 1 + 16 x 0.25 = 5. Gamma rises by 0.05, which binary
// fractions cannot hold exactly; entry 19 must still read 1.950000.
INSTANTIATE_TEST_SUITE_P(Lists, ValueListTest,
                         ::testing::Values(ListCase{"RateFirst", kRateList, 0, "5000"},
                                           ListCase{"RateSecond", kRateList, 1, "5500"},
                                           ListCase{"RateStandard", kRateList, 40, "25000"},
                                           ListCase{"RateLast", kRateList, 90, "50000"},
                                           ListCase{"SensitivityFirst", kSensitivityList, 0, "1.000000"},
                                           ListCase{"SensitivitySecond", kSensitivityList, 1, "1.250000"},
                                           ListCase{"SensitivityStandard", kSensitivityList, 16, "5.000000"},
                                           ListCase{"SensitivityLast", kSensitivityList, 76, "20.000000"},
                                           ListCase{"GammaSecond", kGammaList, 1, "1.050000"},
                                           ListCase{"GammaStandard", kGammaList, 6, "1.300000"},
                                           ListCase{"GammaNineteen", kGammaList, 19, "1.950000"},
                                           ListCase{"GammaLast", kGammaList, 20, "2.000000"}),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters and digits.
                             return std::string(info.param.name);
                         });

TEST(ValueListTest, ListsHaveOneEntryPerStepperPosition) {
    for (const NumericSetting& setting : kNumericSettings) {
        if (setting.input != NumericInput::Stepper)
            continue;
        // A stepper's position is the index into its list, so positions run from 0 to maximum: a
        // list whose last index is 90 needs 91 entries.
        EXPECT_EQ(buildValueList(setting.values).size(), static_cast<std::size_t>(setting.maximum + 1))
            << setting.caption;
        EXPECT_EQ(setting.minimum, 0) << setting.caption;
    }
}

TEST(NumericSettingsTest, StartAndStandardLieInTheRange) {
    for (const NumericSetting& setting : kNumericSettings) {
        EXPECT_LE(setting.minimum, setting.start) << setting.caption;
        EXPECT_LE(setting.start, setting.maximum) << setting.caption;
        EXPECT_LE(setting.minimum, setting.standard) << setting.caption;
        EXPECT_LE(setting.standard, setting.maximum) << setting.caption;
        // Only the name field's standard is a text, one the field can hold.
        EXPECT_EQ(setting.standardText.empty(), setting.input != NumericInput::NameField) << setting.caption;
        EXPECT_LE(setting.standardText.size(), kPlayerNameMaxLength);
    }
}

TEST(NumericSettingsTest, SpeakerCaptionsFollowThePosition) {
    EXPECT_EQ(speakerCaption(0), "2 Lautsprecher");
    // The two escapes are the UTF-8 bytes of an umlaut. The r behind them is no hex digit, so the
    // second escape ends where it should.
    EXPECT_EQ(speakerCaption(1), "Kopfh\xC3\xB6rer");
    EXPECT_EQ(speakerCaption(2), "Surround Lautsprecher");
    EXPECT_EQ(speakerCaption(3), "4 Lautsprecher");
    // A position behind the last caption gives an empty text.
    EXPECT_EQ(speakerCaption(4), "");
    EXPECT_EQ(cvarLine("s_speaker_type", "3"), "seta s_speaker_type 3");
}

// Which group writes which cvar slots; the reset's player models count as "models".
std::map<std::size_t, std::set<std::string>> slotWriters() {
    // Holds a set of names for each slot, so a group whose choices all write the same slot counts
    // once, while a second group on that slot makes the set grow to two.
    std::map<std::size_t, std::set<std::string>> writers;
    for (const NumericSetting& setting : kNumericSettings)
        writers[setting.slot].insert(std::string(setting.caption));
    for (const SwitchGroup& group : kSwitchGroups) {
        for (std::size_t i = 0; i < group.choiceCount; ++i) {
            for (const SlotLine& pair : group.choices[i].lines)
                writers[pair.slot].insert(std::string(group.caption));
        }
        for (const SlotLine& pair : group.standard)
            writers[pair.slot].insert(std::string(group.caption));
    }
    // The other steps run standards that the loops above have already gathered; the player models
    // have no row there and would be missed.
    for (const ResetStep& step : kStandardReset) {
        if (step.action == ResetAction::PlayerModel)
            writers[step.slot].insert("models");
    }
    return writers;
}

TEST(SettingsCatalogueTest, EverySettingSlotHasExactlyOneWriter) {
    const auto writers = slotWriters();
    for (std::size_t slot = 3; slot <= 44; ++slot) {
        ASSERT_TRUE(writers.count(slot)) << "slot " << slot << " is never written";
        EXPECT_EQ(writers.at(slot).size(), 1u) << "slot " << slot << " has several writers";
    }
    // With the loop above this closes the range: nothing in these tables writes below slot 3 or
    // behind 44. The engine's own field of view and display mode use slots 46 to 48 and stay
    // outside these tables.
    EXPECT_EQ(writers.begin()->first, 3u);
    EXPECT_EQ(writers.rbegin()->first, 44u);
}

// A typo in a line shows up as a "Standard" that matches none of its choices.
TEST(SettingsCatalogueTest, EveryStandardWritesTheLinesOfOneOfItsChoices) {
    for (const SwitchGroup& group : kSwitchGroups) {
        bool found = false;
        // Stops at the first choice that matches. The number of lines must agree, then slot and
        // text of each pair are compared by position, so the same lines in another order would not
        // match.
        for (std::size_t i = 0; i < group.choiceCount && !found; ++i) {
            const SlotLines& lines = group.choices[i].lines;
            if (lines.count != group.standard.count)
                continue;
            found = true;
            for (std::size_t k = 0; k < lines.count; ++k) {
                found = found && lines.pairs[k].slot == group.standard.pairs[k].slot &&
                        lines.pairs[k].line == group.standard.pairs[k].line;
            }
        }
        EXPECT_TRUE(found) << group.caption;
    }
}

// Each choice names the cvar its group's "Standard" writes into the same
// slot, so that a choice replaces the standard's line; the standards'
// lines are the golden standard file's.
TEST(SettingsCatalogueTest, LinesNameTheCvarOfTheirSlot) {
    // Cuts the cvar's name out of a line: from "seta r_mode -1" the first five characters go, and
    // what stands before the next blank is r_mode.
    const auto cvarOf = [](std::string_view line) {
        const std::string_view seta = "seta ";
        EXPECT_EQ(line.substr(0, seta.size()), seta) << line;
        // EXPECT_EQ reports a line without the prefix and carries on, so the cut is limited to the
        // line's length; removing more than a view holds is undefined.
        line.remove_prefix(std::min(seta.size(), line.size()));
        return std::string(line.substr(0, line.find(' ')));
    };
    for (const SwitchGroup& group : kSwitchGroups) {
        std::map<std::size_t, std::string> cvars;
        for (const SlotLine& pair : group.standard)
            cvars[pair.slot] = cvarOf(pair.line);
        for (std::size_t i = 0; i < group.choiceCount; ++i) {
            for (const SlotLine& pair : group.choices[i].lines) {
                // This line is a config comment and sets no cvar, so there is no name to compare.
                if (pair.line == "//Maximal")
                    continue;
                ASSERT_TRUE(cvars.count(pair.slot)) << group.caption << ": " << pair.line;
                // The blank at the end belongs to the test: without it a longer cvar name that
                // merely begins the same way would pass.
                const std::string prefix = "seta " + cvars.at(pair.slot) + " ";
                EXPECT_EQ(std::string(pair.line).rfind(prefix, 0), 0u) << group.caption << ": " << pair.line;
                EXPECT_GT(pair.line.size(), prefix.size()) << pair.line;
            }
        }
    }
}

TEST(SettingsCatalogueTest, ResolutionLinesCarryTheNumbersOfTheirCaption) {
    // Takes the last group of the table; the caption check guards against a group being added
    // behind the resolutions.
    const SwitchGroup& resolutions = kSwitchGroups[std::size(kSwitchGroups) - 1];
    ASSERT_EQ(resolutions.caption, "Aufl\xC3\xB6sungen");
    const std::regex caption(R"((\d+) x (\d+) \[\d+:\d+\])");
    int enabled = 0;
    for (std::size_t i = 0; i < resolutions.choiceCount; ++i) {
        const Choice& choice = resolutions.choices[i];
        if (choice.caption.empty()) {
            EXPECT_TRUE(choice.lines.empty());
            continue;
        }
        ++enabled;
        std::smatch match;
        // The match refers to positions in this string, so it needs a copy that lives until the
        // numbers have been read.
        const std::string text(choice.caption);
        ASSERT_TRUE(std::regex_match(text, match, caption)) << text;
        ASSERT_EQ(choice.lines.count, 3u);
        EXPECT_EQ(choice.lines.pairs[0].line, "seta r_customwidth " + match[1].str());
        EXPECT_EQ(choice.lines.pairs[1].line, "seta r_customheight " + match[2].str());
        // In engines of the Quake III family r_mode -1 makes the custom width and height count;
        // without it the two lines above would have no effect.
        EXPECT_EQ(choice.lines.pairs[2].line, "seta r_mode -1");
    }
    EXPECT_EQ(enabled, 13);
}

// Every row's "Standard" runs once, the player models are written once each,
// and the steps go down the file: a row added to a table is reset in its place.
TEST(StandardResetTest, RunsEveryStandardOnceInTheOrderOfTheSlots) {
    std::map<NumericId, int> numericRuns;
    std::map<SwitchId, int> groupRuns;
    std::vector<std::string> models;
    std::size_t previousSlot = 0;
    for (const ResetStep& step : kStandardReset) {
        // Strictly greater, so two steps can neither share a slot nor stand in the wrong order;
        // starting from 0 also rules out slot 0.
        EXPECT_GT(step.slot, previousSlot);
        previousSlot = step.slot;
        switch (step.action) {
            case ResetAction::NumericStandard:
                ++numericRuns[step.numeric];
                EXPECT_EQ(step.slot, numeric(step.numeric).slot);
                EXPECT_EQ(step.engineSetting, step.numeric == NumericId::FieldOfView);
                break;
            case ResetAction::SwitchStandard:
                ++groupRuns[step.group];
                EXPECT_EQ(step.slot, switchGroup(step.group).standard.pairs[0].slot);
                EXPECT_EQ(step.engineSetting, step.group == SwitchId::DisplayMode);
                break;
            case ResetAction::PlayerModel:
                models.emplace_back(kPlayerModels[step.model].line);
                EXPECT_EQ(step.slot, kPlayerModels[step.model].slot);
                EXPECT_FALSE(step.engineSetting);
                break;
        }
    }
    // Walks the ids, not the counters: an id without a step is created here with the value 0, so a
    // forgotten row fails just as a doubled one does.
    for (std::size_t i = 0; i < static_cast<std::size_t>(NumericId::Count); ++i)
        EXPECT_EQ(numericRuns[static_cast<NumericId>(i)], 1) << numeric(static_cast<NumericId>(i)).caption;
    for (std::size_t i = 0; i < static_cast<std::size_t>(SwitchId::Count); ++i)
        EXPECT_EQ(groupRuns[static_cast<SwitchId>(i)], 1) << switchGroup(static_cast<SwitchId>(i)).caption;
    EXPECT_EQ(models, (std::vector<std::string>{"seta dm_playermodel american_us - soldier",
                                                "seta dm_playergermanmodel german_wehrmacht_soldier"}));
}

// The file a save writes after the reset on the start-up text: what every
// row's standard writes, byte for byte as the golden file holds it. The
// window's tests drive the real controls to the same files.
CfgDocument resetDocument(bool engineSettings) {
    CfgDocument document;
    document.initialiseDocument();
    for (const ResetStep& step : kStandardReset) {
        // These steps write behind the original game's slots; running them for a Wine prefix would
        // add lines its golden file does not have.
        if (step.engineSetting && !engineSettings)
            continue;
        switch (step.action) {
            case ResetAction::NumericStandard:
                writeNumericSetting(document, numeric(step.numeric), standardValue(numeric(step.numeric)));
                break;
            case ResetAction::SwitchStandard:
                writeSlotLines(document, switchGroup(step.group).standard);
                break;
            case ResetAction::PlayerModel:
                writeCvarSlot(document, kPlayerModels[step.model].slot, kPlayerModels[step.model].line);
                break;
        }
    }
    return document;
}

TEST(StandardResetTest, TheRowsStandardsMakeTheStandardFiles) {
    const std::string wine = testing::standardFile(testing::kStandardWineConfig);
    ASSERT_FALSE(wine.empty());
    EXPECT_EQ(resetDocument(false).composedCfg(), wine);

    const std::string openMohaa = testing::standardFile(testing::kStandardOpenMohaaConfig);
    ASSERT_FALSE(openMohaa.empty());
    // std::nullopt passes no engine config to merge with, so the golden file holds what a save
    // makes in a home that had none.
    EXPECT_EQ(mergeIntoEngineConfig(std::nullopt, resetDocument(true).composedCfg()), openMohaa);
}

TEST(StandardResetTest, EndsWithTheStandardPlayerModels) {
    // OpenMoHAA's own settings lie behind them.
    std::vector<const ResetStep*> original;
    for (const ResetStep& step : kStandardReset) {
        if (!step.engineSetting)
            original.push_back(&step);
    }
    // The indexes below count back from the end; with fewer than two entries the unsigned
    // subtraction would wrap around.
    ASSERT_GE(original.size(), 2u);
    const ResetStep& allied = *original[original.size() - 2];
    const ResetStep& axis = *original[original.size() - 1];
    EXPECT_EQ(allied.action, ResetAction::PlayerModel);
    EXPECT_EQ(allied.slot, 43u);
    EXPECT_STREQ(kPlayerModels[allied.model].line, "seta dm_playermodel american_us - soldier");
    EXPECT_EQ(axis.action, ResetAction::PlayerModel);
    EXPECT_EQ(axis.slot, 44u);
    EXPECT_STREQ(kPlayerModels[axis.model].line, "seta dm_playergermanmodel german_wehrmacht_soldier");
}

// The choice shown as chosen follows the document: each choice once written,
// a group whose slots are blank or hold other text has none, and a group of
// three lines needs all three.
TEST(HeldChoiceTest, FollowsTheLinesTheDocumentHolds) {
    CfgDocument document;
    document.initialiseDocument();
    for (const SwitchGroup& group : kSwitchGroups) {
        EXPECT_EQ(heldChoice(document, group), std::nullopt) << group.caption;
        for (std::size_t i = 0; i < group.choiceCount; ++i) {
            if (group.choices[i].lines.empty())
                continue;
            // Writing one group must not change what any other group holds, so the state of them
            // all is taken before each write and compared afterwards. Free cells without lines are
            // skipped, as they can't be held.
            std::vector<std::optional<std::size_t>> othersBefore;
            for (const SwitchGroup& other : kSwitchGroups)
                othersBefore.push_back(heldChoice(document, other));
            writeSlotLines(document, group.choices[i].lines);
            EXPECT_EQ(heldChoice(document, group), i) << group.caption << " " << group.choices[i].caption;
            for (std::size_t k = 0; k < std::size(kSwitchGroups); ++k) {
                if (&kSwitchGroups[k] != &group) {
                    EXPECT_EQ(heldChoice(document, kSwitchGroups[k]), othersBefore[k])
                        << kSwitchGroups[k].caption;
                }
            }
        }
        writeSlotLines(document, group.standard);
        EXPECT_NE(heldChoice(document, group), std::nullopt) << group.caption;
    }

    const SwitchGroup& terrain = switchGroup(SwitchId::TerrainDetail);
    writeSlotLines(document, terrain.choices[1].lines);
    // Replaces one line of a complete terrain choice. The others still fit, but the mixture
    // belongs to no choice, so none may be shown as chosen.
    document.setSlot(CfgSection::CvarSection, 31, "seta ter_error 8");
    EXPECT_EQ(heldChoice(document, terrain), std::nullopt);

    const SwitchGroup& filter = kSwitchGroups[0];
    // The blank at the end is enough to lose the choice: a line has to match in full.
    document.setSlot(CfgSection::CvarSection, 11, "seta m_filter 1 ");
    EXPECT_EQ(heldChoice(document, filter), std::nullopt);
    // The section now ends long before slot 11. A slot that does not exist must give no choice
    // either.
    document.replaceSectionText(CfgSection::CvarSection, "//\r\n");
    EXPECT_EQ(heldChoice(document, filter), std::nullopt);
}

}  // namespace
}  // namespace kornblitz

namespace kornblitz {
namespace {

// OpenMoHAA's own settings write behind the original game's slots: a
// document of the original game stays as it was until one of them is written.
TEST(EngineSettingsTest, LinesGoBehindTheOriginalSlots) {
    CfgDocument document;
    document.initialiseDocument();
    const std::string original = document.sectionText(CfgSection::CvarSection);
    // Slots count from 0, so the last original one is kOriginalCvarSlots - 1 and holds a blank.
    // The next has no line yet, which slotText reports as std::nullopt, not as an empty text.
    ASSERT_EQ(document.slotText(CfgSection::CvarSection, kOriginalCvarSlots - 1), " ");
    ASSERT_EQ(document.slotText(CfgSection::CvarSection, kOriginalCvarSlots), std::nullopt);

    writeNumericSetting(document, kFieldOfView, "95");
    writeSlotLines(document, kDisplayModeGroup.choices[2].lines);
    const std::string& cvars = document.sectionText(CfgSection::CvarSection);
    // The original text ends in the blank slot without a line end, so the first one added here
    // closes that slot. Were it missing, cg_fov would land in the last original slot.
    EXPECT_EQ(cvars, original + "\r\nseta cg_fov 95\r\nseta r_fullscreen 0\r\nseta r_noborder 1\r\n");
    EXPECT_EQ(heldChoice(document, kDisplayModeGroup), 2u);

    // A section loaded from a shorter backup gets its lines too.
    document.replaceSectionText(CfgSection::CvarSection, "//\r\nseta sensitivity 5\r\n");
    // The section has just two lines to start with. It has to grow until slots 47 and 48 exist,
    // and the line in slot 1 must stay untouched.
    writeSlotLines(document, kDisplayModeGroup.standard);
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 47), "seta r_fullscreen 1");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 48), "seta r_noborder 0");
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 1), "seta sensitivity 5");
    EXPECT_EQ(heldChoice(document, kDisplayModeGroup), 0u);
}

// What the engine makes of the lines (openmoh/openmohaa): cg_fov is kept
// between 65 and 120 with 80 to start; r_mode -2 is the desktop's
// resolution; r_fullscreen 1 is full screen, else r_noborder 1 a window
// without frame; full screen is the engine's start value.
TEST(EngineSettingsTest, FollowTheEnginesRangesAndStartValues) {
    EXPECT_EQ(kFieldOfView.minimum, 65);
    EXPECT_EQ(kFieldOfView.maximum, 120);
    EXPECT_EQ(kFieldOfView.standard, 80);
    EXPECT_EQ(kFieldOfView.start, 80);
    EXPECT_EQ(kFieldOfView.cvar, "cg_fov");
    EXPECT_EQ(kFieldOfView.slot, kOriginalCvarSlots);
    EXPECT_EQ(kFieldOfView.caption, "Sichtfeld");

    ASSERT_EQ(kDisplayModeGroup.choiceCount, 3u);
    // Each row gives the caption, then the line for slot 47, then the one for slot 48, in the
    // order of the choices.
    const char* const expected[][3] = {{"Vollbild", "seta r_fullscreen 1", "seta r_noborder 0"},
                                       {"Fenster", "seta r_fullscreen 0", "seta r_noborder 0"},
                                       {"Randlos", "seta r_fullscreen 0", "seta r_noborder 1"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Choice& choice = kDisplayModeGroup.choices[i];
        EXPECT_EQ(choice.caption, expected[i][0]);
        ASSERT_EQ(choice.lines.count, 2u);
        EXPECT_EQ(choice.lines.pairs[0].slot, 47u);
        EXPECT_EQ(choice.lines.pairs[0].line, expected[i][1]);
        EXPECT_EQ(choice.lines.pairs[1].slot, 48u);
        EXPECT_EQ(choice.lines.pairs[1].line, expected[i][2]);
    }
    ASSERT_EQ(kDisplayModeGroup.standard.count, 2u);
    EXPECT_EQ(kDisplayModeGroup.standard.pairs[0].line, "seta r_fullscreen 1");
    EXPECT_EQ(kDisplayModeGroup.standard.pairs[1].line, "seta r_noborder 0");

    EXPECT_EQ(kDesktopResolution.caption, "Desktop");
    // A single line is enough: the choice touches slot 41 alone and leaves custom width and height
    // lines as they are.
    ASSERT_EQ(kDesktopResolution.lines.count, 1u);
    EXPECT_EQ(kDesktopResolution.lines.pairs[0].slot, 41u);
    EXPECT_EQ(kDesktopResolution.lines.pairs[0].line, "seta r_mode -2");
}

// "Desktop" and a listed resolution replace each other's r_mode line, and the
// one written last is the one held. The original game's resolutions never
// hold "Desktop", and "Desktop" takes a cell that was free.
TEST(EngineSettingsTest, DesktopAndTheListedResolutionsReplaceEachOther) {
    const SwitchGroup& original = kSwitchGroups[std::size(kSwitchGroups) - 1];
    const SwitchGroup& openMohaa = kOpenMohaaResolutionGroup;
    EXPECT_TRUE(original.choices[kDesktopResolutionCell].caption.empty());
    for (std::size_t i = 0; i < original.choiceCount; ++i) {
        if (i != kDesktopResolutionCell) {
            EXPECT_EQ(openMohaa.choices[i].caption, original.choices[i].caption);
        }
    }
    EXPECT_EQ(openMohaa.id, original.id);

    CfgDocument document;
    document.initialiseDocument();
    writeSlotLines(document, openMohaa.choices[4].lines);  // 1920 x 1080
    EXPECT_EQ(heldChoice(document, openMohaa), 4u);
    // Replaces r_mode alone; the width and height lines of 1920 x 1080 remain in the document. The
    // listed resolution is no longer held all the same, because its third line now differs, while
    // the one line of "Desktop" fits.
    writeSlotLines(document, openMohaa.choices[kDesktopResolutionCell].lines);
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 41), "seta r_mode -2");
    EXPECT_EQ(heldChoice(document, openMohaa), kDesktopResolutionCell);
    EXPECT_EQ(heldChoice(document, original), std::nullopt);
    writeSlotLines(document, openMohaa.choices[4].lines);
    EXPECT_EQ(document.slotText(CfgSection::CvarSection, 41), "seta r_mode -1");
    EXPECT_EQ(heldChoice(document, openMohaa), 4u);
    writeSlotLines(document, openMohaa.standard);
    EXPECT_EQ(heldChoice(document, openMohaa), heldChoice(document, original));
    // Rules out that the two groups agreed above merely because neither held a choice.
    EXPECT_NE(heldChoice(document, openMohaa), std::nullopt);
}

// The reset of an OpenMoHAA installation runs the field of view's and the
// display mode's "Standard" behind the original game's settings; elsewhere
// their lines stay out of the config.
TEST(EngineSettingsTest, ResetWritesTheirStandards) {
    std::vector<const ResetStep*> engine;
    // Set anew at each ordinary step to whether an engine step has been seen yet. The list does
    // not shrink, so an ordinary step behind an engine step turns this false and no later step can
    // turn it back.
    bool behindTheOriginal = true;
    for (const ResetStep& step : kStandardReset) {
        if (step.engineSetting)
            engine.push_back(&step);
        else
            behindTheOriginal = engine.empty();
    }
    EXPECT_TRUE(behindTheOriginal);
    ASSERT_EQ(engine.size(), 2u);
    EXPECT_EQ(engine[0]->action, ResetAction::NumericStandard);
    EXPECT_EQ(engine[0]->numeric, NumericId::FieldOfView);
    EXPECT_EQ(engine[1]->action, ResetAction::SwitchStandard);
    EXPECT_EQ(engine[1]->group, SwitchId::DisplayMode);

    const std::string original = resetDocument(false).composedCfg();
    // The names are searched without values, so a line with any value would be found; the second
    // check shows that the search does find them.
    for (const char* line : {"seta cg_fov", "seta r_fullscreen", "seta r_noborder"}) {
        EXPECT_EQ(original.find(line), std::string::npos) << line;
        EXPECT_NE(resetDocument(true).composedCfg().find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace kornblitz
