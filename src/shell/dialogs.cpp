/*
 * Shows the program's modal message boxes for errors, yes/no questions and information. Each call
 * builds its box on the stack, gives it an object name by which it can be found, and blocks in
 * exec() until it is closed. Centring is set up in the box's constructor and applied once more at
 * the end of its showEvent.
 */
#include "shell/dialogs.h"

#include "shell/window_fit.h"

#include <QMessageBox>

namespace kornblitz {

namespace {

// A message box settles its size in its own showEvent; only then can its
// frame be centred on the screen.
class CentredMessageBox final : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                      QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent) {
        // Must precede the first show, since placeShownWindow expects a window already set up
        // here.
        centreOnScreen(this);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        placeShownWindow(this);
    }
};

}  // namespace

void QtDialogs::showError(QWidget* parent, const QString& text) {
    CentredMessageBox box(QMessageBox::Critical, QStringLiteral("Kornblitz"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

bool QtDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    CentredMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("QuestionBox"));
    // Enter and Escape both answer No, so true needs a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::showInformation(QWidget* parent, const QString& title, const QString& text) {
    CentredMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("InformationBox"));
    box.exec();
}

}  // namespace kornblitz
