// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/installation_wiring.h"
#include "platform/files/host_names.h"
#include "platform/files/user_folders.h"
#include "platform/openmohaa/openmohaa_home.h"
#include "platform/openmohaa/proc_running_games.h"
#include "platform/program/command_line.h"
#include "platform/program/console_commands.h"
#include "platform/program/desktop_browser.h"
#include "platform/program/installation_lock.h"
#include "platform/program/installation_services.h"
#include "platform/program/qt_event_pump.h"
#include "platform/program/running_program.h"
#include "platform/program/thread_sleep_wait.h"
#include "platform/sound/pulse_cue_player.h"
#include "platform/sound/silent_cues.h"
#include "platform/wine/prefix_search.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/language.h"
#include "shell/start/application_flow.h"
#include "shell/start/front_window.h"
#include "shell/start/installation_gate.h"
#include "shell/start/kornblitz_application.h"
#include "shell/start/startup_probe.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/services.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

using namespace kornblitz;

// What the command line and the environment ask of this run.
struct StartRequest {
    CommandLine commandLine;
    Language language = Language::German;
    bool windowSystem = false;
    // Said after the console application has gone, with its translator:
    // made while it is there.
    QString noWindowSystem;
    QString windowSystemFailed;
};

// The installation named by hand (--openmohaa, --prefix or WINEPREFIX);
// an empty folder when the search is to name one.
struct NamedInstallation {
    QString folder;
    InstallationKind kind = InstallationKind::WinePrefix;

    bool named() const { return !folder.isEmpty(); }
};

NamedInstallation namedInstallation(const CommandLine& commandLine) {
    if (!commandLine.openMohaaHome.isEmpty())
        return {commandLine.openMohaaHome, InstallationKind::OpenMoHAA};
    return {explicitPrefix(commandLine), InstallationKind::WinePrefix};
}

// Every place the search looks in: the launchers' prefixes and OpenMoHAA's
// homes.
struct Searches {
    explicit Searches(const SearchRoots& roots) : launchers(roots), homes(roots) {}

    LauncherPrefixSearch launchers;
    OpenMohaaHomeSearch homes;
    CombinedSearch everywhere{{&launchers, &homes}};
};

StartRequest parse(QCoreApplication& console) {
    StartRequest request;
    // The system's language (German first, or none set: German), unless
    // --language names one; chosen before the help is written.
    request.language = startLanguage(QCoreApplication::arguments());
    installLanguage(console, request.language);
    request.commandLine = parseCommandLine(QCoreApplication::arguments());
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    request.windowSystem = windowSystemReachable(QCoreApplication::arguments(), environment);
    request.noWindowSystem = noWindowSystemMessage();
    request.windowSystemFailed = windowSystemFailedMessage(environment);
    return request;
}

// Help, version, mistakes and the list of installations: answered without
// a window system.
int answerOnConsole(const CommandLine& commandLine) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const NamedInstallation named = namedInstallation(commandLine);
    Searches searches(SearchRoots::fromEnvironment());
    NamedPrefix prefix(named.folder);
    NamedOpenMohaaHome home(named.folder);
    InstallationSearch& search = !named.named() ? static_cast<InstallationSearch&>(searches.everywhere)
                                 : named.kind == InstallationKind::OpenMoHAA
                                     ? static_cast<InstallationSearch&>(home)
                                     : prefix;
    return runConsoleCommand(commandLine, search, out, err);
}

// The run with windows: the real services, the installation they work on
// and the gate that lets the player choose it.
class WindowedRun final {
public:
    WindowedRun(const StartRequest& request, QtDialogs& dialogs)
        : m_commandLine(request.commandLine),
          m_named(namedInstallationForWindows(request.commandLine)),
          m_dialogs(dialogs),
          m_roots(SearchRoots::fromEnvironment()),
          m_searches(m_roots),
          // Until the search names an installation, ~/.wine.
          m_fallbackPrefix(m_named.kind == InstallationKind::WinePrefix && m_named.named()
                               ? m_named.folder
                               : inUserFolder(userFolders().home, "/.wine")),
          m_installation(
              m_fallbackPrefix,
              [this](const PathMapper& paths, const InstallationLayout& layout) {
                  return cues(paths, layout);
              },
              m_named.named()),
          m_services{m_installation, m_wait, m_pump, dialogs, m_browser, m_runningGames} {
        m_installation.setProgramData(inUserFolder(m_roots.dataHome, "/Kornblitz"));
        if (m_named.kind == InstallationKind::OpenMoHAA)
            m_installation.useInstallation(m_named.folder, InstallationKind::OpenMoHAA);
    }

    // An installation named by hand is claimed before any window. A value:
    // the run ends with it (another run has it, or it cannot be locked).
    std::optional<int> claimNamed() {
        if (!m_named.named())
            return std::nullopt;
        const QString& folder = m_named.folder;
        const InstallationClaim claimed = claimInstallation(m_lock, m_raiseServer, folder);
        if (!explainClaim(
                m_dialogs, claimed, [&folder] { return raiseRunningProgram(folder); },
                [&] { return claimOnceEnded(m_lock, m_raiseServer, folder, m_wait); }))
            return claimed == InstallationClaim::NoLock ? 1 : 0;
        m_installation.prepareForWriting();
        return std::nullopt;
    }

