// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/player_model.h"
#include "settings/numeric_settings.h"
#include "settings/switch_settings.h"
#include "text/translatable.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace kornblitz {

enum class ResetAction {
    NumericStandard,  // a numeric setting's "Standard", its line written even where the input stands there
    SwitchStandard,   // a switch group's "Standard"
    PlayerModel,      // the line of a standard player model
};

// One step of the reset, naming the table row it works on.
struct ResetStep {
    ResetAction action;
    NumericId numeric;   // NumericStandard
    SwitchId group;      // SwitchStandard
    std::size_t model;   // PlayerModel: the row of kPlayerModels
    std::size_t slot;    // the first cvar slot the step writes
    bool engineSetting;  // OpenMoHAA's own: reset only where the installation offers it
};

inline constexpr std::string_view kResetQuestionTitle = KORNBLITZ_TRANSLATE_NOOP("Settings", "Warnung");
inline constexpr std::string_view kResetQuestion =
    KORNBLITZ_TRANSLATE_NOOP("Settings", " Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?");
inline constexpr std::string_view kResetCue = "apply.wav";

// The player models the reset writes, by their chooser tags ("US - Soldier",
// "DE - Wehrmacht Soldier"); the chooser keeps its own selection.
inline constexpr std::string_view kStandardModelTags[] = {"a2", "ger2"};

namespace detail {

constexpr std::size_t playerModelOfTag(std::string_view tag) {
    for (std::size_t i = 0; i < std::size(kPlayerModels); ++i) {
        if (tag == kPlayerModels[i].tag)
            return i;
    }
    // Not a constant expression: a tag the table lacks does not compile.
    throw "kStandardModelTags: no player model with this tag";
}

inline constexpr std::size_t kResetStepCount = static_cast<std::size_t>(NumericId::Count) +
                                               static_cast<std::size_t>(SwitchId::Count) +
                                               std::size(kStandardModelTags);

// Every row's standard, by the slot it writes first: each line is written
// once, from the top of the file to its end, and OpenMoHAA's own settings,
// whose slots lie behind the original game's, come last.
constexpr std::array<ResetStep, kResetStepCount> standardResetSteps() {
    std::array<ResetStep, kResetStepCount> steps{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(NumericId::Count); ++i) {
        const NumericSetting& setting = numeric(static_cast<NumericId>(i));
        steps[count++] = ResetStep{ResetAction::NumericStandard,    setting.id, {}, 0, setting.slot,
                                   i >= std::size(kNumericSettings)};
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(SwitchId::Count); ++i) {
        const SwitchGroup& group = switchGroup(static_cast<SwitchId>(i));
        steps[count++] =
            ResetStep{ResetAction::SwitchStandard,  {}, group.id, 0, group.standard.pairs[0].slot,
                      i >= std::size(kSwitchGroups)};
    }
    for (std::string_view tag : kStandardModelTags) {
        const std::size_t model = playerModelOfTag(tag);
        steps[count++] = ResetStep{ResetAction::PlayerModel, {}, {}, model, kPlayerModels[model].slot, false};
    }
    // Insertion sort: std::sort is no constant expression before C++20.
    for (std::size_t i = 1; i < count; ++i) {
        const ResetStep step = steps[i];
        std::size_t at = i;
        for (; at > 0 && steps[at - 1].slot > step.slot; --at)
            steps[at] = steps[at - 1];
        steps[at] = step;
    }
    return steps;
}

}  // namespace detail

// "CFG Standardwerte" after Yes, made from the rows: each setting's standard
// and the standard player models, in the order of their slots.
inline constexpr std::array<ResetStep, detail::kResetStepCount> kStandardReset = detail::standardResetSteps();

}  // namespace kornblitz
