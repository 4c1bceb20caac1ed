// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace kornblitz {

enum class KeyBlock { Main, Navigation, NumberPad, Mouse };

// What a click on the key does.
enum class KeyAction {
    ChooseKey,  // chooses its key text for the bind editor
    Refuse,     // the game keeps the key for itself: a note says what for
    Disabled,   // drawn, but cannot be clicked
    NoEffect,
};

// Keys drawn with a symbol instead of a caption.
enum class KeyPicture {
    None,
    Backspace,
    Tab,
    Enter,
    CapsLock,
    Shift,
    Windows,
    ContextMenu,
    PageUp,
    PageDown,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
};

enum class KeyLook {
    Plain,
    Movement,  // W, A, S, D stand out
    Reserved,  // keys the game keeps for itself
};

// Where a key sits on the picture, in quarters of a standard key: the
// function row is half a key above the others, the blocks half a key apart,
// the mouse to the right of the number pad.
struct KeyPlace {
    int x;
    int y;
    int width;
    int height;
};

struct KeyRow {
    std::string_view name;     // "F7", "NumPadEnter": the key's name among the others
    std::string_view caption;  // UTF-8; empty when the key shows a picture
    KeyPicture picture;
    std::string_view spokenName;  // UTF-8, for screen readers
    KeyBlock block;
    KeyAction action;
    std::string_view keyText;  // Windows-1252, for KeyAction::ChooseKey
    std::string_view refusal;  // UTF-8 note, for KeyAction::Refuse
    KeyLook look;
    KeyPlace place;
};

// Every key of the German keyboard and the mouse, block by block, each block
// row by row from the top.
extern const std::array<KeyRow, 110> kKeyCatalogue;

// F7 keeps a flat look once it has been chosen.
inline constexpr std::string_view kKeyTurningFlat = "F7";

const KeyRow* findKey(std::string_view name);

}  // namespace kornblitz
