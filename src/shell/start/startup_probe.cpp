// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/startup_probe.h"

#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"
#include "shell/start/splash_window.h"
#include "shell/start/startup_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kornblitz {

namespace {

// Watches paint events as an event filter and reports through the functions of startup_report.h.
// Each of its two flags goes from false to true once, so later paints of the same window print
// nothing.
class StartupProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    // An event filter runs before the receiver handles the event, so the splash is reported as its
    // first paint arrives, not after it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        // A window that scrolls its content is painted through that content.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->isWindow())
            watched = widget->window();
        if (!m_splashSeen && qobject_cast<SplashWindow*>(watched)) {
            m_splashSeen = true;
            reportSplashShown();
        } else if (!m_mainSeen && qobject_cast<MainWindow*>(watched)) {
            // Set before the timer is queued, so a further paint before the program ends does not
            // queue a second report.
            m_mainSeen = true;
            // Counted once this painting is done, as in the baselines.
            QTimer::singleShot(0, [] {
                reportMainWindowPeak();
                QCoreApplication::exit(0);
            });
        }
        // False passes the paint on; the filter only looks.
        return false;
    }

private:
    bool m_splashSeen = false;
    bool m_mainSeen = false;
};

}  // namespace

WindowObserver startupProbeFromEnvironment() {
    if (qEnvironmentVariableIsEmpty("KORNBLITZ_STARTUP_PROBE"))
        return {};
    // The application object is the parent and deletes the probe, so the application must exist
    // before this call; the observer holds only the bare pointer.
    auto* probe = new StartupProbe(QCoreApplication::instance());
    return [probe](QWidget& window) {
        if (!qobject_cast<SplashWindow*>(&window) && !qobject_cast<MainWindow*>(&window))
            return;
        window.installEventFilter(probe);
        if (QWidget* content = windowContent(&window))
            content->installEventFilter(probe);
    };
}

}  // namespace kornblitz
