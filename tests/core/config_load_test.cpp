// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/config_load.h"
#include "document/cfg_document.h"
#include "files/installation_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kornblitz {
namespace {

// Feeds configuration text as the game engine writes or accepts it into the loader and checks
// which slot each command ends up in and how it is spelled there. The table cases list input,
// expected slots and the number of entries that found no place; a larger fixture then checks the
// totals for a whole file. The installation layout decides which keys and cvars have a slot, so
// some inputs are placed under OpenMoHAA but not under the Wine prefix. Reading a single cvar
// value back out of a line is tested on its own at the end.
const InstallationLayout kOpenMohaa =
    InstallationLayout::openMoHAA("/home/p/.openmohaa", "/home/p/.local/share/Kornblitz");

struct Slot {
    CfgSection section;
    std::size_t slot;
    std::string line;
};

// Only the slots listed are compared, so a case names those it is about, including blanks that
// must stay blank.
struct LoadCase {
    const char* name;
    bool openMohaa;
    std::string config;
    std::vector<Slot> slots;
    std::size_t withoutPlace;
};

class ConfigLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ConfigLoadTest, EachLineTakesItsSlotInOurForm) {
    const LoadCase& c = GetParam();
    // No initialiseDocument call comes before the load, yet cases expect startup lines such as
    // "bind ESCAPE"; the loader has to cope with a document in this state.
    CfgDocument document;
    const ConfigLoadSummary summary =
        loadEngineConfig(document, c.config, c.openMohaa ? kOpenMohaa : InstallationLayout::winePrefix());
    for (const Slot& slot : c.slots) {
        EXPECT_EQ(document.slotText(slot.section, slot.slot).value_or("<none>"), slot.line)
            << "slot " << slot.slot;
    }
    EXPECT_EQ(summary.withoutPlace, c.withoutPlace);
}

// Slot numbers count from 0 within each section, so the same number under another of these names
// is a different line.
constexpr CfgSection kCvar = CfgSection::CvarSection;
constexpr CfgSection kBind = CfgSection::BindSection;
constexpr CfgSection kAlias = CfgSection::AliasSection;

