// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/command_line.h"
#include "platform/console_commands.h"
#include "platform/desktop_browser.h"
#include "platform/prefix_lock.h"
#include "platform/prefix_search.h"
#include "platform/prefix_services.h"
#include "platform/pulse_cue_player.h"
#include "platform/qt_host.h"
#include "platform/running_program.h"
#include "shell/application_flow.h"
#include "shell/desktop.h"
#include "shell/dialogs.h"
#include "shell/front_window.h"
#include "shell/installation_gate.h"
#include "shell/kornblitz_application.h"
#include "shell/services.h"
#include "shell/startup_probe.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace kornblitz;
    CommandLine commandLine;
    bool windowSystem = false;
    {
        // Help, version and the list of prefixes are answered before any
        // window system is asked, so they work without a display.
        QCoreApplication console(argc, argv);
        installGermanQtTranslations(console);
        commandLine = parseCommandLine(QCoreApplication::arguments());
        if (commandLine.action != CommandLine::Action::Run) {
            QTextStream out(stdout);
            QTextStream err(stderr);
            const QString prefix = explicitPrefix(commandLine);
            NamedPrefix named(prefix);
            LauncherPrefixSearch launchers(SearchRoots::fromEnvironment());
            return runConsoleCommand(
                commandLine, prefix.isEmpty() ? static_cast<PrefixSearch&>(launchers) : named, out, err);
        }
        windowSystem =
            windowSystemReachable(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment());
    }
    if (!windowSystem) {
        std::fprintf(stderr, "%s\n", noWindowSystemMessage().toUtf8().constData());
        return 1;
    }

    KornblitzApplication app(argc, argv);
    applyDesktopConventions(app);
    QtDialogs dialogs;
    app.setDialogs(&dialogs);

    // A prefix named by hand is used as it is, and claimed before any window;
    // otherwise the search names it while the splash shows (~/.wine until then).
    const QString named = explicitPrefix(commandLine);
    const QString fallback = named.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : named;
    PrefixLock lock;
    // A second start on the same installation raises this program's window
    // instead of opening its own; the box only when this one does not answer.
    RaiseServer raiseServer([] { RaiseCurrentWindow(); });
    const auto claim = [&lock, &raiseServer](const QString& folder) {
        switch (lock.tryLock(folder)) {
            case PrefixLock::Outcome::Taken:
                raiseServer.listen(folder);
                return PrefixClaim::Claimed;
            case PrefixLock::Outcome::HeldByAnother:
                return PrefixClaim::RunningElsewhere;
            case PrefixLock::Outcome::Unavailable:
                break;
        }
        return PrefixClaim::NoLock;
    };
    if (!named.isEmpty()) {
        const PrefixClaim claimed = claim(named);
        if (!ExplainClaim(dialogs, claimed, [&named] { return RaiseRunningProgram(named); }))
            return claimed == PrefixClaim::NoLock ? 1 : 0;
    }
    PrefixServices prefix(
        fallback,
        [](const WinePathMapper& paths) {
            return std::make_unique<PulseCuePlayer>(paths, [] { QApplication::beep(); });
        },
        !named.isEmpty());
    ThreadSleepWait wait;
    QtEventPump pump;
    DesktopBrowser browser;
    Services services{prefix.files(), prefix.cues(), wait, pump, dialogs, prefix.registry(), browser};

    LauncherPrefixSearch launchers(SearchRoots::fromEnvironment());
    QSettings settings(QStringLiteral("Kornblitz"), QStringLiteral("Kornblitz"));
    InstallationGate gate(
        launchers, fallback.toStdString(), dialogs, settings, QFileInfo(QDir::homePath()).canonicalFilePath(),
        {[&](const std::string& folder) { prefix.usePrefix(QString::fromStdString(folder)); },
         [&](const std::string& folder) { return claim(QString::fromStdString(folder)); },
         [](const std::string& folder) { return RaiseRunningProgram(QString::fromStdString(folder)); }});
    StartHooks hooks;
    if (named.isEmpty()) {
        gate.startSearch();
        hooks.beforeMainWindow = [&] { return gate.beforeMainWindow(); };
    }
    hooks.afterNothingFound = [&] {
        const std::string places = named.isEmpty() ? launchers.PlacesSearched() : named.toStdString();
        std::fprintf(stderr, "%s\n", NothingFoundHint(places).c_str());
    };

    return RunKornblitz(
        services, [] { return QApplication::exec(); }, [] { QCoreApplication::exit(0); },
        startupProbeFromEnvironment(), hooks);
}
