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
constexpr SwitchGroup oneSlotGroup(std::string_view caption, const char* boxName, Box box, std::size_t slot,
                                   std::array<OneLineChoice, 3> choices, const char* standardName,
                                   std::string_view standardLine) {
    SwitchGroup group{caption, boxName, box,          ChoiceLayout::Column,
                      {},      0,       standardName, lines({slot, standardLine})};
    for (const OneLineChoice& choice : choices) {
        if (!choice.objectName)
            break;
        const SlotLines choiceLines = choice.caption.empty() ? SlotLines{} : lines({slot, choice.line});
        group.choices[group.choiceCount++] = Choice{choice.objectName, choice.caption, choiceLines};
    }
    return group;
}

constexpr SwitchGroup threeSlotGroup(std::string_view caption, const char* boxName, Box box,
                                     std::array<Choice, 3> choices, const char* standardName,
                                     SlotLines standard) {
    SwitchGroup group{caption, boxName, box, ChoiceLayout::Column, {}, 0, standardName, standard};
    for (const Choice& choice : choices)
        group.choices[group.choiceCount++] = choice;
    return group;
}

constexpr Choice resolution(const char* objectName, std::string_view caption, std::string_view widthLine,
                            std::string_view heightLine) {
    return {objectName, caption, lines({39, widthLine}, {40, heightLine}, {41, "seta r_mode -1"})};
}

constexpr SwitchGroup resolutionGroup(const char* boxName, Box box, std::array<Choice, kMaxChoices> choices,
                                      const char* standardName, SlotLines standard) {
    return {KORNBLITZ_TRANSLATE_NOOP("Settings", "Auflösungen"),
            boxName,
            box,
            ChoiceLayout::Grid,
            choices,
            kMaxChoices,
            standardName,
            standard};
}

