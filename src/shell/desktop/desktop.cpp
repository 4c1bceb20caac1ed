// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace kornblitz {

namespace {

// Enter and Return press the focused button as Space does. The buttons are
// kept from being defaults (see neverDefault), so that Enter in a text field
// presses nothing; the key is therefore taken here, only when it is sent to
// a button, which is to say the button has the focus. A push button that
// handles the key itself (a message box's) is left to do so.
class EnterPressesFocusedButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled())
            return false;
        if (auto* push = qobject_cast<QPushButton*>(button);
            push && (push->autoDefault() || push->isDefault()))
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

}  // namespace

void applyDesktopConventions(QApplication& app, Language language) {
    app.installEventFilter(new EnterPressesFocusedButton(&app));
    installLanguage(app, language);

    QFont font(QStringLiteral("Arial"));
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
    widget->setAutoFillBackground(true);
}

void showAsReadOnly(QLineEdit* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kReadOnlyFieldColour);
    field->setPalette(palette);
    field->setCursor(Qt::ArrowCursor);
}

void neverDefault(QPushButton* button) {
    button->setAutoDefault(false);
    button->setDefault(false);
}

void setFixedClientSize(QWidget* window, int width, int height) { window->setFixedSize(width, height); }

}  // namespace kornblitz
