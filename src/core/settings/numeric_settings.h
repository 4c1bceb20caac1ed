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

// The settings by name: kNumericSettings[NumericId::X], then OpenMoHAA's
// field of view, which only its installations show. Count counts them all.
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
    FieldOfView,  // OpenMoHAA's, behind the table
    Count
};

struct NumericSetting {
    NumericId id;
    std::string_view caption;  // the group box title, as shown
    std::string_view hint;     // tooltip of the box; empty for none
    NumericInput input;
    NumericDisplay display;      // shown under the input
    bool refreshedOnActivation;  // the first activation shows the start value
    int minimum;                 // scroll bar or stepper position
    int maximum;
    int start;
    int standard;                   // the position "Standard" and the reset put the input to
    std::string_view standardText;  // the name field's instead
    ValueList values;               // steppers only
    std::size_t slot;
    std::string_view cvar;
};

// A row of the table with its fields named: `fill` sets them on a row whose
// other fields are empty (no hint, no value list).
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

// In the order of NumericId.
inline constexpr NumericSetting kNumericSettings[] = {
    numericSetting([](NumericSetting& s) {
        s.id = NumericId::ComMaxfps;
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Com_maxfps");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "FPS im Spiel muß man ausprobieren");
        s.input = NumericInput::ScrollBar;
        s.display = NumericDisplay::Number;
        s.refreshedOnActivation = true;
        s.minimum = 60;
        s.maximum = 999;
        s.start = 85;
        s.standard = 60;
        s.slot = 3;
        s.cvar = "com_maxfps";
    }),
    numericSetting([](NumericSetting& s) {
        s.id = NumericId::Maxpackets;
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Maxpackets");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Netzwerkpakete (Tipp auf 100 stellen)");
        s.input = NumericInput::ScrollBar;
        s.display = NumericDisplay::Number;
        s.refreshedOnActivation = true;
        s.minimum = 10;
        s.maximum = 100;
        s.start = 30;
        s.standard = 30;
        s.slot = 4;
        s.cvar = "cl_maxpackets";
    }),
    numericSetting([](NumericSetting& s) {
        s.id = NumericId::Rate;
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Rate");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Internet Parameter am besten auf Standard ");
        s.input = NumericInput::Stepper;
        s.display = NumericDisplay::ListValue;
        s.refreshedOnActivation = true;
        s.minimum = 0;
        s.maximum = 90;
        s.start = 40;
        s.standard = 40;
        s.values = kRateList;
        s.slot = 5;
        s.cvar = "rate";
    }),
    numericSetting([](NumericSetting& s) {
        s.id = NumericId::Sensitivity;
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Sensitivity");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Mausempfindlichkeit im Spiel");
        s.input = NumericInput::Stepper;
        s.display = NumericDisplay::ListValue;
        s.refreshedOnActivation = true;
        s.minimum = 0;
        s.maximum = 76;
        s.start = 16;
        s.standard = 16;
        s.values = kSensitivityList;
        s.slot = 6;
        s.cvar = "sensitivity";
    }),
    numericSetting([](NumericSetting& s) {
        s.id = NumericId::Snaps;
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Snaps");
        s.input = NumericInput::ScrollBar;
        s.display = NumericDisplay::Number;
        s.refreshedOnActivation = true;
        s.minimum = 20;
        s.maximum = 60;
        s.start = 20;
        s.standard = 20;
        s.slot = 7;
        s.cvar = "snaps";
    }),
    numericSetting([](NumericSetting& s) {
        s.id = NumericId::Packetdup;
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Packetdup");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Paketempfangswiederholung");
        s.input = NumericInput::ScrollBar;
        s.display = NumericDisplay::Number;
        s.refreshedOnActivation = true;
        s.minimum = 0;
        s.maximum = 4;
        s.start = 1;
        s.standard = 1;
        s.slot = 8;
        s.cvar = "cl_packetdup";
    }),
    numericSetting([](NumericSetting& s) {
        s.id = NumericId::Speakers;
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Lautsprecher");
        s.input = NumericInput::ScrollBar;
        s.display = NumericDisplay::SpeakerCaption;
        s.refreshedOnActivation = false;
        s.minimum = 0;
        s.maximum = 3;
        s.start = 0;
        s.standard = 0;
        s.slot = 9;
        s.cvar = "s_speaker_type";
    }),
    numericSetting([](NumericSetting& s) {
        s.id = NumericId::Gamma;
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Gammawert");
        s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Gammawert im Spiel");
        s.input = NumericInput::Stepper;
        s.display = NumericDisplay::ListValue;
        s.refreshedOnActivation = false;
        s.minimum = 0;
        s.maximum = 20;
        s.start = 6;
        s.standard = 6;
        s.values = kGammaList;
        s.slot = 10;
        s.cvar = "r_gamma";
    }),
    numericSetting([](NumericSetting& s) {
        s.id = NumericId::PlayerName;
        s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Spielername ");
        s.input = NumericInput::NameField;
        s.display = NumericDisplay::None;
        s.refreshedOnActivation = false;
        s.minimum = 0;
        s.maximum = 0;
        s.start = 0;
        s.standard = 0;
        s.standardText = "0815_NOOB";
        s.slot = 42;
        s.cvar = "name";
    }),
};
// Every id in front of OpenMoHAA's own has its row.
static_assert(std::size(kNumericSettings) == static_cast<std::size_t>(NumericId::FieldOfView));

