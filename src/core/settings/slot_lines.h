// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/cfg_document.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kornblitz {

// The cvar section's slots of the original game's config. Lines behind them
// belong to settings only some installations offer: their slots are added
// when first written, so that the others' text stays as it was.
inline constexpr std::size_t kOriginalCvarSlots = 46;

// One whole line for one slot of the cvar section.
struct SlotLine {
    std::size_t slot;
    std::string_view line;
};

// The lines one button writes, in the order they are written (one to three).
struct SlotLines {
    std::array<SlotLine, 3> pairs{};
    std::size_t count = 0;

    constexpr const SlotLine* begin() const { return pairs.data(); }
    constexpr const SlotLine* end() const { return pairs.data() + count; }
    constexpr bool empty() const { return count == 0; }
};

constexpr SlotLines lines(SlotLine only) {
    SlotLines result;
    result.pairs[0] = only;
    result.count = 1;
    return result;
}

constexpr SlotLines lines(SlotLine first, SlotLine second) {
    SlotLines result;
    result.pairs[0] = first;
    result.pairs[1] = second;
    result.count = 2;
    return result;
}

constexpr SlotLines lines(SlotLine first, SlotLine second, SlotLine third) {
    SlotLines result;
    result.pairs[0] = first;
    result.pairs[1] = second;
    result.pairs[2] = third;
    result.count = 3;
    return result;
}

// True when row i of a table names id i: tables indexed by an enum check
// their order with it at compile time.
template <class Row, std::size_t N>
constexpr bool rowsInIdOrder(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i)
            return false;
    }
    return true;
}

// "seta " + cvar + blank + value: the form of every setting line.
std::string cvarLine(std::string_view cvar, std::string_view value);

// Writes one line into the cvar section; a slot behind the original ones is
// added first.
void writeCvarSlot(CfgDocument& document, std::size_t slot, std::string_view line);

void writeSlotLines(CfgDocument& document, const SlotLines& lines);

}  // namespace kornblitz
