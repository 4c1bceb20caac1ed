// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/action_catalogue.h"

#include "text/translatable.h"

#include <cstddef>

namespace kornblitz {

namespace {

// Holds the fixed tables behind the key-binding panel: the action grid, two sets of voice messages
// and the custom command edits, with their texts and grid places. A row does nothing by itself.
// Its command is plain text that, once handed to BindEditor::selectCommand, ends up between the
// quotes of a bind line, so "+forward" with the key text "bind w" becomes bind w "+forward". The
// helper here builds the common action rows, while the two buttons without a command are written
// out in full. A check behind the tables keeps the voice commands distinct at compile time.
constexpr ActionButtonRow command(std::string_view caption, std::string_view text, int column, int row,
                                  int span = 1) {
    // The values fill ActionButtonRow by position. Caption and command have the same type, as do
    // column, row and span, so swapping two of them still compiles and only shows up as a wrong
    // button.
    return {caption, text, ActionKind::Command, column, row, span};
}

}  // namespace

// The rows fill columns 0 to 4 with 9, 8, 9, 8 and 9 buttons, 43 in all. Columns 1 and 3 stop at
// row 7 because the buttons at row 8 of columns 0 and 2 span two columns and take those cells. The
// size is repeated in the header and must change in both places: too many rows fail to compile,
// but too few leave blank rows at the end with column 0, row 0 and span 0. The header's extern
// declaration also gives this constexpr array its external linkage.
constexpr std::array<ActionButtonRow, 43> kActionButtons = {{
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Vorwärts bewegen"), "+forward", 0, 0),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Seitenschritt links"), "+moveleft", 0, 1),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Springen / Aufstehen"), "+moveup", 0, 2),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Hochsehen"), "+lookup", 0, 3),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Blick zentrieren"), "centerview", 0, 4),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Nach links drehen"), "+left", 0, 5),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Schnell speichern"), "savegame quick", 0, 6),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Primärmodus"), "+attackprimary", 0, 7),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Auf immer Laufen umschalten"), "toggle cl_run", 0, 8, 2),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Rückwärts bewegen"), "+back", 1, 0),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Seitenschritt rechts"), "+moveright", 1, 1),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Ducken"), "+movedown", 1, 2),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Runtersehen"), "+lookdown", 1, 3),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Laufen / Gehen"), "+speed", 1, 4),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Nach rechts drehen"), "+right", 1, 5),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Speicherung laden"), "loadgame quick", 1, 6),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Sekundärmodus"), "+attacksecondary", 1, 7),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Waffe wegstecken"), "holster", 2, 0),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Nächste Waffe"), "weapnext", 2, 1),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Verwenden"), "+use", 2, 2),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Pistole"), "useweaponclass pistol", 2, 3),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "MP"), "useweaponclass smg", 2, 4),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Granate"), "useweaponclass grenade", 2, 5),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Papiere / Fernglas"), "toggleitem", 2, 6),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Mausmenü"), "pushmenu Controls", 2, 7),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Soundmenü"), "togglemenu Sound", 2, 8, 2),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Letzte Waffe nehmen"), "uselast", 3, 0),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Vorherige Waffe"), "weapprev", 3, 1),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Waffe Nachladen"), "reload", 3, 2),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Gewehr"), "useweaponclass rifle", 3, 3),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "MG"), "useweaponclass mg", 3, 4),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Schwere Waffe"), "useweaponclass heavy", 3, 5),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Ziele / Punkte"), "+scores", 3, 6),
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "MP Nachrichten"), {}, ActionKind::Disabled, 3, 7, 1},
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "DM Waffe ablegen"), "weapdrop", 4, 0),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "DM Team auswählen"), "pushmenu_teamselect", 4, 1),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "DM Erste Waffe auswählen"), "pushmenu_weaponselect", 4, 2),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "DM Quick-Message"), "say", 4, 3),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "DM Quick-Team Message"), "sayteam", 4, 4),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "DM nach links neigen"), "+leanleft", 4, 5),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "DM nach rechts neigen"), "+leanright", 4, 6),
    command(KORNBLITZ_TRANSLATE_NOOP("Binds", "Nachrichten im Spiel"), "messagemode", 4, 7),
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Weitere Mohaasounds"), {}, ActionKind::VoiceDialogs, 4, 8, 1},
}};

