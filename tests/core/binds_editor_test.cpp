// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/alias_edits.h"
#include "binds/bind_editor.h"
#include "binds/default_binds.h"
#include "document/cfg_document.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kornblitz {
namespace {

using testing::RecordingCuePlayer;

// Checks how a key and a command chosen in the editor become one line of the document's bind
// section, how the default binds are laid over that section, and how alias texts reach their
// lines. The write tests follow one path: fill the editor, call writeBind, then compare its
// result, the cues recorded by the fake player and the section text. Sections are judged as lines
// counted from 0, so a test can show that a write hit its own line and left the others alone. Each
// document gets its startup text first, because the expected line numbers belong to that layout.
const std::string kJa = "C:\\Windows\\SOUNDS\\ja.wav";
const InstallationLayout kOpenMohaa =
    InstallationLayout::openMoHAA("/home/spieler/.openmohaa", "/home/spieler/.local/share/Kornblitz");
const std::string kOpenMohaaJa = "/home/spieler/.local/share/Kornblitz/Sounds/ja.wav";
const std::string kOpenMohaaNein = "/home/spieler/.local/share/Kornblitz/Sounds/nein.wav";
const std::string kNein = "C:\\Windows\\SOUNDS\\nein.wav";

// Cuts at CR LF and keeps whatever follows the last break as a line of its own, even if it is
// empty: "a\r\nb\r\n" gives "a", "b" and "", and an empty text gives one empty line. The index in
// the result therefore equals the slot number the document uses. A lone CR or LF stays inside its
// line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        result.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    result.push_back(text.substr(start));
    return result;
}

TEST(BindEditorTest, ComposesInEitherOrderAndReplacesOnlyThePartChosen) {
    BindEditor keyFirst;
    keyFirst.selectKey("bind w");
    // With only a key chosen the line already has its pair of quotes, still empty.
    EXPECT_EQ(keyFirst.bindLine(), "bind w \"\"");
    keyFirst.selectCommand("+forward");
    EXPECT_EQ(keyFirst.bindLine(), "bind w \"+forward\"");

    BindEditor commandFirst;
    commandFirst.selectCommand("+forward");
    // With only a command chosen the key part is empty, so the line starts with the blank that
    // separates the two parts.
    EXPECT_EQ(commandFirst.bindLine(), " \"+forward\"");
    commandFirst.selectKey("bind w");
    EXPECT_EQ(commandFirst.bindLine(), keyFirst.bindLine());

    commandFirst.selectKey("bind s");
    EXPECT_EQ(commandFirst.bindLine(), "bind s \"+forward\"");
    EXPECT_EQ(commandFirst.actionCommand(), "+forward");

    // The command is taken as typed: its inner quotes and the semicolon are neither escaped nor
    // removed.
    commandFirst.selectCommand("say \"hi\"; +use");
    EXPECT_EQ(commandFirst.bindLine(), "bind s \"say \"hi\"; +use\"");

    commandFirst.clearBindEditor();
    EXPECT_EQ(commandFirst.bindKey(), "");
    EXPECT_EQ(commandFirst.actionCommand(), "");
    // A cleared editor gives no line at all, not the blank and empty quotes that two empty parts
    // would otherwise leave.
    EXPECT_EQ(commandFirst.bindLine(), "");
}

// GoogleTest builds a new fixture for each test, so the editor and the recorded cues start empty
// and the document starts from its startup text.
class WriteBindTest : public ::testing::Test {
protected:
    void SetUp() override { document.initialiseDocument(); }

    std::string line(std::size_t n) const { return lines(document.sectionText(CfgSection::BindSection))[n]; }

    CfgDocument document;
    BindEditor editor;
    RecordingCuePlayer cues;
};

TEST_F(WriteBindTest, WritesTheKeysLineThenClearsAndASecondPressIsRefused) {
    editor.selectKey("bind w");
    editor.selectCommand("+forward");
    const std::string before = document.sectionText(CfgSection::BindSection);

    EXPECT_EQ(writeBind(editor, document, cues, InstallationLayout::winePrefix()), BindWriteResult::Written);
    EXPECT_EQ(line(49), "bind w \"+forward\"");
    EXPECT_EQ(cues.played, std::vector<std::string>{kJa});
    EXPECT_EQ(editor.bindLine(), "");
    EXPECT_EQ(editor.bindKey(), "");

    std::vector<std::string> expected = lines(before);
    expected[49] = "bind w \"+forward\"";
    EXPECT_EQ(lines(document.sectionText(CfgSection::BindSection)), expected);

    // The first write emptied the editor, so this call finds neither key nor command and plays the
    // other cue.
    EXPECT_EQ(writeBind(editor, document, cues, InstallationLayout::winePrefix()), BindWriteResult::Refused);
    EXPECT_EQ(cues.played, (std::vector<std::string>{kJa, kNein}));
}

