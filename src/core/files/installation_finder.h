// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/game_edition.h"
#include "files/installation_layout.h"
#include "host/registry.h"
#include "text/translatable.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace kornblitz {

class EditionPlaces;

// The finder's five path fields, in the order of its window's fields.
enum class FinderField {
    SpearheadMachine,
    BreakthroughMachine,
    AlliedAssaultUser,
    SpearheadUser,
    BreakthroughUser
};
inline constexpr std::size_t kFinderFieldCount = static_cast<std::size_t>(FinderField::BreakthroughUser) + 1;

struct FinderLookup {
    FinderField field;
    GameEdition edition;
    RegistryRoot root;
    const char* keyPath;
    const char* valueName;
};

// The five registry values of the game's installers, in the order of reading.
// The Breakthrough per-user key really ends in "1.0", its machine-wide one in "2.0".
inline constexpr FinderLookup kFinderLookups[] = {
    {FinderField::AlliedAssaultUser, GameEdition::AlliedAssault, RegistryRoot::CurrentUser,
     "\\Software\\2015\\MOHAA\\", "basepath"},
    {FinderField::SpearheadMachine, GameEdition::Spearhead, RegistryRoot::LocalMachine,
     "\\Software\\EA GAMES\\Medal of Honor Allied Assault Spearhead\\2.0\\", "Path"},
    {FinderField::SpearheadUser, GameEdition::Spearhead, RegistryRoot::CurrentUser,
     "\\Software\\EA GAMES\\Medal of Honor Allied Assault Spearhead\\2.0\\", "basepath"},
    {FinderField::BreakthroughMachine, GameEdition::Breakthrough, RegistryRoot::LocalMachine,
     "\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\2.0\\", "Path"},
    {FinderField::BreakthroughUser, GameEdition::Breakthrough, RegistryRoot::CurrentUser,
     "\\Software\\EA GAMES\\Medal of Honor Allied Assault Breakthrough\\1.0\\", "basepath"},
};
static_assert(std::size(kFinderLookups) == 5);

enum class FinderAction {
    SetStatus,      // `status`
    LookUpEdition,  // `edition`
    PlayCue,        // kFinderCue
    CloseStep,
    StopTimer,
};

struct FinderStep {
    int progress;
    FinderAction action;
    const char* status = nullptr;
    GameEdition edition = GameEdition::AlliedAssault;
};

inline constexpr int kFinderLastStep = 100;
inline constexpr int kFinderStepMilliseconds = 150;
inline constexpr int kNothingFoundMilliseconds = 6000;
inline constexpr const char* kFinderCue = "ShotgunFire1.wav";
inline constexpr const char* kFinderSearchingStatus =
    KORNBLITZ_TRANSLATE_NOOP("Files", "Medal of Honor Pfad wird gesucht bitte warten");
inline constexpr const char* kNothingFoundStatus =
    KORNBLITZ_TRANSLATE_NOOP("Files", "Kein Allied Assault --- Spearhead --- Breakthrough gefunden");

// What a tick runs once the bar reaches the value, in this order; every
// other value only advances the bar.
inline constexpr FinderStep kFinderTimeline[] = {
    {10, FinderAction::SetStatus, KORNBLITZ_TRANSLATE_NOOP("Files", "Öffnen der Registry")},
    {20, FinderAction::SetStatus, KORNBLITZ_TRANSLATE_NOOP("Files", "Einlesen der Registry")},
    {35, FinderAction::SetStatus, KORNBLITZ_TRANSLATE_NOOP("Files", "Registryschlüssel werden gelesen")},
    {55, FinderAction::SetStatus, KORNBLITZ_TRANSLATE_NOOP("Files", "Medal of Honor Pfad wird gesucht")},
    {56, FinderAction::LookUpEdition, nullptr, GameEdition::AlliedAssault},
    {56, FinderAction::PlayCue},
    {68, FinderAction::LookUpEdition, nullptr, GameEdition::Spearhead},
    {69, FinderAction::PlayCue},
    {75, FinderAction::SetStatus, KORNBLITZ_TRANSLATE_NOOP("Files", "Medal of Honor Pfad wird geschrieben")},
    {80, FinderAction::LookUpEdition, nullptr, GameEdition::Breakthrough},
    {81, FinderAction::PlayCue},
    {86, FinderAction::SetStatus, KORNBLITZ_TRANSLATE_NOOP("Files", "Registry wird geschlossen")},
    {100, FinderAction::SetStatus, KORNBLITZ_TRANSLATE_NOOP("Files", "Dialog wird geschlossen")},
    {100, FinderAction::CloseStep},
    {100, FinderAction::StopTimer},
};
static_assert(std::size(kFinderTimeline) == 15);

// The bar's next value: one more, never past the last step.
int nextFinderProgress(int progress);

// The rows of the timeline for one progress value, in order.
std::vector<FinderStep> finderStepsAt(int progress);

class GameSession;

// Asks the installation where the edition is, look-up by look-up, each
// answer into the session right after it comes. A RegistryError leaves that
// look-up and the following ones of the edition unread.
void lookUpEdition(GameEdition edition, EditionPlaces& places, GameSession& session);

}  // namespace kornblitz
