// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/front_window.h"

#include <QApplication>
#include <QWidget>

namespace kornblitz {

QWidget* currentWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // With no modal or active window, the loop keeps overwriting this, so the last visible window
    // in Qt's list wins; popups and tooltips are passed over, and null remains when nothing is
    // visible.
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            shown = window;
    }
    return shown;
}

void raiseCurrentWindow() {
    QWidget* window = currentWindow();
    if (!window)
        return;
    // A modal dialog over a minimised main window would come back alone.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        // Only the minimised bit is cleared, so a maximised window comes back maximised; hidden
        // windows stay hidden.
        if (other->isVisible() && other->isMinimized())
            other->setWindowState(other->windowState() & ~Qt::WindowMinimized);
    }
    window->raise();
    window->activateWindow();
}

}  // namespace kornblitz
