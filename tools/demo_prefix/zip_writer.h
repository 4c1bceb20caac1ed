// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kornblitz::demo {

// A zip archive holding one stored (uncompressed) file: enough for a .pk3
// that the tool only ever copies.
std::string StoredZip(std::string_view entryName, std::string_view content);

}  // namespace kornblitz::demo
