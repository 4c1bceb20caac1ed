// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/translatable.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace kornblitz {

enum class ResetAction {
    SetScrollBar,  // move a scroll bar; its change rule writes the line
    RunStandard,   // run the click handler of a "Standard" button
    WriteSlot,     // write a cvar line directly
};

struct ResetStep {
    ResetAction action;
    const char* control;  // SetScrollBar, RunStandard
    int position;         // SetScrollBar
    std::size_t slot;     // WriteSlot
    std::string_view line;
};

inline constexpr std::string_view kResetQuestionTitle = KORNBLITZ_TRANSLATE_NOOP("Settings", "Warnung");
inline constexpr std::string_view kResetQuestion = KORNBLITZ_TRANSLATE_NOOP("Settings", " Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?");
inline constexpr std::string_view kResetCue = "apply.wav";

// "CFG Standardwerte" after Yes. Each scroll bar is moved to a neighbour and
// back, because a scroll bar only writes when its position really changes.
inline constexpr ResetStep kStandardReset[] = {
    {ResetAction::SetScrollBar, "maxFpsScrollBar", 61, 0, {}},
    {ResetAction::SetScrollBar, "maxFpsScrollBar", 60, 0, {}},
    {ResetAction::SetScrollBar, "maxPacketsScrollBar", 29, 0, {}},
    {ResetAction::SetScrollBar, "maxPacketsScrollBar", 30, 0, {}},
    {ResetAction::RunStandard, "rateStandardButton", 0, 0, {}},  // rate
    {ResetAction::RunStandard, "gammaStandardButton", 0, 0, {}},  // gamma
    {ResetAction::RunStandard, "sensitivityStandardButton", 0, 0, {}},  // sensitivity
    {ResetAction::SetScrollBar, "snapsScrollBar", 21, 0, {}},
    {ResetAction::SetScrollBar, "snapsScrollBar", 20, 0, {}},
    {ResetAction::SetScrollBar, "packetDupScrollBar", 0, 0, {}},
    {ResetAction::SetScrollBar, "packetDupScrollBar", 1, 0, {}},
    {ResetAction::SetScrollBar, "speakersScrollBar", 1, 0, {}},
    {ResetAction::SetScrollBar, "speakersScrollBar", 0, 0, {}},
    {ResetAction::RunStandard, "mouseFilterStandardButton", 0, 0, {}},   // Mausfilter
    {ResetAction::RunStandard, "consoleStandardButton", 0, 0, {}},   // Console
    {ResetAction::RunStandard, "rainStandardButton", 0, 0, {}},   // Regen
    {ResetAction::RunStandard, "weaponBarStandardButton", 0, 0, {}},   // Waffenleiste
    {ResetAction::RunStandard, "compassStandardButton", 0, 0, {}},   // Kompass
    {ResetAction::RunStandard, "fastSkyStandardButton", 0, 0, {}},   // Fast Sky
    {ResetAction::RunStandard, "fpsCounterStandardButton", 0, 0, {}},   // FPS Anzeige
    {ResetAction::RunStandard, "lagometerStandardButton", 0, 0, {}},   // Lagometer
    {ResetAction::RunStandard, "vsyncStandardButton", 0, 0, {}},   // V Synk
    {ResetAction::RunStandard, "alwaysRunStandardButton", 0, 0, {}},   // Laufen (immer)
    {ResetAction::RunStandard, "wallMarksStandardButton", 0, 0, {}},   // Wandtexturen
    {ResetAction::RunStandard, "textureFilterStandardButton", 0, 0, {}},   // Texturfilter
    {ResetAction::RunStandard, "colorDepthStandardButton", 0, 0, {}},   // Farbtiefe
    {ResetAction::RunStandard, "textureDepthStandardButton", 0, 0, {}},   // Texturenfarbtiefe
    {ResetAction::RunStandard, "dynamicLightStandardButton", 0, 0, {}},   // Dyna. Licht
    {ResetAction::RunStandard, "fullLightStandardButton", 0, 0, {}},   // Komplettes Licht
    {ResetAction::RunStandard, "viewModelStandardButton", 0, 0, {}},   // Spielersicht
    {ResetAction::RunStandard, "shadowsStandardButton", 0, 0, {}},   // Schatten
    {ResetAction::RunStandard, "terrainDetailStandardButton", 0, 0, {}},   // Gelänedetails
    {ResetAction::RunStandard, "modelDetailStandardButton", 0, 0, {}},   // Modelldetails
    {ResetAction::RunStandard, "effectDetailStandardButton", 0, 0, {}},   // Effektdetails
    {ResetAction::RunStandard, "soundQualityStandardButton", 0, 0, {}},   // Soundqualität
    {ResetAction::RunStandard, "curveDetailStandardButton", 0, 0, {}},   // Kurvendetails
    {ResetAction::RunStandard, "volumetricSmokeStandardButton", 0, 0, {}},   // Volumärischer Rauch
    {ResetAction::RunStandard, "resolutionStandardButton", 0, 0, {}},  // Auflösungen
    {ResetAction::RunStandard, "playerNameStandardButton", 0, 0, {}},    // player name
    // The standard player models; the model chooser keeps its own selection.
    {ResetAction::WriteSlot, nullptr, 0, 43, "seta dm_playermodel american_us - soldier"},
    {ResetAction::WriteSlot, nullptr, 0, 44, "seta dm_playergermanmodel german_wehrmacht_soldier"},
};
static_assert(std::size(kStandardReset) == 41);

// Run after kStandardReset where the installation offers OpenMoHAA's own
// settings; elsewhere their lines stay out of the config.
inline constexpr ResetStep kOpenMohaaStandardReset[] = {
    {ResetAction::SetScrollBar, "fieldOfViewScrollBar", 81, 0, {}},
    {ResetAction::SetScrollBar, "fieldOfViewScrollBar", 80, 0, {}},
    {ResetAction::RunStandard, "displayModeStandardButton", 0, 0, {}},  // Anzeigemodus
};

}  // namespace kornblitz
