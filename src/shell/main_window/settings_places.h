// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/numeric_settings.h"
#include "settings/switch_settings.h"

#include <QLatin1String>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>
#include <iterator>

namespace kornblitz {

// Where a setting's box sits on the main window (client coordinates) and the
// stem its controls' object names are made of: "maxFps" names maxFpsGroup,
// maxFpsScrollBar, maxFpsDisplayLabel and maxFpsStandardButton; a stepper's
// are rateStepper and rateValueEdit, the name field's playerNameEdit.
struct NumericPlace {
    NumericId id;
    const char* stem;
    QRect box;

    QString name(const char* part) const { return QLatin1String(stem) + QLatin1String(part); }
    QString boxName() const { return name("Group"); }
    QString inputName() const {
        switch (numeric(id).input) {
            case NumericInput::ScrollBar:
                return name("ScrollBar");
            case NumericInput::Stepper:
                return name("Stepper");
            case NumericInput::NameField:
                break;
        }
        return name("Edit");
    }
    QString valueFieldName() const { return name("ValueEdit"); }
    QString displayName() const { return name("DisplayLabel"); }
    QString standardName() const { return name("StandardButton"); }
};

// The same for a switch group, with one stem per choice: "mouseFilter" and
// "On" name mouseFilterOnButton.
struct SwitchPlace {
    SwitchId id;
    const char* stem;
    QRect box;
    std::array<const char*, kMaxChoices> choices;

    QString name(const char* part) const { return QLatin1String(stem) + QLatin1String(part); }
    QString boxName() const { return name("Group"); }
    QString standardName() const { return name("StandardButton"); }
    QString choiceName(std::size_t index) const { return name(choices[index]) + QLatin1String("Button"); }
};

// In the order of NumericId.
inline constexpr NumericPlace kNumericPlaces[] = {
    {NumericId::ComMaxfps, "maxFps", {312, 8, 289, 81}},
    {NumericId::Maxpackets, "maxPackets", {608, 8, 289, 81}},
    {NumericId::Rate, "rate", {912, 8, 289, 81}},
    {NumericId::Sensitivity, "sensitivity", {1208, 8, 289, 81}},
    {NumericId::Snaps, "snaps", {312, 96, 289, 81}},
    {NumericId::Packetdup, "packetDup", {608, 96, 289, 81}},
    {NumericId::Speakers, "speakers", {912, 96, 289, 81}},
    {NumericId::Gamma, "gamma", {1208, 96, 289, 81}},
    {NumericId::PlayerName, "playerName", {1216, 480, 281, 97}},
    // Below the window's last row, which grows by it.
    {NumericId::FieldOfView, "fieldOfView", {312, 769, 289, 89}},
};

// In the order of SwitchId: three rows of eight boxes, the resolutions, then
// the display mode beside the field of view.
inline constexpr SwitchPlace kSwitchPlaces[] = {
    {SwitchId::MouseFilter, "mouseFilter", {312, 184, 137, 81}, {"On", "Off"}},
    {SwitchId::Console, "console", {464, 184, 137, 81}, {"On", "Off"}},
    {SwitchId::Rain, "rain", {608, 184, 145, 81}, {"On", "Off"}},
    {SwitchId::WeaponBar, "weaponBar", {760, 184, 137, 81}, {"On", "Off"}},
    {SwitchId::Compass, "compass", {912, 184, 137, 81}, {"On", "Off"}},
    {SwitchId::FastSky, "fastSky", {1064, 184, 137, 81}, {"On", "Off"}},
    {SwitchId::Lagometer, "lagometer", {1216, 184, 137, 81}, {"On", "Off"}},
    {SwitchId::FpsCounter, "fpsCounter", {1360, 184, 137, 81}, {"On", "Off"}},

    {SwitchId::Vsync, "vsync", {312, 280, 137, 81}, {"On", "Off"}},
    {SwitchId::AlwaysRun, "alwaysRun", {464, 280, 137, 81}, {"On", "Off"}},
    {SwitchId::WallMarks, "wallMarks", {608, 280, 137, 81}, {"On", "Off"}},
    {SwitchId::TextureFilter, "textureFilter", {760, 280, 137, 81}, {"High", "Medium"}},
    {SwitchId::ColorDepth, "colorDepth", {912, 280, 137, 81}, {"32", "16"}},
    {SwitchId::TextureDepth, "textureDepth", {1064, 280, 137, 81}, {"32", "16"}},
    {SwitchId::DynamicLight, "dynamicLight", {1216, 280, 137, 81}, {"On", "Off"}},
    {SwitchId::FullLight, "fullLight", {1360, 280, 137, 81}, {"On", "Off"}},

    {SwitchId::ViewModel, "viewModel", {312, 376, 137, 97}, {"None", "WeaponOnly", "Full"}},
    {SwitchId::Shadows, "shadows", {464, 376, 137, 97}, {"None", "Simple", "Complex"}},
    {SwitchId::TerrainDetail, "terrainDetail", {608, 376, 137, 97}, {"Medium", "High", "Maximum"}},
    {SwitchId::ModelDetail, "modelDetail", {760, 376, 137, 97}, {"Medium", "High", "Maximum"}},
    {SwitchId::EffectDetail, "effectDetail", {912, 376, 137, 97}, {"Medium", "High", "Maximum"}},
    {SwitchId::SoundQuality, "soundQuality", {1064, 376, 137, 97}, {"Low", "Medium", "High"}},
    {SwitchId::CurveDetail, "curveDetail", {1216, 376, 137, 97}, {"Low", "Medium", "Maximum"}},
    {SwitchId::VolumetricSmoke, "volumetricSmoke", {1360, 376, 137, 97}, {"On", "Off", "Placeholder"}},

    {SwitchId::Resolution,
     "resolution",
     {312, 481, 737, 96},
     {"800x600", "1152x864", "1280x1024", "1600x1200", "1920x1080", "1024x768", "1280x720", "1360x1024",
      "1680x1050", "1920x1200", "1152x648", "1280x800", "1440x900", "Placeholder1", "Placeholder2"}},

    {SwitchId::DisplayMode, "displayMode", {608, 769, 137, 89}, {"FullScreen", "Window", "Borderless"}},
};

// "Desktop" in the resolution grid, in the cell of the placeholder it covers.
inline constexpr const char* kDesktopResolutionStem = "Desktop";

namespace detail {
// Every choice has a name, and nothing but the choices has one.
constexpr bool everyChoiceNamed() {
    for (const SwitchPlace& place : kSwitchPlaces) {
        const SwitchGroup& group = switchGroup(place.id);
        for (std::size_t i = 0; i < kMaxChoices; ++i) {
            if ((place.choices[i] != nullptr) != (i < group.choiceCount))
                return false;
        }
    }
    return true;
}
}  // namespace detail

// One place for every id, OpenMoHAA's own included.
static_assert(std::size(kNumericPlaces) == static_cast<std::size_t>(NumericId::Count));
static_assert(std::size(kSwitchPlaces) == static_cast<std::size_t>(SwitchId::Count));
static_assert(rowsInIdOrder(kNumericPlaces));
static_assert(rowsInIdOrder(kSwitchPlaces));
static_assert(detail::everyChoiceNamed());

constexpr const NumericPlace& numericPlace(NumericId id) {
    return kNumericPlaces[static_cast<std::size_t>(id)];
}
constexpr const SwitchPlace& switchPlace(SwitchId id) { return kSwitchPlaces[static_cast<std::size_t>(id)]; }

}  // namespace kornblitz
