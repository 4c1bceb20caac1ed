// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/installation_gate.h"

#include "files/game_edition.h"
#include "shell/start/installation_chooser.h"
#include "shell/windows/dialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

namespace kornblitz {

// Keeps references to the search, the dialogs and the settings, so all three must outlive the
// gate. The fallback is a Wine prefix with no editions listed.
InstallationGate::InstallationGate(InstallationSearch& search, std::string fallbackPrefix, Dialogs& dialogs,
                                   QSettings& settings, QString home, Hooks hooks)
    : m_search(search),
      m_fallback{std::move(fallbackPrefix), "Wine", {}, InstallationKind::WinePrefix},
      m_dialogs(dialogs),
      m_settings(settings),
      m_home(std::move(home)),
      m_hooks(std::move(hooks)) {}

// The search thread uses `m_search` and writes `m_found`, so it has to end before the members go;
// destroying a QThread that still runs would also abort the program.
InstallationGate::~InstallationGate() {
    if (m_thread)
        m_thread->wait();
}

QString InstallationGate::lastChoiceKey() { return QStringLiteral("Installation/zuletztGewaehlt"); }

void InstallationGate::startSearch() {
    // The lambda runs on the new thread, and the catch-all also keeps an exception from leaving
    // it, which would terminate the program.
    m_thread.reset(QThread::create([this] {
        try {
            m_found = m_search.findInstallations();
        } catch (...) {
            // A search that fails finds nothing; the finder says so.
            m_found.clear();
        }
    }));
    // The context object is the QThread itself, which belongs to the thread that created it.
    // `searchDone` is therefore queued to that thread's event loop and does not run on the search
    // thread. Connecting before `start` means the signal cannot be missed.
    QObject::connect(m_thread.get(), &QThread::finished, m_thread.get(), [this] { searchDone(); });
    m_thread->start();
}

// The first prefix found is the likeliest choice; a cue waiting for the
// prefix plays from it.
void InstallationGate::searchDone() {
    // Both the thread's finished signal and `beforeMainWindow` lead here, in either order; the
    // flag lets `useInstallation` run once only.
    if (m_searchDone)
        return;
    m_searchDone = true;
    m_hooks.useInstallation(m_found.empty() ? m_fallback : m_found.front());
}

// Waits for the search, settles on one installation, claims it, and only then stores the choice
// and hands it to the hooks. Either early return leaves the settings untouched. If `startSearch`
// was never called, `m_found` is empty and the fallback is claimed.
bool InstallationGate::beforeMainWindow() {
    if (m_thread && !m_thread->isFinished()) {
        // A nested event loop keeps the windows painting and responding during the wait, which a
        // plain `wait` would not.
        QEventLoop loop;
        QObject::connect(m_thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        // The thread may have finished between the first test and the connection. Its signal would
        // then be gone, and the loop would never be told to quit.
        if (!m_thread->isFinished())
            loop.exec();
    }
    // The finished signal is sent shortly before the thread has really ended; joining it here
    // makes `m_found` ready to read.
    if (m_thread)
        m_thread->wait();
    // The queued call may not have been delivered yet, so this makes sure `useInstallation` comes
    // before the choice.
    searchDone();

    FoundInstallation chosen = m_fallback;
    bool asked = false;
    if (m_found.size() == 1) {
        chosen = m_found.front();
    } else if (m_found.size() > 1) {
        InstallationChooser chooser(m_found, m_settings.value(lastChoiceKey()).toString().toStdString(),
                                    m_home);
        if (chooser.exec() != QDialog::Accepted)
            return false;
        chosen = chooser.chosen();
        asked = true;
    }
    // The lambdas below refer to this string inside `chosen`. They are called only within
    // `explainClaim`, while `chosen` still exists.
    const std::string& folder = chosen.folder;
    const auto raise = [this, &folder] { return m_hooks.raiseRunning && m_hooks.raiseRunning(folder); };
    // Left empty when the hook is unset, because `explainClaim` tests for that; a lambda set
    // regardless would call an empty function and throw.
    std::function<InstallationClaim()> onceEnded;
    if (m_hooks.claimOnceEnded)
        onceEnded = [this, &folder] { return m_hooks.claimOnceEnded(folder); };
    if (!explainClaim(m_dialogs, m_hooks.claim(folder), raise, onceEnded))
        return false;
    // A sole find or the fallback was no choice of the player's, so the remembered folder stays as
    // it was. Writing waits until the claim has succeeded.
    if (asked) {
        m_settings.setValue(lastChoiceKey(), QString::fromStdString(folder));
        m_settings.sync();
    }
    (m_hooks.useChosen ? m_hooks.useChosen : m_hooks.useInstallation)(chosen);
    return true;
}

// Loops until a folder is claimed or the player gives up. A cancelled folder dialog and an
// unsuitable folder both lead back to the box, but a failed claim ends the loop with false.
bool InstallationGate::chooseFolderInstead(const QString& text) {
    QString shown = text;
    for (;;) {
        QWidget* over = QApplication::activeModalWidget();
        const QStringList answers = {QCoreApplication::translate("InstallationGate", "Ordner wählen …"),
                                     QCoreApplication::translate("InstallationGate", "Beenden")};
        // Answer 0 is the folder button; any other result counts as ending the program.
        if (m_dialogs.askChoice(over, QCoreApplication::translate("InstallationGate", "Nichts gefunden"),
                                shown, answers) != 0)
            return false;
        const QString folder = m_dialogs.chooseFolder(
            over, QCoreApplication::translate("InstallationGate", "Ordner des Spiels wählen"), m_home);
        // Cancelled: the box again, as it was.
        if (folder.isEmpty())
            continue;
        const std::optional<FoundInstallation> found =
            m_hooks.installationAt ? m_hooks.installationAt(folder) : std::nullopt;
        // The explanation replaces the first text for the following rounds too, so cancelling the
        // next folder dialog shows it again.
        if (!found) {
            shown = notAnInstallationText(folder);
            continue;
        }
        const std::string& chosen = found->folder;
        const auto raise = [this, &chosen] { return m_hooks.raiseRunning && m_hooks.raiseRunning(chosen); };
        std::function<InstallationClaim()> onceEnded;
        if (m_hooks.claimOnceEnded)
            onceEnded = [this, &chosen] { return m_hooks.claimOnceEnded(chosen); };
        if (!explainClaim(m_dialogs, m_hooks.claim(chosen), raise, onceEnded))
            return false;
        // Stored without a condition, since here the player always picked the folder; the chooser
        // preselects it later if the search finds it among several.
        m_settings.setValue(lastChoiceKey(), QString::fromStdString(chosen));
        m_settings.sync();
        (m_hooks.useChosen ? m_hooks.useChosen : m_hooks.useInstallation)(*found);
        return true;
    }
}

std::string InstallationGate::nothingFoundHint() const {
    return nothingFoundText(m_search.placesSearched(), InstallationLayout::winePrefix());
}

std::string nothingFoundText(const std::string& placesSearched, const InstallationLayout& layout) {
    const QString places = QString::fromStdString(placesSearched);
    if (layout.kind == InstallationKind::OpenMoHAA)
        return QCoreApplication::translate(
                   "InstallationGate",
                   "Kornblitz hat in %1 keinen OpenMoHAA-Ordner mit dem Spiel gefunden (mit "
                   "einem Ordner main, mainta oder maintt); --openmohaa <Ordner> nennt den "
                   "Ordner von OpenMoHAA, der die Spielordner enthält.")
            .arg(places)
            .toStdString();
    return QCoreApplication::translate(
               "InstallationGate",
               "Kornblitz hat in %1 kein Wine-Präfix mit dem Spiel gefunden; "
               "WINEPREFIX=<Ordner> oder --prefix <Ordner> nennt das Präfix von Hand, "
               "--openmohaa <Ordner> den Ordner von OpenMoHAA.")
        .arg(places)
        .toStdString();
}

// Both places go into one `arg` call, which fills %1 and %2 in a single pass. With chained calls,
// a "%2" inside the first path would be taken for a placeholder.
std::string nothingFoundAnywhereText(const std::string& prefixPlaces, const std::string& homePlaces) {
    return QCoreApplication::translate(
               "InstallationGate",
               "Kornblitz hat weder in den Wine-Präfixen von %1 noch in den OpenMoHAA-Ordnern %2 "
               "Allied Assault, Spearhead oder Breakthrough gefunden; --prefix <Ordner> oder "
               "WINEPREFIX=<Ordner> nennt ein Wine-Präfix von Hand, --openmohaa <Ordner> einen "
               "OpenMoHAA-Ordner.")
        .arg(QString::fromStdString(prefixPlaces), QString::fromStdString(homePlaces))
        .toStdString();
}

std::string noModFolderText(const std::string& folder) {
    // The text has exactly three placeholders, so another edition must stop the build until the
    // sentence is adapted.
    static_assert(std::size(kAllEditions) == 3, "the list below names three mod folders");
    const auto modFolder = [](GameEdition edition) {
        // Skips the first character of the stored `modDir`, which therefore must not be empty.
        return QString::fromUtf8(editionInfo(edition).modDir + 1);
    };
    const QString modFolders =
        QCoreApplication::translate("InstallationGate", "„%1“, „%2“ oder „%3“")
            .arg(modFolder(kAllEditions[0]), modFolder(kAllEditions[1]), modFolder(kAllEditions[2]));
    return QCoreApplication::translate("InstallationGate",
                                       "Kornblitz hat in „%1“ keinen Mod-Ordner von OpenMoHAA gefunden (%2); "
                                       "--openmohaa <Ordner> nennt den Ordner, der einen davon enthält, "
                                       "--prefix <Ordner> oder WINEPREFIX=<Ordner> ein Wine-Präfix.")
        .arg(QString::fromStdString(folder), modFolders)
        .toStdString();
}

namespace {

// Shared ending of both nothing-found boxes, so the advice on the folder button and the command
// line reads the same in each.
QString folderAdvice() {
    return QCoreApplication::translate(
        "InstallationGate",
        "„Ordner wählen …“ öffnet die Ordnerauswahl: Wählen Sie das Wine-Präfix des Spiels (den "
        "Ordner mit drive_c) oder seinen OpenMoHAA-Ordner (den mit main, mainta oder maintt).\n\n"
        "Im Terminal nennen Sie ihn beim Start so:\n"
        "kornblitz --prefix <Ordner>\n"
        "kornblitz --openmohaa <Ordner>");
}

}  // namespace

QString nothingFoundBoxText(const std::string& prefixPlaces, const std::string& homePlaces) {
    return QCoreApplication::translate("InstallationGate",
                                       "Kornblitz hat kein Allied Assault, Spearhead oder Breakthrough "
                                       "gefunden.\n\nDurchsucht wurden die Wine-Präfixe von\n%1\nund die "
                                       "OpenMoHAA-Ordner\n%2.")
               .arg(QString::fromStdString(prefixPlaces), QString::fromStdString(homePlaces)) +
           QStringLiteral("\n\n") + folderAdvice();
}

QString namedNothingFoundBoxText(const std::string& sentence) {
    return QString::fromStdString(sentence) + QStringLiteral("\n\n") + folderAdvice();
}

// Tells two cases apart by a `system.reg` directly in the folder: with it, the prefix is there but
// the game is not; without it, the folder is neither kind, even if it has a drive_c.
QString notAnInstallationText(const QString& folder) {
    const QString again = QCoreApplication::translate(
        "InstallationGate", "Wählen Sie einen anderen Ordner oder beenden Sie Kornblitz.");
    // A prefix has its registry files; a prefix without them is no prefix.
    if (QFileInfo::exists(folder + QStringLiteral("/system.reg")))
        return QCoreApplication::translate(
                   "InstallationGate",
                   "In „%1“ ist kein Allied Assault, Spearhead oder Breakthrough "
                   "installiert: Die Registry dieses Wine-Präfixes nennt keins davon.")
                   .arg(folder) +
               QStringLiteral("\n\n") + again;
    return QCoreApplication::translate("InstallationGate",
                                       "„%1“ ist weder ein Wine-Präfix mit dem Spiel (ein Ordner mit drive_c "
                                       "und system.reg) noch ein OpenMoHAA-Ordner (ein Ordner mit main, "
                                       "mainta oder maintt).")
               .arg(folder) +
           QStringLiteral("\n\n") + again;
}

// The active modal widget becomes the parent; when there is none, the box has no parent.
void showNothingFound(Dialogs& dialogs, const std::string& text) {
    dialogs.showInformation(QApplication::activeModalWidget(),
                            QCoreApplication::translate("InstallationGate", "Hinweis"),
                            QString::fromStdString(text));
}

void showAlreadyRunning(Dialogs& dialogs) {
    dialogs.showInformationInFront(
        QCoreApplication::translate("InstallationGate", "Hinweis"),
        QCoreApplication::translate("InstallationGate", "Kornblitz läuft bereits für diese Installation."));
}

void showCannotLock(Dialogs& dialogs) {
    dialogs.showError(
        nullptr, QCoreApplication::translate("InstallationGate",
                                             "Kornblitz kann in ~/.config/Kornblitz/locks keine Sperrdatei "
                                             "anlegen und wird beendet."));
}

// Turns a claim into yes or no, with at most one box. If the other program is raised, the result
// is false and no box appears. If not, and `claimOnceEnded` then returns `Claimed`, the result is
// true and the start goes on.
bool explainClaim(Dialogs& dialogs, InstallationClaim claim, const std::function<bool()>& raiseRunning,
                  const std::function<InstallationClaim()>& claimOnceEnded) {
    if (claim == InstallationClaim::RunningElsewhere) {
        if (raiseRunning && raiseRunning())
            return false;
        // A program that does not answer may be in its closing sequence:
        // "bereits" only for one that goes on running.
        if (claimOnceEnded)
            claim = claimOnceEnded();
        // Tested again because the second attempt may have changed `claim`; a `NoLock` from it
        // falls through to the lock error below.
        if (claim == InstallationClaim::RunningElsewhere) {
            showAlreadyRunning(dialogs);
            return false;
        }
    }
    if (claim == InstallationClaim::NoLock)
        showCannotLock(dialogs);
    return claim == InstallationClaim::Claimed;
}

}  // namespace kornblitz
