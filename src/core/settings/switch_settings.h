// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/translatable.h"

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
    std::string_view caption;
    SlotLines lines;
};

enum class ChoiceLayout {
    Column,  // stacked top to bottom, "Standard" to their right
    Grid,    // five per row, "Standard" right of the grid
};

inline constexpr std::size_t kMaxChoices = 15;
inline constexpr std::size_t kGridColumns = 5;

// The groups by name: kSwitchGroups[SwitchId::X], then OpenMoHAA's display
// mode, which only its installations show. Count counts them all.
enum class SwitchId : std::size_t {
    MouseFilter,
    Console,
    Rain,
    WeaponBar,
    Compass,
    FastSky,
    Lagometer,
    FpsCounter,
    Vsync,
    AlwaysRun,
    WallMarks,
    TextureFilter,
    ColorDepth,
    TextureDepth,
    DynamicLight,
    FullLight,
    ViewModel,
    Shadows,
    TerrainDetail,
    ModelDetail,
    EffectDetail,
    SoundQuality,
    CurveDetail,
    VolumetricSmoke,
    Resolution,
    DisplayMode,
    Count
};

// A group of alternatives: each click writes its choice's lines, and the
// choice shown as chosen is the one whose lines the document holds.
struct SwitchGroup {
    SwitchId id;
    std::string_view caption;
    ChoiceLayout layout;
    std::array<Choice, kMaxChoices> choices;
    std::size_t choiceCount;
    SlotLines standard;  // what the group's "Standard" writes
};

// Builds a row of the table with each part named:
//   SwitchRow(SwitchId::Rain, "Regen").slot(13)
//       .choice("An", "seta cg_rain 1").choice("Aus", "seta cg_rain 0")
//       .standard("seta cg_rain 1")
// A choice given one line writes it into the group's slot.
class SwitchRow {
public:
    constexpr SwitchRow(SwitchId id, std::string_view caption)
        : m_group{id, caption, ChoiceLayout::Column, {}, 0, {}} {}

    constexpr SwitchRow slot(std::size_t slot) const {
        SwitchRow row = *this;
        row.m_slot = slot;
        return row;
    }
    constexpr SwitchRow grid() const {
        SwitchRow row = *this;
        row.m_group.layout = ChoiceLayout::Grid;
        return row;
    }
    constexpr SwitchRow choice(std::string_view caption, SlotLines lines) const {
        SwitchRow row = *this;
        row.m_group.choices[row.m_group.choiceCount++] = Choice{caption, lines};
        return row;
    }
    constexpr SwitchRow choice(std::string_view caption, std::string_view line) const {
        return choice(caption, lines({slotOfLines(), line}));
    }
    constexpr SwitchRow placeholder() const { return choice({}, SlotLines{}); }
    // The lines of one of the choices given before: a standard that is no
    // choice does not compile.
    constexpr SwitchRow standard(SlotLines lines) const {
        if (!isChoice(lines))
            throw "SwitchRow: .standard() writes the lines of none of the choices";
        SwitchRow row = *this;
        row.m_group.standard = lines;
        return row;
    }
    constexpr SwitchRow standard(std::string_view line) const {
        return standard(lines({slotOfLines(), line}));
    }

    constexpr operator SwitchGroup() const { return m_group; }

private:
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    // A single line needs the group's slot: a row that forgets .slot() does
    // not compile (a throw is no constant expression).
    constexpr std::size_t slotOfLines() const {
        if (m_slot == kNoSlot)
            throw "SwitchRow: .slot() before a choice or standard of one line";
        return m_slot;
    }

    constexpr bool isChoice(const SlotLines& lines) const {
        for (std::size_t i = 0; i < m_group.choiceCount; ++i) {
            const SlotLines& choice = m_group.choices[i].lines;
            bool same = choice.count == lines.count && !lines.empty();
            for (std::size_t k = 0; same && k < lines.count; ++k)
                same = choice.pairs[k].slot == lines.pairs[k].slot &&
                       choice.pairs[k].line == lines.pairs[k].line;
            if (same)
                return true;
        }
        return false;
    }

    SwitchGroup m_group;
    std::size_t m_slot = kNoSlot;
};

// A resolution writes its width and height, and r_mode -1 to use them.
constexpr SlotLines resolutionLines(std::string_view widthLine, std::string_view heightLine) {
    return lines({39, widthLine}, {40, heightLine}, {41, "seta r_mode -1"});
}