// OpenMoHAA's field of view, offered only in its installations (slot 46, behind
// the original game's). The engine keeps cg_fov between 65 and 120 and
// starts from 80 (code/cgame/cg_main.c, cg_view.c).
inline constexpr NumericSetting kFieldOfView = numericSetting([](NumericSetting& s) {
    s.id = NumericId::FieldOfView;
    s.caption = KORNBLITZ_TRANSLATE_NOOP("Settings", "Sichtfeld");
    s.hint = KORNBLITZ_TRANSLATE_NOOP("Settings", "Blickwinkel im Spiel in Grad");
    s.input = NumericInput::ScrollBar;
    s.display = NumericDisplay::Number;
    s.refreshedOnActivation = true;
    s.minimum = 65;
    s.maximum = 120;
    s.start = 80;
    s.standard = 80;
    s.slot = 46;
    s.cvar = "cg_fov";
});

static_assert(rowsInIdOrder(kNumericSettings));

// The setting of an id, the field of view's included.
constexpr const NumericSetting& numeric(NumericId id) {
    return id == NumericId::FieldOfView ? kFieldOfView : kNumericSettings[static_cast<std::size_t>(id)];
}

// Shown by the speaker setting instead of its number.
inline constexpr std::string_view kSpeakerCaptions[] = {
    KORNBLITZ_TRANSLATE_NOOP("Settings", "2 Lautsprecher"),
    KORNBLITZ_TRANSLATE_NOOP("Settings", "Kopfhörer"),
    KORNBLITZ_TRANSLATE_NOOP("Settings", "Surround Lautsprecher"),
    KORNBLITZ_TRANSLATE_NOOP("Settings", "4 Lautsprecher"),
};
// One for each position of the speakers' scroll bar.
static_assert(std::size(kSpeakerCaptions) ==
              static_cast<std::size_t>(numeric(NumericId::Speakers).maximum -
                                       numeric(NumericId::Speakers).minimum + 1));

// Entry `index` of the list; the index must lie in 0 .. count - 1.
std::string valueListEntry(const ValueList& list, int index);
std::vector<std::string> buildValueList(const ValueList& list);

// The value the setting's "Standard" writes behind its cvar.
std::string standardValue(const NumericSetting& setting);

// The speaker display's caption for a scroll bar position; empty outside 0 to 3.
std::string_view speakerCaption(int position);

// Writes "seta " + cvar + blank + value into the setting's slot (added when
// it lies behind the original ones).
void writeNumericSetting(CfgDocument& document, const NumericSetting& setting, std::string_view value);

}  // namespace kornblitz
