// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/translatable.h"

#include "settings/slot_lines.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace kornblitz {

// A stepper's fixed list of values: entry i is (first + step * i) / scale,
// written as an integer when scale is 1, else with six decimals.
struct ValueList {
    int first;
    int step;
    int count;
    int scale;
};

enum class NumericInput { ScrollBar, Stepper, NameField };

// What the value display under the input shows.
enum class NumericDisplay { None, Number, ListValue, SpeakerCaption };

struct NumericSetting {
    std::string_view caption;  // the group box title, as shown
    std::string_view hint;     // tooltip of the box; empty for none
    const char* boxName;
    Box box;
    NumericInput input;
    const char* inputName;       // maxFpsScrollBar, rateStepper, playerNameEdit
    const char* valueFieldName;  // steppers: the read-only field beside the arrows
    const char* displayName;     // the label under the input
    NumericDisplay display;
    bool refreshedOnActivation;  // the first activation shows the start value
    const char* standardName;    // the "Standard" push button
    int minimum;                 // scroll bar or stepper position
    int maximum;
    int start;
    int standard;
    ValueList values;  // steppers only
    std::size_t slot;
    std::string_view cvar;
};

enum class NumericId : std::size_t {
    ComMaxfps,
    Maxpackets,
    Rate,
    Sensitivity,
    Snaps,
    Packetdup,
    Speakers,
    Gamma,
    PlayerName,
};

inline constexpr ValueList kRateList{5000, 500, 91, 1};
inline constexpr ValueList kSensitivityList{100, 25, 77, 100};
inline constexpr ValueList kGammaList{100, 5, 21, 100};

inline constexpr std::size_t kPlayerNameMaxLength = 20;
inline constexpr std::string_view kStandardPlayerName = "0815_NOOB";

// In the order of NumericId.
inline constexpr NumericSetting kNumericSettings[] = {
    {KORNBLITZ_TRANSLATE_NOOP("Settings", "Com_maxfps"),
     KORNBLITZ_TRANSLATE_NOOP("Settings", "FPS im Spiel muß man ausprobieren"),
     "maxFpsGroup",
     {312, 8, 289, 81},
     NumericInput::ScrollBar,
     "maxFpsScrollBar",
     nullptr,
     "maxFpsDisplayLabel",
     NumericDisplay::Number,
     true,
     "maxFpsStandardButton",
     60,
     999,
     85,
     60,
     {},
     3,
     "com_maxfps"},
    {KORNBLITZ_TRANSLATE_NOOP("Settings", "Maxpackets"),
     KORNBLITZ_TRANSLATE_NOOP("Settings", "Netzwerkpakete (Tipp auf 100 stellen)"),
     "maxPacketsGroup",
     {608, 8, 289, 81},
     NumericInput::ScrollBar,
     "maxPacketsScrollBar",
     nullptr,
     "maxPacketsDisplayLabel",
     NumericDisplay::Number,
     true,
     "maxPacketsStandardButton",
     10,
     100,
     30,
     30,
     {},
     4,
     "cl_maxpackets"},
    {KORNBLITZ_TRANSLATE_NOOP("Settings", "Rate"),
     KORNBLITZ_TRANSLATE_NOOP("Settings", "Internet Parameter am besten auf Standard "),
     "rateGroup",
     {912, 8, 289, 81},
     NumericInput::Stepper,
     "rateStepper",
     "rateValueEdit",
     "rateDisplayLabel",
     NumericDisplay::ListValue,
     true,
     "rateStandardButton",
     0,
     90,
     40,
     40,
     kRateList,
     5,
     "rate"},
    {KORNBLITZ_TRANSLATE_NOOP("Settings", "Sensitivity"),
     KORNBLITZ_TRANSLATE_NOOP("Settings", "Mausempfindlichkeit im Spiel"),
     "sensitivityGroup",
     {1208, 8, 289, 81},
     NumericInput::Stepper,
     "sensitivityStepper",
     "sensitivityValueEdit",
     "sensitivityDisplayLabel",
     NumericDisplay::ListValue,
     true,
     "sensitivityStandardButton",
     0,
     76,
     16,
     16,
     kSensitivityList,
     6,
     "sensitivity"},
    {KORNBLITZ_TRANSLATE_NOOP("Settings", "Snaps"),
     "",
     "snapsGroup",
     {312, 96, 289, 81},
     NumericInput::ScrollBar,
     "snapsScrollBar",
     nullptr,
     "snapsDisplayLabel",
     NumericDisplay::Number,
     true,
     "snapsStandardButton",
     20,
     60,
     20,
     20,
     {},
     7,
     "snaps"},
    {KORNBLITZ_TRANSLATE_NOOP("Settings", "Packetdup"),
     KORNBLITZ_TRANSLATE_NOOP("Settings", "Paketempfangswiederholung"),
     "packetDupGroup",
     {608, 96, 289, 81},
     NumericInput::ScrollBar,
     "packetDupScrollBar",
     nullptr,
     "packetDupDisplayLabel",
     NumericDisplay::Number,
     true,
     "packetDupStandardButton",
     0,
     4,
     1,
     1,
     {},
     8,
     "cl_packetdup"},
    {KORNBLITZ_TRANSLATE_NOOP("Settings", "Lautsprecher"),
     "",
     "speakersGroup",
     {912, 96, 289, 81},
     NumericInput::ScrollBar,
     "speakersScrollBar",
     nullptr,
     "speakersDisplayLabel",
     NumericDisplay::SpeakerCaption,
     false,
     "speakersStandardButton",
     0,
     3,
     0,
     0,
     {},
     9,
     "s_speaker_type"},
    {KORNBLITZ_TRANSLATE_NOOP("Settings", "Gammawert"),
     KORNBLITZ_TRANSLATE_NOOP("Settings", "Gammawert im Spiel"),
     "gammaGroup",
     {1208, 96, 289, 81},
     NumericInput::Stepper,
     "gammaStepper",
     "gammaValueEdit",
     "gammaDisplayLabel",
     NumericDisplay::ListValue,
     false,
     "gammaStandardButton",
     0,
     20,
     6,
     6,
     kGammaList,
     10,
     "r_gamma"},
    {KORNBLITZ_TRANSLATE_NOOP("Settings", "Spielername "),
     "",
     "playerNameGroup",
     {1216, 480, 281, 97},
     NumericInput::NameField,
     "playerNameEdit",
     nullptr,
     nullptr,
     NumericDisplay::None,
     false,
     "playerNameStandardButton",
     0,
     0,
     0,
     0,
     {},
     42,
     "name"},
};
static_assert(std::size(kNumericSettings) == 9);

