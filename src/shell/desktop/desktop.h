// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/desktop/language.h"

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <type_traits>

class QApplication;
class QLineEdit;
class QWidget;

namespace kornblitz {

// The program's language with its standard buttons (German: "Ja", "Nein",
// "OK") and locale, Arial default; Enter and Return press the focused
// button, as Space does.
void applyDesktopConventions(QApplication& app, Language language = Language::German);

// Enter in a text field must never press a button: a push button of a dialog
// would otherwise become its default and save or install behind the user's
// back. Message boxes keep their own default.
void neverDefault(QPushButton* button);

// Names a control for code and tests (object name) and for screen readers
// (accessible name: its caption, or a short German description).
template <class Control>
Control* named(Control* control, const QString& objectName, const QString& accessibleName) {
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
    if constexpr (std::is_base_of_v<QPushButton, Control>)
        neverDefault(control);
    return control;
}

template <class Control>
Control* named(Control* control, const char* objectName, const QString& accessibleName) {
    return named(control, QString::fromLatin1(objectName), accessibleName);
}

// A label or panel that shows text is read by that text, and a screen reader
// hears it change; an accessible name would hide both. What it is goes into
// the description.
template <class Control>
Control* describedText(Control* control, const QString& objectName, const QString& description) {
    control->setObjectName(objectName);
    control->setAccessibleDescription(description);
    return control;
}

template <class Control>
Control* describedText(Control* control, const char* objectName, const QString& description) {
    return describedText(control, QString::fromLatin1(objectName), description);
}

// A font as the windows were designed with. "Arial" is served by a
// metric-compatible font; "Arial Black" and "Impact", rarely installed here,
// fall back to a bold sans serif.
QFont windowsFont(const QString& family, int pixelSize, bool bold = false);

void setBackground(QWidget* widget, const QColor& color);

// The grey of the fields a user reads but does not type into.
inline const QColor kReadOnlyFieldColour(192, 192, 192);

// A read-only field looks it: grey, and the mouse shows no text cursor over
// it. Its text can still be selected and copied.
void showAsReadOnly(QLineEdit* field);

// Fixed client size, as the windows were laid out in pixels.
void setFixedClientSize(QWidget* window, int width, int height);

}  // namespace kornblitz
