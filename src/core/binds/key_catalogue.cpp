// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_catalogue.h"

#include "binds/bind_slots.h"

#include <cstddef>

namespace kornblitz {

namespace {

using B = KeyBlock;
using P = KeyPicture;

constexpr KeyPlace at(int x, int y, int width = 4, int height = 4) { return {x, y, width, height}; }

constexpr KeyRow choose(std::string_view control, std::string_view caption, std::string_view spoken,
                        KeyBlock block, std::string_view keyText, KeyPlace place,
                        KeyLook look = KeyLook::Plain) {
    return {control, caption, P::None, spoken, block, KeyAction::ChooseKey, keyText, {}, look, place};
}

constexpr KeyRow pictured(std::string_view control, KeyPicture picture, std::string_view spoken,
                          KeyBlock block, std::string_view keyText, KeyPlace place) {
    return {control, {}, picture, spoken, block, KeyAction::ChooseKey, keyText, {}, KeyLook::Plain, place};
}

constexpr KeyRow inert(std::string_view control, std::string_view caption, std::string_view spoken,
                       KeyBlock block, KeyAction action, KeyLook look, KeyPlace place) {
    return {control, caption, P::None, spoken, block, action, {}, {}, look, place};
}

constexpr KeyRow refused(std::string_view control, std::string_view caption, std::string_view spoken,
                         std::string_view note, KeyPlace place) {
    KeyRow row = inert(control, caption, spoken, B::Main, KeyAction::Refuse, KeyLook::Reserved, place);
    row.refusal = note;
    return row;
}

}  // namespace

constexpr std::array<KeyRow, 110> kKeyCatalogue = {{
    // Main block, function row.
    refused("SpeedButton1", "Esc", "Taste Esc", "Ist vergeben für das Hauptmenü", at(0, 0)),
    choose("SpeedButton25", "F1", "Taste F1", B::Main, "bind F1", at(8, 0)),
    choose("SpeedButton26", "F2", "Taste F2", B::Main, "bind F2", at(12, 0)),
    choose("SpeedButton27", "F3", "Taste F3", B::Main, "bind F3", at(16, 0)),
    choose("SpeedButton28", "F4", "Taste F4", B::Main, "bind F4", at(20, 0)),
    choose("SpeedButton29", "F5", "Taste F5", B::Main, "bind F5", at(26, 0)),
    choose("SpeedButton30", "F6", "Taste F6", B::Main, "bind F6", at(30, 0)),
    choose("SpeedButton31", "F7", "Taste F7", B::Main, "bind F7", at(34, 0)),
    choose("SpeedButton32", "F8", "Taste F8", B::Main, "bind F8", at(38, 0)),
    choose("SpeedButton33", "F9", "Taste F9", B::Main, "bind F9", at(44, 0)),
    choose("SpeedButton34", "F10", "Taste F10", B::Main, "bind F10", at(48, 0)),
    choose("SpeedButton35", "F11", "Taste F11", B::Main, "bind F11", at(52, 0)),
    refused("SpeedButton37", "F12", "Taste F12", "Ist vergeben für Screenshot", at(56, 0)),

    // Main block, number row.
    refused("SpeedButton2", "^", "Taste Zirkumflex", "Ist vergeben für die Console", at(0, 6)),
    choose("SpeedButton7", "1", "Taste 1", B::Main, "bind 1", at(4, 6)),
    choose("SpeedButton8", "2", "Taste 2", B::Main, "bind 2", at(8, 6)),
    choose("SpeedButton9", "3", "Taste 3", B::Main, "bind 3", at(12, 6)),
    choose("SpeedButton10", "4", "Taste 4", B::Main, "bind 4", at(16, 6)),
    choose("SpeedButton11", "5", "Taste 5", B::Main, "bind 5", at(20, 6)),
    choose("SpeedButton12", "6", "Taste 6", B::Main, "bind 6", at(24, 6)),
    choose("SpeedButton13", "7", "Taste 7", B::Main, "bind 7", at(28, 6)),
    choose("SpeedButton14", "8", "Taste 8", B::Main, "bind 8", at(32, 6)),
    choose("SpeedButton15", "9", "Taste 9", B::Main, "bind 9", at(36, 6)),
    choose("SpeedButton16", "0", "Taste 0", B::Main, "bind 0", at(40, 6)),
    choose("SpeedButton17", "ß", "Taste ß", B::Main, "bind \xDF", at(44, 6)),
    choose("SpeedButton36", "´", "Taste Akut", B::Main, "bind KP_EQUALS", at(48, 6)),
    pictured("SpeedButton38", P::Backspace, "Taste Rücktaste", B::Main, "bind BACKSPACE", at(52, 6, 8)),

    // Main block, top letter row; Enter reaches down into the row below.
    pictured("SpeedButton3", P::Tab, "Taste Tab", B::Main, "bind TAB", at(0, 10, 6)),
    choose("SpeedButton47", "Q", "Taste Q", B::Main, "bind q", at(6, 10)),
    choose("SpeedButton48", "W", "Taste W", B::Main, "bind w", at(10, 10), KeyLook::Movement),
    choose("SpeedButton49", "E", "Taste E", B::Main, "bind e", at(14, 10)),
    choose("SpeedButton50", "R", "Taste R", B::Main, "bind r", at(18, 10)),
    choose("SpeedButton51", "T", "Taste T", B::Main, "bind t", at(22, 10)),
    choose("SpeedButton52", "Z", "Taste Z", B::Main, "bind z", at(26, 10)),
    choose("SpeedButton53", "U", "Taste U", B::Main, "bind u", at(30, 10)),
    choose("SpeedButton54", "I", "Taste I", B::Main, "bind i", at(34, 10)),
    choose("SpeedButton55", "O", "Taste O", B::Main, "bind o", at(38, 10)),
    choose("SpeedButton56", "P", "Taste P", B::Main, "bind p", at(42, 10)),
    choose("SpeedButton57", "Ü", "Taste Ü", B::Main, "bind \xFC", at(46, 10)),
    choose("SpeedButton58", "+", "Taste Plus", B::Main, "bind +", at(50, 10)),
    pictured("SpeedButton46", P::Enter, "Taste Eingabe", B::Main, "bind ENTER", at(54, 10, 6, 8)),

    // Main block, middle letter row.
    pictured("SpeedButton4", P::CapsLock, "Taste Feststelltaste", B::Main, "bind CAPSLOCK", at(0, 14, 7)),
    choose("SpeedButton62", "A", "Taste A", B::Main, "bind a", at(7, 14), KeyLook::Movement),
    choose("SpeedButton63", "S", "Taste S", B::Main, "bind s", at(11, 14), KeyLook::Movement),
    choose("SpeedButton64", "D", "Taste D", B::Main, "bind d", at(15, 14), KeyLook::Movement),
    choose("SpeedButton84", "F", "Taste F", B::Main, "bind f", at(19, 14)),
    choose("SpeedButton85", "G", "Taste G", B::Main, "bind g", at(23, 14)),
    choose("SpeedButton86", "H", "Taste H", B::Main, "bind h", at(27, 14)),
    choose("SpeedButton87", "J", "Taste J", B::Main, "bind j", at(31, 14)),
    choose("SpeedButton88", "K", "Taste K", B::Main, "bind k", at(35, 14)),
    choose("SpeedButton89", "L", "Taste L", B::Main, "bind l", at(39, 14)),
    choose("SpeedButton90", "Ö", "Taste Ö", B::Main, "bind \xF6", at(43, 14)),
    choose("SpeedButton91", "Ä", "Taste Ä", B::Main, "bind AUX9", at(47, 14)),
    choose("SpeedButton92", "#", "Taste Raute", B::Main, "bind #", at(51, 14)),

    // Main block, bottom letter row.
    pictured("SpeedButton5", P::Shift, "Taste Umschalt links", B::Main, "bind LSHIFT", at(0, 18, 5)),
    choose("SpeedButton78", "<", "Taste Kleiner als", B::Main, "bind <", at(5, 18)),
    choose("SpeedButton82", "Y", "Taste Y", B::Main, "bind y", at(9, 18)),
    choose("SpeedButton83", "X", "Taste X", B::Main, "bind x", at(13, 18)),
    choose("SpeedButton93", "C", "Taste C", B::Main, "bind c", at(17, 18)),
    choose("SpeedButton94", "V", "Taste V", B::Main, "bind v", at(21, 18)),
    choose("SpeedButton95", "B", "Taste B", B::Main, "bind b", at(25, 18)),
    choose("SpeedButton96", "N", "Taste N", B::Main, "bind n", at(29, 18)),
    choose("SpeedButton97", "M", "Taste M", B::Main, "bind m", at(33, 18)),
    choose("SpeedButton98", ",", "Taste Komma", B::Main, "bind ,", at(37, 18)),
    choose("SpeedButton99", ".", "Taste Punkt", B::Main, "bind .", at(41, 18)),
    choose("SpeedButton100", "-", "Taste Minus", B::Main, "bind -", at(45, 18)),
    pictured("SpeedButton79", P::Shift, "Taste Umschalt rechts", B::Main, "bind RSHIFT", at(49, 18, 11)),

    // Main block, space row.
    choose("SpeedButton6", "Strg", "Taste Strg links", B::Main, "bind LCTRL", at(0, 22, 5)),
    pictured("SpeedButton80", P::Windows, "Taste Windows links", B::Main, "bind LWIN_KEY", at(5, 22, 5)),
    choose("SpeedButton81", "Alt", "Taste Alt links", B::Main, "bind LALT", at(10, 22, 5)),
    choose("SpeedButton101", "----------Space----------", "Leertaste", B::Main, "bind SPACE", at(15, 22, 25)),
    choose("SpeedButton104", "Alt", "Taste Alt rechts", B::Main, "bind RALT", at(40, 22, 5)),
    pictured("SpeedButton126", P::Windows, "Taste Windows rechts", B::Main, "bind RWIN_KEY", at(45, 22, 5)),
    pictured("SpeedButton103", P::ContextMenu, "Taste Kontextmenü", B::Main, "bind MENU_KEY", at(50, 22, 5)),
    choose("SpeedButton102", "Strg", "Taste Strg rechts", B::Main, "bind RCTRL", at(55, 22, 5)),

    // Navigation block.
    inert("SpeedButton39", "Dru", "Taste Druck", B::Navigation, KeyAction::Disabled, KeyLook::Reserved,
          at(62, 0)),
    choose("SpeedButton40", "Rol", "Taste Rollen", B::Navigation, "bind END", at(66, 0)),
    choose("SpeedButton41", "Pau", "Taste Pause", B::Navigation, "bind PAUSE", at(70, 0)),
    choose("SpeedButton18", "Einf", "Taste Einfügen", B::Navigation, "bind INS", at(62, 6)),
    choose("SpeedButton19", "Po1", "Taste Pos1", B::Navigation, "bind HOME", at(66, 6)),
    pictured("SpeedButton20", P::PageUp, "Taste Bild auf", B::Navigation, "bind PGUP", at(70, 6)),
    choose("SpeedButton43", "Entf", "Taste Entfernen", B::Navigation, "bind DEL", at(62, 10)),
    choose("SpeedButton44", "End", "Taste Ende", B::Navigation, "bind END", at(66, 10)),
    pictured("SpeedButton45", P::PageDown, "Taste Bild ab", B::Navigation, "bind PGDN", at(70, 10)),
    pictured("SpeedButton60", P::ArrowUp, "Taste Pfeil hoch", B::Navigation, "bind UPARROW", at(66, 18)),
    pictured("SpeedButton42", P::ArrowLeft, "Taste Pfeil links", B::Navigation, "bind LEFTARROW", at(62, 22)),
    pictured("SpeedButton59", P::ArrowDown, "Taste Pfeil runter", B::Navigation, "bind DOWNARROW",
             at(66, 22)),
    pictured("SpeedButton61", P::ArrowRight, "Taste Pfeil rechts", B::Navigation, "bind RIGHTARROW",
             at(70, 22)),

    // Number pad; "+" and "Ent" are two rows high, "0" two keys wide.
    inert("SpeedButton21", "Num", "Taste Num", B::NumberPad, KeyAction::NoEffect, KeyLook::Plain, at(76, 6)),
    choose("SpeedButton22", "/", "Ziffernblock Geteilt", B::NumberPad, "bind SLASH", at(80, 6)),
    choose("SpeedButton23", "x", "Ziffernblock Mal", B::NumberPad, "bind KP_STAR", at(84, 6)),
    choose("SpeedButton24", "-", "Ziffernblock Minus", B::NumberPad, "bind KP_MINUS", at(88, 6)),
    choose("SpeedButton65", "7", "Ziffernblock 7", B::NumberPad, "bind HOME", at(76, 10)),
    pictured("SpeedButton71", P::ArrowUp, "Ziffernblock 8", B::NumberPad, "bind UPARROW", at(80, 10)),
    choose("SpeedButton73", "9", "Ziffernblock 9", B::NumberPad, "bind PGUP", at(84, 10)),
    choose("SpeedButton72", "+", "Ziffernblock Plus", B::NumberPad, "bind KP_PLUS", at(88, 10, 4, 8)),
    pictured("SpeedButton66", P::ArrowLeft, "Ziffernblock 4", B::NumberPad, "bind LEFTARROW", at(76, 14)),
    inert("SpeedButton74", "5", "Ziffernblock 5", B::NumberPad, KeyAction::Disabled, KeyLook::Plain,
          at(80, 14)),
    pictured("SpeedButton75", P::ArrowRight, "Ziffernblock 6", B::NumberPad, "bind RIGHTARROW", at(84, 14)),
    choose("SpeedButton67", "1", "Ziffernblock 1", B::NumberPad, "bind END", at(76, 18)),
    pictured("SpeedButton70", P::ArrowDown, "Ziffernblock 2", B::NumberPad, "bind DOWNARROW", at(80, 18)),
    choose("SpeedButton76", "3", "Ziffernblock 3", B::NumberPad, "bind PGDN", at(84, 18)),
    choose("SpeedButton77", "Ent", "Ziffernblock Enter", B::NumberPad, "bind ENTER", at(88, 18, 4, 8)),
    choose("SpeedButton68", "0", "Ziffernblock 0", B::NumberPad, "bind INS", at(76, 22, 8)),
    choose("SpeedButton69", ",", "Ziffernblock Komma", B::NumberPad, "bind DEL", at(84, 22)),

    // Mouse: the wheel above and below the middle button.
    choose("SpeedButton124", "UP", "Mausrad hoch", B::Mouse, "bind MWHEELUP", at(102, 6, 4, 3)),
    choose("SpeedButton105", "M1", "Linke Maustaste", B::Mouse, "bind MOUSE1", at(96, 6, 6, 10)),
    choose("SpeedButton107", "M3", "Mittlere Maustaste", B::Mouse, "bind MOUSE3", at(102, 9, 4, 4)),
    choose("SpeedButton106", "M2", "Rechte Maustaste", B::Mouse, "bind MOUSE2", at(106, 6, 6, 10)),
    choose("SpeedButton125", "DW", "Mausrad runter", B::Mouse, "bind MWHEELDOWN", at(102, 13, 4, 3)),
}};

namespace {

// The only keys that choose a text without a line of their own; "In cfg
// schreiben" refuses them.
constexpr std::array<std::string_view, 3> kKeysWithoutSlot = {"bind \xFC", "bind \xF6", "bind RWIN_KEY"};

constexpr bool everyChosenKeyHasASlotOrIsKnownToLackOne() {
    for (const KeyRow& key : kKeyCatalogue) {
        if (key.action != KeyAction::ChooseKey)
            continue;
        bool known = false;
        for (std::string_view text : kKeysWithoutSlot)
            known = known || text == key.keyText;
        if (FindBindSlot(key.keyText).has_value() == known)
            return false;
    }
    return true;
}
static_assert(everyChosenKeyHasASlotOrIsKnownToLackOne());

constexpr std::size_t countOf(KeyAction action) {
    std::size_t count = 0;
    for (const KeyRow& key : kKeyCatalogue)
        count += key.action == action ? 1 : 0;
    return count;
}
static_assert(countOf(KeyAction::ChooseKey) == 104 && countOf(KeyAction::Refuse) == 3 &&
              countOf(KeyAction::Disabled) == 2 && countOf(KeyAction::NoEffect) == 1);

}  // namespace

const KeyRow* FindKeyByControl(std::string_view control) {
    for (const KeyRow& key : kKeyCatalogue) {
        if (key.control == control)
            return &key;
    }
    return nullptr;
}

}  // namespace kornblitz