// OpenMoHAA's field of view, offered only in its installations (slot 46, behind
// the original game's). The engine keeps cg_fov between 65 and 120 and
// starts from 80 (code/cgame/cg_main.c, cg_view.c).
inline constexpr NumericSetting kFieldOfView{
    KORNBLITZ_TRANSLATE_NOOP("Settings", "Sichtfeld"),
    KORNBLITZ_TRANSLATE_NOOP("Settings", "Blickwinkel im Spiel in Grad"),
    "fieldOfViewGroup",
    {312, 769, 289, 89},
    NumericInput::ScrollBar,
    "fieldOfViewScrollBar",
    nullptr,
    "fieldOfViewDisplayLabel",
    NumericDisplay::Number,
    true,
    "fieldOfViewStandardButton",
    65,
    120,
    80,
    80,
    {},
    46,
    "cg_fov"};

constexpr const NumericSetting& numeric(NumericId id) {
    return kNumericSettings[static_cast<std::size_t>(id)];
}

// Shown by the speaker setting instead of its number.
inline constexpr std::string_view kSpeakerCaptions[] = {
    KORNBLITZ_TRANSLATE_NOOP("Settings", "2 Lautsprecher"),
    KORNBLITZ_TRANSLATE_NOOP("Settings", "Kopfhörer"),
    KORNBLITZ_TRANSLATE_NOOP("Settings", "Surround Lautsprecher"),
    KORNBLITZ_TRANSLATE_NOOP("Settings", "4 Lautsprecher"),
};
static_assert(std::size(kSpeakerCaptions) == 4);

// Entry `index` of the list; the index must lie in 0 .. count - 1.
std::string valueListEntry(const ValueList& list, int index);
std::vector<std::string> buildValueList(const ValueList& list);

// The speaker display's caption for a scroll bar position; empty outside 0 to 3.
std::string_view speakerCaption(int position);

// Writes "seta " + cvar + blank + value into the setting's slot (added when
// it lies behind the original ones).
void writeNumericSetting(CfgDocument& document, const NumericSetting& setting, std::string_view value);

}  // namespace kornblitz
