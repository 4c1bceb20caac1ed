// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/action_catalogue.h"

#include <cstddef>

namespace kornblitz {

namespace {

constexpr ActionButtonRow command(std::string_view caption, std::string_view text, int column, int row,
                                  int span = 1) {
    return {caption, text, ActionKind::Command, column, row, span};
}

}  // namespace

constexpr std::array<ActionButtonRow, 43> kActionButtons = {{
    command("Vorwärts bewegen", "+forward", 0, 0),
    command("SeitenschrittlLinks", "+moveleft", 0, 1),
    command("Springen / Aufstehen", "+moveup", 0, 2),
    command("Hochsehen", "+lookup", 0, 3),
    command("Blick zentrieren", "centerview", 0, 4),
    command("Nach links drehen", "+left", 0, 5),
    command("Schnell speichern", "savegame quick", 0, 6),
    command("Primärmodus", "+attackprimary", 0, 7),
    command("Auf immer Laufen umschalten", "toggle cl_run", 0, 8, 2),
    command("Rückwärts bewegen", "+back", 1, 0),
    command("Seitenschritt rechts", "+moveright", 1, 1),
    command("Ducken", "+movedown", 1, 2),
    command("Runtersehen", "+lookdown", 1, 3),
    command("Laufen / Gehen", "+speed", 1, 4),
    command("Nach rechts drehen", "+right", 1, 5),
    command("Speicherung laden", "loadgame quick", 1, 6),
    command("Sekundärmodus", "+attacksecondary", 1, 7),
    command("Waffe wegstecken", "holster", 2, 0),
    command("Nächste Waffe", "weapnext", 2, 1),
    command("Verwenden", "+use", 2, 2),
    command("Pistole", "useweaponclass pistol", 2, 3),
    command("MP", "useweaponclass smg", 2, 4),
    command("Granate", "useweaponclass grenade", 2, 5),
    command("Papiere / Fernglas", "toggleitem", 2, 6),
    command("Mausmenü", "pushmenu Controls", 2, 7),
    command("Soundmenü", "togglemenu Sound", 2, 8, 2),
    command("Letzte Waffe nehmen", "uselast", 3, 0),
    command("Vorherige Waffe", "weapprev", 3, 1),
    command("Waffe Nachladen", "reload", 3, 2),
    command("Gewehr", "useweaponclass rifle", 3, 3),
    command("MG", "useweaponclass mg", 3, 4),
    command("Schwere Waffe", "useweaponclass heavy", 3, 5),
    command("Ziele / Punkte", "+scores", 3, 6),
    {"MP Nachrichten", {}, ActionKind::Disabled, 3, 7, 1},
    command("DM Waffe ablegen", "weapdrop", 4, 0),
    command("DM Team auswählen", "pushmenu_teamselect", 4, 1),
    command("DM Erste Waffe auswählen", "pushmenu_weaponselect", 4, 2),
    command("DM Quick-Message", "say", 4, 3),
    command("DM Quick-Team Message", "sayteam", 4, 4),
    command("DM nach links neigen", "+leanleft", 4, 5),
    command("DM nach rechts neigen", "+leanright", 4, 6),
    command("Nachrichten im Spiel", "messagemode", 4, 7),
    {"Weitere Mohaasounds", {}, ActionKind::VoiceDialogs, 4, 8, 1},
}};

constexpr std::array<VoiceMessage, 18> kPanelVoiceMessages = {{
    {" Angreifen", "say *37", "Angreifen.wav", 0, 0},
    {"Sniper", "say *44", "Sniper.wav", 0, 1},
    {"Ja", "say *41", "ja.wav", 0, 2},
    {"Nein", "say *42", "Nein.wav", 0, 3},
    {"In Ordnung", "say *12", "Inordnung.wav", 0, 4},
    {"Gute Arbeit", "say *11", "Gutgemacht.wav", 1, 0},
    {"Woohoo", "say *14", "Woohoo.wav", 1, 1},
    {"Danke", "say *47", "Danke.wav", 1, 2},
    {"Mir nach", "say *33", "mirnach.wav", 1, 3},
    {"Wo habt ihr euch versteckt", "say *58", "versteck.wav", 1, 4},
    {"Leg dich mit dem besten an", "say *54", "legdichan.wav", 2, 0},
    {"Paß auf auf wen du schießt", "say *55", "pasauf.wav", 2, 1},
    {"Hey ich bin auf deiner Seite", "say *56", "seite.wav", 2, 2},
    {"Gebt mir Deckung", "say *31", "Deckung.wav", 2, 3},
    {"Du gehst vorraus", "say *34", "vorraus.wav", 3, 0},
    {"Kommt raus ihr Feiglinge", "say *57", "feigling.wav", 3, 1},
    {"Ich gebe dir Deckung", "say *32", "ichdeckung.wav", 3, 2},
    {"Ich schulde dir was", "say *48", "schulde.wav", 3, 3},
}};

constexpr std::array<VoiceMessage, 20> kDialogVoiceMessages = {{
    {"Feuer eröffnen !", "say *38", "feuerfrei.wav", 0, 0},
    {"Alles klar auf mein Zeichen !", "say *36", "aufsignal.wav", 0, 1},
    {"Wir haben's geschafft", "say *13", "geschafft.wav", 0, 2},
    {"Wir stehen unter Beschuss !", "say *35", "unterfeuer.wav", 0, 3},
    {"Einsatzziel erreicht", "say *15", "aufgabeok.wav", 0, 4},
    {"Alles klar Einsatzziel erreicht", "say *16", "aufgabe2ok.wav", 0, 5},
    {"Einsatzziel nicht erreicht", "say *17", "nichterfüllt.wav", 0, 6},
    {"Der Feind hat unser Einsatzziel", "say *18", "zielüberannt.wav", 0, 7},
    {"Wer hat noch nicht !", "say *51", "werwillnochwas.wav", 0, 8},
    {"Das ist zu einfach !", "say *53", "zueinfach.wav", 0, 9},
    {"Alle Mann vorrücken !", "say *21", "kommvor.wav", 1, 0},
    {"Alle Mann zurück !", "say *22", "kommzurück.wav", 1, 1},
    {"Greift ihre rechte Flanke an !", "say *23", "rechteflanke.wav", 1, 2},
    {"Greift ihre linke Flanke an !", "say *24", "linkeflanke.wav", 1, 3},
    {"Haltet die Stellung Männer !", "say *25", "stellunghalten.wav", 1, 4},
    {"Gebt mir Feuerschutz !", "say *26", "feuerschutz.wav", 1, 5},
    {"Sammeln !", "say *27", "neugruppieren.wav", 1, 6},
    {"Ausschwärmen !", "say *28", "ausschwärmen.wav", 1, 7},
    {"Granate Deckung", "say *45", "granatedeckung.wav", 1, 8},
    {"Laß nie Kinder die Arbeit machen !", "say *52", "echtemänner.wav", 1, 9},
}};

constexpr std::array<CustomCommandRow, 8> kCustomCommands = {{
    {"sorryCommandEdit", "sorryCommandButton", "say Sorry M8", false, 0, 0},
    {"leanLeftCommandEdit", "leanLeftCommandButton", "+moveleft;+leanleft", false, 0, 1},
    {"runCommandEdit", "runCommandButton", "run", false, 0, 2},
    {"freeCommand1Edit", "freeCommand1Button", {}, true, 0, 3},
    {"freeCommand2Edit", "freeCommand2Button", {}, true, 1, 0},
    {"freeCommand3Edit", "freeCommand3Button", {}, true, 1, 1},
    {"freeCommand4Edit", "freeCommand4Button", {}, true, 1, 2},
    {"freeCommand5Edit", "freeCommand5Button", {}, true, 1, 3},
}};

namespace {

// The 38 voice messages of the panel and the dialogs each say something else.
template <std::size_t N, std::size_t M>
constexpr bool codesAreDistinct(const std::array<VoiceMessage, N>& a, const std::array<VoiceMessage, M>& b) {
    for (std::size_t i = 0; i < N + M; ++i) {
        const std::string_view left = i < N ? a[i].command : b[i - N].command;
        for (std::size_t j = i + 1; j < N + M; ++j) {
            if (left == (j < N ? a[j].command : b[j - N].command))
                return false;
        }
    }
    return true;
}
static_assert(codesAreDistinct(kPanelVoiceMessages, kDialogVoiceMessages));

}  // namespace

std::string commandControlName(std::string_view command) {
    constexpr std::string_view kVoicePrefix = "say *";
    std::string name;
    if (command.substr(0, kVoicePrefix.size()) == kVoicePrefix) {
        name = "voiceMessage";
        command.remove_prefix(kVoicePrefix.size());
    }
    bool wordStart = !name.empty();
    for (const char c : command) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            wordStart = !name.empty();
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name + "Button";
}

}  // namespace kornblitz
