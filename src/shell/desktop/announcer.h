// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleEvent;
class QWidget;

namespace kornblitz {

// Says `text` to screen readers once, where the player is, without moving
// the focus: the result of an action (saved, the chosen key, a new value,
// what was found). Orca 43 cannot take what Qt 6.4 sends for a changed name
// or description (the object instead of its text), but it reads a
// notification as it shows. So each window keeps one hidden notification,
// `announcement`, that screen readers are told shows with each text.
void announce(QWidget* where, const QString& text);

// Where the announcements' events go instead of to Qt's accessibility, which
// drops every event while no screen reader listens (tests); null for Qt's.
// Returns the one set before.
using AnnouncementSink = void (*)(QAccessibleEvent* event);
AnnouncementSink setAnnouncementSink(AnnouncementSink sink);

// What `window` announced last, empty before its first announcement.
QString lastAnnouncement(const QWidget* window);

// Every button of a box under `window` that sets the box's value (its
// "Standard", the arrows of a stepper) announces the value the box shows
// once it is pressed: the number, the speaker type, the chosen button.
void announceValuesAfterPresses(QWidget* window);

// What a box of the settings shows as its value: its value field, else its
// display, else its text field, else its chosen button.
QString shownValue(const QWidget* box);

}  // namespace kornblitz
