// SPDX-License-Identifier: GPL-3.0-or-later
// Backup restore and the add-on pack buttons.
#include "shell/main_window/main_window.h"

#include "files/addon_pack.h"
#include "files/sound_directory.h"
#include "host/cue_player.h"
#include "shell/desktop/desktop.h"
#include "shell/main_window/control_names.h"
#include "shell/main_window/save_confirmation.h"
#include "shell/windows/addon_prompt.h"
#include "shell/windows/backup_chooser.h"
#include "shell/windows/error_box.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

#include <iterator>

namespace kornblitz {

void MainWindow::createFileControls() {
    Dialogs& dialogs = m_services.dialogs;
    const QString restoreCaption = tr("CFG Sicherung Laden");
    auto* restore = named(new QPushButton(restoreCaption, this), "loadBackupButton", restoreCaption);
    m_loadBackupButton = restore;
    restore->setGeometry(1136, 728, 169, 25);
    restore->stackUnder(m_panel);
    connect(restore, &QPushButton::clicked, this, guarded(this, &MainWindow::openBackupChooser, dialogs));

    auto* box = named(new QGroupBox(this), "addonBox", tr("Skins, Blutpack und Maps"));
    box->setGeometry(312, 584, 321, 178);
    box->stackUnder(m_panel);
    // The table's order fills the two columns row by row: left the Axis
    // skins and odd maps, right the Allied ones.
    for (std::size_t i = 0; i < std::size(kAddonPacks); ++i) {
        const AddonPack& pack = kAddonPacks[i];
        const QString caption = QCoreApplication::translate("Files", pack.caption);
        auto* button = named(new QPushButton(caption, box), addonButtonName(pack), caption);
        button->setGeometry(16 + 152 * static_cast<int>(i % 2), 14 + 32 * static_cast<int>(i / 2), 137, 25);
        guardedConnect(button, this, dialogs, [this, &pack, button] { openAddonPrompt(pack, button); });
    }
}

// A loaded backup and an installed or removed pack are confirmed on the
// button pressed, as a save is on its path field.
void MainWindow::openBackupChooser() {
    if (BackupChooser* backupChooser = companion(m_companions.backupChooser)) {
        if (backupChooser->exec() == QDialog::Accepted && backupChooser->itemIndex() >= 0)
            confirmationOn(m_loadBackupButton)->show(tr("Sicherung geladen"), m_loadBackupButton);
    }
}

void MainWindow::openAddonPrompt(const AddonPack& pack, QPushButton* button) {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath(pack.cue));
    AddonPrompt* addonPrompt = companion(m_companions.addonPrompt);
    if (!addonPrompt)
        return;
    addonPrompt->setAddon(pack);
    addonPrompt->exec();
    switch (addonPrompt->outcome()) {
        case AddonPrompt::Outcome::Installed:
            confirmationOn(button)->show(tr("Installiert"), button);
            break;
        case AddonPrompt::Outcome::Uninstalled:
            confirmationOn(button)->show(tr("Entfernt"), button);
            break;
        case AddonPrompt::Outcome::Nothing:
            break;
    }
}

}  // namespace kornblitz