// Three rows of eight boxes, then the resolutions.
inline constexpr SwitchGroup kSwitchGroups[] = {
    oneSlotGroup(KORNBLITZ_TRANSLATE_NOOP("Settings", "Mausfilter"), "mouseFilterGroup", {312, 184, 137, 81},
                 11,
                 {{{"mouseFilterOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta m_filter 1"},
                   {"mouseFilterOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta m_filter 0"}}},
                 "mouseFilterStandardButton", "seta m_filter 0"),
    oneSlotGroup(KORNBLITZ_TRANSLATE_NOOP("Settings", "Console"), "consoleGroup", {464, 184, 137, 81}, 12,
                 {{{"consoleOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta ui_console 1"},
                   {"consoleOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta ui_console 0"}}},
                 "consoleStandardButton", "seta ui_console 0"),
    oneSlotGroup(KORNBLITZ_TRANSLATE_NOOP("Settings", "Regen"), "rainGroup", {608, 184, 145, 81}, 13,
                 {{{"rainOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta cg_rain 1"},
                   {"rainOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta cg_rain 0"}}},
                 "rainStandardButton", "seta cg_rain 1"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Waffenleiste"), "weaponBarGroup", {760, 184, 137, 81}, 14,
        {{{"weaponBarOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta ui_weaponsbar 1"},
          {"weaponBarOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta ui_weaponsbar 0"}}},
        "weaponBarStandardButton", "seta ui_weaponsbar 1"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Kompass"), "compassGroup", {912, 184, 137, 81}, 15,
        {{{"compassOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta ui_compass_scale 1"},
          {"compassOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta ui_compass_scale 0"}}},
        "compassStandardButton", "seta ui_compass_scale 1"),
    oneSlotGroup(KORNBLITZ_TRANSLATE_NOOP("Settings", "Fast Sky"), "fastSkyGroup", {1064, 184, 137, 81}, 16,
                 {{{"fastSkyOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta r_fastsky 1"},
                   {"fastSkyOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta r_fastsky 0"}}},
                 "fastSkyStandardButton", "seta r_fastsky 0"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Lagometer"), "lagometerGroup", {1216, 184, 137, 81}, 17,
        {{{"lagometerOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta cg_lagometer 1"},
          {"lagometerOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta cg_lagometer 0"}}},
        "lagometerStandardButton", "seta cg_lagometer 0"),
    oneSlotGroup(KORNBLITZ_TRANSLATE_NOOP("Settings", "FPS Anzeige"), "fpsCounterGroup", {1360, 184, 137, 81},
                 18,
                 {{{"fpsCounterOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta fps 1"},
                   {"fpsCounterOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta fps 0"}}},
                 "fpsCounterStandardButton", "seta fps 0"),

    oneSlotGroup(KORNBLITZ_TRANSLATE_NOOP("Settings", "V Synk"), "vsyncGroup", {312, 280, 137, 81}, 19,
                 {{{"vsyncOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta r_swapinterval 1"},
                   {"vsyncOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta r_swapinterval 0"}}},
                 "vsyncStandardButton", "seta r_swapinterval 0"),
    oneSlotGroup(KORNBLITZ_TRANSLATE_NOOP("Settings", "Laufen (immer)"), "alwaysRunGroup",
                 {464, 280, 137, 81}, 20,
                 {{{"alwaysRunOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta cl_run 1"},
                   {"alwaysRunOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta cl_run 0"}}},
                 "alwaysRunStandardButton", "seta cl_run 1"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Wandtexturen"), "wallMarksGroup", {608, 280, 137, 81}, 21,
        {{{"wallMarksOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta cg_marks_add 1"},
          {"wallMarksOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta cg_marks_add 0"}}},
        "wallMarksStandardButton", "seta cg_marks_add 1"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Texturfilter"), "textureFilterGroup", {760, 280, 137, 81}, 22,
        {{{"textureFilterHighButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"), "seta r_picmip 0"},
          {"textureFilterMediumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"), "seta r_picmip 1"}}},
        "textureFilterStandardButton", "seta r_picmip 1"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Farbtiefe"), "colorDepthGroup", {912, 280, 137, 81}, 23,
        {{{"colorDepth32Button", KORNBLITZ_TRANSLATE_NOOP("Settings", "32 Bit"), "seta r_colorbits 32"},
          {"colorDepth16Button", KORNBLITZ_TRANSLATE_NOOP("Settings", "16 Bit"), "seta r_colorbits 16"}}},
        "colorDepthStandardButton", "seta r_colorbits 32"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Texturenfarbtiefe"), "textureDepthGroup", {1064, 280, 137, 81},
        24,
        {{{"textureDepth32Button", KORNBLITZ_TRANSLATE_NOOP("Settings", "32 Bit"), "seta r_texturebits 32"},
          {"textureDepth16Button", KORNBLITZ_TRANSLATE_NOOP("Settings", "16 Bit"), "seta r_texturebits 16"}}},
        "textureDepthStandardButton", "seta r_texturebits 32"),
    // These two cvars switch the effect off with 1.
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Dyna. Licht"), "dynamicLightGroup", {1216, 280, 137, 81}, 25,
        {{{"dynamicLightOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta r_fastentlight 0"},
          {"dynamicLightOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta r_fastentlight 1"}}},
        "dynamicLightStandardButton", "seta r_fastentlight 0"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Komplettes Licht"), "fullLightGroup", {1360, 280, 137, 81}, 26,
        {{{"fullLightOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"), "seta r_fastdlights 0"},
          {"fullLightOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"), "seta r_fastdlights 1"}}},
        "fullLightStandardButton", "seta r_fastdlights 0"),

    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Spielersicht"), "viewModelGroup", {312, 376, 137, 97}, 27,
        {{{"viewModelNoneButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Keine"), "seta cg_drawviewmodel 0"},
          {"viewModelWeaponOnlyButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Nur Waffe"),
           "seta cg_drawviewmodel 1"},
          {"viewModelFullButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Vollständig"),
           "seta cg_drawviewmodel 2"}}},
        "viewModelStandardButton", "seta cg_drawviewmodel 2"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Schatten"), "shadowsGroup", {464, 376, 137, 97}, 28,
        {{{"shadowsNoneButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Keine"), "seta cg_shadows 0"},
          {"shadowsSimpleButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Einfach"), "seta cg_shadows 1"},
          {"shadowsComplexButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Komplex"), "seta cg_shadows 2"}}},
        "shadowsStandardButton", "seta cg_shadows 1"),
    // "Maximal" leaves the terrain cvars to the game: comment lines instead.
    threeSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Gelänedetails"), "terrainDetailGroup", {608, 376, 137, 97},
        {{{"terrainDetailMediumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"),
           lines({29, "seta ter_maxtris 16384"}, {30, "seta ter_maxlod 4"}, {31, "seta ter_error 9"})},
          {"terrainDetailHighButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"),
           lines({29, "seta ter_maxtris 16384"}, {30, "seta ter_maxlod 5"}, {31, "seta ter_error 7"})},
          {"terrainDetailMaximumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Maximal"),
           lines({29, "//Maximal"}, {30, "//Maximal"}, {31, "//Maximal"})}}},
        "terrainDetailStandardButton",
        lines({29, "seta ter_maxtris 16384"}, {30, "seta ter_maxlod 4"}, {31, "seta ter_error 9"})),
    threeSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Modelldetails"), "modelDetailGroup", {760, 376, 137, 97},
        {{{"modelDetailMediumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"),
           lines({32, "seta r_lodviewmodelcap 0.45"}, {33, "seta r_lodcap 0.35"},
                 {34, "seta r_lodscale 0.45"})},
          {"modelDetailHighButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"),
           lines({32, "seta r_lodviewmodelcap 0.55"}, {33, "seta r_lodcap 0.5"},
                 {34, "seta r_lodscale 0.55"})},
          {"modelDetailMaximumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Maximal"),
           lines({32, "seta r_lodviewmodelcap 1.0"}, {33, "seta r_lodcap 1.0"},
                 {34, "seta r_lodscale 1.1"})}}},
        "modelDetailStandardButton",
        lines({32, "seta r_lodviewmodelcap 0.45"}, {33, "seta r_lodcap 0.35"}, {34, "seta r_lodscale 0.45"})),
    oneSlotGroup(KORNBLITZ_TRANSLATE_NOOP("Settings", "Effektdetails"), "effectDetailGroup",
                 {912, 376, 137, 97}, 35,
                 {{{"effectDetailMediumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"),
                    "seta cg_effectdetail 0.7"},
                   {"effectDetailHighButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"),
                    "seta cg_effectdetail 0.8"},
                   {"effectDetailMaximumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Maximal"),
                    "seta cg_effectdetail 1.0"}}},
                 "effectDetailStandardButton", "seta cg_effectdetail 0.7"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Soundqualität"), "soundQualityGroup", {1064, 376, 137, 97}, 36,
        {{{"soundQualityLowButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Niedrig"), "seta s_khz 11"},
          {"soundQualityMediumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"), "seta s_khz 22"},
          {"soundQualityHighButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Hoch"), "seta s_khz 44"}}},
        "soundQualityStandardButton", "seta s_khz 22"),
    oneSlotGroup(
        KORNBLITZ_TRANSLATE_NOOP("Settings", "Kurvendetails"), "curveDetailGroup", {1216, 376, 137, 97}, 37,
        {{{"curveDetailLowButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Niedrig"), "seta r_subdivisions 10"},
          {"curveDetailMediumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Mittel"),
           "seta r_subdivisions 4"},
          {"curveDetailMaximumButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Maximal"),
           "seta r_subdivisions 3"}}},
        "curveDetailStandardButton", "seta r_subdivisions 4"),
    oneSlotGroup(KORNBLITZ_TRANSLATE_NOOP("Settings", "Volumärischer Rauch"), "volumetricSmokeGroup",
                 {1360, 376, 137, 97}, 38,
                 {{{"volumetricSmokeOnButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "An"),
                    "seta r_forceClampToEdge 1"},
                   {"volumetricSmokeOffButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Aus"),
                    "seta r_forceClampToEdge 0"},
                   {"volumetricSmokePlaceholderButton", "", ""}}},
                 "volumetricSmokeStandardButton", "seta r_forceClampToEdge 1"),

    resolutionGroup(
        "resolutionGroup", {312, 481, 737, 96},
        {{resolution("resolution800x600Button", "800 x 600 [4:3]", "seta r_customwidth 800",
                     "seta r_customheight 600"),
          resolution("resolution1152x864Button", "1152 x 864 [4:3]", "seta r_customwidth 1152",
                     "seta r_customheight 864"),
          resolution("resolution1280x1024Button", "1280 x 1024 [5:4]", "seta r_customwidth 1280",
                     "seta r_customheight 1024"),
          resolution("resolution1600x1200Button", "1600 x 1200 [4:3]", "seta r_customwidth 1600",
                     "seta r_customheight 1200"),
          resolution("resolution1920x1080Button", "1920 x 1080 [16:9]", "seta r_customwidth 1920",
                     "seta r_customheight 1080"),
          resolution("resolution1024x768Button", "1024 x 768 [4:3]", "seta r_customwidth 1024",
                     "seta r_customheight 768"),
          resolution("resolution1280x720Button", "1280 x 720 [16:9]", "seta r_customwidth 1280",
                     "seta r_customheight 720"),
          resolution("resolution1360x1024Button", "1360 x 1024 [4:3]", "seta r_customwidth 1360",
                     "seta r_customheight 1024"),
          resolution("resolution1680x1050Button", "1680 x 1050 [16:10]", "seta r_customwidth 1680",
                     "seta r_customheight 1050"),
          resolution("resolution1920x1200Button", "1920 x 1200 [16:10]", "seta r_customwidth 1920",
                     "seta r_customheight 1200"),
          resolution("resolution1152x648Button", "1152 x 648 [16:9]", "seta r_customwidth 1152",
                     "seta r_customheight 648"),
          resolution("resolution1280x800Button", "1280 x 800 [16:10]", "seta r_customwidth 1280",
                     "seta r_customheight 800"),
          resolution("resolution1440x900Button", "1440 x 900 [16:10]", "seta r_customwidth 1440",
                     "seta r_customheight 900"),
          Choice{"resolutionPlaceholder1Button", "", {}}, Choice{"resolutionPlaceholder2Button", "", {}}}},
        "resolutionStandardButton",
        lines({39, "seta r_customwidth 1280"}, {40, "seta r_customheight 1024"}, {41, "seta r_mode -1"})),
};
static_assert(std::size(kSwitchGroups) == 25);

