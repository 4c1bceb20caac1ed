// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/cfg_document.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kornblitz {

// A group box's place on the main window, in client coordinates.
struct Box {
    int x;
    int y;
    int width;
    int height;
};

// One whole line for one slot of the cvar section.
struct SlotLine {
    std::size_t slot;
    std::string_view line;
};

// The lines one button writes, in the order they are written (one or three).
struct SlotLines {
    std::array<SlotLine, 3> pairs{};
    std::size_t count = 0;

    constexpr const SlotLine* begin() const { return pairs.data(); }
    constexpr const SlotLine* end() const { return pairs.data() + count; }
    constexpr bool empty() const { return count == 0; }
};

constexpr SlotLines Lines(SlotLine only) {
    SlotLines lines;
    lines.pairs[0] = only;
    lines.count = 1;
    return lines;
}

constexpr SlotLines Lines(SlotLine first, SlotLine second, SlotLine third) {
    SlotLines lines;
    lines.pairs[0] = first;
    lines.pairs[1] = second;
    lines.pairs[2] = third;
    lines.count = 3;
    return lines;
}

// "seta " + cvar + blank + value: the form of every setting line.
std::string CvarLine(std::string_view cvar, std::string_view value);

void WriteSlotLines(CfgDocument& document, const SlotLines& lines);

}  // namespace kornblitz
