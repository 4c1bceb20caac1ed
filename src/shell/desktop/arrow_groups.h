// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/qnamespace.h>
#include <QList>

class QWidget;

namespace kornblitz {

// Makes `members` (siblings, buttons) one group of the Tab chain, as a
// toolbar or a grid is: Tab reaches one of them, the one focused last (the
// first of `members` to begin with), and the arrow keys move the focus to
// the nearest member in their direction, within its row for Left and Right
// and to the nearest row for Up and Down. A member out of the focus chain
// still takes the focus by a click, as before.
void groupForArrows(const QList<QWidget*>& members);

// The focus policy `widget` has of its own: a group member's outside the
// group, whether or not it stands for its group now.
Qt::FocusPolicy ownFocusPolicy(const QWidget* widget);

// The member of `member`'s group that Tab reaches, or `member` itself when
// it belongs to no group.
QWidget* groupTabStop(QWidget* member);

}  // namespace kornblitz
