// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installed_editions.h"

#include "files/installation_finder.h"

namespace kornblitz {

// Runs the finder's look-ups without a session, only to learn which editions are there, and turns
// such a list into a string of codes.
std::vector<GameEdition> installedEditions(EditionPlaces& places) {
    std::vector<GameEdition> found;
    for (GameEdition edition : kAllEditions) {
        // Caught per edition, so the others are still asked.
        try {
            for (const FinderLookup& lookup : kFinderLookups) {
                if (lookup.edition != edition)
                    continue;
                if (!places.gameFolder(lookup).empty()) {
                    found.push_back(edition);
                    // One folder is enough; going on could add the edition twice.
                    break;
                }
            }
        } catch (const RegistryError&) {
        }
    }
    return found;
}

std::string editionCodes(const std::vector<GameEdition>& editions, const char* separator) {
    std::string codes;
    for (GameEdition edition : editions) {
        if (!codes.empty())
            codes += separator;
        codes += editionInfo(edition).editionCode;
    }
    return codes;
}

}  // namespace kornblitz
