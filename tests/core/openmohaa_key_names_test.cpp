// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/bind_keys.h"
#include "binds/key_catalogue.h"
#include "binds/key_name_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace kornblitz {
namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// The engine's own list, transcribed with the file and commit it came from.
const std::set<std::string>& engineKeyNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> read;
        std::ifstream file(KORNBLITZ_CORE_FIXTURES "/openmohaa_key_names.txt");
        for (std::string line; std::getline(file, line);)
            if (!line.empty() && line[0] != '#')
                read.insert(upper(line));
        return read;
    }();
    return names;
}

// A printable ASCII character names its own key; other names must be listed.
bool engineAccepts(std::string_view name) {
    if (name.size() == 1)
        return name[0] > ' ' && name[0] < 0x7f;
    return engineKeyNames().count(upper(name)) == 1;
}

TEST(OpenMohaaKeyNames, FixtureHoldsTheEnginesList) {
    ASSERT_GT(engineKeyNames().size(), 200u);
    for (const char* name : {"ALT", "KP_HOME", "WORLD_52", "MOUSE5", "SCROLLOCK", "WINDOWS", "MENU"})
        EXPECT_TRUE(engineKeyNames().count(name)) << name;
    for (const char* name : {"RALT", "RCTRL", "RSHIFT", "LWIN_KEY", "RWIN_KEY", "MENU_KEY", "SLASH"})
        EXPECT_FALSE(engineKeyNames().count(name)) << name;
}

constexpr std::string_view kBind = "bind ";

std::vector<std::string_view> engineNamesOf(const KeyRow& key) {
    const std::string_view text = kOpenMohaaBindKeys.keyText(key);
    return text.substr(0, kBind.size()) == kBind ? kOpenMohaaKeyNames.translate(text.substr(kBind.size()))
                                                 : std::vector<std::string_view>{};
}

TEST(OpenMohaaKeyNames, EveryKeyOfThePictureBindsAKeyTheEngineKnows) {
    int checked = 0;
    for (const KeyRow& key : kKeyCatalogue) {
        if (key.action != KeyAction::ChooseKey)
            continue;
        ASSERT_EQ(kOpenMohaaBindKeys.keyText(key).substr(0, kBind.size()), kBind) << key.name;
        // Every key gets a line; the right Windows key is the left one's there.
        EXPECT_TRUE(kOpenMohaaBindKeys.slot(kOpenMohaaBindKeys.keyText(key)) || key.name == "WindowsRight")
            << key.name;
        for (std::string_view name : engineNamesOf(key)) {
            EXPECT_TRUE(engineAccepts(name)) << key.name << ": " << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 90);
}

// The key the engine gives each name, from its translation of SDL's key
// events on a German layout (github.com/openmoh/openmohaa,
// code/sdl/sdl_input.c lines 200-313, commit 44ce0595): ASCII characters name
// themselves, the named keys by their SDL key, every other character as
// WORLD_ plus its scan code (45 ß, 46 ´, 47 Ü, 51 Ö, 52 Ä).
TEST(OpenMohaaKeyNames, EveryKeyOfThePictureBindsItsOwnKeyInTheEngine) {
    const std::map<std::string_view, std::vector<std::string_view>> expected = {
        {"ScrollLock", {"SCROLLOCK"}},
        {"Pause", {"PAUSE"}},
        {"End", {"END", "KP_END"}},
        {"NumPad1", {"END", "KP_END"}},
        {"NumPadEnter", {"ENTER", "KP_ENTER"}},
        {"NumPadDivide", {"KP_SLASH"}},
        {"NumPadMultiply", {"KP_STAR"}},
        {"SharpS", {"WORLD_45"}},
        {"Acute", {"WORLD_46"}},
        {"UUmlaut", {"WORLD_47"}},
        {"OUmlaut", {"WORLD_51"}},
        {"AUmlaut", {"WORLD_52"}},
        {"AltRight", {"ALT"}},
        {"CtrlRight", {"CTRL"}},
        {"ShiftRight", {"SHIFT"}},
        {"WindowsLeft", {"WINDOWS"}},
        {"ContextMenu", {"MENU"}},
        {"LessThan", {"<"}},
        {"Hash", {"#"}},
        {"Z", {"z"}},
        {"Y", {"y"}},
    };
    for (const auto& [control, names] : expected) {
        const KeyRow* key = findKey(control);
        ASSERT_NE(key, nullptr) << control;
        EXPECT_EQ(engineNamesOf(*key), names) << control;
    }
    // Two keys of the picture never bind one key of the engine unless they
    // were one key in the original game too (End and pad 1) or are one key
    // there (left and right modifiers).
    std::map<std::string_view, std::vector<std::string_view>> keysOf;
    for (const KeyRow& key : kKeyCatalogue)
        if (key.action == KeyAction::ChooseKey)
            for (std::string_view name : engineNamesOf(key))
                keysOf[name].push_back(key.name);
    EXPECT_EQ(keysOf["SCROLLOCK"], std::vector<std::string_view>{"ScrollLock"});
    EXPECT_EQ(std::count(keysOf["END"].begin(), keysOf["END"].end(), "ScrollLock"), 0);
}

TEST(OpenMohaaKeyNames, EveryTranslationIsAnEngineName) {
    for (const KeyNameMapping& row : kOpenMohaaKeyNames) {
        for (std::string_view name : row.engine) {
            if (!name.empty()) {
                EXPECT_TRUE(engineAccepts(name)) << row.ours << " -> " << name;
            }
        }
    }
}

struct TranslationCase {
    const char* name;
    std::string in;
    std::string out;
};

class TranslateBindLinesTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(TranslateBindLinesTest, RewritesOnlyKeyNames) {
    EXPECT_EQ(translateBindLines(GetParam().in, kOpenMohaaKeyNames), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslateBindLinesTest,
    ::testing::Values(
        TranslationCase{"OtherLinesStay",
                        "// x\r\nunbindall\r\n \r\nseta bind 1\r\nalias a \"bind RALT b\"\r\n",
                        "// x\r\nunbindall\r\n \r\nseta bind 1\r\nalias a \"bind RALT b\"\r\n"},
        TranslationCase{"KnownNamesStay", "bind w \"+forward\"\r\nbind F1 \"x\"\r\n",
                        "bind w \"+forward\"\r\nbind F1 \"x\"\r\n"},
        TranslationCase{"RenamedKey", "bind RWIN_KEY \"x\"\r\nbind \xDF \"y\"\r\n",
                        "bind WINDOWS \"x\"\r\nbind WORLD_45 \"y\"\r\n"},
        TranslationCase{"NumberPadGetsItsOwnLine", "bind HOME \"+lookup\"\r\n",
                        "bind HOME \"+lookup\"\r\nbind KP_HOME \"+lookup\"\r\n"},
        TranslationCase{"TwoKeysOnOneSayWhichWins", "bind LALT \"a\"\r\nbind RALT \"b\"\r\n",
                        "bind ALT \"a\"\r\n// LALT und RALT sind in OpenMoHAA eine Taste (ALT): die folgende "
                        "Zeile gilt\r\nbind ALT \"b\"\r\n"},
        TranslationCase{"LastLineWithoutEnd", "bind ENTER \"x\"", "bind ENTER \"x\"\r\nbind KP_ENTER \"x\""},
        TranslationCase{"BareLineFeeds", "bind DEL \"x\"\nbind w \"y\"\n",
                        "bind DEL \"x\"\nbind KP_DEL \"x\"\nbind w \"y\"\n"}),
    [](const ::testing::TestParamInfo<TranslationCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kornblitz