// Three rows of eight boxes, then the resolutions.
inline constexpr SwitchGroup kSwitchGroups[] = {
    SwitchRow(SwitchId::MouseFilter, KORNBLITZ_TRANSLATE_NOOP("Settings", "Mausfilter"))
        .slot(11)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta m_filter 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta m_filter 0")
        .standard("seta m_filter 0"),
    SwitchRow(SwitchId::Console, KORNBLITZ_TRANSLATE_NOOP("Settings", "Console"))
        .slot(12)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta ui_console 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta ui_console 0")
        .standard("seta ui_console 0"),
    SwitchRow(SwitchId::Rain, KORNBLITZ_TRANSLATE_NOOP("Settings", "Regen"))
        .slot(13)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta cg_rain 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta cg_rain 0")
        .standard("seta cg_rain 1"),
    SwitchRow(SwitchId::WeaponBar, KORNBLITZ_TRANSLATE_NOOP("Settings", "Waffenleiste"))
        .slot(14)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta ui_weaponsbar 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta ui_weaponsbar 0")
        .standard("seta ui_weaponsbar 1"),
    SwitchRow(SwitchId::Compass, KORNBLITZ_TRANSLATE_NOOP("Settings", "Kompass"))
        .slot(15)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta ui_compass_scale 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta ui_compass_scale 0")
        .standard("seta ui_compass_scale 1"),
    SwitchRow(SwitchId::FastSky, KORNBLITZ_TRANSLATE_NOOP("Settings", "Fast Sky"))
        .slot(16)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta r_fastsky 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta r_fastsky 0")
        .standard("seta r_fastsky 0"),
    SwitchRow(SwitchId::Lagometer, KORNBLITZ_TRANSLATE_NOOP("Settings", "Lagometer"))
        .slot(17)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta cg_lagometer 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta cg_lagometer 0")
        .standard("seta cg_lagometer 0"),
    SwitchRow(SwitchId::FpsCounter, KORNBLITZ_TRANSLATE_NOOP("Settings", "FPS Anzeige"))
        .slot(18)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta fps 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta fps 0")
        .standard("seta fps 0"),
    SwitchRow(SwitchId::Vsync, KORNBLITZ_TRANSLATE_NOOP("Settings", "V Synk"))
        .slot(19)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta r_swapinterval 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta r_swapinterval 0")
        .standard("seta r_swapinterval 0"),
    SwitchRow(SwitchId::AlwaysRun, KORNBLITZ_TRANSLATE_NOOP("Settings", "Laufen (immer)"))
        .slot(20)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta cl_run 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta cl_run 0")
        .standard("seta cl_run 1"),
    SwitchRow(SwitchId::WallMarks, KORNBLITZ_TRANSLATE_NOOP("Settings", "Wandtexturen"))
        .slot(21)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta cg_marks_add 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta cg_marks_add 0")
        .standard("seta cg_marks_add 1"),
    SwitchRow(SwitchId::TextureFilter, KORNBLITZ_TRANSLATE_NOOP("Settings", "Texturfilter"))
        .slot(22)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"), "seta r_picmip 0")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"), "seta r_picmip 1")
        .standard("seta r_picmip 1"),
    SwitchRow(SwitchId::ColorDepth, KORNBLITZ_TRANSLATE_NOOP("Settings", "Farbtiefe"))
        .slot(23)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "32 Bit"), "seta r_colorbits 32")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "16 Bit"), "seta r_colorbits 16")
        .standard("seta r_colorbits 32"),
    SwitchRow(SwitchId::TextureDepth, KORNBLITZ_TRANSLATE_NOOP("Settings", "Texturenfarbtiefe"))
        .slot(24)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "32 Bit"), "seta r_texturebits 32")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "16 Bit"), "seta r_texturebits 16")
        .standard("seta r_texturebits 32"),
    // These two cvars switch the effect off with 1.
    SwitchRow(SwitchId::DynamicLight, KORNBLITZ_TRANSLATE_NOOP("Settings", "Dyna. Licht"))
        .slot(25)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta r_fastentlight 0")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta r_fastentlight 1")
        .standard("seta r_fastentlight 0"),
    SwitchRow(SwitchId::FullLight, KORNBLITZ_TRANSLATE_NOOP("Settings", "Komplettes Licht"))
        .slot(26)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta r_fastdlights 0")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta r_fastdlights 1")
        .standard("seta r_fastdlights 0"),
    SwitchRow(SwitchId::ViewModel, KORNBLITZ_TRANSLATE_NOOP("Settings", "Spielersicht"))
        .slot(27)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Keine"), "seta cg_drawviewmodel 0")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Nur Waffe"), "seta cg_drawviewmodel 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Vollständig"), "seta cg_drawviewmodel 2")
        .standard("seta cg_drawviewmodel 2"),
    SwitchRow(SwitchId::Shadows, KORNBLITZ_TRANSLATE_NOOP("Settings", "Schatten"))
        .slot(28)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Keine"), "seta cg_shadows 0")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Einfach"), "seta cg_shadows 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Komplex"), "seta cg_shadows 2")
        .standard("seta cg_shadows 1"),
    // "Maximal" leaves the terrain cvars to the game: comment lines instead.
    SwitchRow(SwitchId::TerrainDetail, KORNBLITZ_TRANSLATE_NOOP("Settings", "Geländedetails"))
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"),
                lines({29, "seta ter_maxtris 16384"}, {30, "seta ter_maxlod 4"}, {31, "seta ter_error 9"}))
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"),
                lines({29, "seta ter_maxtris 16384"}, {30, "seta ter_maxlod 5"}, {31, "seta ter_error 7"}))
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Maximal"),
                lines({29, "//Maximal"}, {30, "//Maximal"}, {31, "//Maximal"}))
        .standard(lines({29, "seta ter_maxtris 16384"}, {30, "seta ter_maxlod 4"}, {31, "seta ter_error 9"})),
    SwitchRow(SwitchId::ModelDetail, KORNBLITZ_TRANSLATE_NOOP("Settings", "Modelldetails"))
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"),
                lines({32, "seta r_lodviewmodelcap 0.45"}, {33, "seta r_lodcap 0.35"},
                      {34, "seta r_lodscale 0.45"}))
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"),
                lines({32, "seta r_lodviewmodelcap 0.55"}, {33, "seta r_lodcap 0.5"},
                      {34, "seta r_lodscale 0.55"}))
        .choice(
            KORNBLITZ_TRANSLATE_NOOP("Settings", "Maximal"),
            lines({32, "seta r_lodviewmodelcap 1.0"}, {33, "seta r_lodcap 1.0"}, {34, "seta r_lodscale 1.1"}))
        .standard(lines({32, "seta r_lodviewmodelcap 0.45"}, {33, "seta r_lodcap 0.35"},
                        {34, "seta r_lodscale 0.45"})),
    SwitchRow(SwitchId::EffectDetail, KORNBLITZ_TRANSLATE_NOOP("Settings", "Effektdetails"))
        .slot(35)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"), "seta cg_effectdetail 0.7")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"), "seta cg_effectdetail 0.8")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Maximal"), "seta cg_effectdetail 1.0")
        .standard("seta cg_effectdetail 0.7"),
    SwitchRow(SwitchId::SoundQuality, KORNBLITZ_TRANSLATE_NOOP("Settings", "Soundqualität"))
        .slot(36)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Niedrig"), "seta s_khz 11")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"), "seta s_khz 22")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"), "seta s_khz 44")
        .standard("seta s_khz 22"),
    SwitchRow(SwitchId::CurveDetail, KORNBLITZ_TRANSLATE_NOOP("Settings", "Kurvendetails"))
        .slot(37)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Niedrig"), "seta r_subdivisions 10")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"), "seta r_subdivisions 4")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Maximal"), "seta r_subdivisions 3")
        .standard("seta r_subdivisions 4"),
    SwitchRow(SwitchId::VolumetricSmoke, KORNBLITZ_TRANSLATE_NOOP("Settings", "Volumetrischer Rauch"))
        .slot(38)
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta r_forceClampToEdge 1")
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta r_forceClampToEdge 0")
        .placeholder()
        .standard("seta r_forceClampToEdge 1"),
    SwitchRow(SwitchId::Resolution, KORNBLITZ_TRANSLATE_NOOP("Settings", "Auflösungen"))
        .grid()
        .choice("800 x 600 [4:3]", resolutionLines("seta r_customwidth 800", "seta r_customheight 600"))
        .choice("1152 x 864 [4:3]", resolutionLines("seta r_customwidth 1152", "seta r_customheight 864"))
        .choice("1280 x 1024 [5:4]", resolutionLines("seta r_customwidth 1280", "seta r_customheight 1024"))
        .choice("1600 x 1200 [4:3]", resolutionLines("seta r_customwidth 1600", "seta r_customheight 1200"))
        .choice("1920 x 1080 [16:9]", resolutionLines("seta r_customwidth 1920", "seta r_customheight 1080"))
        .choice("1024 x 768 [4:3]", resolutionLines("seta r_customwidth 1024", "seta r_customheight 768"))
        .choice("1280 x 720 [16:9]", resolutionLines("seta r_customwidth 1280", "seta r_customheight 720"))
        .choice("1360 x 1024 [4:3]", resolutionLines("seta r_customwidth 1360", "seta r_customheight 1024"))
        .choice("1680 x 1050 [16:10]", resolutionLines("seta r_customwidth 1680", "seta r_customheight 1050"))
        .choice("1920 x 1200 [16:10]", resolutionLines("seta r_customwidth 1920", "seta r_customheight 1200"))
        .choice("1152 x 648 [16:9]", resolutionLines("seta r_customwidth 1152", "seta r_customheight 648"))
        .choice("1280 x 800 [16:10]", resolutionLines("seta r_customwidth 1280", "seta r_customheight 800"))
        .choice("1440 x 900 [16:10]", resolutionLines("seta r_customwidth 1440", "seta r_customheight 900"))
        .placeholder()
        .placeholder()
        .standard(
            lines({39, "seta r_customwidth 1280"}, {40, "seta r_customheight 1024"}, {41, "seta r_mode -1"})),
};
// Every id in front of OpenMoHAA's own has its row.
static_assert(std::size(kSwitchGroups) == static_cast<std::size_t>(SwitchId::DisplayMode));

