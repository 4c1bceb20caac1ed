// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/action_catalogue.h"
#include "binds/alias_edits.h"
#include "binds/bind_slots.h"
#include "binds/key_catalogue.h"
#include "files/sound_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace kornblitz {
namespace {

// Checks the constant tables behind the key-binding panel for consistency: the drawn keyboard, the
// bind slots, the action buttons, the voice messages and the preset edits. Most tests walk a table
// and compare its columns with each other or with a naming rule, collecting grid cells or names in
// a set to find duplicates. The slot lookup runs as a list of key texts with the line expected for
// each. A new or moved table row has to keep these rules.
struct Rect {
    int x, y, width, height;
    bool overlaps(const Rect& o) const {
        // Strict comparisons, so keys that merely touch do not overlap: one from x 0 with width 4
        // ends at 4, where its neighbour may start.
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

// Enter is the tall ISO key: its lower half starts one quarter further right.
std::vector<Rect> areaOf(const KeyRow& key) {
    const KeyPlace& p = key.place;
    if (key.picture != KeyPicture::Enter)
        return {{p.x, p.y, p.width, p.height}};
    // Four units make one key, so a quarter is 1. The lower half gives up that unit on the left
    // and keeps the same right edge. The height should be even, since halving drops a remainder.
    return {{p.x, p.y, p.width, p.height / 2}, {p.x + 1, p.y + p.height / 2, p.width - 1, p.height / 2}};
}

TEST(KeyCatalogueTest, KeysHaveDistinctNamesAndNeverOverlap) {
    std::set<std::string_view> names;
    for (const KeyRow& key : kKeyCatalogue)
        EXPECT_TRUE(names.insert(key.name).second) << key.name;

    for (std::size_t i = 0; i < kKeyCatalogue.size(); ++i) {
        // Starts after i, so a pair is tested once and a key is never compared with itself.
        for (std::size_t j = i + 1; j < kKeyCatalogue.size(); ++j) {
            for (const Rect& a : areaOf(kKeyCatalogue[i]))
                for (const Rect& b : areaOf(kKeyCatalogue[j]))
                    EXPECT_FALSE(a.overlaps(b)) << kKeyCatalogue[i].name << " / " << kKeyCatalogue[j].name;
        }
    }
}

// Each keyboard row of the main block is exactly fifteen keys wide, as on a
// real keyboard, so the blocks line up.
TEST(KeyCatalogueTest, MainBlockRowsFillFifteenKeys) {
    for (int row : {0, 6, 10, 14, 18, 22}) {
        int right = 0;
        for (const KeyRow& key : kKeyCatalogue) {
            // A key counts for a row when its height covers it, so a tall key counts in more than
            // one. A key at y 6 with height 4 covers row 6 but not row 10. The farthest right edge
            // must be 15 keys of 4 units, which is 60.
            if (key.block == KeyBlock::Main && key.place.y <= row && row < key.place.y + key.place.height)
                right = std::max(right, key.place.x + key.place.width);
        }
        EXPECT_EQ(right, 60) << "row " << row;
    }
}

TEST(KeyCatalogueTest, LetterDigitAndFunctionKeysFollowTheirRules) {
    int letters = 0, digits = 0, functions = 0;
    for (const KeyRow& key : kKeyCatalogue) {
        // Leaves out the other blocks, whose keys would upset the counts below, and keys that
        // choose nothing.
        if (key.block != KeyBlock::Main || key.action != KeyAction::ChooseKey)
            continue;
        const std::string caption(key.caption);
        // The cast is needed because isupper() is undefined for a negative char.
        if (caption.size() == 1 && std::isupper(static_cast<unsigned char>(caption[0]))) {
            ++letters;
            // A letter's key text is lower case although its caption is upper case: W gives "bind
            // w". Digits and function keys take the caption unchanged, as in "bind F1".
            EXPECT_EQ(key.keyText, "bind " + std::string(1, static_cast<char>(std::tolower(caption[0]))));
            EXPECT_EQ(key.spokenName, "Taste " + caption);
        } else if (caption.size() == 1 && std::isdigit(static_cast<unsigned char>(caption[0]))) {
            ++digits;
            EXPECT_EQ(key.keyText, "bind " + caption);
        } else if (caption.size() >= 2 && caption[0] == 'F' &&
                   std::isdigit(static_cast<unsigned char>(caption[1]))) {
            ++functions;
            EXPECT_EQ(key.keyText, "bind " + caption);
        }
    }
    EXPECT_EQ(letters, 26);
    EXPECT_EQ(digits, 10);
    // Eleven, not twelve: F12 is a reserved key and has no bind slot, as the tests below show.
    EXPECT_EQ(functions, 11);
}

TEST(KeyCatalogueTest, OnlyWasdStandOutAndOnlyTheGamesKeysAreRed) {
    // The captions are joined in table order, so the expected strings fix that order too.
    std::string movement, reserved;
    for (const KeyRow& key : kKeyCatalogue) {
        if (key.look == KeyLook::Movement)
            movement += std::string(key.caption);
        if (key.look == KeyLook::Reserved)
            reserved += std::string(key.caption) + " ";
    }
    EXPECT_EQ(movement, "WASD");
    EXPECT_EQ(reserved, "Esc F12 ^ Dru ");
}

TEST(KeyCatalogueTest, EveryKeyIsLabelledAndNamed) {
    for (const KeyRow& key : kKeyCatalogue) {
        // The two conditions must differ, so a key has either a caption or a picture, never both
        // and never neither.
        EXPECT_NE(key.caption.empty(), key.picture == KeyPicture::None) << key.name;
        EXPECT_FALSE(key.spokenName.empty()) << key.name;
        // A key text is present exactly when the key chooses one, and a refusal text exactly when
        // the key refuses.
        EXPECT_EQ(key.keyText.empty(), key.action != KeyAction::ChooseKey) << key.name;
        EXPECT_EQ(key.refusal.empty(), key.action != KeyAction::Refuse) << key.name;
    }
    ASSERT_NE(findKey(kKeyTurningFlat), nullptr);
    EXPECT_EQ(findKey(kKeyTurningFlat)->caption, "F7");
    EXPECT_EQ(findKey("sorryCommandButton"), nullptr);
}

struct SlotCase {
    const char* keyText;
    int line;  // -1: no slot
};

// GoogleTest finds this by the argument's type and uses it in failure messages, which would
// otherwise not show the key text.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << '"' << c.keyText << "\" -> " << c.line; }

class BindSlotLookupTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(BindSlotLookupTest, FindsTheWholeKeyTextCaseSensitive) {
    const SlotCase& c = GetParam();
    const std::optional<std::size_t> slot = findBindSlot(c.keyText);
    // Handled first, because -1 cast to std::size_t would become a huge line number.
    if (c.line < 0)
        EXPECT_FALSE(slot.has_value());
    else
        EXPECT_EQ(slot, static_cast<std::size_t>(c.line));
}

// Digits, letters and function keys run in unbroken order, so one line follows from another: a is
// 27, w is 22 letters on at 49, and z is 52. The texts with a changed case or an extra blank must
// find nothing. The key with byte DF is found as that single byte, not as its UTF-8 pair C3 9F.
INSTANTIATE_TEST_SUITE_P(
    Keys, BindSlotLookupTest,
    ::testing::Values(SlotCase{"bind TAB", 8}, SlotCase{"bind 0", 16}, SlotCase{"bind 9", 25},
                      SlotCase{"bind `", 26}, SlotCase{"bind a", 27}, SlotCase{"bind w", 49},
                      SlotCase{"bind z", 52}, SlotCase{"bind PAUSE", 55}, SlotCase{"bind END", 71},
                      SlotCase{"bind HOME", 72}, SlotCase{"bind F1", 74}, SlotCase{"bind F11", 84},
                      SlotCase{"bind \xDF", 85}, SlotCase{"bind KP_EQUALS", 92},
                      SlotCase{"bind MWHEELDOWN", 97}, SlotCase{"bind W", -1}, SlotCase{"bind w ", -1},
                      SlotCase{" bind w", -1}, SlotCase{"bind", -1}, SlotCase{"", -1},
                      SlotCase{"bind \xFC", -1}, SlotCase{"bind \xF6", -1}, SlotCase{"bind RWIN_KEY", -1},
                      SlotCase{"bind F12", -1}, SlotCase{"bind \xC3\x9F", -1}));

// Keys that choose the same text share one line, whatever block they are in.
TEST(BindSlotLookupTest, SharedKeysChooseTheSameText) {
    // Pairs of catalogue names from different places on the keyboard. Binding one key of a pair
    // therefore binds the other as well.
    const std::pair<const char*, const char*> pairs[] = {
        {"Home", "NumPad7"},       {"ScrollLock", "End"},    {"End", "NumPad1"},     {"Insert", "NumPad0"},
        {"Delete", "NumPadComma"}, {"Enter", "NumPadEnter"}, {"ArrowUp", "NumPad8"}, {"PageDown", "NumPad3"},
    };
    for (const auto& [a, b] : pairs)
        EXPECT_EQ(findKey(a)->keyText, findKey(b)->keyText) << a << " " << b;
}

TEST(ActionCatalogueTest, GridCellsAreTakenOnce) {
    std::set<std::pair<int, int>> cells;
    for (const ActionButtonRow& action : kActionButtons) {
        // A wide button takes all the columns it spans: column 3 with span 2 takes cells 3 and 4
        // and ends at 5, the limit checked below.
        for (int c = action.column; c < action.column + action.columnSpan; ++c)
            EXPECT_TRUE(cells.insert({c, action.row}).second) << action.caption;
        EXPECT_LE(action.column + action.columnSpan, 5) << action.caption;
        // A command is present exactly when the button is of the command kind.
        EXPECT_EQ(action.command.empty(), action.kind != ActionKind::Command) << action.caption;
    }
    EXPECT_EQ(std::count_if(kActionButtons.begin(), kActionButtons.end(),
                            [](const ActionButtonRow& a) { return a.kind == ActionKind::VoiceDialogs; }),
              1);
}

TEST(ActionCatalogueTest, VoiceMessagesSayTheirCodeAndPlayAKnownCue) {
    std::vector<VoiceMessage> voices(kPanelVoiceMessages.begin(), kPanelVoiceMessages.end());
    voices.insert(voices.end(), kDialogVoiceMessages.begin(), kDialogVoiceMessages.end());
    std::set<std::pair<int, int>> panelCells, dialogCells;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const VoiceMessage& voice = voices[i];
        // "say *" has five characters and the code two digits, as in "say *12". This ends the test
        // on a wrong length, since the checks below index up to character 6.
        ASSERT_EQ(voice.command.size(), 7u) << voice.caption;
        EXPECT_EQ(voice.command.substr(0, 5), "say *");
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(voice.command[5])) &&
                    std::isdigit(static_cast<unsigned char>(voice.command[6])));
        EXPECT_NE(std::find(kSoundCueFiles.begin(), kSoundCueFiles.end(), voice.cue), kSoundCueFiles.end())
            << voice.cue;
        // The panel's messages were put in first, so the index tells the two tables apart. Their
        // grids are separate, and the same cell may be taken once in each.
        auto& cells = i < kPanelVoiceMessages.size() ? panelCells : dialogCells;
        EXPECT_TRUE(cells.insert({voice.column, voice.row}).second) << voice.caption;
    }
    // Both columns of the dialog window are filled down to row 9.
    EXPECT_EQ(dialogCells.count({0, 9}) + dialogCells.count({1, 9}), 2u);
}

TEST(ActionCatalogueTest, PresetEditsAreReadOnlyAndFreeOnesEmpty) {
    // An edit has either a preset or the right to be changed, never both and never neither.
    for (const CustomCommandRow& row : kCustomCommands)
        EXPECT_EQ(row.preset.empty(), row.editable) << row.preset;
    for (const AliasEditRow& row : kAliasEdits)
        EXPECT_EQ(row.preset.empty(), row.editable) << row.line;
    EXPECT_EQ(kAliasEdits.front().line, 3u);
    EXPECT_EQ(kAliasEdits.back().line, 10u);
}

}  // namespace
}  // namespace kornblitz
