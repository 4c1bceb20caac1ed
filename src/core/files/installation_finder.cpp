// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installation_finder.h"

#include <algorithm>

namespace kornblitz {

namespace {

// The edition whose indicator and display each field's path lights, by field.
constexpr GameEdition kFieldEditions[] = {
    GameEdition::Spearhead,      // Edit1
    GameEdition::Breakthrough,   // Edit2
    GameEdition::AlliedAssault,  // Edit3
    GameEdition::Spearhead,      // Edit4
    GameEdition::Breakthrough,   // Edit5
};
static_assert(std::size(kFieldEditions) == 5);

constexpr FinderField kAllFields[] = {FinderField::Edit1, FinderField::Edit2, FinderField::Edit3,
                                      FinderField::Edit4, FinderField::Edit5};

}  // namespace

int NextFinderProgress(int progress) { return std::min(progress + 1, kFinderLastStep); }

std::vector<FinderStep> FinderStepsAt(int progress) {
    std::vector<FinderStep> steps;
    for (const FinderStep& step : kFinderTimeline)
        if (step.progress == progress)
            steps.push_back(step);
    return steps;
}

void LookUpEdition(GameEdition edition, Registry& registry, FinderWindow& window) {
    for (const FinderLookup& lookup : kFinderLookups)
        if (lookup.edition == edition)
            window.SetFieldText(lookup.field,
                                registry.ReadRegistryText(lookup.root, lookup.keyPath, lookup.valueName));
}

void PublishEditionPath(FinderField changed, FinderWindow& window, const InstallationLayout& layout) {
    const std::string path = window.FieldText(changed);
    const GameEdition edition = kFieldEditions[static_cast<int>(changed)];
    window.ShowIndicator(edition);
    // Any root found also serves Allied Assault, which every edition contains.
    if (changed != FinderField::Edit3) {
        if (window.FieldText(FinderField::Edit3).empty())
            window.SetFieldText(FinderField::Edit3, path);
        window.SetPathDisplay(edition, layout.modFolder(path, edition));
    }
    window.SetPathDisplay(GameEdition::AlliedAssault, layout.modFolder(path, GameEdition::AlliedAssault));
    window.SetGameRoot(path);
}

bool NothingFound(const FinderWindow& window) {
    return std::all_of(std::begin(kAllFields), std::end(kAllFields),
                       [&](FinderField field) { return window.FieldText(field).empty(); });
}

}  // namespace kornblitz
