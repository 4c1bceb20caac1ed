// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"
#include "host/registry.h"

#include <string>
#include <vector>

namespace kornblitz {

// The editions the installation finder's registry lookups find in `registry`,
// in edition order: an edition counts when one of its values holds a path. A
// value that is not text ends that edition's lookups, as in the finder.
std::vector<GameEdition> installedEditions(Registry& registry);

// The editions' codes joined by `separator`: "AA,SH" or "AA, SH".
std::string editionCodes(const std::vector<GameEdition>& editions, const char* separator);

}  // namespace kornblitz
