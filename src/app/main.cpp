// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/installation_wiring.h"
#include "platform/command_line.h"
#include "platform/console_commands.h"
#include "platform/desktop_browser.h"
#include "platform/running_games.h"
#include "platform/host_names.h"
#include "platform/openmohaa_home.h"
#include "platform/installation_lock.h"
#include "platform/prefix_search.h"
#include "platform/installation_services.h"
#include "platform/pulse_cue_player.h"
#include "platform/qt_host.h"
#include "platform/running_program.h"
#include "platform/silent_cues.h"
#include "platform/user_folders.h"
#include "shell/application_flow.h"
#include "shell/desktop.h"
#include "shell/dialogs.h"
#include "shell/front_window.h"
#include "shell/installation_gate.h"
#include "shell/kornblitz_application.h"
#include "shell/language.h"
#include "shell/services.h"
#include "shell/startup_probe.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    using namespace kornblitz;
    CommandLine commandLine;
    bool windowSystem = false;
    Language language = Language::German;
    // Said after the console application has gone, with its translator:
    // made while it is there.
    QString noWindowSystem;
    QString windowSystemFailed;
    {
        // Help, version and the list of prefixes are answered before any
        // window system is asked, so they work without a display.
        QCoreApplication console(argc, argv);
        // The system's language (German first, or none set: German), unless
        // --language names one; chosen before the help is written.
        language = startLanguage(QCoreApplication::arguments());
        installLanguage(console, language);
        commandLine = parseCommandLine(QCoreApplication::arguments());
        if (commandLine.action != CommandLine::Action::Run) {
            QTextStream out(stdout);
            QTextStream err(stderr);
            const QString prefix = explicitPrefix(commandLine);
            NamedPrefix named(prefix);
            NamedOpenMohaaHome namedHome(commandLine.openMohaaHome);
            const SearchRoots roots = SearchRoots::fromEnvironment();
            LauncherPrefixSearch launchers(roots);
            OpenMohaaHomeSearch homes(roots);
            CombinedSearch everywhere({&launchers, &homes});
            InstallationSearch& search = !commandLine.openMohaaHome.isEmpty()
                                             ? static_cast<InstallationSearch&>(namedHome)
                                         : prefix.isEmpty() ? static_cast<InstallationSearch&>(everywhere)
                                                            : named;
            return runConsoleCommand(commandLine, search, out, err);
        }
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        windowSystem = windowSystemReachable(QCoreApplication::arguments(), environment);
        noWindowSystem = noWindowSystemMessage();
        windowSystemFailed = windowSystemFailedMessage(environment);
    }
    if (!windowSystem) {
        std::fprintf(stderr, "%s\n", noWindowSystem.toUtf8().constData());
        return 1;
    }

    std::optional<WindowSystemStartGuard> startGuard(std::in_place, windowSystemFailed);
    KornblitzApplication app(argc, argv);
    startGuard.reset();
    applyDesktopConventions(app, language);
    QtDialogs dialogs;
    app.setDialogs(&dialogs);

    // An installation named by hand is used as it is, and claimed before any
    // window; otherwise the search names it while the splash shows (~/.wine
    // until then). A home is named canonically, as the search names it: its
    // backups' folder is named after it.
    const QString namedHome = commandLine.openMohaaHome.isEmpty()
                                  ? QString()
                                  : QFileInfo(commandLine.openMohaaHome).canonicalFilePath();
    const QString named = namedHome.isEmpty() ? explicitPrefix(commandLine) : namedHome;
    const QString fallback =
        named.isEmpty() || !namedHome.isEmpty() ? inUserFolder(userFolders().home, "/.wine") : named;
    ThreadSleepWait wait;
    InstallationLock lock;
    // A second start on the same installation raises this program's window
    // instead of opening its own; the box only when this one does not answer.
    RaiseServer raiseServer([] { raiseCurrentWindow(); });
    if (!named.isEmpty()) {
        const InstallationClaim claimed = claimInstallation(lock, raiseServer, named);
        if (!explainClaim(
                dialogs, claimed, [&named] { return raiseRunningProgram(named); },
                [&] { return claimOnceEnded(lock, raiseServer, named, wait); }))
            return claimed == InstallationClaim::NoLock ? 1 : 0;
    }
    const auto reportSilence = [](const std::string& line) {
        std::fprintf(stderr, "kornblitz: %s\n", line.c_str());
    };
    InstallationServices installation(
        fallback,
        [&](const WinePathMapper& paths) {
            return std::make_unique<SilentWithoutCues>(
                std::make_unique<PulseCuePlayer>(paths, [] { QApplication::beep(); }), paths,
                InstallationLayout::winePrefix(), reportSilence);
        },
        !named.isEmpty());
    const SearchRoots roots = SearchRoots::fromEnvironment();
    installation.setHomeSupport(
        [&](const PathMapper& paths, const InstallationLayout& layout) {
            return std::make_unique<SilentWithoutCues>(
                std::make_unique<PulseCuePlayer>(paths, [] { QApplication::beep(); }), paths, layout,
                reportSilence);
        },
        inUserFolder(roots.dataHome, "/Kornblitz"));
    if (!namedHome.isEmpty())
        installation.useInstallation(namedHome, InstallationKind::OpenMoHAA);
    if (!named.isEmpty())
        installation.prepareForWriting();
    QtEventPump pump;
    DesktopBrowser browser;
    ProcRunningGames runningGames;
    Services services{
        installation.files(),  installation.cues(), wait, pump, dialogs, installation.editions(), browser,
        installation.layout(), runningGames};

    LauncherPrefixSearch launchers(roots);
    OpenMohaaHomeSearch homes(roots);
    CombinedSearch everywhere({&launchers, &homes});
    // The chooser's last choice, in the config folder the search uses (Qt's
    // own would take a relative XDG_CONFIG_HOME, and "/" without a home);
    // kept in memory only where the user has none.
    if (!roots.configHome.isEmpty())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, roots.configHome);
    QSettings settings = roots.configHome.isEmpty()
                             ? QSettings(QString(), QSettings::IniFormat)
                             : QSettings(QStringLiteral("Kornblitz"), QStringLiteral("Kornblitz"));
    InstallationGate gate(everywhere, fallback.toStdString(), dialogs, settings,
                          QFileInfo(roots.home).canonicalFilePath(),
                          installationGateHooks(installation, lock, raiseServer, wait));
    StartHooks hooks;
    if (named.isEmpty()) {
        gate.startSearch();
        hooks.beforeMainWindow = [&] { return gate.beforeMainWindow(); };
    }
    // The finder found nothing: one line on standard error, and a box that
    // lets the player choose the game's folder (or end).
    hooks.afterNothingFound = [&] {
        std::string line;
        QString box;
        if (!commandLine.openMohaaHome.isEmpty()) {
            line = noModFolderText(commandLine.openMohaaHome.toStdString());
            box = namedNothingFoundBoxText(line);
        } else if (!named.isEmpty()) {
            line = nothingFoundText(named.toStdString(), installation.layout());
            box = namedNothingFoundBoxText(line);
        } else {
            line = nothingFoundAnywhereText(launchers.placesSearched(), homes.placesSearched());
            box = nothingFoundBoxText(launchers.placesSearched(), homes.placesSearched());
        }
        std::fprintf(stderr, "kornblitz: %s\n", line.c_str());
        return gate.chooseFolderInstead(box);
    };

    return runKornblitz(
        services, [] { return QApplication::exec(); }, [] { QCoreApplication::exit(0); },
        startupProbeFromEnvironment(), hooks);
}