// One choice that writeBind must turn down. A null pointer means the select call is skipped, which
// differs from choosing an empty text.
struct RefusalCase {
    const char* name;
    const char* key;      // nullptr: not chosen
    const char* command;  // nullptr: not chosen
};

// GoogleTest finds this overload by the argument's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Takes the document, editor and cues from WriteBindTest and adds just the parameter, hence
// WithParamInterface instead of TestWithParam, which would bring in a second Test base.
class WriteBindRefusalTest : public WriteBindTest, public ::testing::WithParamInterface<RefusalCase> {};

// Incomplete binds and keys without a line of their own change nothing and
// keep the editor as it was, so the user can complete or change the choice.
TEST_P(WriteBindRefusalTest, PlaysNeinAndKeepsEverything) {
    const RefusalCase& c = GetParam();
    // The pointer is tested, not the text: the case with the command "" does call selectCommand
    // and must still be refused.
    if (c.key)
        editor.selectKey(c.key);
    if (c.command)
        editor.selectCommand(c.command);
    // Copies taken before the call, so that the comparisons below are against the old state and
    // not against the objects writeBind may have touched.
    const BindEditor before = editor;
    const std::string section = document.sectionText(CfgSection::BindSection);

    EXPECT_EQ(writeBind(editor, document, cues, InstallationLayout::winePrefix()), BindWriteResult::Refused);
    EXPECT_EQ(cues.played, std::vector<std::string>{kNein});
    EXPECT_EQ(document.sectionText(CfgSection::BindSection), section);
    EXPECT_EQ(editor.bindKey(), before.bindKey());
    EXPECT_EQ(editor.actionCommand(), before.actionCommand());
    EXPECT_EQ(editor.bindLine(), before.bindLine());
}

