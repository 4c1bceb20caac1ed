// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

inline constexpr std::string_view kResetQuestionTitle = "Warnung";
inline constexpr std::string_view kResetQuestion = " Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?";
inline constexpr std::string_view kResetCue = "apply.wav";

// "CFG Standardwerte" after Yes. Each scroll bar is moved to a neighbour and
// back, because a scroll bar only writes when its position really changes.
inline constexpr ResetStep kStandardReset[] = {
    {ResetAction::SetScrollBar, "ScrollBar1", 61, 0, {}},
    {ResetAction::SetScrollBar, "ScrollBar1", 60, 0, {}},
    {ResetAction::SetScrollBar, "ScrollBar2", 29, 0, {}},
    {ResetAction::SetScrollBar, "ScrollBar2", 30, 0, {}},
    {ResetAction::RunStandard, "Button5", 0, 0, {}},  // rate
    {ResetAction::RunStandard, "Button6", 0, 0, {}},  // gamma
    {ResetAction::RunStandard, "Button7", 0, 0, {}},  // sensitivity
    {ResetAction::SetScrollBar, "ScrollBar5", 21, 0, {}},
    {ResetAction::SetScrollBar, "ScrollBar5", 20, 0, {}},
    {ResetAction::SetScrollBar, "ScrollBar6", 0, 0, {}},
    {ResetAction::SetScrollBar, "ScrollBar6", 1, 0, {}},
    {ResetAction::SetScrollBar, "ScrollBar7", 1, 0, {}},
    {ResetAction::SetScrollBar, "ScrollBar7", 0, 0, {}},
    {ResetAction::RunStandard, "BitBtn24", 0, 0, {}},   // Mausfilter
    {ResetAction::RunStandard, "BitBtn27", 0, 0, {}},   // Console
    {ResetAction::RunStandard, "BitBtn30", 0, 0, {}},   // Regen
    {ResetAction::RunStandard, "BitBtn33", 0, 0, {}},   // Waffenleiste
    {ResetAction::RunStandard, "BitBtn36", 0, 0, {}},   // Kompass
    {ResetAction::RunStandard, "BitBtn39", 0, 0, {}},   // Fast Sky
    {ResetAction::RunStandard, "BitBtn42", 0, 0, {}},   // FPS Anzeige
    {ResetAction::RunStandard, "BitBtn45", 0, 0, {}},   // Lagometer
    {ResetAction::RunStandard, "BitBtn48", 0, 0, {}},   // V Synk
    {ResetAction::RunStandard, "BitBtn51", 0, 0, {}},   // Laufen (immer)
    {ResetAction::RunStandard, "BitBtn54", 0, 0, {}},   // Wandtexturen
    {ResetAction::RunStandard, "BitBtn57", 0, 0, {}},   // Texturfilter
    {ResetAction::RunStandard, "BitBtn60", 0, 0, {}},   // Farbtiefe
    {ResetAction::RunStandard, "BitBtn63", 0, 0, {}},   // Texturenfarbtiefe
    {ResetAction::RunStandard, "BitBtn66", 0, 0, {}},   // Dyna. Licht
    {ResetAction::RunStandard, "BitBtn69", 0, 0, {}},   // Komplettes Licht
    {ResetAction::RunStandard, "BitBtn72", 0, 0, {}},   // Spielersicht
    {ResetAction::RunStandard, "BitBtn75", 0, 0, {}},   // Schatten
    {ResetAction::RunStandard, "BitBtn80", 0, 0, {}},   // Gelänedetails
    {ResetAction::RunStandard, "BitBtn83", 0, 0, {}},   // Modelldetails
    {ResetAction::RunStandard, "BitBtn88", 0, 0, {}},   // Effektdetails
    {ResetAction::RunStandard, "BitBtn91", 0, 0, {}},   // Soundqualität
    {ResetAction::RunStandard, "BitBtn96", 0, 0, {}},   // Kurvendetails
    {ResetAction::RunStandard, "BitBtn99", 0, 0, {}},   // Volumärischer Rauch
    {ResetAction::RunStandard, "BitBtn104", 0, 0, {}},  // Auflösungen
    {ResetAction::RunStandard, "Button9", 0, 0, {}},    // player name
    // The standard player models; the model chooser keeps its own selection.
    {ResetAction::WriteSlot, nullptr, 0, 43, "seta dm_playermodel american_us - soldier"},
    {ResetAction::WriteSlot, nullptr, 0, 44, "seta dm_playergermanmodel german_wehrmacht_soldier"},
};
static_assert(std::size(kStandardReset) == 41);

}  // namespace kornblitz
