// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installation_finder.h"

#include "files/game_session.h"
#include "host/edition_places.h"

#include <algorithm>

namespace kornblitz {

// Advances the finder's bar up to step 100, picks the timeline rows due at a value and passes an
// edition's look-ups from the installation to the session.
int nextFinderProgress(int progress) { return std::min(progress + 1, kFinderLastStep); }

std::vector<FinderStep> finderStepsAt(int progress) {
    std::vector<FinderStep> steps;
    // For 56 this yields the Allied Assault look-up, then the cue.
    for (const FinderStep& step : kFinderTimeline)
        if (step.progress == progress)
            steps.push_back(step);
    return steps;
}

void lookUpEdition(GameEdition edition, EditionPlaces& places, GameSession& session) {
    for (const FinderLookup& lookup : kFinderLookups)
        if (lookup.edition == edition)
            session.setFoundFolder(lookup.field, places.gameFolder(lookup));
}

}  // namespace kornblitz
