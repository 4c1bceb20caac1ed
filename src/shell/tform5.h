// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"

#include <QDialog>

class QButtonGroup;
class QPushButton;

namespace kornblitz {

class TForm1;

// The backup chooser: loads the three backups of one edition. The selection
// stays for the next opening.
class TForm5 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(Services& services, TForm1& mainWindow, QWidget* parent = nullptr);

    // The chosen item, -1 while nothing is chosen.
    int itemIndex() const;

    // "OK": loads the chosen edition's backups, then closes. A file that
    // cannot be loaded leaves the chooser open for another choice.
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createRadioGroup();
    void createOkButton();

    Services& m_services;
    TForm1& m_main;
    QButtonGroup* m_items = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace kornblitz
