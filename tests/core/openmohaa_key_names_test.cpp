// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_catalogue.h"
#include "binds/key_name_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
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

TEST(OpenMohaaKeyNames, EveryKeyOfThePictureBindsAKeyTheEngineKnows) {
    constexpr std::string_view kBind = "bind ";
    int checked = 0;
    for (const KeyRow& key : kKeyCatalogue) {
        if (key.action != KeyAction::ChooseKey)
            continue;
        ASSERT_EQ(key.keyText.substr(0, kBind.size()), kBind) << key.control;
        for (std::string_view name : kOpenMohaaKeyNames.translate(key.keyText.substr(kBind.size()))) {
            EXPECT_TRUE(engineAccepts(name)) << key.control << ": " << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 90);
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
