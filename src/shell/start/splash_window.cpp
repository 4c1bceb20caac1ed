// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/splash_window.h"

#include "files/sound_directory.h"
#include "host/cue_player.h"
#include "host/event_pump.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"
#include "shell/pictures/artwork.h"
#include "shell/start/splash_picture.h"
#include "shell/windows/error_box.h"

#include <QLabel>
#include <QTimer>

namespace kornblitz {

namespace {

constexpr int kSplashMilliseconds = 6000;

}  // namespace

SplashWindow::SplashWindow(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setWindowTitle(QStringLiteral("Kornblitz"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedClientSize(this, 497, 211);
    setBackground(this, QColor(128, 128, 0));

    m_picture = named(new QLabel(this), "splashScreenPicture", tr("Kornblitz Startbild"));
    m_picture->setGeometry(0, 0, 497, 211);
    // Pre-rendered at the screen's pixel ratio: shown as it is, unscaled.
    m_picture->setPixmap(splashPicture(devicePixelRatioF()));

    // Counting starts now, so a slow creation of the other windows shortens
    // the time the splash is seen.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("splashTimer"));
    m_timer->setInterval(kSplashMilliseconds);
    connect(m_timer, &QTimer::timeout, this, guarded(this, &SplashWindow::showMainWindow, services.dialogs));
    m_timer->start();
    fitToScreen(this, WindowPlacement::Centred);
}

// A splash window takes no focus on most desktops, so its appearance counts
// as its activation: once the event loop has it on screen.
void SplashWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QMetaObject::invokeMethod(
        this, [this] { runGuarded(m_services.dialogs, this, [this] { playStartCue(); }); },
        Qt::QueuedConnection);
}

void SplashWindow::playStartCue() {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath("ostfront.wav"));
    m_services.pump.processPendingEvents();
}

void SplashWindow::showMainWindow() {
    m_timer->stop();
    hide();
    // Not shown again: its picture and its window's buffer are better spent
    // on the main window.
    m_picture->clear();
    destroy();
    if (m_beforeMainWindow && !m_beforeMainWindow())
        return;
    if (m_main)
        m_main->exec();
}

}  // namespace kornblitz