// The groups by name, in the table's order: kSwitchGroups[SwitchId::X].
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
};

constexpr const SwitchGroup& switchGroup(SwitchId id) { return kSwitchGroups[static_cast<std::size_t>(id)]; }

namespace detail {
constexpr bool sameText(const char* a, const char* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}
}  // namespace detail

static_assert(detail::sameText(switchGroup(SwitchId::MouseFilter).boxName, "mouseFilterGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::Console).boxName, "consoleGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::Rain).boxName, "rainGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::WeaponBar).boxName, "weaponBarGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::Compass).boxName, "compassGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::FastSky).boxName, "fastSkyGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::Lagometer).boxName, "lagometerGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::FpsCounter).boxName, "fpsCounterGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::Vsync).boxName, "vsyncGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::AlwaysRun).boxName, "alwaysRunGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::WallMarks).boxName, "wallMarksGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::TextureFilter).boxName, "textureFilterGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::ColorDepth).boxName, "colorDepthGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::TextureDepth).boxName, "textureDepthGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::DynamicLight).boxName, "dynamicLightGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::FullLight).boxName, "fullLightGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::ViewModel).boxName, "viewModelGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::Shadows).boxName, "shadowsGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::TerrainDetail).boxName, "terrainDetailGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::ModelDetail).boxName, "modelDetailGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::EffectDetail).boxName, "effectDetailGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::SoundQuality).boxName, "soundQualityGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::CurveDetail).boxName, "curveDetailGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::VolumetricSmoke).boxName, "volumetricSmokeGroup"));
static_assert(detail::sameText(switchGroup(SwitchId::Resolution).boxName, "resolutionGroup"));

