// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kornblitz {

class CfgDocument;

// One line of the game's usual key layout.
struct DefaultBind {
    std::size_t line;
    std::string_view keyText;
    std::string_view command;
};

// In the order they are written.
extern const std::array<DefaultBind, 37> kDefaultBindSet;

// Writes the 37 lines into their slots of the bind section; every other line
// keeps what the user bound there.
void writeDefaultBinds(CfgDocument& document);

}  // namespace kornblitz
