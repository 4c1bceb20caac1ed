// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace kornblitz {

enum class ActionKind {
    Command,       // chooses its command for the bind editor
    Disabled,      // shown, chooses nothing
    VoiceDialogs,  // opens the window with the further voice messages
};

// A button of the action grid. Captions are UTF-8, commands Windows-1252.
// The grid has five columns; a button may span two of them.
struct ActionButtonRow {
    std::string_view caption;
    std::string_view command;
    ActionKind kind;
    int column;
    int row;
    int columnSpan;
};

// Column by column, each top to bottom.
extern const std::array<ActionButtonRow, 43> kActionButtons;

// The fifth column holds the wide multiplayer buttons.
inline constexpr int kWideActionColumn = 4;

// A voice message: its button previews the voice, then chooses the game's
// "say *NN" command. Cue names are UTF-8 file names in the sound directory.
struct VoiceMessage {
    std::string_view caption;
    std::string_view command;
    std::string_view cue;
    int column;
    int row;
};

// Under "Stimmensounds" on the panel, four columns.
extern const std::array<VoiceMessage, 18> kPanelVoiceMessages;

// The "Sounddialoge" window, two columns of ten.
extern const std::array<VoiceMessage, 20> kDialogVoiceMessages;

// An edit whose text becomes the command; a preset edit is read-only.
struct CustomCommandRow {
    std::string_view preset;  // Windows-1252; empty for a free line
    bool editable;
    int column;
    int row;
};

extern const std::array<CustomCommandRow, 8> kCustomCommands;

}  // namespace kornblitz
