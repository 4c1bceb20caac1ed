// SPDX-License-Identifier: GPL-3.0-or-later
// What the window starts beside its controls: the timer that opens the
// installation finder once the window is up, and the tray icon.
#include "shell/main_window/main_window.h"
#include "shell/pictures/artwork.h"
#include "shell/windows/error_box.h"
#include "shell/windows/finder_window.h"

#include <QSystemTrayIcon>
#include <QTimer>

namespace kornblitz {

namespace {

constexpr int kFinderDelayMilliseconds = 500;

}  // namespace

void MainWindow::createFinderTimer() {
    Dialogs& dialogs = m_services.dialogs;
    m_finderTimer = new QTimer(this);
    m_finderTimer->setObjectName(QStringLiteral("finderTimer"));
    m_finderTimer->setInterval(kFinderDelayMilliseconds);
    connect(m_finderTimer, &QTimer::timeout, this, guarded(this, &MainWindow::openFinder, dialogs));
}

void MainWindow::startFinderTimer() { m_finderTimer->start(); }

void MainWindow::searchAgain() {
    showInstallationSettings();
    startFinderTimer();
}

void MainWindow::openFinder() {
    m_finderTimer->stop();
    if (m_finder)
        m_finder->exec();
    // The game's root is known once the finder is done.
    updateConfigNotice();
}

void MainWindow::createTrayIcon() {
    // Where the desktop has no notification area (a bare X server) there is
    // simply no icon.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_trayIcon = new QSystemTrayIcon(applicationIcon(), this);
        m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
        m_trayIcon->setToolTip(QStringLiteral("Kornblitz"));
        m_trayIcon->show();
    }
}

}  // namespace kornblitz
