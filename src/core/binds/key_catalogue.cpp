// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_catalogue.h"

#include "binds/bind_slots.h"
#include "text/translatable.h"

#include <cstddef>

namespace kornblitz {

namespace {

using B = KeyBlock;
using P = KeyPicture;

// Describes the 110 keys and mouse inputs of the picture as one constant table, built by small
// helpers that fix the fields a kind of key has in common. Rows that can be chosen carry a ready
// "bind ..." text, which BindKeys::keyText may replace for an installation and which the slot
// table turns into a line. Checks behind the table compare it with that slot table while
// compiling, and findKey looks rows up by name at run time. Places count in units of which a plain
// key takes 4 by 4, so plain neighbours lie 4 apart and larger keys pass their own size.
constexpr KeyPlace at(int x, int y, int width = 4, int height = 4) { return {x, y, width, height}; }

// Makes a key with a written caption that can be bound. The key text must include the word "bind",
// because composeBindLine adds only the blank and the quotes. It must also match the slot table
// exactly, including case: the key captioned "Q" needs "bind q", as "bind Q" has no line. The
// caption is no guide to the text, since the key "´" chooses "bind KP_EQUALS" and "Ä" chooses
// "bind AUX9".
constexpr KeyRow choose(std::string_view name, std::string_view caption, std::string_view spoken,
                        KeyBlock block, std::string_view keyText, KeyPlace place,
                        KeyLook look = KeyLook::Plain) {
    // The row is filled by position, and several neighbouring fields are string views, so a
    // swapped pair would still compile. The empty braces after the key text are the refusal, which
    // a key that can be chosen does not need.
    return {name, caption, P::None, spoken, block, KeyAction::ChooseKey, keyText, {}, look, place};
}

// Like choose, but for a key that shows a picture. The caption stays empty, so the spoken text is
// the only wording the row has for this key. There is no look parameter: a pictured key is always
// Plain.
constexpr KeyRow pictured(std::string_view name, KeyPicture picture, std::string_view spoken, KeyBlock block,
                          std::string_view keyText, KeyPlace place) {
    return {name, {}, picture, spoken, block, KeyAction::ChooseKey, keyText, {}, KeyLook::Plain, place};
}

// Makes a key that binds nothing. The action is passed in because three kinds share this shape:
// Disabled for PrintScreen and NumPad5, NoEffect for NumLock, and Refuse through the helper below.
constexpr KeyRow inert(std::string_view name, std::string_view caption, std::string_view spoken,
                       KeyBlock block, KeyAction action, KeyLook look, KeyPlace place) {
    // Key text and refusal both stay empty. An empty key text owns no line, so code that wants to
    // bind has to look at the action first.
    return {name, caption, P::None, spoken, block, action, {}, {}, look, place};
}

// Makes a key that the game keeps for itself, together with the note that says what it is taken
// for, such as the main menu for Esc.
constexpr KeyRow refused(std::string_view name, std::string_view caption, std::string_view spoken,
                         std::string_view note, KeyPlace place) {
    // Block and look are fixed, as the three refused keys, Esc, F12 and the circumflex, all lie in
    // the main block. A refused key elsewhere would need the block as a parameter.
    KeyRow row = inert(name, caption, spoken, B::Main, KeyAction::Refuse, KeyLook::Reserved, place);
    // The note is set afterwards because the row from inert has none. It is what sets a refused
    // key apart from a disabled one, beside the action.
    row.refusal = note;
    return row;
}

}  // namespace

constexpr std::array<KeyRow, 110> kKeyCatalogue = {{
    // Main block, function row.
    refused("Escape", "Esc", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Esc"),
            KORNBLITZ_TRANSLATE_NOOP("Binds", "Ist vergeben für das Hauptmenü"), at(0, 0)),
    choose("F1", "F1", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F1"), B::Main, "bind F1", at(8, 0)),
    choose("F2", "F2", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F2"), B::Main, "bind F2", at(12, 0)),
    choose("F3", "F3", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F3"), B::Main, "bind F3", at(16, 0)),
    choose("F4", "F4", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F4"), B::Main, "bind F4", at(20, 0)),
    choose("F5", "F5", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F5"), B::Main, "bind F5", at(26, 0)),
    choose("F6", "F6", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F6"), B::Main, "bind F6", at(30, 0)),
    choose("F7", "F7", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F7"), B::Main, "bind F7", at(34, 0)),
    choose("F8", "F8", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F8"), B::Main, "bind F8", at(38, 0)),
    choose("F9", "F9", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F9"), B::Main, "bind F9", at(44, 0)),
    choose("F10", "F10", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F10"), B::Main, "bind F10", at(48, 0)),
    choose("F11", "F11", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F11"), B::Main, "bind F11", at(52, 0)),
    refused("F12", "F12", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F12"),
            KORNBLITZ_TRANSLATE_NOOP("Binds", "Ist vergeben für Screenshot"), at(56, 0)),

    // Main block, number row.
    refused("Circumflex", "^", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Zirkumflex"),
            KORNBLITZ_TRANSLATE_NOOP("Binds", "Ist vergeben für die Console"), at(0, 6)),
    choose("1", "1", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 1"), B::Main, "bind 1", at(4, 6)),
    choose("2", "2", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 2"), B::Main, "bind 2", at(8, 6)),
    choose("3", "3", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 3"), B::Main, "bind 3", at(12, 6)),
    choose("4", "4", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 4"), B::Main, "bind 4", at(16, 6)),
    choose("5", "5", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 5"), B::Main, "bind 5", at(20, 6)),
    choose("6", "6", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 6"), B::Main, "bind 6", at(24, 6)),
    choose("7", "7", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 7"), B::Main, "bind 7", at(28, 6)),
    choose("8", "8", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 8"), B::Main, "bind 8", at(32, 6)),
    choose("9", "9", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 9"), B::Main, "bind 9", at(36, 6)),
    choose("0", "0", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste 0"), B::Main, "bind 0", at(40, 6)),
    choose("SharpS", "ß", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste ß"), B::Main, "bind \xDF", at(44, 6)),
    choose("Acute", "´", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Akut"), B::Main, "bind KP_EQUALS",
           at(48, 6)),
    pictured("Backspace", P::Backspace, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Rücktaste"), B::Main,
             "bind BACKSPACE", at(52, 6, 8)),

    // Main block, top letter row; Enter reaches down into the row below.
    pictured("Tab", P::Tab, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Tab"), B::Main, "bind TAB",
             at(0, 10, 6)),
    choose("Q", "Q", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Q"), B::Main, "bind q", at(6, 10)),
    choose("W", "W", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste W"), B::Main, "bind w", at(10, 10),
           KeyLook::Movement),
    choose("E", "E", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste E"), B::Main, "bind e", at(14, 10)),
    choose("R", "R", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste R"), B::Main, "bind r", at(18, 10)),
    choose("T", "T", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste T"), B::Main, "bind t", at(22, 10)),
    choose("Z", "Z", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Z"), B::Main, "bind z", at(26, 10)),
    choose("U", "U", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste U"), B::Main, "bind u", at(30, 10)),
    choose("I", "I", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste I"), B::Main, "bind i", at(34, 10)),
    choose("O", "O", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste O"), B::Main, "bind o", at(38, 10)),
    choose("P", "P", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste P"), B::Main, "bind p", at(42, 10)),
    choose("UUmlaut", "Ü", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Ü"), B::Main, "bind \xFC", at(46, 10)),
    choose("Plus", "+", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Plus"), B::Main, "bind +", at(50, 10)),
    pictured("Enter", P::Enter, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Eingabe"), B::Main, "bind ENTER",
             at(54, 10, 6, 8)),

    // Main block, middle letter row.
    pictured("CapsLock", P::CapsLock, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Feststelltaste"), B::Main,
             "bind CAPSLOCK", at(0, 14, 7)),
    choose("A", "A", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste A"), B::Main, "bind a", at(7, 14),
           KeyLook::Movement),
    choose("S", "S", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste S"), B::Main, "bind s", at(11, 14),
           KeyLook::Movement),
    choose("D", "D", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste D"), B::Main, "bind d", at(15, 14),
           KeyLook::Movement),
    choose("F", "F", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste F"), B::Main, "bind f", at(19, 14)),
    choose("G", "G", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste G"), B::Main, "bind g", at(23, 14)),
    choose("H", "H", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste H"), B::Main, "bind h", at(27, 14)),
    choose("J", "J", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste J"), B::Main, "bind j", at(31, 14)),
    choose("K", "K", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste K"), B::Main, "bind k", at(35, 14)),
    choose("L", "L", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste L"), B::Main, "bind l", at(39, 14)),
    choose("OUmlaut", "Ö", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Ö"), B::Main, "bind \xF6", at(43, 14)),
    choose("AUmlaut", "Ä", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Ä"), B::Main, "bind AUX9", at(47, 14)),
    choose("Hash", "#", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Raute"), B::Main, "bind #", at(51, 14)),

    // Main block, bottom letter row.
    pictured("ShiftLeft", P::Shift, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Umschalt links"), B::Main,
             "bind LSHIFT", at(0, 18, 5)),
    choose("LessThan", "<", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Kleiner als"), B::Main, "bind <",
           at(5, 18)),
    choose("Y", "Y", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Y"), B::Main, "bind y", at(9, 18)),
    choose("X", "X", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste X"), B::Main, "bind x", at(13, 18)),
    choose("C", "C", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste C"), B::Main, "bind c", at(17, 18)),
    choose("V", "V", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste V"), B::Main, "bind v", at(21, 18)),
    choose("B", "B", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste B"), B::Main, "bind b", at(25, 18)),
    choose("N", "N", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste N"), B::Main, "bind n", at(29, 18)),
    choose("M", "M", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste M"), B::Main, "bind m", at(33, 18)),
    choose("Comma", ",", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Komma"), B::Main, "bind ,", at(37, 18)),
    choose("Period", ".", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Punkt"), B::Main, "bind .", at(41, 18)),
    choose("Minus", "-", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Minus"), B::Main, "bind -", at(45, 18)),
    pictured("ShiftRight", P::Shift, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Umschalt rechts"), B::Main,
             "bind RSHIFT", at(49, 18, 11)),

    // Main block, space row.
    choose("CtrlLeft", KORNBLITZ_TRANSLATE_NOOP("Keycaps", "Strg"),
           KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Strg links"), B::Main, "bind LCTRL", at(0, 22, 5)),
    pictured("WindowsLeft", P::Windows, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Windows links"), B::Main,
             "bind LWIN_KEY", at(5, 22, 5)),
    choose("AltLeft", "Alt", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Alt links"), B::Main, "bind LALT",
           at(10, 22, 5)),
    choose("Space", "----------Space----------", KORNBLITZ_TRANSLATE_NOOP("Binds", "Leertaste"), B::Main,
           "bind SPACE", at(15, 22, 25)),
    choose("AltRight", "Alt", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Alt rechts"), B::Main, "bind RALT",
           at(40, 22, 5)),
    pictured("WindowsRight", P::Windows, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Windows rechts"), B::Main,
             "bind RWIN_KEY", at(45, 22, 5)),
    pictured("ContextMenu", P::ContextMenu, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Kontextmenü"), B::Main,
             "bind MENU_KEY", at(50, 22, 5)),
    choose("CtrlRight", KORNBLITZ_TRANSLATE_NOOP("Keycaps", "Strg"),
           KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Strg rechts"), B::Main, "bind RCTRL", at(55, 22, 5)),

    // Navigation block.
    inert("PrintScreen", KORNBLITZ_TRANSLATE_NOOP("Keycaps", "Dru"),
          KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Druck"), B::Navigation, KeyAction::Disabled,
          KeyLook::Reserved, at(62, 0)),
    choose("ScrollLock", KORNBLITZ_TRANSLATE_NOOP("Keycaps", "Rol"),
           KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Rollen"), B::Navigation, "bind END", at(66, 0)),
    choose("Pause", KORNBLITZ_TRANSLATE_NOOP("Keycaps", "Pau"),
           KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Pause"), B::Navigation, "bind PAUSE", at(70, 0)),
    choose("Insert", KORNBLITZ_TRANSLATE_NOOP("Keycaps", "Einf"),
           KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Einfügen"), B::Navigation, "bind INS", at(62, 6)),
    choose("Home", KORNBLITZ_TRANSLATE_NOOP("Keycaps", "Po1"),
           KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Pos1"), B::Navigation, "bind HOME", at(66, 6)),
    pictured("PageUp", P::PageUp, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Bild auf"), B::Navigation,
             "bind PGUP", at(70, 6)),
    choose("Delete", KORNBLITZ_TRANSLATE_NOOP("Keycaps", "Entf"),
           KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Entfernen"), B::Navigation, "bind DEL", at(62, 10)),
    choose("End", "End", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Ende"), B::Navigation, "bind END",
           at(66, 10)),
    pictured("PageDown", P::PageDown, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Bild ab"), B::Navigation,
             "bind PGDN", at(70, 10)),
    pictured("ArrowUp", P::ArrowUp, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Pfeil hoch"), B::Navigation,
             "bind UPARROW", at(66, 18)),
    pictured("ArrowLeft", P::ArrowLeft, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Pfeil links"), B::Navigation,
             "bind LEFTARROW", at(62, 22)),
    pictured("ArrowDown", P::ArrowDown, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Pfeil runter"),
             B::Navigation, "bind DOWNARROW", at(66, 22)),
    pictured("ArrowRight", P::ArrowRight, KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Pfeil rechts"),
             B::Navigation, "bind RIGHTARROW", at(70, 22)),

    // Number pad; "+" and "Ent" are two rows high, "0" two keys wide.
    inert("NumLock", "Num", KORNBLITZ_TRANSLATE_NOOP("Binds", "Taste Num"), B::NumberPad, KeyAction::NoEffect,
          KeyLook::Plain, at(76, 6)),
    choose("NumPadDivide", "/", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock Geteilt"), B::NumberPad,
           "bind SLASH", at(80, 6)),
    choose("NumPadMultiply", "x", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock Mal"), B::NumberPad,
           "bind KP_STAR", at(84, 6)),
    choose("NumPadMinus", "-", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock Minus"), B::NumberPad,
           "bind KP_MINUS", at(88, 6)),
    choose("NumPad7", "7", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 7"), B::NumberPad, "bind HOME",
           at(76, 10)),
    pictured("NumPad8", P::ArrowUp, KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 8"), B::NumberPad,
             "bind UPARROW", at(80, 10)),
    choose("NumPad9", "9", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 9"), B::NumberPad, "bind PGUP",
           at(84, 10)),
    choose("NumPadPlus", "+", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock Plus"), B::NumberPad,
           "bind KP_PLUS", at(88, 10, 4, 8)),
    pictured("NumPad4", P::ArrowLeft, KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 4"), B::NumberPad,
             "bind LEFTARROW", at(76, 14)),
    inert("NumPad5", "5", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 5"), B::NumberPad,
          KeyAction::Disabled, KeyLook::Plain, at(80, 14)),
    pictured("NumPad6", P::ArrowRight, KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 6"), B::NumberPad,
             "bind RIGHTARROW", at(84, 14)),
    choose("NumPad1", "1", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 1"), B::NumberPad, "bind END",
           at(76, 18)),
    pictured("NumPad2", P::ArrowDown, KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 2"), B::NumberPad,
             "bind DOWNARROW", at(80, 18)),
    choose("NumPad3", "3", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 3"), B::NumberPad, "bind PGDN",
           at(84, 18)),
    choose("NumPadEnter", KORNBLITZ_TRANSLATE_NOOP("Keycaps", "Ent"),
           KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock Enter"), B::NumberPad, "bind ENTER",
           at(88, 18, 4, 8)),
    choose("NumPad0", "0", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock 0"), B::NumberPad, "bind INS",
           at(76, 22, 8)),
    choose("NumPadComma", ",", KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziffernblock Komma"), B::NumberPad,
           "bind DEL", at(84, 22)),

    // Mouse: the wheel above and below the middle button.
    choose("mouseWheelUp", "UP", KORNBLITZ_TRANSLATE_NOOP("Binds", "Mausrad hoch"), B::Mouse, "bind MWHEELUP",
           at(102, 6, 4, 3)),
    choose("mouseButtonLeft", "M1", KORNBLITZ_TRANSLATE_NOOP("Binds", "Linke Maustaste"), B::Mouse,
           "bind MOUSE1", at(96, 6, 6, 10)),
    choose("mouseButtonMiddle", "M3", KORNBLITZ_TRANSLATE_NOOP("Binds", "Mittlere Maustaste"), B::Mouse,
           "bind MOUSE3", at(102, 9, 4, 4)),
    choose("mouseButtonRight", "M2", KORNBLITZ_TRANSLATE_NOOP("Binds", "Rechte Maustaste"), B::Mouse,
           "bind MOUSE2", at(106, 6, 6, 10)),
    choose("mouseWheelDown", "DW", KORNBLITZ_TRANSLATE_NOOP("Binds", "Mausrad runter"), B::Mouse,
           "bind MWHEELDOWN", at(102, 13, 4, 3)),
}};

namespace {

// The only keys that choose a text without a line of their own; "In cfg
// schreiben" refuses them.
constexpr std::array<std::string_view, 3> kKeysWithoutSlot = {"bind \xFC", "bind \xF6", "bind RWIN_KEY"};

constexpr bool everyChosenKeyHasASlotOrIsKnownToLackOne() {
    for (const KeyRow& key : kKeyCatalogue) {
        // Keys that bind nothing have to be skipped. Their empty key text has no slot and is not
        // in the list, so the comparison below would fail for them.
        if (key.action != KeyAction::ChooseKey)
            continue;
        // Becomes true when the text is in the list and then stays true for the rest of the inner
        // loop.
        bool known = false;
        for (std::string_view text : kKeysWithoutSlot)
            known = known || text == key.keyText;
        if (findBindSlot(key.keyText).has_value() == known)
            return false;
    }
    return true;
}
static_assert(everyChosenKeyHasASlotOrIsKnownToLackOne());

// Counts the rows with one action, for the compile-time check below.
constexpr std::size_t countOf(KeyAction action) {
    std::size_t count = 0;
    for (const KeyRow& key : kKeyCatalogue)
        count += key.action == action ? 1 : 0;
    return count;
}
// The four numbers add up to 110, the size of the table, so no row can have an action outside
// these four. Turning a disabled key into one that can be chosen shifts two of the numbers, and
// both have to be adjusted along with the row.
static_assert(countOf(KeyAction::ChooseKey) == 104 && countOf(KeyAction::Refuse) == 3 &&
              countOf(KeyAction::Disabled) == 2 && countOf(KeyAction::NoEffect) == 1);

}  // namespace

// Searches the table from the front for a name, compared whole and case-sensitive: "mouseWheelUp"
// is found, "MouseWheelUp" is not. The name is neither the caption nor the key text, so "1" is the
// key of the number row and "NumPad1" the one on the pad. The result points into the constant
// table, so it stays valid for the whole run and must not be freed.
const KeyRow* findKey(std::string_view name) {
    for (const KeyRow& key : kKeyCatalogue) {
        // The first match wins. No check above compares the names with each other, so a new row
        // with a name already taken would compile and never be found.
        if (key.name == name)
            return &key;
    }
    // An unknown name gives a null pointer, which the caller has to test before using the row.
    return nullptr;
}

}  // namespace kornblitz
