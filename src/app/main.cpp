#include "platform/desktop_browser.h"
#include "platform/pulse_cue_player.h"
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

int main(int argc, char** argv) {
    using namespace kornblitz;
    KornblitzApplication app(argc, argv);
    applyDesktopConventions(app);

    const WinePathMapper paths(WinePathMapper::prefixFromEnvironment());
    WineFileSystem files(paths);
    PulseCuePlayer cues(paths, [] { QApplication::beep(); });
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
