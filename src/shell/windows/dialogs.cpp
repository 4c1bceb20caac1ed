// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/dialogs.h"

#include "shell/desktop/window_fit.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace kornblitz {

namespace {

// A message box settles its size in its own showEvent; only then can its
// frame be centred on the screen.
class CentredMessageBox final : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                      QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent) {
        centreOnScreen(this);
    }

    void setFrontOnShow(bool front) { m_front = front; }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        placeShownWindow(this);
        if (m_front) {
            raise();
            activateWindow();
        }
    }

private:
    bool m_front = false;
};

}  // namespace

void QtDialogs::showError(QWidget* parent, const QString& text) {
    CentredMessageBox box(QMessageBox::Critical, QStringLiteral("Kornblitz"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorBox"));
    // Paths are shown as they are, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtDialogs::chooseFolder(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    CentredMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int QtDialogs::askChoice(QWidget* parent, const QString& title, const QString& text,
                         const QStringList& answers) {
    CentredMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("choiceBox"));
    QList<QPushButton*> buttons;
    for (const QString& answer : answers)
        buttons.append(box.addButton(answer, QMessageBox::ActionRole));
    // No default: Enter presses only the focused button, as everywhere.
    if (!buttons.isEmpty())
        box.setEscapeButton(buttons.last());
    box.exec();
    const int index = static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return index < 0 ? static_cast<int>(answers.size()) - 1 : index;
}

void QtDialogs::showInformation(QWidget* parent, const QString& title, const QString& text) {
    CentredMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("informationBox"));
    box.exec();
}

QString Dialogs::unopenedLinkText(const QString& address) {
    return QCoreApplication::translate(
               "Dialogs",
               "Der Link konnte nicht geöffnet werden: Es wurde kein Webbrowser gefunden.\n\n"
               "Die Adresse zum Kopieren:\n%1")
        .arg(address);
}

void QtDialogs::showUnopenedLink(QWidget* parent, const QString& address) {
    CentredMessageBox box(QMessageBox::Information, QCoreApplication::translate("Dialogs", "Hinweis"),
                          unopenedLinkText(address), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("unopenedLinkBox"));
    box.setTextFormat(Qt::PlainText);
    // Selected with the mouse or, after Tab, with the keyboard; Ctrl+C copies.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setFocusPolicy(Qt::StrongFocus);
    box.exec();
}

void QtDialogs::showInformationInFront(const QString& title, const QString& text) {
    CentredMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, nullptr);
    box.setObjectName(QStringLiteral("inFrontBox"));
    // Started from a terminal or a menu while another window is active, the
    // box would otherwise wait unseen behind it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setFrontOnShow(true);
    box.exec();
}

}  // namespace kornblitz
