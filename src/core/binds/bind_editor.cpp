// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/bind_editor.h"

#include "binds/bind_line.h"
#include "binds/bind_slots.h"
#include "document/cfg_document.h"
#include "host/cue_player.h"

namespace kornblitz {

void BindEditor::selectKey(std::string_view keyText) {
    m_key = keyText;
    compose();
}

void BindEditor::selectCommand(std::string_view command) {
    m_command = command;
    compose();
}

void BindEditor::clearBindEditor() {
    m_key.clear();
    m_command.clear();
    m_line.clear();
}

void BindEditor::compose() { m_line = composeBindLine(m_key, m_command); }

BindWriteResult writeBind(BindEditor& editor, CfgDocument& document, CuePlayer& cues,
                          const InstallationLayout& layout) {
    const BindKeys& keys = *layout.bindKeys;
    const bool incomplete =
        editor.bindLine().empty() || editor.bindKey().empty() || editor.actionCommand().empty();
    // A key without a line of its own is refused like an incomplete bind:
    // answering "ja.wav" would tell the user a bind was kept that is lost.
    const std::optional<std::size_t> slot = incomplete ? std::nullopt : keys.slot(editor.bindKey());
    if (!slot) {
        cues.playCue(layout.soundCuePath("nein.wav"));
        return BindWriteResult::Refused;
    }
    cues.playCue(layout.soundCuePath("ja.wav"));
    if (*slot >= kFirstBindSlot + kBindSlotTable.size())
        document.addSlot(CfgSection::BindSection, *slot);
    document.setSlot(CfgSection::BindSection, *slot, editor.bindLine());
    editor.clearBindEditor();
    return BindWriteResult::Written;
}

}  // namespace kornblitz
