/*
 * Builds the windows of a run, connects them and carries the run through to its exit code.
 * RunKornblitz sets the application-wide names and icon, creates the flow and shows the splash
 * under an error guard, then hands over to the event loop. The main window exists before the
 * windows that take a reference to it, while the splash and the main window learn of the others
 * through setters afterwards.
 */
#include "shell/application_flow.h"

#include "shell/artwork.h"
#include "shell/error_box.h"
#include "shell/tform1.h"
#include "shell/tform3.h"
#include "shell/tform4.h"
#include "shell/tform5.h"
#include "shell/tform6.h"
#include "shell/tform7.h"
#include "shell/tpfaddialog1.h"

#include <QApplication>

namespace kornblitz {

namespace {

// The observer may be empty. It sees a window before the constructor body has connected it to the
// others.
template <class Window, class... Args>
std::unique_ptr<Window> create(const WindowObserver& created, Args&&... args) {
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    if (created)
        created(*window);
    return window;
}

}  // namespace

// Members are initialised in the order the class declares them, so m_main must stay declared ahead
// of the windows built from *m_main. Destruction runs in reverse, and the main window outlives
// them.
ApplicationFlow::ApplicationFlow(Services& services, std::function<void()> endApplication,
                                 const WindowObserver& created, const StartHooks& hooks)
    : m_splash(create<TForm4>(created, services)),
      m_main(create<TForm1>(created, services)),
      m_finder(create<TPfadDialog1>(created, services, *m_main)),
      m_modelChooser(create<TForm3>(created, services, *m_main)),
      m_backupChooser(create<TForm5>(created, services, *m_main)),
      m_voiceDialogs(create<TForm6>(created, services, *m_main)),
      m_addonPrompt(create<TForm7>(created, services, *m_main)) {
    m_splash->setMainWindow(m_main.get());
    m_main->setCompanions(m_modelChooser.get(), m_backupChooser.get(), m_voiceDialogs.get(),
                          m_addonPrompt.get());
    m_main->setFinder(m_finder.get());
    // Gate and end function are captured by value, since `hooks` may be a temporary that is gone
    // when the splash calls this.
    if (hooks.beforeMainWindow)
        m_splash->setBeforeMainWindow([gate = hooks.beforeMainWindow, endApplication] {
            if (gate())
                return true;
            endApplication();
            return false;
        });
    // Connected before endApplication on the same signal: Qt runs slots in connection order, so
    // the hook comes before the end of the run.
    if (hooks.afterNothingFound)
        QObject::connect(m_finder.get(), &TPfadDialog1::applicationEndRequested, m_finder.get(),
                         hooks.afterNothingFound);
    QObject::connect(m_main.get(), &TForm1::applicationEndRequested, m_main.get(), endApplication);
    QObject::connect(m_finder.get(), &TPfadDialog1::applicationEndRequested, m_finder.get(), endApplication);
}

// Defined here, where the window types are complete, as unique_ptr needs that to delete them.
ApplicationFlow::~ApplicationFlow() = default;

void ApplicationFlow::start() { m_splash->show(); }

int RunKornblitz(Services& services, const std::function<int()>& eventLoop,
                 const std::function<void()>& endApplication, const WindowObserver& created,
                 const StartHooks& hooks) {
    QCoreApplication::setApplicationName(QStringLiteral("Kornblitz"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORNBLITZ_DESKTOP_ID));
    QApplication::setWindowIcon(applicationIcon());
    // Declared outside the guarded block so that the windows live until the event loop returns.
    std::unique_ptr<ApplicationFlow> flow;
    bool started = false;
    runGuarded(services.dialogs, nullptr, [&] {
        flow = std::make_unique<ApplicationFlow>(services, endApplication, created, hooks);
        flow->start();
        started = true;
    });
    // Still false if building or showing threw, even when `flow` is already set.
    if (!started)
        return 0;
    return eventLoop();
}

}  // namespace kornblitz
