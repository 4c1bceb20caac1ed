// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/bind_line.h"

namespace kornblitz {

// Builds the bind line by plain joining; even two empty parts give a blank and two quotes.
std::string composeBindLine(std::string_view keyText, std::string_view command) {
    std::string line;
    // The 3 stands for the blank and the two quotes.
    line.reserve(keyText.size() + command.size() + 3);
    line.append(keyText);
    line += " \"";
    line.append(command);
    line += '"';
    return line;
}

}  // namespace kornblitz
