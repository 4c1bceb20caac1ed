// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace kornblitz {

// The program's message boxes. Windows ask through this so that tests can
// answer them; the real ones are QMessageBox with German buttons.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Error icon, title "Kornblitz", one OK button. `text` is shown as given.
    virtual void showError(QWidget* parent, const QString& text) = 0;

    // Question icon, Yes and No, No the default; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;

    // Question icon, one button per answer in `answers`, the last one the
    // way out (Escape, the window's close button); the index of the answer.
    virtual int askChoice(QWidget* parent, const QString& title, const QString& text,
                          const QStringList& answers) = 0;

    // Information icon, one OK button.
    virtual void showInformation(QWidget* parent, const QString& title, const QString& text) = 0;

    // A "Hinweis" that a web address could not be opened, the address
    // selectable for copying.
    virtual void showUnopenedLink(QWidget* parent, const QString& address) {
        showInformation(parent, QCoreApplication::translate("Dialogs", "Hinweis"), unopenedLinkText(address));
    }

    // A "Hinweis" box of its own, not over any window of this program: in
    // front of the other programs' windows, active, on top until answered.
    virtual void showInformationInFront(const QString& title, const QString& text) {
        showInformation(nullptr, title, text);
    }

    // The desktop's dialog for choosing a folder, starting in `start`; an
    // empty string when the player cancels it.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& start) {
        (void)parent;
        (void)title;
        (void)start;
        return {};
    }

    static QString unopenedLinkText(const QString& address);
};

class QtDialogs final : public Dialogs {
public:
    void showError(QWidget* parent, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    int askChoice(QWidget* parent, const QString& title, const QString& text,
                  const QStringList& answers) override;
    void showInformation(QWidget* parent, const QString& title, const QString& text) override;
    void showUnopenedLink(QWidget* parent, const QString& address) override;
    void showInformationInFront(const QString& title, const QString& text) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& start) override;
};

}  // namespace kornblitz
