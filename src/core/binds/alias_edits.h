// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kornblitz {

class CfgDocument;

// An edit under "Eigene Aliase" and the alias line its button writes.
struct AliasEditRow {
    std::string_view preset;  // Windows-1252; empty for a free line
    bool editable;
    std::size_t line;
};

// Top to bottom. Lines 11 to 15 of the alias section stay the user's own.
extern const std::array<AliasEditRow, 8> kAliasEdits;

// The button beside an alias edit: its text, as typed, becomes the edit's line
// of the alias section.
void writeAlias(CfgDocument& document, const AliasEditRow& row, std::string_view text);

}  // namespace kornblitz