// --- OpenMoHAA's own settings, offered only in its installations ---

// The engine's desktop resolution (r_mode -2, code/sdl/sdl_glimp.c): in the
// slot where the listed resolutions write r_mode -1, so that either choice
// replaces the other, and none of them is held while the other's line is there.
inline constexpr Choice kDesktopResolution{"resolutionDesktopButton",
                                           KORNBLITZ_TRANSLATE_NOOP("Settings", "Desktop"),
                                           lines({41, "seta r_mode -2"})};
// "Desktop" takes the grid's first free cell.
inline constexpr std::size_t kDesktopResolutionCell = 13;

constexpr SwitchGroup withChoice(SwitchGroup group, std::size_t index, Choice choice) {
    group.choices[index] = choice;
    return group;
}

// The resolutions as an OpenMoHAA installation shows them.
inline constexpr SwitchGroup kOpenMohaaResolutionGroup =
    withChoice(kSwitchGroups[std::size(kSwitchGroups) - 1], kDesktopResolutionCell, kDesktopResolution);

// Full screen, a window, or a window without frame (r_fullscreen, r_noborder;
// code/sdl/sdl_glimp.c): lines behind the original game's, the engine's own
// start values as standard.
inline constexpr SwitchGroup kDisplayModeGroup = threeSlotGroup(
    KORNBLITZ_TRANSLATE_NOOP("Settings", "Anzeigemodus"), "displayModeGroup", {608, 769, 137, 89},
    {{{"displayModeFullScreenButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Vollbild"),
       lines({47, "seta r_fullscreen 1"}, {48, "seta r_noborder 0"})},
      {"displayModeWindowButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Fenster"),
       lines({47, "seta r_fullscreen 0"}, {48, "seta r_noborder 0"})},
      {"displayModeBorderlessButton", KORNBLITZ_TRANSLATE_NOOP("Settings", "Randlos"),
       lines({47, "seta r_fullscreen 0"}, {48, "seta r_noborder 1"})}}},
    "displayModeStandardButton", lines({47, "seta r_fullscreen 1"}, {48, "seta r_noborder 0"}));

// The index of the choice of `group` whose every line the document's cvar
// slots hold, or nullopt when none does (blank slots, a backup's own lines).
// Placeholders never match.
std::optional<std::size_t> heldChoice(const CfgDocument& document, const SwitchGroup& group);

}  // namespace kornblitz
