// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/windows/services.h"

#include <QDialog>

class QButtonGroup;
class QPushButton;

namespace kornblitz {

class CfgDocument;

// The backup chooser: loads the three backups of one edition. The selection
// stays for the next opening.
class BackupChooser final : public QDialog {
    Q_OBJECT

public:
    explicit BackupChooser(Services& services, CfgDocument& document, QWidget* parent = nullptr);

    // The chosen item, -1 while nothing is chosen.
    int itemIndex() const;

    // "OK": loads the chosen edition's backups, then closes. A file that
    // cannot be loaded leaves the chooser open for another choice.
    void onRestoreBackup();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createRadioGroup();
    void createOkButton();

    Services& m_services;
    CfgDocument& m_document;
    QButtonGroup* m_items = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace kornblitz
