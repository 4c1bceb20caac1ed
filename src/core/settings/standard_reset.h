// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/numeric_settings.h"
#include "settings/switch_settings.h"
#include "text/translatable.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace kornblitz {

enum class ResetAction {
    MoveScrollBar,    // a numeric setting's scroll bar to `position`; its change rule writes the line
    NumericStandard,  // what a numeric setting's "Standard" does
    SwitchStandard,   // what a switch group's "Standard" does
    WriteSlot,        // write a cvar line directly
};

// One step of the reset, naming the table row it works on.
struct ResetStep {
    ResetAction action;
    NumericId numeric = {};  // MoveScrollBar, NumericStandard
    SwitchId group = {};     // SwitchStandard
    int position = 0;        // MoveScrollBar
    std::size_t slot = 0;    // WriteSlot
    std::string_view line = {};

    static constexpr ResetStep move(NumericId id, int to) { return {ResetAction::MoveScrollBar, id, {}, to}; }
    static constexpr ResetStep standard(NumericId id) { return {ResetAction::NumericStandard, id}; }
    static constexpr ResetStep standard(SwitchId id) { return {ResetAction::SwitchStandard, {}, id}; }
    static constexpr ResetStep write(std::size_t slot, std::string_view line) {
        return {ResetAction::WriteSlot, {}, {}, 0, slot, line};
    }
};

inline constexpr std::string_view kResetQuestionTitle = KORNBLITZ_TRANSLATE_NOOP("Settings", "Warnung");
inline constexpr std::string_view kResetQuestion =
    KORNBLITZ_TRANSLATE_NOOP("Settings", " Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?");
inline constexpr std::string_view kResetCue = "apply.wav";

// "CFG Standardwerte" after Yes. Each scroll bar is moved to a neighbour and
// back, because a scroll bar only writes when its position really changes.
inline constexpr ResetStep kStandardReset[] = {
    ResetStep::move(NumericId::ComMaxfps, 61),
    ResetStep::move(NumericId::ComMaxfps, 60),
    ResetStep::move(NumericId::Maxpackets, 29),
    ResetStep::move(NumericId::Maxpackets, 30),
    ResetStep::standard(NumericId::Rate),
    ResetStep::standard(NumericId::Gamma),
    ResetStep::standard(NumericId::Sensitivity),
    ResetStep::move(NumericId::Snaps, 21),
    ResetStep::move(NumericId::Snaps, 20),
    ResetStep::move(NumericId::Packetdup, 0),
    ResetStep::move(NumericId::Packetdup, 1),
    ResetStep::move(NumericId::Speakers, 1),
    ResetStep::move(NumericId::Speakers, 0),
    ResetStep::standard(SwitchId::MouseFilter),
    ResetStep::standard(SwitchId::Console),
    ResetStep::standard(SwitchId::Rain),
    ResetStep::standard(SwitchId::WeaponBar),
    ResetStep::standard(SwitchId::Compass),
    ResetStep::standard(SwitchId::FastSky),
    ResetStep::standard(SwitchId::FpsCounter),
    ResetStep::standard(SwitchId::Lagometer),
    ResetStep::standard(SwitchId::Vsync),
    ResetStep::standard(SwitchId::AlwaysRun),
    ResetStep::standard(SwitchId::WallMarks),
    ResetStep::standard(SwitchId::TextureFilter),
    ResetStep::standard(SwitchId::ColorDepth),
    ResetStep::standard(SwitchId::TextureDepth),
    ResetStep::standard(SwitchId::DynamicLight),
    ResetStep::standard(SwitchId::FullLight),
    ResetStep::standard(SwitchId::ViewModel),
    ResetStep::standard(SwitchId::Shadows),
    ResetStep::standard(SwitchId::TerrainDetail),
    ResetStep::standard(SwitchId::ModelDetail),
    ResetStep::standard(SwitchId::EffectDetail),
    ResetStep::standard(SwitchId::SoundQuality),
    ResetStep::standard(SwitchId::CurveDetail),
    ResetStep::standard(SwitchId::VolumetricSmoke),
    ResetStep::standard(SwitchId::Resolution),
    ResetStep::standard(NumericId::PlayerName),
    // The standard player models; the model chooser keeps its own selection.
    ResetStep::write(43, "seta dm_playermodel american_us - soldier"),
    ResetStep::write(44, "seta dm_playergermanmodel german_wehrmacht_soldier"),
};
static_assert(std::size(kStandardReset) == 41);

// Run after kStandardReset where the installation offers OpenMoHAA's own
// settings; elsewhere their lines stay out of the config.
inline constexpr ResetStep kOpenMohaaStandardReset[] = {
    ResetStep::move(NumericId::FieldOfView, 81),
    ResetStep::move(NumericId::FieldOfView, 80),
    ResetStep::standard(SwitchId::DisplayMode),
};

}  // namespace kornblitz
