// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace kornblitz {

// The window a user starting the program again wants to see: the modal one
// on top (a dialog over the main window) when there is one, else the active
// one, else the last of the program's windows on screen; none when nothing
// is shown.
QWidget* currentWindow();

// Brings that window to the front and activates it, restoring the program's
// windows when they were minimised.
void raiseCurrentWindow();

}  // namespace kornblitz
