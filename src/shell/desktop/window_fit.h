// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace kornblitz {

// Where a window goes each time it is shown.
enum class WindowPlacement {
    Centred,   // its frame centred on the available area of its screen
    AsPlaced,  // where the code moved it, pushed inside the available area if it would run off
};

// The windows are laid out in fixed pixels, and some are larger than a small
// laptop screen. This moves the window's child controls, unchanged, onto one
// content widget of the window's size inside a frameless scroll area. Each
// time the window is shown it takes the largest size that fits the available
// area of its screen (its own size where it fits, so then no scroll bars show)
// and is placed as asked; a control that takes the focus is scrolled into view.
// Call at the end of the window's constructor, after every control is created.
QScrollArea* fitToScreen(QWidget* window, WindowPlacement placement);

// Only the placement, for windows that are always small (message boxes,
// small dialogs): their frame is centred on the screen each time they are
// shown, also when a window manager adds a title bar.
void centreOnScreen(QWidget* window);

// Places a window set up by centreOnScreen once more: for windows that settle
// their size in their own showEvent (message boxes), called at its end.
void placeShownWindow(QWidget* window);

// The scroll area of a window set up by fitToScreen, else nullptr.
QScrollArea* windowScrollArea(const QWidget* window);

// The widget that holds the window's controls: the scroll area's content,
// or the window itself.
QWidget* windowContent(QWidget* window);

// Whether `widget` lies wholly outside the part of its window's scroll area
// in view (a window that fits shows all of it).
bool outOfWindowView(const QWidget* widget);

// --- The geometry rules, pure, in screen coordinates ---

// The client size for `content` with a frame of `frame` on `available`: the
// content's size where it fits, else as much of it as fits.
QSize fittedClientSize(QSize content, QMargins frame, const QRect& available);

// The client's top left so that the whole frame stands centred on `available`
// (flush with its top left where it is larger).
QPoint centredClientPosition(QSize client, QMargins frame, const QRect& available);

// The client's top left for a frame wanted at `framePosition`, moved only as
// far as needed to keep the frame inside `available`.
QPoint clientPositionInside(QPoint framePosition, QSize client, QMargins frame, const QRect& available);

}  // namespace kornblitz
