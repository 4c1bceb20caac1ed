// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

namespace kornblitz {

// The widgets under `root` (root itself excluded) that Tab can reach, in the
// order they were created, whether shown now or not.
QList<QWidget*> tabStopsUnder(QWidget* root);

// `items` (siblings) in reading order: line by line from the top, each line
// left to right. A line is the topmost remaining item and everything whose
// height overlaps it, so that a tall item and the short ones beside it read
// as one line, the short ones top to bottom where they stand one above the
// other.
QList<QWidget*> inReadingOrder(QList<QWidget*> items);

// The Tab stops under `container`: its children in reading order, each
// with the stops it holds in their own order.
QList<QWidget*> tabStopsInReadingOrder(QWidget* container);

// Tab goes from each widget of `stops` to the next.
void chainFocus(const QList<QWidget*>& stops);

}  // namespace kornblitz
