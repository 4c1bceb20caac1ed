// SPDX-License-Identifier: GPL-3.0-or-later
// Closing: "Beenden" and the window's close button end the same way, with
// the closing cue and its wait (Escape closes nothing).
#include "host/blocking_wait.h"
#include "host/cue_player.h"
#include "shell/main_window/main_window.h"
#include "shell/windows/error_box.h"

namespace kornblitz {

namespace {

constexpr int kClosingMilliseconds = 3000;

}  // namespace

void MainWindow::reject() {
    if (!m_closed) {
        m_closed = true;
        runGuarded(m_services.dialogs, this, [this] { closeProgram(); });
    }
    QDialog::reject();
}

// The cue goes on playing through the wait; the window stays on screen.
void MainWindow::closeProgram() {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath("Exp_Dirt_01.wav"));
    m_services.wait.wait(kClosingMilliseconds);
    emit applicationEndRequested();
}

}  // namespace kornblitz
