// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_layout.h"

#include "host/installation_search.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSettings;
class QThread;

namespace kornblitz {

class Dialogs;

// Whether this program may work on an installation.
enum class InstallationClaim {
    Claimed,
    RunningElsewhere,  // another program runs on it
    NoLock,            // no lock can be taken at all: running unlocked could mix two saves
};

// Which installation the windows work on, when none was named by hand: the
// search runs off the user-interface thread from `startSearch` on, and at the
// hand-over from the splash to the main window `beforeMainWindow` takes its
// result: one installation is used as it is, several are offered in the
// `InstallationChooser`, none leaves the fallback (~/.wine).
class InstallationGate final {
public:
    struct Hooks {
        // Points the services at an installation, reading only. Called once
        // the search is done (so that a waiting cue can play), before any
        // choice.
        std::function<void(const FoundInstallation& installation)> useInstallation;
        // Claims the installation at `folder` for this program.
        std::function<InstallationClaim(const std::string& folder)> claim;
        // Asks the other program running on the installation to bring its
        // window to the front; true when it did. Unset, or false: the "läuft
        // bereits" box says it instead.
        std::function<bool(const std::string& folder)> raiseRunning;
        // Claims the installation once the program holding it has ended, when
        // it is ending (it answers no raise then); RunningElsewhere when it
        // goes on running. Unset: the first claim's outcome stands.
        std::function<InstallationClaim(const std::string& folder)> claimOnceEnded;
        // The installation chosen and claimed, to be worked on: only now may
        // anything be written. Unset: `useInstallation`.
        std::function<void(const FoundInstallation& installation)> useChosen;
        // The installation in a folder the player chose, as --prefix or
        // --openmohaa would take it; no value when it holds no edition.
        // Unset: no folder holds one.
        std::function<std::optional<FoundInstallation>(const QString& folder)> installationAt;
    };

    // `settings` remembers the row chosen last; `home` is shown as "~".
    InstallationGate(InstallationSearch& search, std::string fallbackPrefix, Dialogs& dialogs,
                     QSettings& settings, QString home, Hooks hooks);
    ~InstallationGate();

    InstallationGate(const InstallationGate&) = delete;
    InstallationGate& operator=(const InstallationGate&) = delete;

    void startSearch();

    // Waits for the search when it is still running, then decides. False:
    // the program is to end (the chooser was cancelled, or the installation
    // cannot be claimed: the program running on it was raised, or a box has
    // said why); nothing was written then.
    bool beforeMainWindow();

    // The German sentence for standard error after the finder found nothing.
    std::string nothingFoundHint() const;

    // The box after the finder found nothing: `text`, then "Ordner wählen …"
    // and "Beenden". A chosen folder that holds the game is claimed, used and
    // remembered as the chooser's choice is (true); one that does not is
    // explained in the box again. False: the player ends the program, or the
    // folder is held by a program running on it.
    bool chooseFolderInstead(const QString& text);

    // The settings key of the folder chosen last.
    static QString lastChoiceKey();

private:
    void searchDone();

    InstallationSearch& m_search;
    FoundInstallation m_fallback;  // a Wine prefix
    Dialogs& m_dialogs;
    QSettings& m_settings;
    QString m_home;
    Hooks m_hooks;
    std::unique_ptr<QThread> m_thread;
    std::vector<FoundInstallation> m_found;  // written by the search thread until it finishes
    bool m_searchDone = false;
};

// The sentence after the finder's nothing-found message: where the program
// looked, and how to name an installation by hand.
std::string nothingFoundText(const std::string& placesSearched, const InstallationLayout& layout);

// The sentence after a search of both kinds found nothing: the places of
// each kind, and how to name an installation by hand.
std::string nothingFoundAnywhereText(const std::string& prefixPlaces, const std::string& homePlaces);

// The same for an OpenMoHAA folder named by hand that holds none of the mod
// folders: the folder, the mod folders looked for, and how to name another.
std::string noModFolderText(const std::string& folder);

// Says `text` in a "Hinweis" box over the finder: a player who started the
// program from the menu sees no standard error.
void showNothingFound(Dialogs& dialogs, const std::string& text);

// The nothing-found box after a search of both kinds: what was searched,
// each kind on lines of its own, what the folder button does, and the
// options of the command line, each whole on a line.
QString nothingFoundBoxText(const std::string& prefixPlaces, const std::string& homePlaces);

// The same box after an installation named by hand held nothing: `sentence`
// (nothingFoundText or noModFolderText), then the folder button's use.
QString namedNothingFoundBoxText(const std::string& sentence);

// Why a folder the player chose holds no installation of the game.
QString notAnInstallationText(const QString& folder);

// "Kornblitz läuft bereits für diese Installation." in a "Hinweis" box of
// its own, in front of every other window.
void showAlreadyRunning(Dialogs& dialogs);

// The error box when no lock can be taken; the program ends after it.
void showCannotLock(Dialogs& dialogs);

// For a claim that failed: raises the program that runs on the prefix
// (`raiseRunning`, when given and it answers), else claims it once that
// program has ended (`claimOnceEnded`, when given), else says why in a box.
// True when the prefix is claimed.
bool explainClaim(Dialogs& dialogs, InstallationClaim claim, const std::function<bool()>& raiseRunning = {},
                  const std::function<InstallationClaim()>& claimOnceEnded = {});

}  // namespace kornblitz
