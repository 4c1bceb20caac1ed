// SPDX-License-Identifier: GPL-3.0-or-later
// What the key-binding panel shows of the document: each alias line the
// line its slot holds, each key the bind its slot holds.
#include "shell/main_window/main_window.h"

#include "binds/alias_edits.h"
#include "binds/bind_keys.h"
#include "binds/key_catalogue.h"
#include "shell/desktop/cp1252_text.h"
#include "shell/main_window/control_names.h"

#include <QLineEdit>
#include <QToolButton>

namespace kornblitz {

// Starts afresh each time and takes the document's present lines as already shown, without
// touching the controls. A control is therefore updated only once its slot differs from the line
// recorded here.
void MainWindow::watchPanelSlots() {
    m_panelWatches.clear();
    m_watchedBindKeys = m_services.installation.layout().bindKeys;
    const auto slotNow = [this](CfgSection section, std::size_t slot) {
        // A slot without a line counts as an empty one. The text is copied, so the record can be
        // compared after the document has changed.
        const std::optional<std::string_view> line = m_document.slotText(section, slot);
        return line ? std::string(*line) : std::string();
    };
    for (const AliasEditRow& row : kAliasEdits) {
        if (auto* edit = m_panel->findChild<QLineEdit*>(aliasEditName(row)))
            m_panelWatches.push_back({CfgSection::AliasSection, row.line, edit, &row, nullptr,
                                      slotNow(CfgSection::AliasSection, row.line)});
    }
    for (const KeyRow& key : kKeyCatalogue) {
        const std::optional<std::size_t> slot = m_watchedBindKeys->slot(m_watchedBindKeys->keyText(key));
        auto* button = m_panel->findChild<QToolButton*>(keyControlName(key));
        // Keys whose text has no slot in this installation are not watched.
        if (slot && button)
            m_panelWatches.push_back({CfgSection::BindSection, *slot, button, nullptr, &key,
                                      slotNow(CfgSection::BindSection, *slot)});
    }
}

void MainWindow::followDocumentInPanel() {
    if (!m_panel)
        return;
    // The installation decides which key texts the keys bind.
    if (m_watchedBindKeys != m_services.installation.layout().bindKeys)
        watchPanelSlots();
    for (PanelWatch& watch : m_panelWatches) {
        const std::optional<std::string_view> line = m_document.slotText(watch.section, watch.slot);
        const std::string current = line ? std::string(*line) : std::string();
        // Skipping unchanged slots also protects an alias the player is still typing: it is
        // replaced only when the document's own line changes.
        if (current == watch.shown)
            continue;
        watch.shown = current;
        // Latin-1 turns every byte into a character, which is enough to tell whether there is
        // anything but white space.
        const bool blank =
            QString::fromLatin1(current.data(), static_cast<qsizetype>(current.size())).trimmed().isEmpty();
        if (watch.alias) {
            auto* edit = static_cast<QLineEdit*>(watch.control);
            // A slot that has become blank brings the row's preset back instead of an empty field.
            edit->setText(blank ? fromCp1252(watch.alias->preset) : fromCp1252(current));
        } else if (auto* button = static_cast<QToolButton*>(watch.control)) {
            button->setToolTip(blank ? QString() : tr("Belegt: %1").arg(fromCp1252(current)));
            if (!blank && watch.key->name == kKeyTurningFlat)
                button->setAutoRaise(true);
        }
    }
}

}  // namespace kornblitz