    // Without a named installation the search runs while the splash shows
    // and the player chooses among what it found.
    void openGate() {
        // The chooser's last choice, in the config folder the search uses
        // (Qt's own would take a relative XDG_CONFIG_HOME, and "/" without a
        // home); kept in memory only where the user has none.
        if (m_roots.configHome.isEmpty()) {
            m_settings.emplace(QString(), QSettings::IniFormat);
        } else {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_roots.configHome);
            m_settings.emplace(QStringLiteral("Kornblitz"), QStringLiteral("Kornblitz"));
        }
        m_gate.emplace(m_searches.everywhere, m_fallbackPrefix.toStdString(), m_dialogs, *m_settings,
                       QFileInfo(m_roots.home).canonicalFilePath(),
                       installationGateHooks(m_installation, m_lock, m_raiseServer, m_wait));
        if (!m_named.named()) {
            m_gate->startSearch();
            m_hooks.beforeMainWindow = [this] { return m_gate->beforeMainWindow(); };
        }
        m_hooks.afterNothingFound = [this] { return nothingFound(); };
    }

    int run() {
        return runKornblitz(
            m_services, [] { return QApplication::exec(); }, [] { QCoreApplication::exit(0); },
            startupProbeFromEnvironment(), m_hooks);
    }

private:
    // A home is named canonically, as the search names it: its backups'
    // folder is named after it. One that is not there stays named as given,
    // so that the finder says it holds no game.
    static NamedInstallation namedInstallationForWindows(const CommandLine& commandLine) {
        NamedInstallation named = namedInstallation(commandLine);
        if (named.kind == InstallationKind::OpenMoHAA) {
            const QString canonical = QFileInfo(named.folder).canonicalFilePath();
            if (!canonical.isEmpty())
                named.folder = canonical;
        }
        return named;
    }

    std::unique_ptr<CuePlayer> cues(const PathMapper& paths, const InstallationLayout& layout) {
        return std::make_unique<SilentWithoutCues>(
            std::make_unique<PulseCuePlayer>(paths, [] { QApplication::beep(); }), paths, layout,
            [](const std::string& line) { std::fprintf(stderr, "kornblitz: %s\n", line.c_str()); });
    }

    // The finder found nothing: one line on standard error, and a box that
    // lets the player choose the game's folder (or end).
    bool nothingFound() {
        std::string line;
        QString box;
        if (m_named.kind == InstallationKind::OpenMoHAA) {
            line = noModFolderText(m_commandLine.openMohaaHome.toStdString());
            box = namedNothingFoundBoxText(line);
        } else if (m_named.named()) {
            line = nothingFoundText(m_named.folder.toStdString(), m_installation.layout());
            box = namedNothingFoundBoxText(line);
        } else {
            line = nothingFoundAnywhereText(m_searches.launchers.placesSearched(),
                                            m_searches.homes.placesSearched());
            box =
                nothingFoundBoxText(m_searches.launchers.placesSearched(), m_searches.homes.placesSearched());
        }
        std::fprintf(stderr, "kornblitz: %s\n", line.c_str());
        return m_gate->chooseFolderInstead(box);
    }

    const CommandLine m_commandLine;
    const NamedInstallation m_named;
    QtDialogs& m_dialogs;
    const SearchRoots m_roots;
    Searches m_searches;
    const QString m_fallbackPrefix;
    ThreadSleepWait m_wait;
    InstallationLock m_lock;
    // A second start on the same installation raises this program's window
    // instead of opening its own; the box only when this one does not answer.
    RaiseServer m_raiseServer{[] { raiseCurrentWindow(); }};
    InstallationServices m_installation;
    QtEventPump m_pump;
    DesktopBrowser m_browser;
    ProcRunningGames m_runningGames;
    Services m_services;
    std::optional<QSettings> m_settings;
    std::optional<InstallationGate> m_gate;
    StartHooks m_hooks;
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<StartRequest> request;
    {
        QCoreApplication console(argc, argv);
        request = parse(console);
        if (request->commandLine.action != CommandLine::Action::Run)
            return answerOnConsole(request->commandLine);
    }
    if (!request->windowSystem) {
        std::fprintf(stderr, "%s\n", request->noWindowSystem.toUtf8().constData());
        return 1;
    }

    std::optional<WindowSystemStartGuard> startGuard(std::in_place, request->windowSystemFailed);
    KornblitzApplication app(argc, argv);
    startGuard.reset();
    applyDesktopConventions(app, request->language);
    QtDialogs dialogs;
    app.setDialogs(&dialogs);

    WindowedRun run(*request, dialogs);
    if (const std::optional<int> ended = run.claimNamed())
        return *ended;
    run.openGate();
    return run.run();
}
