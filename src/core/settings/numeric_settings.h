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

// A row of the table with its fields named: `fill` sets them on a row whose
// other fields are empty (no hint, value field, display label or list).
template <class Fill>
constexpr NumericSetting numericSetting(Fill fill) {
    NumericSetting setting{};
    fill(setting);
    return setting;
}

inline constexpr ValueList kRateList{5000, 500, 91, 1};
inline constexpr ValueList kSensitivityList{100, 25, 77, 100};
inline constexpr ValueList kGammaList{100, 5, 21, 100};

inline constexpr std::size_t kPlayerNameMaxLength = 20;
inline constexpr std::string_view kStandardPlayerName = "0815_NOOB";

// In the order of NumericId.
inline constexpr NumericSetting kNumericSettings[] = {
    numericSetting([](NumericSetting& s) {
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Com_maxfps");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "FPS im Spiel muß man ausprobieren");
        s.boxName = "maxFpsGroup";
        s.box = {312, 8, 289, 81};
        s.input = NumericInput::ScrollBar;
        s.inputName = "maxFpsScrollBar";
        s.displayName = "maxFpsDisplayLabel";
        s.display = NumericDisplay::Number;
        s.refreshedOnActivation = true;
        s.standardName = "maxFpsStandardButton";
        s.minimum = 60;
        s.maximum = 999;
        s.start = 85;
        s.standard = 60;
        s.slot = 3;
        s.cvar = "com_maxfps";
    }),
    numericSetting([](NumericSetting& s) {
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Maxpackets");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Netzwerkpakete (Tipp auf 100 stellen)");
        s.boxName = "maxPacketsGroup";
        s.box = {608, 8, 289, 81};
        s.input = NumericInput::ScrollBar;
        s.inputName = "maxPacketsScrollBar";
        s.displayName = "maxPacketsDisplayLabel";
        s.display = NumericDisplay::Number;
        s.refreshedOnActivation = true;
        s.standardName = "maxPacketsStandardButton";
        s.minimum = 10;
        s.maximum = 100;
        s.start = 30;
        s.standard = 30;
        s.slot = 4;
        s.cvar = "cl_maxpackets";
    }),
    numericSetting([](NumericSetting& s) {
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Rate");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Internet Parameter am besten auf Standard ");
        s.boxName = "rateGroup";
        s.box = {912, 8, 289, 81};
        s.input = NumericInput::Stepper;
        s.inputName = "rateStepper";
        s.valueFieldName = "rateValueEdit";
        s.displayName = "rateDisplayLabel";
        s.display = NumericDisplay::ListValue;
        s.refreshedOnActivation = true;
        s.standardName = "rateStandardButton";
        s.minimum = 0;
        s.maximum = 90;
        s.start = 40;
        s.standard = 40;
        s.values = kRateList;
        s.slot = 5;
        s.cvar = "rate";
    }),
    numericSetting([](NumericSetting& s) {
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Sensitivity");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Mausempfindlichkeit im Spiel");
        s.boxName = "sensitivityGroup";
        s.box = {1208, 8, 289, 81};
        s.input = NumericInput::Stepper;
        s.inputName = "sensitivityStepper";
        s.valueFieldName = "sensitivityValueEdit";
        s.displayName = "sensitivityDisplayLabel";
        s.display = NumericDisplay::ListValue;
        s.refreshedOnActivation = true;
        s.standardName = "sensitivityStandardButton";
        s.minimum = 0;
        s.maximum = 76;
        s.start = 16;
        s.standard = 16;
        s.values = kSensitivityList;
        s.slot = 6;
        s.cvar = "sensitivity";
    }),
    numericSetting([](NumericSetting& s) {
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Snaps");
        s.boxName = "snapsGroup";
        s.box = {312, 96, 289, 81};
        s.input = NumericInput::ScrollBar;
        s.inputName = "snapsScrollBar";
        s.displayName = "snapsDisplayLabel";
        s.display = NumericDisplay::Number;
        s.refreshedOnActivation = true;
        s.standardName = "snapsStandardButton";
        s.minimum = 20;
        s.maximum = 60;
        s.start = 20;
        s.standard = 20;
        s.slot = 7;
        s.cvar = "snaps";
    }),
    numericSetting([](NumericSetting& s) {
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Packetdup");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Paketempfangswiederholung");
        s.boxName = "packetDupGroup";
        s.box = {608, 96, 289, 81};
        s.input = NumericInput::ScrollBar;
        s.inputName = "packetDupScrollBar";
        s.displayName = "packetDupDisplayLabel";
        s.display = NumericDisplay::Number;
        s.refreshedOnActivation = true;
        s.standardName = "packetDupStandardButton";
        s.minimum = 0;
        s.maximum = 4;
        s.start = 1;
        s.standard = 1;
        s.slot = 8;
        s.cvar = "cl_packetdup";
    }),
    numericSetting([](NumericSetting& s) {
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Lautsprecher");
        s.boxName = "speakersGroup";
        s.box = {912, 96, 289, 81};
        s.input = NumericInput::ScrollBar;
        s.inputName = "speakersScrollBar";
        s.displayName = "speakersDisplayLabel";
        s.display = NumericDisplay::SpeakerCaption;
        s.refreshedOnActivation = false;
        s.standardName = "speakersStandardButton";
        s.minimum = 0;
        s.maximum = 3;
        s.start = 0;
        s.standard = 0;
        s.slot = 9;
        s.cvar = "s_speaker_type";
    }),
    numericSetting([](NumericSetting& s) {
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Gammawert");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Gammawert im Spiel");
        s.boxName = "gammaGroup";
        s.box = {1208, 96, 289, 81};
        s.input = NumericInput::Stepper;
        s.inputName = "gammaStepper";
        s.valueFieldName = "gammaValueEdit";
        s.displayName = "gammaDisplayLabel";
        s.display = NumericDisplay::ListValue;
        s.refreshedOnActivation = false;
        s.standardName = "gammaStandardButton";
        s.minimum = 0;
        s.maximum = 20;
        s.start = 6;
        s.standard = 6;
        s.values = kGammaList;
        s.slot = 10;
        s.cvar = "r_gamma";
    }),
    numericSetting([](NumericSetting& s) {
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Spielername ");
        s.boxName = "playerNameGroup";
        s.box = {1216, 480, 281, 97};
        s.input = NumericInput::NameField;
        s.inputName = "playerNameEdit";
        s.display = NumericDisplay::None;
        s.refreshedOnActivation = false;
        s.standardName = "playerNameStandardButton";
        s.minimum = 0;
        s.maximum = 0;
        s.start = 0;
        s.standard = 0;
        s.slot = 42;
        s.cvar = "name";
    }),
};
static_assert(std::size(kNumericSettings) == 9);

// OpenMoHAA's field of view, offered only in its installations (slot 46, behind
// the original game's). The engine keeps cg_fov between 65 and 120 and
// starts from 80 (code/cgame/cg_main.c, cg_view.c).
inline constexpr NumericSetting kFieldOfView = numericSetting([](NumericSetting& s) {
    s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Sichtfeld");
    s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Blickwinkel im Spiel in Grad");
    s.boxName = "fieldOfViewGroup";
    s.box = {312, 769, 289, 89};
    s.input = NumericInput::ScrollBar;
    s.inputName = "fieldOfViewScrollBar";
    s.displayName = "fieldOfViewDisplayLabel";
    s.display = NumericDisplay::Number;
    s.refreshedOnActivation = true;
    s.standardName = "fieldOfViewStandardButton";
    s.minimum = 65;
    s.maximum = 120;
    s.start = 80;
    s.standard = 80;
    s.slot = 46;
    s.cvar = "cg_fov";
});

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
