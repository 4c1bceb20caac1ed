// SPDX-License-Identifier: GPL-3.0-or-later
// The baselines of bench/startup.sh. Without arguments: a bare Qt Widgets
// window of the splash's size, for the time to the first drawing. With
// "--text": a window of the main window's size (1503 x 770) showing one line
// of text, for the peak memory. Either reports, like Kornblitz under
// KORNBLITZ_STARTUP_PROBE, when it is first painted and its peak memory, then
// quits.
#include "shell/start/startup_report.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            kornblitz::reportSplashShown();
            // Leave the painting to finish, so that its memory is counted.
            QTimer::singleShot(0, [] {
                kornblitz::reportMainWindowPeak();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QWidget window;
    FirstPaint probe;
    if (withText) {
        window.resize(1503, 770);
        auto* line = new QLabel(QStringLiteral("Kornblitz V 1.23"), &window);
        line->move(8, 8);
    } else {
        window.resize(497, 211);
    }
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
