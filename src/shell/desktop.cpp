// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace kornblitz {

void applyDesktopConventions(QApplication& app, Language language) {
    installLanguage(app, language);

    QFont font(QStringLiteral("Arial"));
    // Sized in pixels rather than points, so the text does not grow with the screen's font
    // resolution.
    font.setPixelSize(11);
    QApplication::setFont(font);
}

namespace {

// Asking the font database resolves aliases through fontconfig each time,
// which is slow; the installed fonts do not change while the program runs.
bool familyInstalled(const QString& family) {
    static QHash<QString, bool> installed;
    auto known = installed.constFind(family);
    if (known == installed.constEnd())
        known = installed.insert(family, QFontDatabase::hasFamily(family));
    return *known;
}

}  // namespace

QFont windowsFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    const bool heavy = family == QLatin1String("Arial Black") || family == QLatin1String("Impact");
    // The fallbacks are ordinary text faces, so bold is forced to keep the heavy look, even if
    // `bold` is false. Without Impact installed, the list is Impact, Liberation Sans, DejaVu Sans.
    if (heavy && !familyInstalled(family)) {
        font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setBold(true);
    }
    return font;
}

void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the parent would
    // show through.
    widget->setAutoFillBackground(true);
}

// Changes the look alone; making the field refuse input is left to the caller.
void showAsReadOnly(QLineEdit* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kReadOnlyFieldColour);
    field->setPalette(palette);
    field->setCursor(Qt::ArrowCursor);
}

void neverDefault(QPushButton* button) {
    // Both flags have to go: a button in a dialog is auto-default from the start and would become
    // the Enter button again on taking focus.
    button->setAutoDefault(false);
    button->setDefault(false);
}

// The fixed size is that of the widget without the window frame, so it equals the client area.
void setFixedClientSize(QWidget* window, int width, int height) { window->setFixedSize(width, height); }

}  // namespace kornblitz
