// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace kornblitz::testing {

// What a screen reader announces as the widget's name.
inline QString spokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// A label is read by the text it shows, so it says what it is in its
// description; every other widget by its name.
inline bool saysWhatItIs(const QWidget* widget) {
    if (qobject_cast<const QLabel*>(widget) && widget->accessibleName().isEmpty())
        return !widget->accessibleDescription().trimmed().isEmpty();
    return !widget->accessibleName().trimmed().isEmpty();
}

}  // namespace kornblitz::testing