static_assert(rowsInIdOrder(kSwitchGroups));

// --- OpenMoHAA's own settings, offered only in its installations ---

// The engine's desktop resolution (r_mode -2, code/sdl/sdl_glimp.c): in the
// slot where the listed resolutions write r_mode -1, so that either choice
// replaces the other, and none of them is held while the other's line is there.
inline constexpr Choice kDesktopResolution{KORNBLITZ_TRANSLATE_NOOP("Settings", "Desktop"),
                                           lines({41, "seta r_mode -2"})};
// "Desktop" takes the grid's first free cell.
inline constexpr std::size_t kDesktopResolutionCell = 13;

constexpr SwitchGroup withChoice(SwitchGroup group, std::size_t index, Choice choice) {
    group.choices[index] = choice;
    return group;
}

// The resolutions as an OpenMoHAA installation shows them.
inline constexpr SwitchGroup kOpenMohaaResolutionGroup =
    withChoice(kSwitchGroups[static_cast<std::size_t>(SwitchId::Resolution)], kDesktopResolutionCell,
               kDesktopResolution);

// Full screen, a window, or a window without frame (r_fullscreen, r_noborder;
// code/sdl/sdl_glimp.c): lines behind the original game's, the engine's own
// start values as standard.
inline constexpr SwitchGroup kDisplayModeGroup =
    SwitchRow(SwitchId::DisplayMode, KORNBLITZ_TRANSLATE_NOOP("Settings", "Anzeigemodus"))
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Vollbild"),
                lines({47, "seta r_fullscreen 1"}, {48, "seta r_noborder 0"}))
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Fenster"),
                lines({47, "seta r_fullscreen 0"}, {48, "seta r_noborder 0"}))
        .choice(KORNBLITZ_TRANSLATE_NOOP("Settings", "Randlos"),
                lines({47, "seta r_fullscreen 0"}, {48, "seta r_noborder 1"}))
        .standard(lines({47, "seta r_fullscreen 1"}, {48, "seta r_noborder 0"}));

// The group of an id, the display mode's included; the resolutions as the
// original game shows them.
constexpr const SwitchGroup& switchGroup(SwitchId id) {
    return id == SwitchId::DisplayMode ? kDisplayModeGroup : kSwitchGroups[static_cast<std::size_t>(id)];
}

// The index of the choice of `group` whose every line the document's cvar
// slots hold, or nullopt when none does (blank slots, a backup's own lines).
// Placeholders never match.
std::optional<std::size_t> heldChoice(const CfgDocument& document, const SwitchGroup& group);

}  // namespace kornblitz
