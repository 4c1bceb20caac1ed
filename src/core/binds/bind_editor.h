// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_layout.h"

#include <string>
#include <string_view>

namespace kornblitz {

class CfgDocument;
class CuePlayer;

// The bind being put together on the key-binding panel: a key and a command,
// chosen in either order, and the line they make. Texts are Windows-1252.
class BindEditor final {
public:
    const std::string& bindKey() const { return m_key; }
    const std::string& actionCommand() const { return m_command; }
    // Empty until something is chosen, and again after a clear.
    const std::string& bindLine() const { return m_line; }

    void selectKey(std::string_view keyText);
    void selectCommand(std::string_view command);
    void clearBindEditor();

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
// The keys and the cues are the installation's: a line behind the original
// ones is added when its key is first bound.
BindWriteResult writeBind(BindEditor& editor, CfgDocument& document, CuePlayer& cues,
                          const InstallationLayout& layout);

}  // namespace kornblitz
