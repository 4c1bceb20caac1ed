#include "platform/command_line.h"
#include "platform/console_commands.h"
#include "platform/desktop_browser.h"
#include "platform/prefix_search.h"
#include "platform/qt_cue_player.h"
#include "platform/qt_host.h"
#include "platform/wine_file_system.h"
#include "platform/wine_paths.h"
#include "platform/wine_registry.h"
#include "shell/application_flow.h"
#include "shell/desktop.h"
#include "shell/dialogs.h"
#include "shell/kornblitz_application.h"
#include "shell/services.h"
#include "shell/startup_probe.h"

#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace kornblitz;
    CommandLine commandLine;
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
            return runConsoleCommand(commandLine, prefix.isEmpty() ? static_cast<PrefixSearch&>(launchers) : named,
                                     out, err);
        }
    }

    KornblitzApplication app(argc, argv);
    applyDesktopConventions(app);

    const QString prefix = explicitPrefix(commandLine);
    const WinePathMapper paths(prefix.isEmpty() ? WinePathMapper::prefixFromEnvironment() : prefix);
    WineFileSystem files(paths);
    QtCuePlayer cues(paths, [] { QApplication::beep(); });
    ThreadSleepWait wait;
    QtEventPump pump;
    QtDialogs dialogs;
    app.setDialogs(&dialogs);
    WineRegistry registry(paths.prefixDir());
    DesktopBrowser browser;
    Services services{files, cues, wait, pump, dialogs, registry, browser};

    return RunKornblitz(
        services, [] { return QApplication::exec(); }, [] { QCoreApplication::exit(0); },
        startupProbeFromEnvironment());
}
