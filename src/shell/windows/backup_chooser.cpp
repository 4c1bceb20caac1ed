// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/backup_chooser.h"

#include "document/cfg_document.h"
#include "files/backup_restore.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/focus_order.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/control_names.h"
#include "shell/pictures/chooser_pictures.h"
#include "shell/windows/error_box.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

namespace kornblitz {

BackupChooser::BackupChooser(Services& services, CfgDocument& document, QWidget* parent)
    : QDialog(parent), m_services(services), m_document(document) {
    // The title says what the window is for, as the button that opens it.
    setWindowTitle(tr("CFG Sicherung laden"));
    setAccessibleName(tr("CFG Sicherung laden"));
    // The close box (and Escape) leave without loading: when no edition's
    // backups can be loaded, "OK" alone would never let the user out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedClientSize(this, 393, 212);
    setBackground(this, QColor(98, 98, 0));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    createRadioGroup();
    createOkButton();
    centreOnScreen(this);
    chainFocus(tabStopsInReadingOrder(windowContent(this)));
}

void BackupChooser::createRadioGroup() {
    const QString caption = tr("Welche cfg Sicherung soll geladen werden?");
    auto* group = named(new QGroupBox(caption, this), "backupEditionGroup", caption);
    group->setGeometry(16, 12, 361, 137);
    m_items = new QButtonGroup(this);
    m_items->setExclusive(true);
    for (std::size_t index = 0; index < kBackupChoices.size(); ++index) {
        const QString text = QString::fromLatin1(kBackupChoices[index].itemText);
        auto* item =
            named(new QRadioButton(text, group), backupChoiceName(kBackupChoices[index].edition), text);
        item->setGeometry(24, 32 + 32 * static_cast<int>(index), 313, 25);
        m_items->addButton(item, static_cast<int>(index));
    }
}

void BackupChooser::createOkButton() {
    m_ok = named(new QPushButton(QIcon(okGlyph()), QStringLiteral("OK"), this), "okButton",
                 QStringLiteral("OK"));
    m_ok->setGeometry(159, 164, 75, 33);
    connect(m_ok, &QPushButton::clicked, this,
            guarded(this, &BackupChooser::onRestoreBackup, m_services.dialogs));
}

// Given an empty title, the window system shows the application's name in
// the title bar; a single blank shows nothing. The window keeps its empty
// title for Qt and for screen readers.
void BackupChooser::showEvent(QShowEvent* event) {
    if (QWindow* handle = windowHandle(); handle && handle->title().isEmpty())
        handle->setTitle(QStringLiteral(" "));
    QDialog::showEvent(event);
}

int BackupChooser::itemIndex() const { return m_items->checkedId(); }

void BackupChooser::onRestoreBackup() {
    restoreBackup(m_services.installation, m_document, itemIndex());
    accept();
}

}  // namespace kornblitz
