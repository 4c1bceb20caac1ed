// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/slot_lines.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace kornblitz {

// A push button of a group. A button without caption is a disabled
// placeholder that writes nothing.
struct Choice {
    const char* objectName;
    std::string_view caption;
    SlotLines lines;
};

enum class ChoiceLayout {
    Column,  // stacked top to bottom, "Standard" to their right
    Grid,    // five per row, "Standard" right of the grid
};

inline constexpr std::size_t kMaxChoices = 15;
inline constexpr std::size_t kGridColumns = 5;

// A group of alternatives: each click writes its choice's lines, and the
// choice shown as chosen is the one whose lines the document holds.
struct SwitchGroup {
    std::string_view caption;
    const char* boxName;
    Box box;
    ChoiceLayout layout;
    std::array<Choice, kMaxChoices> choices;
    std::size_t choiceCount;
    const char* standardName;  // the picture button that writes `standard`
    SlotLines standard;
};

struct OneLineChoice {
    const char* objectName;
    std::string_view caption;
    std::string_view line;
};

// A group whose buttons all write one line into the same slot.
constexpr SwitchGroup OneSlotGroup(std::string_view caption, const char* boxName, Box box, std::size_t slot,
                                   std::array<OneLineChoice, 3> choices, const char* standardName,
                                   std::string_view standardLine) {
    SwitchGroup group{caption, boxName, box, ChoiceLayout::Column, {}, 0, standardName, Lines({slot, standardLine})};
    for (const OneLineChoice& choice : choices) {
        if (!choice.objectName)
            break;
        SlotLines lines = choice.caption.empty() ? SlotLines{} : Lines({slot, choice.line});
        group.choices[group.choiceCount++] = Choice{choice.objectName, choice.caption, lines};
    }
    return group;
}

constexpr SwitchGroup ThreeSlotGroup(std::string_view caption, const char* boxName, Box box,
                                     std::array<Choice, 3> choices, const char* standardName, SlotLines standard) {
    SwitchGroup group{caption, boxName, box, ChoiceLayout::Column, {}, 0, standardName, standard};
    for (const Choice& choice : choices)
        group.choices[group.choiceCount++] = choice;
    return group;
}

constexpr Choice Resolution(const char* objectName, std::string_view caption, std::string_view widthLine,
                            std::string_view heightLine) {
    return {objectName, caption, Lines({39, widthLine}, {40, heightLine}, {41, "seta r_mode -1"})};
}

constexpr SwitchGroup ResolutionGroup(const char* boxName, Box box, std::array<Choice, kMaxChoices> choices,
                                      const char* standardName, SlotLines standard) {
    return {"Auflösungen", boxName, box, ChoiceLayout::Grid, choices, kMaxChoices, standardName, standard};
}

