// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/alias_edits.h"

#include "document/cfg_document.h"

namespace kornblitz {

// The preset defines "run", which the preset custom command of that name binds.
constexpr std::array<AliasEditRow, 8> kAliasEdits = {{
    {"aliasLine3Edit", "aliasLine3Button", "alias run \"+forward\"", false, 3},
    {"aliasLine4Edit", "aliasLine4Button", {}, true, 4},
    {"aliasLine5Edit", "aliasLine5Button", {}, true, 5},
    {"aliasLine6Edit", "aliasLine6Button", {}, true, 6},
    {"aliasLine7Edit", "aliasLine7Button", {}, true, 7},
    {"aliasLine8Edit", "aliasLine8Button", {}, true, 8},
    {"aliasLine9Edit", "aliasLine9Button", {}, true, 9},
    {"aliasLine10Edit", "aliasLine10Button", {}, true, 10},
}};

void writeAlias(CfgDocument& document, const AliasEditRow& row, std::string_view text) {
    document.setSlot(CfgSection::AliasSection, row.line, text);
}

}  // namespace kornblitz
