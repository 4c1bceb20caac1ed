// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/switch_settings.h"

namespace kornblitz {

// Compares the choices in table order with the document's cvar lines, so the first full match
// wins.
std::optional<std::size_t> heldChoice(const CfgDocument& document, const SwitchGroup& group) {
    for (std::size_t i = 0; i < group.choiceCount; ++i) {
        const SlotLines& lines = group.choices[i].lines;
        // Without this skip, a choice with no lines would keep held true and match any document.
        if (lines.empty())
            continue;
        bool held = true;
        for (const SlotLine& pair : lines) {
            if (document.slotText(CfgSection::CvarSection, pair.slot) != pair.line) {
                held = false;
                break;
            }
        }
        if (held)
            return i;
    }
    return std::nullopt;
}

}  // namespace kornblitz
