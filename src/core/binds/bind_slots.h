// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kornblitz {

// One line of the bind section owned by a key. Key texts are Windows-1252.
struct BindSlot {
    std::string_view keyText;
    std::size_t line;
};

// Lines 0 to 7 hold the header and the fixed binds; every key owns one of the
// 90 lines behind them, so binding a key again overwrites its earlier bind.
inline constexpr std::size_t kFirstBindSlot = 8;

// Line 26 ("bind `") belongs to the console key, which the picture refuses;
// it stays in the table so that the lines keep their places.
inline constexpr std::array<BindSlot, 90> kBindSlotTable = {{
    {"bind TAB", 8},         {"bind SPACE", 9},       {"bind #", 10},         {"bind +", 11},
    {"bind ,", 12},          {"bind -", 13},          {"bind .", 14},         {"bind <", 15},
    {"bind 0", 16},          {"bind 1", 17},          {"bind 2", 18},         {"bind 3", 19},
    {"bind 4", 20},          {"bind 5", 21},          {"bind 6", 22},         {"bind 7", 23},
    {"bind 8", 24},          {"bind 9", 25},          {"bind `", 26},         {"bind a", 27},
    {"bind b", 28},          {"bind c", 29},          {"bind d", 30},         {"bind e", 31},
    {"bind f", 32},          {"bind g", 33},          {"bind h", 34},         {"bind i", 35},
    {"bind j", 36},          {"bind k", 37},          {"bind l", 38},         {"bind m", 39},
    {"bind n", 40},          {"bind o", 41},          {"bind p", 42},         {"bind q", 43},
    {"bind r", 44},          {"bind s", 45},          {"bind t", 46},         {"bind u", 47},
    {"bind v", 48},          {"bind w", 49},          {"bind x", 50},         {"bind y", 51},
    {"bind z", 52},          {"bind CAPSLOCK", 53},   {"bind BACKSPACE", 54}, {"bind PAUSE", 55},
    {"bind ENTER", 56},      {"bind UPARROW", 57},    {"bind DOWNARROW", 58}, {"bind LEFTARROW", 59},
    {"bind RIGHTARROW", 60}, {"bind LALT", 61},       {"bind RALT", 62},      {"bind LCTRL", 63},
    {"bind RCTRL", 64},      {"bind LSHIFT", 65},     {"bind RSHIFT", 66},    {"bind INS", 67},
    {"bind PGDN", 68},       {"bind PGUP", 69},       {"bind DEL", 70},       {"bind END", 71},
    {"bind HOME", 72},       {"bind SLASH", 73},      {"bind F1", 74},        {"bind F2", 75},
    {"bind F3", 76},         {"bind F4", 77},         {"bind F5", 78},        {"bind F6", 79},
    {"bind F7", 80},         {"bind F8", 81},         {"bind F9", 82},        {"bind F10", 83},
    {"bind F11", 84},        {"bind \xDF", 85},       {"bind AUX9", 86},      {"bind LWIN_KEY", 87},
    {"bind MENU_KEY", 88},   {"bind KP_MINUS", 89},   {"bind KP_PLUS", 90},   {"bind KP_STAR", 91},
    {"bind KP_EQUALS", 92},  {"bind MOUSE1", 93},     {"bind MOUSE2", 94},    {"bind MOUSE3", 95},
    {"bind MWHEELUP", 96},   {"bind MWHEELDOWN", 97},
}};

// The line of a key text, compared whole and case-sensitive, or none.
constexpr std::optional<std::size_t> findBindSlot(std::string_view keyText) {
    for (const BindSlot& slot : kBindSlotTable) {
        if (slot.keyText == keyText)
            return slot.line;
    }
    return std::nullopt;
}

namespace detail {
constexpr bool slotsAreConsecutive() {
    for (std::size_t i = 0; i < kBindSlotTable.size(); ++i) {
        if (kBindSlotTable[i].line != kFirstBindSlot + i)
            return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::slotsAreConsecutive(), "one slot per line from 8 to 97");

}  // namespace kornblitz
