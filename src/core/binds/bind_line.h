// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kornblitz {

// A bind line: key text, one blank, the command in double quotes,
// e.g. bind w "+forward".
std::string composeBindLine(std::string_view keyText, std::string_view command);

}  // namespace kornblitz
