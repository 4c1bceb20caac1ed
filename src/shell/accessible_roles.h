// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace kornblitz {

// A window that is the program's main one reads as a window (a frame), not
// as the dialog its class is.
void readAsMainWindow(QWidget* window);

// A control kept for its look alone (a disabled button without caption) is
// not offered to screen readers at all.
void keepFromScreenReaders(QWidget* control);

}  // namespace kornblitz
