// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/application_flow.h"

#include "shell/desktop/accessible_roles.h"
#include "shell/desktop/focus_ring.h"
#include "shell/main_window/main_window.h"
#include "shell/pictures/artwork.h"
#include "shell/start/splash_window.h"
#include "shell/windows/addon_prompt.h"
#include "shell/windows/backup_chooser.h"
#include "shell/windows/error_box.h"
#include "shell/windows/finder_window.h"
#include "shell/windows/model_chooser.h"
#include "shell/windows/voice_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace kornblitz {

namespace {

// Starts the program and owns its windows. runKornblitz builds an ApplicationFlow under runGuarded
// and enters the event loop only if start() came through. start() shows the splash, waits for its
// first paint and then builds the main window and the finder, which are wired to each other and to
// the hooks. The remaining windows are made by companion() when first asked for. Each window
// passes through create(), which reports it to the observer if there is one.
template <class Window, class... Args>
std::unique_ptr<Window> create(const WindowObserver& created, Args&&... args) {
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    if (created)
        created(*window);
    return window;
}

// Ends `loop` once `window` has been painted.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget& window, QEventLoop& loop) : m_window(window), m_loop(loop) {
        window.installEventFilter(this);
    }
    ~FirstPaint() override { m_window.removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            m_loop.quit();
        // Lets the paint go ahead; quit() only tells the loop to end, and the window is painted
        // before it does.
        return false;
    }

private:
    QWidget& m_window;
    QEventLoop& m_loop;
};

// Runs the events until `window` is painted, at most a second (a window
// manager may hold a window back).
void showAndWaitForFirstPaint(QWidget& window) {
    QEventLoop loop;
    // Installed before show() so that no paint is missed, and declared after the loop so that it
    // is destroyed first.
    const FirstPaint painted(window, loop);
    // With the loop as context, the call is dropped if the loop is gone before the second is up.
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    window.show();
    // Clicks and keys wait in the queue, as the other windows do not exist yet.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

ApplicationFlow::ApplicationFlow(Services& services, std::function<void()> endApplication,
                                 const WindowObserver& created, const StartHooks& hooks)
    : m_services(services),
      m_endApplication(std::move(endApplication)),
      m_created(created),
      m_hooks(hooks),
      m_splash(create<SplashWindow>(created, services)) {}

ApplicationFlow::~ApplicationFlow() = default;

// The splash appears as soon as a bare window would; the other windows are
// built while it is on screen, well within its time.
void ApplicationFlow::start() {
    showAndWaitForFirstPaint(*m_splash);
    // Drawn for the window manager when set: after the splash, not before it.
    QApplication::setWindowIcon(applicationIcon());
    try {
        createWindows();
    } catch (...) {
        m_splash->hide();  // it stays on top and would hide the error box
        throw;
    }
}

void ApplicationFlow::createWindows() {
    // The main window comes first: the finder takes its session, and the companions later take its
    // document or session.
    m_main = create<MainWindow>(m_created, m_services);
    m_finder = create<FinderWindow>(m_created, m_services, m_main->session());
    m_splash->setMainWindow(m_main.get());
    // Built when first opened: many runs never open most of them, and the
    // start-up is lighter without them.
    m_main->setCompanions(
        MainWindow::Companions{[this] { return &modelChooser(); }, [this] { return &backupChooser(); },
                               [this] { return &voiceDialogs(); }, [this] { return &addonPrompt(); }});
    m_main->setFinder(m_finder.get());
    if (m_hooks.beforeMainWindow)
        m_splash->setBeforeMainWindow([gate = m_hooks.beforeMainWindow, end = m_endApplication] {
            // A gate that declines ends the application before false is returned. Gate and end are
            // copied into the function, so it does not depend on this object.
            if (gate())
                return true;
            end();
            return false;
        });
    QObject::connect(m_main.get(), &MainWindow::applicationEndRequested, m_main.get(), m_endApplication);
    QObject::connect(m_finder.get(), &FinderWindow::applicationEndRequested, m_finder.get(), [this] {
        // Searches again only if the hook is set and returns true; otherwise the application ends.
        if (m_hooks.afterNothingFound && m_hooks.afterNothingFound())
            m_main->searchAgain();
        else
            m_endApplication();
    });
}

template <class Window, class Model>
Window& ApplicationFlow::companion(std::unique_ptr<Window>& window, Model&& model) {
    // The model counts only on the first call; later calls return the same window and ignore it.
    if (!window)
        window = create<Window>(m_created, m_services, std::forward<Model>(model));
    return *window;
}

ModelChooser& ApplicationFlow::modelChooser() { return companion(m_modelChooser, m_main->document()); }
BackupChooser& ApplicationFlow::backupChooser() { return companion(m_backupChooser, m_main->document()); }
VoiceDialogs& ApplicationFlow::voiceDialogs() {
    // Looks up m_main when a message is chosen, not when the dialogs are built.
    return companion(m_voiceDialogs, VoiceDialogs::Choose([this](const VoiceMessage& voice) {
                         m_main->chooseVoiceMessage(voice);
                     }));
}
AddonPrompt& ApplicationFlow::addonPrompt() {
    return companion(m_addonPrompt, std::as_const(m_main->session()));
}

int runKornblitz(Services& services, const std::function<int()>& eventLoop,
                 const std::function<void()>& endApplication, const WindowObserver& created,
                 const StartHooks& hooks) {
    QCoreApplication::setApplicationName(QStringLiteral("Kornblitz"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORNBLITZ_DESKTOP_ID));
    installAccessibleCorrections();
    showFocusRings();
    // Declared outside the guarded function so that the windows live on through the event loop.
    std::unique_ptr<ApplicationFlow> flow;
    bool started = false;
    runGuarded(services.dialogs, nullptr, [&] {
        flow = std::make_unique<ApplicationFlow>(services, endApplication, created, hooks);
        flow->start();
        started = true;
    });
    // An exception during the start leaves the flag false, and the event loop is never entered.
    if (!started)
        return 0;
    return eventLoop();
}

}  // namespace kornblitz
