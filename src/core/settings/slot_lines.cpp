// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/slot_lines.h"

namespace kornblitz {

// Builds setting lines and puts them into the cvar section, singly or as a button's group in the
// group's order.
std::string cvarLine(std::string_view cvar, std::string_view value) {
    std::string line;
    line.reserve(5 + cvar.size() + 1 + value.size());
    line += "seta ";
    line += cvar;
    line += ' ';
    line += value;
    return line;
}

void writeCvarSlot(CfgDocument& document, std::size_t slot, std::string_view line) {
    // Slots 0 to 45 exist already; the field of view's slot 46 has to be added before it can be
    // set.
    if (slot >= kOriginalCvarSlots)
        document.addSlot(CfgSection::CvarSection, slot);
    document.setSlot(CfgSection::CvarSection, slot, line);
}

void writeSlotLines(CfgDocument& document, const SlotLines& lines) {
    for (const SlotLine& pair : lines)
        writeCvarSlot(document, pair.slot, pair.line);
}

}  // namespace kornblitz
