// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installation_finder.h"

#include "host/edition_places.h"

#include <algorithm>

namespace kornblitz {

namespace {

// The edition whose indicator and display each field's path lights, by field.
constexpr GameEdition kFieldEditions[] = {
    GameEdition::Spearhead,      // SpearheadMachine
    GameEdition::Breakthrough,   // BreakthroughMachine
    GameEdition::AlliedAssault,  // AlliedAssaultUser
    GameEdition::Spearhead,      // SpearheadUser
    GameEdition::Breakthrough,   // BreakthroughUser
};
static_assert(std::size(kFieldEditions) == 5);

constexpr FinderField kAllFields[] = {FinderField::SpearheadMachine, FinderField::BreakthroughMachine,
                                      FinderField::AlliedAssaultUser, FinderField::SpearheadUser,
                                      FinderField::BreakthroughUser};

}  // namespace

int nextFinderProgress(int progress) { return std::min(progress + 1, kFinderLastStep); }

std::vector<FinderStep> finderStepsAt(int progress) {
    std::vector<FinderStep> steps;
    for (const FinderStep& step : kFinderTimeline)
        if (step.progress == progress)
            steps.push_back(step);
    return steps;
}

void lookUpEdition(GameEdition edition, EditionPlaces& places, FinderView& window) {
    for (const FinderLookup& lookup : kFinderLookups)
        if (lookup.edition == edition)
            window.setFieldText(lookup.field, places.gameFolder(lookup));
}

void publishEditionPath(FinderField changed, FinderView& window, const InstallationLayout& layout) {
    const std::string path = window.fieldText(changed);
    const GameEdition edition = kFieldEditions[static_cast<int>(changed)];
    window.showIndicator(edition);
    // Any root found also serves Allied Assault, which every edition contains.
    if (changed != FinderField::AlliedAssaultUser) {
        if (window.fieldText(FinderField::AlliedAssaultUser).empty())
            window.setFieldText(FinderField::AlliedAssaultUser, path);
        window.setPathDisplay(edition, layout.modFolder(path, edition));
    }
    window.setPathDisplay(GameEdition::AlliedAssault, layout.modFolder(path, GameEdition::AlliedAssault));
    window.setGameRoot(path);
}

bool nothingFound(const FinderView& window) {
    return std::all_of(std::begin(kAllFields), std::end(kAllFields),
                       [&](FinderField field) { return window.fieldText(field).empty(); });
}

}  // namespace kornblitz
