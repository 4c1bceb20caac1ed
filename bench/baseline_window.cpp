// The baseline of bench/startup.sh: a bare Qt Widgets window of the splash's
// size. It reports, like Kornblitz under KORNBLITZ_STARTUP_PROBE, when it is
// first painted and its peak memory, then quits.
#include "shell/startup_report.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            kornblitz::reportSplashShown();
            kornblitz::reportMainWindowPeak();
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool m_seen = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(497, 211);
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
