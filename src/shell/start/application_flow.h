// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/windows/services.h"

#include <functional>
#include <memory>

class QWidget;

namespace kornblitz {

class MainWindow;
class ModelChooser;
class SplashWindow;
class BackupChooser;
class VoiceDialogs;
class AddonPrompt;
class FinderWindow;

// Sees each window right after its creation (start-up probes, tests).
using WindowObserver = std::function<void(QWidget& window)>;

// The host's own steps around the windows.
struct StartHooks {
    // At the hand-over from the splash, before the main window is shown;
    // false ends the run (exit code 0) without the main window.
    std::function<bool()> beforeMainWindow;
    // After the finder's nothing-found message. False: the run ends. True:
    // the player named another installation, and the finder looks there.
    std::function<bool()> afterNothingFound;
};

// The seven windows of one run, each created once and destroyed together at
// the run's end. The splash comes first and is on screen before the main
// window and the finder are built; the companion windows the main window
// opens are built when first opened.
class ApplicationFlow final {
public:
    // `endApplication` ends the event loop for good; the closing main window
    // and the finder that found nothing call it.
    ApplicationFlow(Services& services, std::function<void()> endApplication,
                    const WindowObserver& created = {}, const StartHooks& hooks = {});
    ~ApplicationFlow();

    ApplicationFlow(const ApplicationFlow&) = delete;
    ApplicationFlow& operator=(const ApplicationFlow&) = delete;

    // Shows the splash and, once it is painted, builds the other windows;
    // the splash's timer and the event loop take it from there.
    void start();

    SplashWindow& splash() { return *m_splash; }
    MainWindow& mainWindow() { return *m_main; }
    FinderWindow& finder() { return *m_finder; }
    // The companion windows, built when first asked for.
    ModelChooser& modelChooser();
    BackupChooser& backupChooser();
    VoiceDialogs& voiceDialogs();
    AddonPrompt& addonPrompt();

private:
    void createWindows();
    template <class Window, class Model>
    Window& companion(std::unique_ptr<Window>& window, Model&& model);

    Services& m_services;
    std::function<void()> m_endApplication;
    WindowObserver m_created;
    StartHooks m_hooks;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<FinderWindow> m_finder;
    std::unique_ptr<ModelChooser> m_modelChooser;
    std::unique_ptr<BackupChooser> m_backupChooser;
    std::unique_ptr<VoiceDialogs> m_voiceDialogs;
    std::unique_ptr<AddonPrompt> m_addonPrompt;
};

// One run of the program: the title, the windows, the splash, then
// `eventLoop`, whose result is the exit code. An error while starting is shown
// in the error box and ends the run with exit code 0.
int runKornblitz(Services& services, const std::function<int()>& eventLoop,
                 const std::function<void()>& endApplication, const WindowObserver& created = {},
                 const StartHooks& hooks = {});

}  // namespace kornblitz