// Columns 0 and 1 hold five messages, columns 2 and 3 four, which makes the 18. The number in a
// command follows neither the place nor the caption, so it has to be read from the row and cannot
// be computed. Command and cue are separate texts that nothing here compares: a new row needs both
// set by hand.
constexpr std::array<VoiceMessage, 18> kPanelVoiceMessages = {{
    {KORNBLITZ_TRANSLATE_NOOP("Binds", " Angreifen"), "say *37", "Angreifen.wav", 0, 0},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Sniper"), "say *44", "Sniper.wav", 0, 1},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Ja"), "say *41", "ja.wav", 0, 2},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Nein"), "say *42", "Nein.wav", 0, 3},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "In Ordnung"), "say *12", "Inordnung.wav", 0, 4},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Gute Arbeit"), "say *11", "Gutgemacht.wav", 1, 0},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Woohoo"), "say *14", "Woohoo.wav", 1, 1},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Danke"), "say *47", "Danke.wav", 1, 2},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Mir nach"), "say *33", "mirnach.wav", 1, 3},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Wo habt ihr euch versteckt"), "say *58", "versteck.wav", 1, 4},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Leg dich mit dem besten an"), "say *54", "legdichan.wav", 2, 0},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Paß auf auf wen du schießt"), "say *55", "pasauf.wav", 2, 1},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Hey ich bin auf deiner Seite"), "say *56", "seite.wav", 2, 2},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Gebt mir Deckung"), "say *31", "Deckung.wav", 2, 3},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Du gehst vorraus"), "say *34", "vorraus.wav", 3, 0},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Kommt raus ihr Feiglinge"), "say *57", "feigling.wav", 3, 1},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Ich gebe dir Deckung"), "say *32", "ichdeckung.wav", 3, 2},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Ich schulde dir was"), "say *48", "schulde.wav", 3, 3},
}};

// Column 0 comes first with rows 0 to 9, then column 1 with the same rows. Some cue names contain
// umlauts, so these literals must stay UTF-8 to match the file names, while the commands are pure
// ASCII.
constexpr std::array<VoiceMessage, 20> kDialogVoiceMessages = {{
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Feuer eröffnen !"), "say *38", "feuerfrei.wav", 0, 0},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Alles klar auf mein Zeichen !"), "say *36", "aufsignal.wav", 0, 1},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Wir haben's geschafft"), "say *13", "geschafft.wav", 0, 2},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Wir stehen unter Beschuss !"), "say *35", "unterfeuer.wav", 0, 3},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Einsatzziel erreicht"), "say *15", "aufgabeok.wav", 0, 4},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Alles klar Einsatzziel erreicht"), "say *16", "aufgabe2ok.wav", 0, 5},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Einsatzziel nicht erreicht"), "say *17", "nichterfüllt.wav", 0, 6},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Der Feind hat unser Einsatzziel"), "say *18", "zielüberannt.wav", 0,
     7},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Wer hat noch nicht !"), "say *51", "werwillnochwas.wav", 0, 8},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Das ist zu einfach !"), "say *53", "zueinfach.wav", 0, 9},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Alle Mann vorrücken !"), "say *21", "kommvor.wav", 1, 0},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Alle Mann zurück !"), "say *22", "kommzurück.wav", 1, 1},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Greift ihre rechte Flanke an !"), "say *23", "rechteflanke.wav", 1,
     2},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Greift ihre linke Flanke an !"), "say *24", "linkeflanke.wav", 1, 3},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Haltet die Stellung Männer !"), "say *25", "stellunghalten.wav", 1,
     4},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Gebt mir Feuerschutz !"), "say *26", "feuerschutz.wav", 1, 5},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Sammeln !"), "say *27", "neugruppieren.wav", 1, 6},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Ausschwärmen !"), "say *28", "ausschwärmen.wav", 1, 7},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Granate Deckung"), "say *45", "granatedeckung.wav", 1, 8},
    {KORNBLITZ_TRANSLATE_NOOP("Binds", "Laß nie Kinder die Arbeit machen !"), "say *52", "echtemänner.wav", 1,
     9},
}};

// Two columns of four edits. The first three are read-only presets, the other five start empty. A
// semicolon separates two console commands, so "+moveleft;+leanleft" puts both on one key within a
// single pair of quotes. "run" is no command of the action grid: it relies on the alias that the
// first row of kAliasEdits defines, so renaming one means renaming the other.
constexpr std::array<CustomCommandRow, 8> kCustomCommands = {{
    {"say Sorry M8", false, 0, 0},
    {"+moveleft;+leanleft", false, 0, 1},
    {"run", false, 0, 2},
    {{}, true, 0, 3},
    {{}, true, 1, 0},
    {{}, true, 1, 1},
    {{}, true, 1, 2},
    {{}, true, 1, 3},
}};

namespace {

// The 38 voice messages of the panel and the dialogs each say something else.
template <std::size_t N, std::size_t M>
constexpr bool codesAreDistinct(const std::array<VoiceMessage, N>& a, const std::array<VoiceMessage, M>& b) {
    // Walks both arrays as if they were one of N + M entries, so a clash between panel and dialogs
    // is found as well as one inside either. With 18 and 20 messages, index 17 is the last of the
    // panel and index 18 is b[0].
    for (std::size_t i = 0; i < N + M; ++i) {
        // Only the chosen side of the conditional is evaluated. That matters here, since an index
        // outside its array would make the constant evaluation fail.
        const std::string_view left = i < N ? a[i].command : b[i - N].command;
        // Starting behind i compares a pair once and never an entry with itself; for the last i
        // the loop is empty.
        for (std::size_t j = i + 1; j < N + M; ++j) {
            // Only the commands count: two messages may share a caption or a cue without being
            // noticed.
            if (left == (j < N ? a[j].command : b[j - N].command))
                return false;
        }
    }
    return true;
}
// Runs while compiling, which is why both tables are constexpr and stand above it. Giving a second
// message "say *41", for example, stops the build.
static_assert(codesAreDistinct(kPanelVoiceMessages, kDialogVoiceMessages));

}  // namespace

}  // namespace kornblitz
