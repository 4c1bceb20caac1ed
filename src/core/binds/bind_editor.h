// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kornblitz {

class CfgDocument;
class CuePlayer;

// The bind being put together on the key-binding panel: a key and a command,
// chosen in either order, and the line they make. Texts are Windows-1252.
class BindEditor final {
public:
    const std::string& BindKey() const { return m_key; }
    const std::string& ActionCommand() const { return m_command; }
    // Empty until something is chosen, and again after a clear.
    const std::string& BindLine() const { return m_line; }

    void SelectKey(std::string_view keyText);
    void SelectCommand(std::string_view command);
    void ClearBindEditor();

private:
    void compose();

    std::string m_key;
    std::string m_command;
    std::string m_line;
};

enum class BindWriteResult { Written, Refused };

// "In cfg schreiben": writes the bind line into its key's slot, plays
// "ja.wav" and clears the editor. Nothing chosen, a part missing or a key
// without a slot plays "nein.wav" and leaves document and editor as they are.
BindWriteResult WriteBind(BindEditor& editor, CfgDocument& document, CuePlayer& cues);

}  // namespace kornblitz
