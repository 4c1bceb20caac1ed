// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/windows/services.h"

#include <QDialog>

#include <functional>

class QLabel;
class QTimer;

namespace kornblitz {

class MainWindow;

// The splash, the application's first window. Its timer counts from its
// creation; when it fires, the splash hands over to the main window, which
// stays modal inside that handler for the rest of the run.
class SplashWindow final : public QDialog {
    Q_OBJECT

public:
    explicit SplashWindow(Services& services, QWidget* parent = nullptr);

    void setMainWindow(MainWindow* mainWindow) { m_main = mainWindow; }
    // Asked once the splash is gone, before the main window; false: no main window.
    void setBeforeMainWindow(std::function<bool()> gate) { m_beforeMainWindow = std::move(gate); }

    void playStartCue();
    void showMainWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Services& m_services;
    MainWindow* m_main = nullptr;
    std::function<bool()> m_beforeMainWindow;
    QLabel* m_picture = nullptr;
    QTimer* m_timer = nullptr;
};

}  // namespace kornblitz
