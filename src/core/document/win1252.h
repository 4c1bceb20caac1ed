// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kornblitz {

// Windows-1252, the code page of the config file. Bytes 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D are undefined and map to no character.
std::optional<char32_t> cp1252ToUnicode(unsigned char byte);
std::optional<unsigned char> unicodeToCp1252(char32_t codePoint);

// UTF-8 <-> Windows-1252 for the core's own texts. Conversion to the code page
// fails (no value) instead of substituting "?" for what it cannot hold.
std::optional<std::string> utf8ToCp1252(std::string_view utf8);
std::string cp1252ToUtf8(std::string_view bytes);

}  // namespace kornblitz
