// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace kornblitz {

// What every control tells a screen reader beyond Qt's own answer:
// - scrolled out of its window's view (see fitToScreen), it is not showing
//   (the state offscreen, which AT-SPI reads as not "showing");
// - a label that shows nothing and has no name reads as empty, not as the
//   title of the group box around it, Qt's fallback;
// - a choice marked by setAccessibleSelected is selectable, and selected
//   while chosen.
// Called before the first window, and again by each window once its
// controls are made (fitToScreen), so that it wraps the interfaces of the
// program's other factories too.
void installAccessibleCorrections();

// A window that is the program's main one reads as a window (a frame), not
// as the dialog its class is.
void readAsMainWindow(QWidget* window);

// A widget that shows nothing and reads as a notification (see announce).
void readAsNotification(QWidget* widget);
void setNotificationText(QWidget* notification, const QString& text);
QString notificationText(const QWidget* notification);

// A control kept for its look alone (a disabled button without caption) is
// not offered to screen readers at all.
void keepFromScreenReaders(QWidget* control);

// A control that is one of several to choose from: selectable, and selected
// while `selected`. Screen readers hear the change.
void setAccessibleSelected(QWidget* choice, bool selected);

// Tells screen readers that the states in `changed` of `control` changed,
// then sends `follow`, the event Qt's AT-SPI bridge passes such a change on
// from.
void announceStateChange(QWidget* control, QAccessible::State changed, QAccessible::Event follow);

}  // namespace kornblitz