// Entries are rewritten into the document's spelling, and a repeated one replaces the earlier.
// UnknownCvarsAndGarbage counts 5, one for each line, the bare "seta" too; "cg_fov" is among them
// because its slot 46 is offered under OpenMoHAA only. "unbindall" also blanks the fixed keys in
// slots 5 and 7. The alias "run" takes slot 3 and other names fill up from 4, so a1 to a7 reach
// slot 10 and a8 counts as 1 without place.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigLoadTest,
    ::testing::Values(
        LoadCase{
            "QuotesAndCase", false, "SETA \"Com_MaxFPS\" \"125\"\n", {{kCvar, 3, "seta com_maxfps 125"}}, 0},
        LoadCase{
            "EverySetKind",
            false,
            "set rate 25000\nsets snaps 30\nsetu cl_maxpackets \"60\"\n",
            {{kCvar, 5, "seta rate 25000"}, {kCvar, 7, "seta snaps 30"}, {kCvar, 4, "seta cl_maxpackets 60"}},
            0},
        LoadCase{"TheLastOneWins", false, "seta fps 1\nseta FPS 0\n", {{kCvar, 18, "seta fps 0"}}, 0},
        LoadCase{"ValuesOutsideTheControlsAsWritten",
                 false,
                 "seta com_maxfps 5000\nseta r_picmip 3\n",
                 {{kCvar, 3, "seta com_maxfps 5000"}, {kCvar, 22, "seta r_picmip 3"}},
                 0},
        LoadCase{"ValuesThatNeedQuotesKeepThem",
                 false,
                 "seta name \"Der  Spieler\"\nseta dm_playermodel \"a;b\"\n",
                 {{kCvar, 42, "seta name \"Der  Spieler\""}, {kCvar, 43, "seta dm_playermodel \"a;b\""}},
                 0},
        LoadCase{"ValuesWithSingleBlanksAsTheEngineJoinsThem",
                 false,
                 "seta name Der   Spieler\n",
                 {{kCvar, 42, "seta name Der Spieler"}},
                 0},
        LoadCase{
            "CommentsSemicolonsAndLineEnds",
            false,
            "seta fps 1 // seta fps 0\r\n/* seta cg_rain 0 */seta cg_rain 1;seta r_picmip 0\rseta cl_run 0",
            {{kCvar, 18, "seta fps 1"},
             {kCvar, 13, "seta cg_rain 1"},
             {kCvar, 22, "seta r_picmip 0"},
             {kCvar, 20, "seta cl_run 0"}},
            0},
        LoadCase{"UnknownCvarsAndGarbage",
                 false,
                 "seta s_volume 0.8\nseta cg_fov 90\nxyzzy\n\x01\xff\nseta\n",
                 {{kCvar, 3, " "}},
                 5},
        LoadCase{"TheEnginesOwnSettingsWhereOffered",
                 true,
                 "seta cg_fov 90\nseta r_fullscreen 0\nseta r_noborder 1\nseta r_mode -2\n",
                 {{kCvar, 46, "seta cg_fov 90"},
                  {kCvar, 47, "seta r_fullscreen 0"},
                  {kCvar, 48, "seta r_noborder 1"},
                  {kCvar, 41, "seta r_mode -2"}},
                 0},
        LoadCase{"BindsOfTheOriginalGame",
                 false,
                 "bind W +forward\nbind TAB \"+scores\"\nbind mouse1 +attackprimary\nbind \xdf kill\nbind x "
                 "say hi you\n",
                 {{kBind, 49, "bind w \"+forward\""},
                  {kBind, 8, "bind TAB \"+scores\""},
                  {kBind, 93, "bind MOUSE1 \"+attackprimary\""},
                  {kBind, 85, "bind \xdf \"kill\""},
                  {kBind, 50, "bind x \"say hi you\""}},
                 0},
        LoadCase{"UnbindallClearsEveryBindBefore",
                 false,
                 "bind w +back\nbind F12 quit\nunbindall\nbind a +moveleft\n",
                 {{kBind, 49, " "}, {kBind, 27, "bind a \"+moveleft\""}, {kBind, 5, " "}, {kBind, 7, " "}},
                 0},
        LoadCase{"UnbindTakesOneKey",
                 false,
                 "bind w x\nbind s y\nunbind W\n",
                 {{kBind, 49, " "}, {kBind, 45, "bind s \"y\""}},
                 0},
        LoadCase{"TheFixedKeysTakeThePlayersBind",
                 false,
                 "bind F12 quit\n",
                 {{kBind, 7, "bind F12 \"quit\""}, {kBind, 5, "bind ESCAPE \"togglemenu\""}},
                 0},
        LoadCase{"TheEnginesKeyNamesBack",
                 true,
                 "bind ALT +speed\nbind WORLD_47 +use\nbind SCROLLOCK kill\nbind KP_HOME x\nbind windows y\n",
                 {{kBind, 61, "bind LALT \"+speed\""},
                  {kBind, 99, "bind \xfc \"+use\""},
                  {kBind, 98, "bind SCROLLOCK \"kill\""},
                  {kBind, 87, "bind LWIN_KEY \"y\""}},
                 1},
        LoadCase{"ScrollLockHasNoPlaceInTheOriginalGame", false, "bind SCROLLOCK kill\n", {}, 1},
        LoadCase{"AliasesByTheirCaseSensitiveName",
                 false,
                 "alias run \"+forward; +speed\"\nalias mine \"say hi\"\nalias Mine \"say ho\"\nalias mine "
                 "\"say again\"\n",
                 {{kAlias, 3, "alias run \"+forward; +speed\""},
                  {kAlias, 4, "alias mine \"say again\""},
                  {kAlias, 5, "alias Mine \"say ho\""},
                  {kAlias, 6, " "}},
                 0},
        LoadCase{"MoreAliasesThanLines",
                 false,
                 "alias a1 x\nalias a2 x\nalias a3 x\nalias a4 x\nalias a5 x\nalias a6 x\nalias a7 x\nalias "
                 "a8 x\n",
                 {{kAlias, 10, "alias a7 \"x\""}},
                 1},
        // An alias's name is one word: one with a blank keeps its quotes.
        LoadCase{
            "AnAliasNameWithABlank", false, "alias \"a b\" x\n", {{kAlias, 4, "alias \"a b\" \"x\""}}, 0}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(ConfigLoad, AConfigTheEngineWroteTakesItsPlaces) {
    // The macro must be a string literal, since it is joined to the file name at compile time.
    // Binary mode hands the loader the line ends as they are in the file.
    std::ifstream file(KORNBLITZ_CORE_FIXTURES "/omconfig-written-by-the-engine.cfg", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    CfgDocument document;
    const ConfigLoadSummary summary = loadEngineConfig(document, text.str(), kOpenMohaa);
    // Every cvar of the window's controls and models (45 of 57), every key of
    // the picture bound there (53 of 56: KP_HOME, MOUSE4 and the apostrophe
    // have no key of their own), both aliases.
    EXPECT_EQ(summary.settings, 45u);
    EXPECT_EQ(summary.keys, 53u);
    EXPECT_EQ(summary.aliases, 2u);
    // The cvars left over, 57 - 45 = 12, and the keys left over, 56 - 53 = 3, share this one
    // counter; the two aliases add nothing.
    EXPECT_EQ(summary.withoutPlace, 12u + 3u);
    // The optional is dereferenced unchecked, so the slots used here must exist; all three lie
    // within the startup sections.
    EXPECT_EQ(*document.slotText(kCvar, 42), "seta name Der Spieler");
    EXPECT_EQ(*document.slotText(kBind, 49), "bind w \"+forward\"");
    EXPECT_EQ(*document.slotText(kAlias, 5), "alias mine \"wait; +use; wait; -use\"");
}

TEST(ConfigLoad, CvarValuesAreReadAsTheEngineReadsThem) {
    EXPECT_EQ(cvarValueIn("seta com_maxfps 90", "com_maxfps"), "90");
    // Command and name match without regard to case, and the quotes and the comment do not belong
    // to the value.
    EXPECT_EQ(cvarValueIn("SET Com_Maxfps \"125\" // x", "com_maxfps"), "125");
    // Unquoted words up to the end of the command form one value.
    EXPECT_EQ(cvarValueIn("seta name Der Spieler", "name"), "Der Spieler");
    EXPECT_EQ(cvarValueIn("seta rate 1", "com_maxfps"), std::nullopt);
    EXPECT_EQ(cvarValueIn(" ", "com_maxfps"), std::nullopt);
    // A cvar without a value gives nullopt, not an empty string.
    EXPECT_EQ(cvarValueIn("seta com_maxfps", "com_maxfps"), std::nullopt);
    // A line with two commands gives no value, even though both set the cvar asked for.
    EXPECT_EQ(cvarValueIn("seta com_maxfps 1; seta com_maxfps 2", "com_maxfps"), std::nullopt);
}

}  // namespace
}  // namespace kornblitz
