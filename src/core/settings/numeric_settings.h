// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    const char* inputName;       // ScrollBar1, UpDown2, Edit1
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
    {"Com_maxfps", "FPS im Spiel muß man ausprobieren", "GroupBox201", {312, 8, 289, 81},
     NumericInput::ScrollBar, "ScrollBar1", nullptr, "Label1", NumericDisplay::Number, true,
     "Button1", 60, 999, 85, 60, {}, 3, "com_maxfps"},
    {"Maxpackets", "Netzwerkpakete (Tipp auf 100 stellen)", "GroupBox202", {608, 8, 289, 81},
     NumericInput::ScrollBar, "ScrollBar2", nullptr, "Label2", NumericDisplay::Number, true,
     "Button3", 10, 100, 30, 30, {}, 4, "cl_maxpackets"},
    {"Rate", "Internet Parameter am besten auf Standard ", "GroupBox203", {912, 8, 289, 81},
     NumericInput::Stepper, "UpDown2", "Edit23", "Label3", NumericDisplay::ListValue, true,
     "Button5", 0, 90, 40, 40, kRateList, 5, "rate"},
    {"Sensitivity", "Mausempfindlichkeit im Spiel", "GroupBox204", {1208, 8, 289, 81},
     NumericInput::Stepper, "UpDown1", "Edit19", "Label4", NumericDisplay::ListValue, true,
     "Button7", 0, 76, 16, 16, kSensitivityList, 6, "sensitivity"},
    {"Snaps", "", "GroupBox205", {312, 96, 289, 81},
     NumericInput::ScrollBar, "ScrollBar5", nullptr, "Label5", NumericDisplay::Number, true,
     "Button11", 20, 60, 20, 20, {}, 7, "snaps"},
    {"Packetdup", "Paketempfangswiederholung", "GroupBox206", {608, 96, 289, 81},
     NumericInput::ScrollBar, "ScrollBar6", nullptr, "Label13", NumericDisplay::Number, true,
     "Button13", 0, 4, 1, 1, {}, 8, "cl_packetdup"},
    {"Lautsprecher", "", "GroupBox207", {912, 96, 289, 81},
     NumericInput::ScrollBar, "ScrollBar7", nullptr, "Label14", NumericDisplay::SpeakerCaption, false,
     "Button10", 0, 3, 0, 0, {}, 9, "s_speaker_type"},
    {"Gammawert", "Gammawert im Spiel", "GroupBox208", {1208, 96, 289, 81},
     NumericInput::Stepper, "UpDown3", "Edit24", "Label8", NumericDisplay::ListValue, false,
     "Button6", 0, 20, 6, 6, kGammaList, 10, "r_gamma"},
    {"Spielername ", "", "GroupBox209", {1216, 480, 281, 97},
     NumericInput::NameField, "Edit1", nullptr, nullptr, NumericDisplay::None, false,
     "Button9", 0, 0, 0, 0, {}, 42, "name"},
};
static_assert(std::size(kNumericSettings) == 9);

constexpr const NumericSetting& Numeric(NumericId id) { return kNumericSettings[static_cast<std::size_t>(id)]; }

// Shown by the speaker setting instead of its number.
inline constexpr std::string_view kSpeakerCaptions[] = {
    "2 Lautsprecher",
    "Kopfhörer",
    "Surround Lautsprecher",
    "4 Lautsprecher",
};
static_assert(std::size(kSpeakerCaptions) == 4);

// Entry `index` of the list; the index must lie in 0 .. count - 1.
std::string ValueListEntry(const ValueList& list, int index);
std::vector<std::string> BuildValueList(const ValueList& list);

// The speaker display's caption for a scroll bar position; empty outside 0 to 3.
std::string_view SpeakerCaption(int position);

// Writes "seta " + cvar + blank + value into the setting's slot.
void WriteNumericSetting(CfgDocument& document, const NumericSetting& setting, std::string_view value);

}  // namespace kornblitz
