// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"
#include "host/edition_places.h"

#include <string>
#include <vector>

namespace kornblitz {

// The editions the installation finder's look-ups find in `places`, in
// edition order: an edition counts when one of its look-ups names a folder. A
// registry value that is not text ends that edition's look-ups, as in the
// finder.
std::vector<GameEdition> installedEditions(EditionPlaces& places);

// The editions' codes joined by `separator`: "AA,SH" or "AA, SH".
std::string editionCodes(const std::vector<GameEdition>& editions, const char* separator);

}  // namespace kornblitz