// The two umlaut keys are single bytes, not UTF-8 sequences. They are refused here because the
// layout is the Wine prefix; with the OpenMoHAA layout the same keys are written.
INSTANTIATE_TEST_SUITE_P(Cases, WriteBindRefusalTest,
                         ::testing::Values(RefusalCase{"nothing", nullptr, nullptr},
                                           RefusalCase{"keyOnly", "bind w", nullptr},
                                           RefusalCase{"commandOnly", nullptr, "+forward"},
                                           RefusalCase{"emptyCustomCommand", "bind w", ""},
                                           RefusalCase{"umlautU", "bind \xFC", "+use"},
                                           RefusalCase{"umlautO", "bind \xF6", "+use"},
                                           RefusalCase{"rightWindowsKey", "bind RWIN_KEY", "+use"}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // consist of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(WriteBindTest, SharedKeysOverwriteOneLine) {
    editor.selectKey("bind HOME");  // Po1
    editor.selectCommand("+use");
    writeBind(editor, document, cues, InstallationLayout::winePrefix());
    editor.selectKey("bind HOME");  // pad 7
    editor.selectCommand("reload");
    writeBind(editor, document, cues, InstallationLayout::winePrefix());
    // Two keys of the picture send the same bind text and so share slot 72. The later write
    // replaces "+use", and the blank in slot 71 shows that no second line was used.
    EXPECT_EQ(line(72), "bind HOME \"reload\"");
    EXPECT_EQ(line(71), " ");
}

// OpenMoHAA binds keys the original game had no line for: their lines go
// behind the original ones, in the order they are first bound, and the
// original lines stay where they were.
TEST_F(WriteBindTest, OpenMohaasOwnKeysGetLinesBehindTheOriginalOnes) {
    const std::string original = document.sectionText(CfgSection::BindSection);
    // std::pair deduces const char* for both members in each entry; the braced list needs that one
    // common type to be usable in the loop.
    for (const auto& [key, command] : {std::pair{"bind \xF6", "+use"}, std::pair{"bind SCROLLOCK", "kill"},
                                       std::pair{"bind \xF6", "reload"}}) {
        editor.selectKey(key);
        editor.selectCommand(command);
        EXPECT_EQ(writeBind(editor, document, cues, kOpenMohaa), BindWriteResult::Written) << key;
    }
    const std::string section = document.sectionText(CfgSection::BindSection);
    EXPECT_EQ(section.substr(0, original.size()), original);
    // Each of these keys has a fixed slot. SCROLLOCK stands in slot 98 although \xF6 was bound
    // before it, \xF6 stands in slot 100, and slot 99 between them is held by a blank. Binding
    // \xF6 again replaced "+use" in place.
    EXPECT_EQ(section.substr(original.size()), "bind SCROLLOCK \"kill\"\r\n \r\nbind \xF6 \"reload\"\r\n");
    EXPECT_EQ(cues.played, (std::vector<std::string>{kOpenMohaaJa, kOpenMohaaJa, kOpenMohaaJa}));

    editor.selectKey("bind \xFC");
    editor.selectCommand("+use");
    writeBind(editor, document, cues, kOpenMohaa);
    EXPECT_EQ(line(99), "bind \xFC \"+use\"");
    // The key \xFC takes the blank that was holding slot 99, so the section does not grow.
    EXPECT_EQ(lines(document.sectionText(CfgSection::BindSection)).size(), lines(section).size());
}

// The cues of a bind come from the installation's own sound folder: an
// OpenMoHAA home has no C:\Windows\SOUNDS.
TEST_F(WriteBindTest, CuesComeFromTheInstallationsSoundFolder) {
    const InstallationLayout& wine = InstallationLayout::winePrefix();
    for (const InstallationLayout* layout : {&wine, &kOpenMohaa}) {
        cues.played.clear();
        // The editor is empty here in both rounds, the second time because the successful write
        // cleared it. This call is therefore refused and supplies the "nein" cue that comes first
        // in the expected list.
        writeBind(editor, document, cues, *layout);
        editor.selectKey("bind w");
        editor.selectCommand("+forward");
        EXPECT_EQ(writeBind(editor, document, cues, *layout), BindWriteResult::Written);
        EXPECT_EQ(cues.played, (std::vector<std::string>{layout->soundCuePath("nein.wav"),
                                                         layout->soundCuePath("ja.wav")}));
    }
    EXPECT_EQ(kOpenMohaa.soundCuePath("ja.wav"), kOpenMohaaJa);
    EXPECT_EQ(kOpenMohaa.soundCuePath("nein.wav"), kOpenMohaaNein);
    EXPECT_EQ(wine.soundCuePath("nein.wav"), kNein);
}

TEST_F(WriteBindTest, AnOwnKeysLineFollowsAShortOrUnterminatedSection) {
    // Two lines, the last without a line end. Slot 98 lies far behind them, so the second line
    // must first be closed with CR LF and slots 2 to 97 filled with blanks.
    document.replaceSectionText(CfgSection::BindSection, "unbindall\r\nbind w \"+forward\"");
    editor.selectKey("bind SCROLLOCK");
    editor.selectCommand("kill");
    writeBind(editor, document, cues, kOpenMohaa);
    const std::string section = document.sectionText(CfgSection::BindSection);
    const std::string start = "unbindall\r\nbind w \"+forward\"\r\n \r\n";
    EXPECT_EQ(section.substr(0, start.size()), start);
    EXPECT_EQ(line(98), "bind SCROLLOCK \"kill\"");
    EXPECT_EQ(section.substr(section.size() - 2), "\r\n");
}

// A restored backup may have fewer lines; the bind is then not kept, as with
// every other writer of the document.
TEST_F(WriteBindTest, ShortSectionStaysUnchanged) {
    document.replaceSectionText(CfgSection::BindSection, "unbindall\r\n \r\n");
    editor.selectKey("bind w");
    editor.selectCommand("+forward");
    // Slot 49 does not exist in this text of three lines, and a key of the original game does not
    // lengthen the section. The result and the cue are still those of a written bind, so they do
    // not tell whether the document kept the line.
    EXPECT_EQ(writeBind(editor, document, cues, InstallationLayout::winePrefix()), BindWriteResult::Written);
    EXPECT_EQ(document.sectionText(CfgSection::BindSection), "unbindall\r\n \r\n");
    EXPECT_EQ(cues.played, std::vector<std::string>{kJa});
}

TEST(DefaultBindsTest, WritesExactlyTheSetOnTheStartupDocument) {
    CfgDocument document;
    document.initialiseDocument();
    std::vector<std::string> expected = lines(document.sectionText(CfgSection::BindSection));
    // Pairs of slot number and full line. Lines not listed keep their startup text in the
    // expectation, so an extra or misplaced write fails the comparison.
    const std::pair<std::size_t, const char*> set[] = {
        {8, "bind TAB \"+scores\""},
        {9, "bind SPACE \"+moveup\""},
        {17, "bind 1 \"useweaponclass pistol\""},
        {18, "bind 2 \"useweaponclass rifle\""},
        {19, "bind 3 \"useweaponclass smg\""},
        {20, "bind 4 \"useweaponclass mg\""},
        {21, "bind 5 \"useweaponclass grenade\""},
        {22, "bind 6 \"useweaponclass heavy\""},
        {27, "bind a \"+moveleft\""},
        {29, "bind c \"+leanright\""},
        {30, "bind d \"+moveright\""},
        {31, "bind e \"+use\""},
        {34, "bind h \"weapdrop\""},
        {42, "bind p \"pushmenu_weaponselect\""},
        {43, "bind q \"holster\""},
        {44, "bind r \"reload\""},
        {45, "bind s \"+back\""},
        {46, "bind t \"sayteam\""},
        {47, "bind u \"pushmenu_teamselect\""},
        {48, "bind v \"instamsg_main\""},
        {49, "bind w \"+forward\""},
        {51, "bind y \"say\""},
        {52, "bind z \"+leanleft\""},
        {55, "bind PAUSE \"pause\""},
        {63, "bind LCTRL \"+movedown\""},
        {74, "bind F1 \"vote y\""},
        {75, "bind F2 \"vote n\""},
        {76, "bind F3 \"pushmenu Controls\""},
        {77, "bind F4 \"pushmenu_sp LoadSave\""},
        {78, "bind F5 \"savegame quick\""},
        {79, "bind F6 \"messagemode\""},
        {82, "bind F9 \"loadgame quick\""},
        {93, "bind MOUSE1 \"+attackprimary\""},
        {94, "bind MOUSE2 \"+attacksecondary\""},
        {95, "bind MOUSE3 \"+movedown\""},
        {96, "bind MWHEELUP \"weapnext\""},
        {97, "bind MWHEELDOWN \"weapprev\""},
    };
    for (const auto& [n, text] : set)
        expected[n] = text;

    writeDefaultBinds(document);
    EXPECT_EQ(lines(document.sectionText(CfgSection::BindSection)), expected);

    // A second run must change nothing, which shows that the lines are replaced and not added.
    writeDefaultBinds(document);
    EXPECT_EQ(lines(document.sectionText(CfgSection::BindSection)), expected);
}

TEST(DefaultBindsTest, KeepsUserBindsOutsideTheSetAndResetsThoseInside) {
    CfgDocument document;
    document.initialiseDocument();
    // Slot 37 is not among the default binds and must survive; slot 49 is, so its "+speed" must
    // give way to "+forward".
    document.setSlot(CfgSection::BindSection, 37, "bind k \"+use\"");
    document.setSlot(CfgSection::BindSection, 49, "bind w \"+speed\"");
    writeDefaultBinds(document);
    const std::vector<std::string> after = lines(document.sectionText(CfgSection::BindSection));
    EXPECT_EQ(after[37], "bind k \"+use\"");
    EXPECT_EQ(after[49], "bind w \"+forward\"");
    EXPECT_EQ(after[5], "bind ESCAPE \"togglemenu\"");
}

TEST(DefaultBindsTest, ShortSectionGetsTheLinesItHas) {
    CfgDocument document;
    document.initialiseDocument();
    std::string shortSection;
    // Nineteen blanks with a line end and one without make 20 lines, slots 0 to 19. The default
    // for slot 19 lands in the unterminated last line, and those from slot 20 on are dropped.
    for (int i = 0; i < 19; ++i)
        shortSection += " \r\n";
    shortSection += " ";
    document.replaceSectionText(CfgSection::BindSection, shortSection);
    writeDefaultBinds(document);
    const std::vector<std::string> after = lines(document.sectionText(CfgSection::BindSection));
    // Stops the test here if the count is wrong, since the indexing below would otherwise run past
    // the vector.
    ASSERT_EQ(after.size(), 20u);
    EXPECT_EQ(after[8], "bind TAB \"+scores\"");
    EXPECT_EQ(after[19], "bind 3 \"useweaponclass smg\"");
}

// The eight alias edits own lines 3 to 10; the text goes in as typed,
// and an empty edit leaves an empty line, not the blank of the start.
TEST(WriteAliasTest, WritesTheTextAsTypedIntoTheEditsLine) {
    CfgDocument document;
    document.initialiseDocument();
    const std::vector<std::string> before = lines(document.sectionText(CfgSection::AliasSection));
    ASSERT_EQ(before[3], " ");

    std::vector<std::string> expected = before;
    // The outer blanks in the text would reveal any trimming, and the line number in the alias
    // name makes each text different, so two rows mixed up would show.
    for (const AliasEditRow& row : kAliasEdits) {
        const std::string text = "  alias a" + std::to_string(row.line) + " \"+use\"  ";
        writeAlias(document, row, text);
        expected[row.line] = text;
    }
    EXPECT_EQ(lines(document.sectionText(CfgSection::AliasSection)), expected);
    // The loop above takes its line numbers from the table itself. This one names 3 to 10
    // independently, so a table with a missing or repeated row fails.
    for (std::size_t line = 3; line <= 10; ++line)
        EXPECT_NE(expected[line], before[line]) << line;

    writeAlias(document, kAliasEdits[7], "");
    expected[10] = "";
    EXPECT_EQ(lines(document.sectionText(CfgSection::AliasSection)), expected);
}

}  // namespace
}  // namespace kornblitz
