// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/alias_edits.h"

#include "document/cfg_document.h"

namespace kornblitz {

// The preset defines "run", which the preset custom command of that name binds.
constexpr std::array<AliasEditRow, 8> kAliasEdits = {{
    {"alias run \"+forward\"", false, 3},
    {{}, true, 4},
    {{}, true, 5},
    {{}, true, 6},
    {{}, true, 7},
    {{}, true, 8},
    {{}, true, 9},
    {{}, true, 10},
}};

void writeAlias(CfgDocument& document, const AliasEditRow& row, std::string_view text) {
    document.setSlot(CfgSection::AliasSection, row.line, text);
}

}  // namespace kornblitz
