// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace kornblitz::testing {

// The files a save writes right after "CFG Standardwerte" and Yes on the
// start-up text: what the rows' standards make, byte for byte. A setting
// added to the tables adds its line here.
inline constexpr const char* kStandardWineConfig = "standard_reset/unnamedsoldier.cfg";
inline constexpr const char* kStandardOpenMohaaConfig = "standard_reset/omconfig.cfg";

inline std::string standardFile(const char* name) {
    std::ifstream in(std::string(KORNBLITZ_CORE_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace kornblitz::testing
