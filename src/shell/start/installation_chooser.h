// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/installation_search.h"

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace kornblitz {

// Asks which of several Wine prefixes holding the game to work on: one row
// each, "Lutris — ~/Games/mohaa — AA, SH". Double-click or Enter on a row
// and "OK" choose; "Abbrechen", Escape and closing the window cancel.
class InstallationChooser final : public QDialog {
    Q_OBJECT

public:
    // `preselected`: the folder chosen last time; the first row when it is
    // not among them. `home` is shown as "~".
    InstallationChooser(const std::vector<FoundInstallation>& prefixes, const std::string& preselected,
                        const QString& home, QWidget* parent = nullptr);

    // The installation of the chosen row; meaningful once accepted.
    FoundInstallation chosen() const;

    // "Lutris — ~/Games/mohaa — AA, SH"
    static QString rowText(const FoundInstallation& prefix, const QString& home);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<FoundInstallation> m_prefixes;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace kornblitz
