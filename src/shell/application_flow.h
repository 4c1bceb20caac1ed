// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"

#include <functional>
#include <memory>

class QWidget;

namespace kornblitz {

class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TPfadDialog1;

// Sees each window right after its creation (start-up probes, tests).
using WindowObserver = std::function<void(QWidget& window)>;

// The host's own steps around the windows.
struct StartHooks {
    // At the hand-over from the splash, before the main window is shown;
    // false ends the run (exit code 0) without the main window.
    std::function<bool()> beforeMainWindow;
    // After the finder's nothing-found message, before the run ends.
    std::function<void()> afterNothingFound;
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

    TForm4& splash() { return *m_splash; }
    TForm1& mainWindow() { return *m_main; }
    TPfadDialog1& finder() { return *m_finder; }
    // The companion windows, built when first asked for.
    TForm3& modelChooser();
    TForm5& backupChooser();
    TForm6& voiceDialogs();
    TForm7& addonPrompt();

private:
    void createWindows();
    template <class Window>
    Window& companion(std::unique_ptr<Window>& window);

    Services& m_services;
    std::function<void()> m_endApplication;
    WindowObserver m_created;
    StartHooks m_hooks;
    std::unique_ptr<TForm4> m_splash;
    std::unique_ptr<TForm1> m_main;
    std::unique_ptr<TPfadDialog1> m_finder;
    std::unique_ptr<TForm3> m_modelChooser;
    std::unique_ptr<TForm5> m_backupChooser;
    std::unique_ptr<TForm6> m_voiceDialogs;
    std::unique_ptr<TForm7> m_addonPrompt;
};

// One run of the program: the title, the windows, the splash, then
// `eventLoop`, whose result is the exit code. An error while starting is shown
// in the error box and ends the run with exit code 0.
int RunKornblitz(Services& services, const std::function<int()>& eventLoop,
                 const std::function<void()>& endApplication, const WindowObserver& created = {},
                 const StartHooks& hooks = {});

}  // namespace kornblitz
