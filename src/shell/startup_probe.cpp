/*
 * Measures the start of the program by watching paint events: the first paint of a TForm4 prints a
 * time stamp, the first of a TForm1 prints the peak memory and ends the run. The environment
 * variable decides whether there is an observer at all; with it, the observer has to be called
 * with each window before that window's first paint. Output is flushed at once, so a reader at the
 * other end of a pipe need not wait for the exit.
 */
#include "shell/startup_probe.h"

#include "shell/tform1.h"
#include "shell/tform4.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace kornblitz {

namespace {

long long peakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   5120 kB" loses its six-character label, is trimmed to "5120 kB" and
    // split at the space, which gives 5120. Without such a line the result is -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

class StartupProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_splashSeen && qobject_cast<TForm4*>(watched)) {
            m_splashSeen = true;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf(
                "splash_shown_ns %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
        } else if (!m_mainSeen && qobject_cast<TForm1*>(watched)) {
            m_mainSeen = true;
            std::printf("main_window_peak_kb %lld\n", peakResidentKilobytes());
            std::fflush(stdout);
            // Queued rather than called here, so this paint is still delivered before the event
            // loop ends.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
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
    auto* probe = new StartupProbe(QCoreApplication::instance());
    return [probe](QWidget& window) {
        if (qobject_cast<TForm4*>(&window) || qobject_cast<TForm1*>(&window))
            window.installEventFilter(probe);
    };
}

}  // namespace kornblitz
