#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QApplication;
class QWidget;

namespace kornblitz {

// German standard buttons ("Ja", "Nein", "OK"), German locale, Arial default.
void applyDesktopConventions(QApplication& app);

// Names a control for code and tests (object name) and for screen readers
// (accessible name: its caption, or a short German description).
template <class Control>
Control* named(Control* control, const char* objectName, const QString& accessibleName) {
    control->setObjectName(QString::fromLatin1(objectName));
    control->setAccessibleName(accessibleName);
    return control;
}

// A font as the windows were designed with. "Arial" is served by a
// metric-compatible font; "Arial Black" and "Impact", rarely installed here,
// fall back to a bold sans serif.
QFont windowsFont(const QString& family, int pixelSize, bool bold = false);

void setBackground(QWidget* widget, const QColor& color);

// Fixed client size, as the windows were laid out in pixels.
void setFixedClientSize(QWidget* window, int width, int height);

}  // namespace kornblitz
