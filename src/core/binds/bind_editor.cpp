// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/bind_editor.h"

#include "binds/bind_line.h"
#include "binds/bind_slots.h"
#include "document/cfg_document.h"
#include "files/sound_directory.h"
#include "host/cue_player.h"

namespace kornblitz {

void BindEditor::SelectKey(std::string_view keyText) {
    m_key = keyText;
    compose();
}

void BindEditor::SelectCommand(std::string_view command) {
    m_command = command;
    compose();
}

void BindEditor::ClearBindEditor() {
    m_key.clear();
    m_command.clear();
    m_line.clear();
}

void BindEditor::compose() { m_line = ComposeBindLine(m_key, m_command); }

BindWriteResult WriteBind(BindEditor& editor, CfgDocument& document, CuePlayer& cues) {
    const bool incomplete =
        editor.BindLine().empty() || editor.BindKey().empty() || editor.ActionCommand().empty();
    // A key without a line of its own is refused like an incomplete bind:
    // answering "ja.wav" would tell the user a bind was kept that is lost.
    const std::optional<std::size_t> slot = incomplete ? std::nullopt : FindBindSlot(editor.BindKey());
    if (!slot) {
        cues.PlayCue(SoundCuePath("nein.wav"));
        return BindWriteResult::Refused;
    }
    cues.PlayCue(SoundCuePath("ja.wav"));
    document.SetSlot(CfgSection::BindSection, *slot, editor.BindLine());
    editor.ClearBindEditor();
    return BindWriteResult::Written;
}

}  // namespace kornblitz