// Three rows of eight boxes, then the resolutions; the "Standard" buttons are
// numbered in the order the standard values reset runs them.
inline constexpr SwitchGroup kSwitchGroups[] = {
    OneSlotGroup("Mausfilter", "GroupBox210", {312, 184, 137, 81}, 11,
                 {{{"BitBtn201", "An", "seta m_filter 1"}, {"BitBtn202", "Aus", "seta m_filter 0"}}},
                 "BitBtn24", "seta m_filter 0"),
    OneSlotGroup("Console", "GroupBox211", {464, 184, 137, 81}, 12,
                 {{{"BitBtn203", "An", "seta ui_console 1"}, {"BitBtn204", "Aus", "seta ui_console 0"}}},
                 "BitBtn27", "seta ui_console 0"),
    OneSlotGroup("Regen", "GroupBox212", {608, 184, 145, 81}, 13,
                 {{{"BitBtn205", "An", "seta cg_rain 1"}, {"BitBtn206", "Aus", "seta cg_rain 0"}}},
                 "BitBtn30", "seta cg_rain 1"),
    OneSlotGroup("Waffenleiste", "GroupBox213", {760, 184, 137, 81}, 14,
                 {{{"BitBtn207", "An", "seta ui_weaponsbar 1"}, {"BitBtn208", "Aus", "seta ui_weaponsbar 0"}}},
                 "BitBtn33", "seta ui_weaponsbar 1"),
    OneSlotGroup("Kompass", "GroupBox214", {912, 184, 137, 81}, 15,
                 {{{"BitBtn209", "An", "seta ui_compass_scale 1"}, {"BitBtn210", "Aus", "seta ui_compass_scale 0"}}},
                 "BitBtn36", "seta ui_compass_scale 1"),
    OneSlotGroup("Fast Sky", "GroupBox215", {1064, 184, 137, 81}, 16,
                 {{{"BitBtn211", "An", "seta r_fastsky 1"}, {"BitBtn212", "Aus", "seta r_fastsky 0"}}},
                 "BitBtn39", "seta r_fastsky 0"),
    OneSlotGroup("Lagometer", "GroupBox216", {1216, 184, 137, 81}, 17,
                 {{{"BitBtn213", "An", "seta cg_lagometer 1"}, {"BitBtn214", "Aus", "seta cg_lagometer 0"}}},
                 "BitBtn45", "seta cg_lagometer 0"),
    OneSlotGroup("FPS Anzeige", "GroupBox217", {1360, 184, 137, 81}, 18,
                 {{{"BitBtn215", "An", "seta fps 1"}, {"BitBtn216", "Aus", "seta fps 0"}}},
                 "BitBtn42", "seta fps 0"),

    OneSlotGroup("V Synk", "GroupBox218", {312, 280, 137, 81}, 19,
                 {{{"BitBtn217", "An", "seta r_swapinterval 1"}, {"BitBtn218", "Aus", "seta r_swapinterval 0"}}},
                 "BitBtn48", "seta r_swapinterval 0"),
    OneSlotGroup("Laufen (immer)", "GroupBox219", {464, 280, 137, 81}, 20,
                 {{{"BitBtn219", "An", "seta cl_run 1"}, {"BitBtn220", "Aus", "seta cl_run 0"}}},
                 "BitBtn51", "seta cl_run 1"),
    OneSlotGroup("Wandtexturen", "GroupBox220", {608, 280, 137, 81}, 21,
                 {{{"BitBtn221", "An", "seta cg_marks_add 1"}, {"BitBtn222", "Aus", "seta cg_marks_add 0"}}},
                 "BitBtn54", "seta cg_marks_add 1"),
    OneSlotGroup("Texturfilter", "GroupBox221", {760, 280, 137, 81}, 22,
                 {{{"BitBtn223", "Hoch", "seta r_picmip 0"}, {"BitBtn224", "Mittel", "seta r_picmip 1"}}},
                 "BitBtn57", "seta r_picmip 1"),
    OneSlotGroup("Farbtiefe", "GroupBox222", {912, 280, 137, 81}, 23,
                 {{{"BitBtn225", "32 Bit", "seta r_colorbits 32"}, {"BitBtn226", "16 Bit", "seta r_colorbits 16"}}},
                 "BitBtn60", "seta r_colorbits 32"),
    OneSlotGroup("Texturenfarbtiefe", "GroupBox223", {1064, 280, 137, 81}, 24,
                 {{{"BitBtn227", "32 Bit", "seta r_texturebits 32"},
                   {"BitBtn228", "16 Bit", "seta r_texturebits 16"}}},
                 "BitBtn63", "seta r_texturebits 32"),
    // These two cvars switch the effect off with 1.
    OneSlotGroup("Dyna. Licht", "GroupBox224", {1216, 280, 137, 81}, 25,
                 {{{"BitBtn229", "An", "seta r_fastentlight 0"}, {"BitBtn230", "Aus", "seta r_fastentlight 1"}}},
                 "BitBtn66", "seta r_fastentlight 0"),
    OneSlotGroup("Komplettes Licht", "GroupBox225", {1360, 280, 137, 81}, 26,
                 {{{"BitBtn231", "An", "seta r_fastdlights 0"}, {"BitBtn232", "Aus", "seta r_fastdlights 1"}}},
                 "BitBtn69", "seta r_fastdlights 0"),

    OneSlotGroup("Spielersicht", "GroupBox226", {312, 376, 137, 97}, 27,
                 {{{"BitBtn233", "Keine", "seta cg_drawviewmodel 0"},
                   {"BitBtn234", "Nur Waffe", "seta cg_drawviewmodel 1"},
                   {"BitBtn235", "Vollständig", "seta cg_drawviewmodel 2"}}},
                 "BitBtn72", "seta cg_drawviewmodel 2"),
    OneSlotGroup("Schatten", "GroupBox227", {464, 376, 137, 97}, 28,
                 {{{"BitBtn236", "Keine", "seta cg_shadows 0"},
                   {"BitBtn237", "Einfach", "seta cg_shadows 1"},
                   {"BitBtn238", "Komplex", "seta cg_shadows 2"}}},
                 "BitBtn75", "seta cg_shadows 1"),
    // "Maximal" leaves the terrain cvars to the game: comment lines instead.
    ThreeSlotGroup("Gelänedetails", "GroupBox228", {608, 376, 137, 97},
                   {{{"BitBtn239", "Mittel",
                      Lines({29, "seta ter_maxtris 16384"}, {30, "seta ter_maxlod 4"}, {31, "seta ter_error 9"})},
                     {"BitBtn240", "Hoch",
                      Lines({29, "seta ter_maxtris 16384"}, {30, "seta ter_maxlod 5"}, {31, "seta ter_error 7"})},
                     {"BitBtn241", "Maximal", Lines({29, "//Maximal"}, {30, "//Maximal"}, {31, "//Maximal"})}}},
                   "BitBtn80",
                   Lines({29, "seta ter_maxtris 16384"}, {30, "seta ter_maxlod 4"}, {31, "seta ter_error 9"})),
    ThreeSlotGroup("Modelldetails", "GroupBox229", {760, 376, 137, 97},
                   {{{"BitBtn242", "Mittel",
                      Lines({32, "seta r_lodviewmodelcap 0.45"}, {33, "seta r_lodcap 0.35"},
                            {34, "seta r_lodscale 0.45"})},
                     {"BitBtn243", "Hoch",
                      Lines({32, "seta r_lodviewmodelcap 0.55"}, {33, "seta r_lodcap 0.5"},
                            {34, "seta r_lodscale 0.55"})},
                     {"BitBtn244", "Maximal",
                      Lines({32, "seta r_lodviewmodelcap 1.0"}, {33, "seta r_lodcap 1.0"},
                            {34, "seta r_lodscale 1.1"})}}},
                   "BitBtn83",
                   Lines({32, "seta r_lodviewmodelcap 0.45"}, {33, "seta r_lodcap 0.35"},
                         {34, "seta r_lodscale 0.45"})),
    OneSlotGroup("Effektdetails", "GroupBox230", {912, 376, 137, 97}, 35,
                 {{{"BitBtn245", "Mittel", "seta cg_effectdetail 0.7"},
                   {"BitBtn246", "Hoch", "seta cg_effectdetail 0.8"},
                   {"BitBtn247", "Maximal", "seta cg_effectdetail 1.0"}}},
                 "BitBtn88", "seta cg_effectdetail 0.7"),
    OneSlotGroup("Soundqualität", "GroupBox231", {1064, 376, 137, 97}, 36,
                 {{{"BitBtn248", "Niedrig", "seta s_khz 11"},
                   {"BitBtn249", "Mittel", "seta s_khz 22"},
                   {"BitBtn250", "Hoch", "seta s_khz 44"}}},
                 "BitBtn91", "seta s_khz 22"),
    OneSlotGroup("Kurvendetails", "GroupBox232", {1216, 376, 137, 97}, 37,
                 {{{"BitBtn251", "Niedrig", "seta r_subdivisions 10"},
                   {"BitBtn252", "Mittel", "seta r_subdivisions 4"},
                   {"BitBtn253", "Maximal", "seta r_subdivisions 3"}}},
                 "BitBtn96", "seta r_subdivisions 4"),
    OneSlotGroup("Volumärischer Rauch", "GroupBox233", {1360, 376, 137, 97}, 38,
                 {{{"BitBtn254", "An", "seta r_forceClampToEdge 1"},
                   {"BitBtn255", "Aus", "seta r_forceClampToEdge 0"},
                   {"BitBtn256", "", ""}}},
                 "BitBtn99", "seta r_forceClampToEdge 1"),

    ResolutionGroup(
        "GroupBox234", {312, 481, 737, 96},
        {{Resolution("BitBtn257", "800 x 600 [4:3]", "seta r_customwidth 800", "seta r_customheight 600"),
          Resolution("BitBtn258", "1152 x 864 [4:3]", "seta r_customwidth 1152", "seta r_customheight 864"),
          Resolution("BitBtn259", "1280 x 1024 [5:4]", "seta r_customwidth 1280", "seta r_customheight 1024"),
          Resolution("BitBtn260", "1600 x 1200 [4:3]", "seta r_customwidth 1600", "seta r_customheight 1200"),
          Resolution("BitBtn261", "1920 x 1080 [16:9]", "seta r_customwidth 1920", "seta r_customheight 1080"),
          Resolution("BitBtn262", "1024 x 768 [4:3]", "seta r_customwidth 1024", "seta r_customheight 768"),
          Resolution("BitBtn263", "1280 x 720 [16:9]", "seta r_customwidth 1280", "seta r_customheight 720"),
          Resolution("BitBtn264", "1360 x 1024 [4:3]", "seta r_customwidth 1360", "seta r_customheight 1024"),
          Resolution("BitBtn265", "1680 x 1050 [16:10]", "seta r_customwidth 1680", "seta r_customheight 1050"),
          Resolution("BitBtn266", "1920 x 1200 [16:10]", "seta r_customwidth 1920", "seta r_customheight 1200"),
          Resolution("BitBtn267", "1152 x 648 [16:9]", "seta r_customwidth 1152", "seta r_customheight 648"),
          Resolution("BitBtn268", "1280 x 800 [16:10]", "seta r_customwidth 1280", "seta r_customheight 800"),
          Resolution("BitBtn269", "1440 x 900 [16:10]", "seta r_customwidth 1440", "seta r_customheight 900"),
          Choice{"BitBtn270", "", {}}, Choice{"BitBtn271", "", {}}}},
        "BitBtn104",
        Lines({39, "seta r_customwidth 1280"}, {40, "seta r_customheight 1024"}, {41, "seta r_mode -1"})),
};
static_assert(std::size(kSwitchGroups) == 25);

// The group whose "Standard" button has this object name, or null.
const SwitchGroup* FindSwitchGroupByStandard(std::string_view standardName);

// The index of the choice of `group` whose every line the document's cvar
// slots hold, or nullopt when none does (blank slots, a backup's own lines).
// Placeholders never match.
std::optional<std::size_t> HeldChoice(const CfgDocument& document, const SwitchGroup& group);

}  // namespace kornblitz
