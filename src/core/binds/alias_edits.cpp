// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/alias_edits.h"

#include "document/cfg_document.h"

namespace kornblitz {

// The preset defines "run", which the preset custom command of that name binds.
constexpr std::array<AliasEditRow, 8> kAliasEdits = {{
    {"Edit2", "SpeedButton116", "alias run \"+forward\"", false, 3},
    {"Edit3", "SpeedButton117", {}, true, 4},
    {"Edit4", "SpeedButton118", {}, true, 5},
    {"Edit5", "SpeedButton119", {}, true, 6},
    {"Edit6", "SpeedButton120", {}, true, 7},
    {"Edit7", "SpeedButton121", {}, true, 8},
    {"Edit8", "SpeedButton122", {}, true, 9},
    {"Edit18", "SpeedButton123", {}, true, 10},
}};

void WriteAlias(CfgDocument& document, const AliasEditRow& row, std::string_view text) {
    document.SetSlot(CfgSection::AliasSection, row.line, text);
}

}  // namespace kornblitz
