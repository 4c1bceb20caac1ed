<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Announcer</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>cfg-Werkzeug für Medal of Honor  AA | SH | BT</source>
        <translation>cfg tool for Medal of Honor  AA | SH | BT</translation>
    </message>
    <message>
        <source>Pfadsuche</source>
        <translation>Path search</translation>
    </message>
</context>
<context>
    <name>Binds</name>
    <message>
        <source>Vorwärts bewegen</source>
        <translation>Move forward</translation>
    </message>
    <message>
        <source>Seitenschritt links</source>
        <translation>Strafe left</translation>
    </message>
    <message>
        <source>Springen / Aufstehen</source>
        <translation>Jump / Stand up</translation>
    </message>
    <message>
        <source>Hochsehen</source>
        <translation>Look up</translation>
    </message>
    <message>
        <source>Blick zentrieren</source>
        <translation>Center view</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>Schnell speichern</source>
        <translation>Quick save</translation>
    </message>
    <message>
        <source>Primärmodus</source>
        <translation>Primary fire</translation>
    </message>
    <message>
        <source>Auf immer Laufen umschalten</source>
        <translation>Toggle always run</translation>
    </message>
    <message>
        <source>Rückwärts bewegen</source>
        <translation>Move back</translation>
    </message>
    <message>
        <source>Seitenschritt rechts</source>
        <translation>Strafe right</translation>
    </message>
    <message>
        <source>Ducken</source>
        <translation>Crouch</translation>
    </message>
    <message>
        <source>Runtersehen</source>
        <translation>Look down</translation>
    </message>
    <message>
        <source>Laufen / Gehen</source>
        <translation>Run / Walk</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>Speicherung laden</source>
        <translation>Quick load</translation>
    </message>
    <message>
        <source>Sekundärmodus</source>
        <translation>Secondary fire</translation>
    </message>
    <message>
        <source>Waffe wegstecken</source>
        <translation>Holster weapon</translation>
    </message>
    <message>
        <source>Nächste Waffe</source>
        <translation>Next weapon</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Pistole</source>
        <translation>Pistol</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>SMG</translation>
    </message>
    <message>
        <source>Granate</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Papiere / Fernglas</source>
        <translation>Papers / Binoculars</translation>
    </message>
    <message>
        <source>Mausmenü</source>
        <translation>Mouse menu</translation>
    </message>
    <message>
        <source>Soundmenü</source>
        <translation>Sound menu</translation>
    </message>
    <message>
        <source>Letzte Waffe nehmen</source>
        <translation>Last weapon</translation>
    </message>
    <message>
        <source>Vorherige Waffe</source>
        <translation>Previous weapon</translation>
    </message>
    <message>
        <source>Waffe Nachladen</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Gewehr</source>
        <translation>Rifle</translation>
    </message>
    <message>
        <source>MG</source>
        <translation>MG</translation>
    </message>
    <message>
        <source>Schwere Waffe</source>
        <translation>Heavy weapon</translation>
    </message>
    <message>
        <source>Ziele / Punkte</source>
        <translation>Objectives / Scores</translation>
    </message>
    <message>
        <source>MP Nachrichten</source>
        <translation>MP messages</translation>
    </message>
    <message>
        <source>DM Waffe ablegen</source>
        <translation>DM drop weapon</translation>
    </message>
    <message>
        <source>DM Team auswählen</source>
        <translation>DM choose team</translation>
    </message>
    <message>
        <source>DM Erste Waffe auswählen</source>
        <translation>DM choose primary weapon</translation>
    </message>
    <message>
        <source>DM Quick-Message</source>
        <translation>DM quick message</translation>
    </message>
    <message>
        <source>DM Quick-Team Message</source>
        <translation>DM quick team message</translation>
    </message>
    <message>
        <source>DM nach links neigen</source>
        <translation>DM lean left</translation>
    </message>
    <message>
        <source>DM nach rechts neigen</source>
        <translation>DM lean right</translation>
    </message>
    <message>
        <source>Nachrichten im Spiel</source>
        <translation>Chat message</translation>
    </message>
    <message>
        <source>Weitere Mohaasounds</source>
        <translation>More MOHAA sounds</translation>
    </message>
    <message>
        <source> Angreifen</source>
        <translation> Attack</translation>
    </message>
    <message>
        <source>Sniper</source>
        <translation>Sniper</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Gute Arbeit</source>
        <translation>Good job</translation>
    </message>
    <message>
        <source>Woohoo</source>
        <translation>Woohoo</translation>
    </message>
    <message>
        <source>Danke</source>
        <translation>Thanks</translation>
    </message>
    <message>
        <source>Mir nach</source>
        <translation>Follow me</translation>
    </message>
    <message>
        <source>Wo habt ihr euch versteckt</source>
        <translation>Where are you hiding</translation>
    </message>
    <message>
        <source>Leg dich mit dem besten an</source>
        <translation>Take on the best</translation>
    </message>
    <message>
        <source>Paß auf auf wen du schießt</source>
        <translation>Watch who you&apos;re shooting at</translation>
    </message>
    <message>
        <source>Hey ich bin auf deiner Seite</source>
        <translation>Hey, I&apos;m on your side</translation>
    </message>
    <message>
        <source>Gebt mir Deckung</source>
        <translation>Cover me</translation>
    </message>
    <message>
        <source>Du gehst vorraus</source>
        <translation>You go first</translation>
    </message>
    <message>
        <source>Kommt raus ihr Feiglinge</source>
        <translation>Come out, you cowards</translation>
    </message>
    <message>
        <source>Ich gebe dir Deckung</source>
        <translation>I&apos;ll cover you</translation>
    </message>
    <message>
        <source>Ich schulde dir was</source>
        <translation>I owe you one</translation>
    </message>
    <message>
        <source>Feuer eröffnen !</source>
        <translation>Open fire!</translation>
    </message>
    <message>
        <source>Alles klar auf mein Zeichen !</source>
        <translation>Go on my signal!</translation>
    </message>
    <message>
        <source>Wir haben&apos;s geschafft</source>
        <translation>We made it</translation>
    </message>
    <message>
        <source>Wir stehen unter Beschuss !</source>
        <translation>We&apos;re under fire!</translation>
    </message>
    <message>
        <source>Einsatzziel erreicht</source>
        <translation>Objective complete</translation>
    </message>
    <message>
        <source>Alles klar Einsatzziel erreicht</source>
        <translation>All right, objective complete</translation>
    </message>
    <message>
        <source>Einsatzziel nicht erreicht</source>
        <translation>Objective failed</translation>
    </message>
    <message>
        <source>Der Feind hat unser Einsatzziel</source>
        <translation>The enemy has our objective</translation>
    </message>
    <message>
        <source>Wer hat noch nicht !</source>
        <translation>Who wants some more!</translation>
    </message>
    <message>
        <source>Das ist zu einfach !</source>
        <translation>This is too easy!</translation>
    </message>
    <message>
        <source>Alle Mann vorrücken !</source>
        <translation>Everyone move up!</translation>
    </message>
    <message>
        <source>Alle Mann zurück !</source>
        <translation>Everyone fall back!</translation>
    </message>
    <message>
        <source>Greift ihre rechte Flanke an !</source>
        <translation>Attack their right flank!</translation>
    </message>
    <message>
        <source>Greift ihre linke Flanke an !</source>
        <translation>Attack their left flank!</translation>
    </message>
    <message>
        <source>Haltet die Stellung Männer !</source>
        <translation>Hold this position, men!</translation>
    </message>
    <message>
        <source>Gebt mir Feuerschutz !</source>
        <translation>Give me covering fire!</translation>
    </message>
    <message>
        <source>Sammeln !</source>
        <translation>Regroup!</translation>
    </message>
    <message>
        <source>Ausschwärmen !</source>
        <translation>Spread out!</translation>
    </message>
    <message>
        <source>Granate Deckung</source>
        <translation>Grenade, take cover</translation>
    </message>
    <message>
        <source>Laß nie Kinder die Arbeit machen !</source>
        <translation>Never send a boy to do a man&apos;s job!</translation>
    </message>
    <message>
        <source>Taste Esc</source>
        <translation>Key Esc</translation>
    </message>
    <message>
        <source>Ist vergeben für das Hauptmenü</source>
        <translation>Taken by the main menu</translation>
    </message>
    <message>
        <source>Taste F1</source>
        <translation>Key F1</translation>
    </message>
    <message>
        <source>Taste F2</source>
        <translation>Key F2</translation>
    </message>
    <message>
        <source>Taste F3</source>
        <translation>Key F3</translation>
    </message>
    <message>
        <source>Taste F4</source>
        <translation>Key F4</translation>
    </message>
    <message>
        <source>Taste F5</source>
        <translation>Key F5</translation>
    </message>
    <message>
        <source>Taste F6</source>
        <translation>Key F6</translation>
    </message>
    <message>
        <source>Taste F7</source>
        <translation>Key F7</translation>
    </message>
    <message>
        <source>Taste F8</source>
        <translation>Key F8</translation>
    </message>
    <message>
        <source>Taste F9</source>
        <translation>Key F9</translation>
    </message>
    <message>
        <source>Taste F10</source>
        <translation>Key F10</translation>
    </message>
    <message>
        <source>Taste F11</source>
        <translation>Key F11</translation>
    </message>
    <message>
        <source>Taste F12</source>
        <translation>Key F12</translation>
    </message>
    <message>
        <source>Ist vergeben für Screenshot</source>
        <translation>Taken by the screenshot</translation>
    </message>
    <message>
        <source>Taste Zirkumflex</source>
        <translation>Key Circumflex</translation>
    </message>
    <message>
        <source>Ist vergeben für die Console</source>
        <translation>Taken by the console</translation>
    </message>
    <message>
        <source>Taste 1</source>
        <translation>Key 1</translation>
    </message>
    <message>
        <source>Taste 2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <source>Taste 3</source>
        <translation>Key 3</translation>
    </message>
    <message>
        <source>Taste 4</source>
        <translation>Key 4</translation>
    </message>
    <message>
        <source>Taste 5</source>
        <translation>Key 5</translation>
    </message>
    <message>
        <source>Taste 6</source>
        <translation>Key 6</translation>
    </message>
    <message>
        <source>Taste 7</source>
        <translation>Key 7</translation>
    </message>
    <message>
        <source>Taste 8</source>
        <translation>Key 8</translation>
    </message>
    <message>
        <source>Taste 9</source>
        <translation>Key 9</translation>
    </message>
    <message>
        <source>Taste 0</source>
        <translation>Key 0</translation>
    </message>
    <message>
        <source>Taste ß</source>
        <translation>Key ß</translation>
    </message>
    <message>
        <source>Taste Akut</source>
        <translation>Key Acute accent</translation>
    </message>
    <message>
        <source>Taste Rücktaste</source>
        <translation>Key Backspace</translation>
    </message>
    <message>
        <source>Taste Tab</source>
        <translation>Key Tab</translation>
    </message>
    <message>
        <source>Taste Q</source>
        <translation>Key Q</translation>
    </message>
    <message>
        <source>Taste W</source>
        <translation>Key W</translation>
    </message>
    <message>
        <source>Taste E</source>
        <translation>Key E</translation>
    </message>
    <message>
        <source>Taste R</source>
        <translation>Key R</translation>
    </message>
    <message>
        <source>Taste T</source>
        <translation>Key T</translation>
    </message>
    <message>
        <source>Taste Z</source>
        <translation>Key Z</translation>
    </message>
    <message>
        <source>Taste U</source>
        <translation>Key U</translation>
    </message>
    <message>
        <source>Taste I</source>
        <translation>Key I</translation>
    </message>
    <message>
        <source>Taste O</source>
        <translation>Key O</translation>
    </message>
    <message>
        <source>Taste P</source>
        <translation>Key P</translation>
    </message>
    <message>
        <source>Taste Ü</source>
        <translation>Key Ü</translation>
    </message>
    <message>
        <source>Taste Plus</source>
        <translation>Key Plus</translation>
    </message>
    <message>
        <source>Taste Eingabe</source>
        <translation>Key Enter</translation>
    </message>
    <message>
        <source>Taste Feststelltaste</source>
        <translation>Key Caps Lock</translation>
    </message>
    <message>
        <source>Taste A</source>
        <translation>Key A</translation>
    </message>
    <message>
        <source>Taste S</source>
        <translation>Key S</translation>
    </message>
    <message>
        <source>Taste D</source>
        <translation>Key D</translation>
    </message>
    <message>
        <source>Taste F</source>
        <translation>Key F</translation>
    </message>
    <message>
        <source>Taste G</source>
        <translation>Key G</translation>
    </message>
    <message>
        <source>Taste H</source>
        <translation>Key H</translation>
    </message>
    <message>
        <source>Taste J</source>
        <translation>Key J</translation>
    </message>
    <message>
        <source>Taste K</source>
        <translation>Key K</translation>
    </message>
    <message>
        <source>Taste L</source>
        <translation>Key L</translation>
    </message>
    <message>
        <source>Taste Ö</source>
        <translation>Key Ö</translation>
    </message>
    <message>
        <source>Taste Ä</source>
        <translation>Key Ä</translation>
    </message>
    <message>
        <source>Taste Raute</source>
        <translation>Key Hash</translation>
    </message>
    <message>
        <source>Taste Umschalt links</source>
        <translation>Key Left Shift</translation>
    </message>
    <message>
        <source>Taste Kleiner als</source>
        <translation>Key Less than</translation>
    </message>
    <message>
        <source>Taste Y</source>
        <translation>Key Y</translation>
    </message>
    <message>
        <source>Taste X</source>
        <translation>Key X</translation>
    </message>
    <message>
        <source>Taste C</source>
        <translation>Key C</translation>
    </message>
    <message>
        <source>Taste V</source>
        <translation>Key V</translation>
    </message>
    <message>
        <source>Taste B</source>
        <translation>Key B</translation>
    </message>
    <message>
        <source>Taste N</source>
        <translation>Key N</translation>
    </message>
    <message>
        <source>Taste M</source>
        <translation>Key M</translation>
    </message>
    <message>
        <source>Taste Komma</source>
        <translation>Key Comma</translation>
    </message>
    <message>
        <source>Taste Punkt</source>
        <translation>Key Period</translation>
    </message>
    <message>
        <source>Taste Minus</source>
        <translation>Key Minus</translation>
    </message>
    <message>
        <source>Taste Umschalt rechts</source>
        <translation>Key Right Shift</translation>
    </message>
    <message>
        <source>Taste Strg links</source>
        <translation>Key Left Ctrl</translation>
    </message>
    <message>
        <source>Taste Windows links</source>
        <translation>Key Left Windows</translation>
    </message>
    <message>
        <source>Taste Alt links</source>
        <translation>Key Left Alt</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space bar</translation>
    </message>
    <message>
        <source>Taste Alt rechts</source>
        <translation>Key Right Alt</translation>
    </message>
    <message>
        <source>Taste Windows rechts</source>
        <translation>Key Right Windows</translation>
    </message>
    <message>
        <source>Taste Kontextmenü</source>
        <translation>Key Menu</translation>
    </message>
    <message>
        <source>Taste Strg rechts</source>
        <translation>Key Right Ctrl</translation>
    </message>
    <message>
        <source>Taste Druck</source>
        <translation>Key Print Screen</translation>
    </message>
    <message>
        <source>Taste Rollen</source>
        <translation>Key Scroll Lock</translation>
    </message>
    <message>
        <source>Taste Pause</source>
        <translation>Key Pause</translation>
    </message>
    <message>
        <source>Taste Einfügen</source>
        <translation>Key Insert</translation>
    </message>
    <message>
        <source>Taste Pos1</source>
        <translation>Key Home</translation>
    </message>
    <message>
        <source>Taste Bild auf</source>
        <translation>Key Page Up</translation>
    </message>
    <message>
        <source>Taste Entfernen</source>
        <translation>Key Delete</translation>
    </message>
    <message>
        <source>Taste Ende</source>
        <translation>Key End</translation>
    </message>
    <message>
        <source>Taste Bild ab</source>
        <translation>Key Page Down</translation>
    </message>
    <message>
        <source>Taste Pfeil hoch</source>
        <translation>Key Up arrow</translation>
    </message>
    <message>
        <source>Taste Pfeil links</source>
        <translation>Key Left arrow</translation>
    </message>
    <message>
        <source>Taste Pfeil runter</source>
        <translation>Key Down arrow</translation>
    </message>
    <message>
        <source>Taste Pfeil rechts</source>
        <translation>Key Right arrow</translation>
    </message>
    <message>
        <source>Taste Num</source>
        <translation>Key Num Lock</translation>
    </message>
    <message>
        <source>Ziffernblock Geteilt</source>
        <translation>Keypad Divide</translation>
    </message>
    <message>
        <source>Ziffernblock Mal</source>
        <translation>Keypad Multiply</translation>
    </message>
    <message>
        <source>Ziffernblock Minus</source>
        <translation>Keypad Minus</translation>
    </message>
    <message>
        <source>Ziffernblock 7</source>
        <translation>Keypad 7</translation>
    </message>
    <message>
        <source>Ziffernblock 8</source>
        <translation>Keypad 8</translation>
    </message>
    <message>
        <source>Ziffernblock 9</source>
        <translation>Keypad 9</translation>
    </message>
    <message>
        <source>Ziffernblock Plus</source>
        <translation>Keypad Plus</translation>
    </message>
    <message>
        <source>Ziffernblock 4</source>
        <translation>Keypad 4</translation>
    </message>
    <message>
        <source>Ziffernblock 5</source>
        <translation>Keypad 5</translation>
    </message>
    <message>
        <source>Ziffernblock 6</source>
        <translation>Keypad 6</translation>
    </message>
    <message>
        <source>Ziffernblock 1</source>
        <translation>Keypad 1</translation>
    </message>
    <message>
        <source>Ziffernblock 2</source>
        <translation>Keypad 2</translation>
    </message>
    <message>
        <source>Ziffernblock 3</source>
        <translation>Keypad 3</translation>
    </message>
    <message>
        <source>Ziffernblock Enter</source>
        <translation>Keypad Enter</translation>
    </message>
    <message>
        <source>Ziffernblock 0</source>
        <translation>Keypad 0</translation>
    </message>
    <message>
        <source>Ziffernblock Komma</source>
        <translation>Keypad Comma</translation>
    </message>
    <message>
        <source>Mausrad hoch</source>
        <translation>Mouse wheel up</translation>
    </message>
    <message>
        <source>Linke Maustaste</source>
        <translation>Left mouse button</translation>
    </message>
    <message>
        <source>Mittlere Maustaste</source>
        <translation>Middle mouse button</translation>
    </message>
    <message>
        <source>Rechte Maustaste</source>
        <translation>Right mouse button</translation>
    </message>
    <message>
        <source>Mausrad runter</source>
        <translation>Mouse wheel down</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>„%1 --help“ zeigt alle Optionen.
</source>
        <translation>&quot;%1 --help&quot; shows all options.
</translation>
    </message>
    <message>
        <source>Kornblitz braucht eine grafische Oberfläche, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (etwa an einer Textkonsole oder über ssh ohne -X); --list-prefixes geht auch ohne.</source>
        <translation>Kornblitz needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set (for example on a text console or over ssh without -X); --list-prefixes works without one.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Version und endet.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Nimmt das Wine-Präfix im Ordner &lt;Ordner&gt;, ohne zu suchen (wie WINEPREFIX).</source>
        <translation>Uses the Wine prefix in the folder &lt;folder&gt; without searching (like WINEPREFIX).</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Nimmt den OpenMoHAA-Ordner &lt;Ordner&gt; (der main, mainta oder maintt enthält), ohne zu suchen.</source>
        <translation>Uses the OpenMoHAA folder &lt;folder&gt; (the one holding main, mainta or maintt) without searching.</translation>
    </message>
    <message>
        <source>Listet jedes Präfix, das das Spiel enthält, eine Zeile je Präfix: Ordner, Starter und Ausgaben, durch Tabulatoren getrennt; Tabulator, Zeilenumbruch und Backslash in Ordnernamen stehen als \t, \n und \\. Öffnet kein Fenster.</source>
        <translation>Lists every prefix that holds the game, one line each: folder, launcher and editions, separated by tabs; a tab, newline or backslash in a folder name is written as \t, \n or \\. Opens no window.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>
Optionen:
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Unexpected argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--prefix braucht einen Ordner.</source>
        <translation>--prefix needs a folder.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>--openmohaa braucht einen Ordner.</source>
        <translation>--openmohaa needs a folder.</translation>
    </message>
    <message>
        <source>--prefix und --openmohaa schließen einander aus.</source>
        <translation>--prefix and --openmohaa cannot be used together.</translation>
    </message>
    <message>
        <source>Spricht Deutsch (de) oder Englisch (en); ohne die Option Deutsch, wenn das System Deutsch oder keine Sprache nennt, sonst Englisch.</source>
        <translation>Speaks German (de) or English (en); without this option German when the system names German or no language, otherwise English.</translation>
    </message>
    <message>
        <source>--language kennt nur „de“ und „en“, nicht „%1“.</source>
        <translation>--language knows only &quot;de&quot; and &quot;en&quot;, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Ordner.</source>
        <translation>&quot;%1&quot; is missing its folder.</translation>
    </message>
    <message>
        <source>„%1“ nimmt keinen Wert.</source>
        <translation>&quot;%1&quot; takes no value.</translation>
    </message>
    <message>
        <source>weder der X-Server „%1“ (DISPLAY) noch die Wayland-Sitzung „%2“ (WAYLAND_DISPLAY) ist erreichbar</source>
        <translation>neither the X server &quot;%1&quot; (DISPLAY) nor the Wayland session &quot;%2&quot; (WAYLAND_DISPLAY) can be reached</translation>
    </message>
    <message>
        <source>der X-Server „%1“ (DISPLAY) ist nicht erreichbar</source>
        <translation>the X server &quot;%1&quot; (DISPLAY) cannot be reached</translation>
    </message>
    <message>
        <source>die Wayland-Sitzung „%1“ (WAYLAND_DISPLAY) ist nicht erreichbar, oder Qts Wayland-Modul fehlt (Paket qt6-wayland)</source>
        <translation>the Wayland session &quot;%1&quot; (WAYLAND_DISPLAY) cannot be reached, or Qt’s Wayland plugin is missing (package qt6-wayland)</translation>
    </message>
    <message>
        <source>die Plattform von Qt ließ sich nicht starten</source>
        <translation>Qt’s platform could not be started</translation>
    </message>
    <message>
        <source>Kornblitz kann kein Fenster öffnen: %1; --list-prefixes geht auch ohne.</source>
        <translation>Kornblitz cannot open a window: %1; --list-prefixes works without one.</translation>
    </message>
    <message>
        <source>Schreibt die unnamedsoldier.cfg von Medal of Honor: Allied Assault, Spearhead und Breakthrough in einem Wine-Präfix, für OpenMoHAA dessen eigene omconfig.cfg in dessen Ordner.
Ohne --prefix, --openmohaa und WINEPREFIX sucht das Programm die Präfixe von ~/.wine, Lutris, Bottles, Heroic, PlayOnLinux, Steam und CrossOver und die OpenMoHAA-Ordner ~/.config/openmohaa, ~/.openmohaa und ~/.moh nach dem Spiel ab.</source>
        <translation>Writes the unnamedsoldier.cfg of Medal of Honor: Allied Assault, Spearhead and Breakthrough in a Wine prefix, for OpenMoHAA its own omconfig.cfg in its folder.
Without --prefix, --openmohaa and WINEPREFIX the program looks for the game in the prefixes of ~/.wine, Lutris, Bottles, Heroic, PlayOnLinux, Steam and CrossOver and in the OpenMoHAA folders ~/.config/openmohaa, ~/.openmohaa and ~/.moh.</translation>
    </message>
    <message>
        <source>Kein Wine-Präfix und kein OpenMoHAA-Ordner mit Allied Assault, Spearhead oder Breakthrough gefunden (gesucht in: %1).
</source>
        <translation>No Wine prefix and no OpenMoHAA folder with Allied Assault, Spearhead or Breakthrough found (searched in: %1).
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Der Link konnte nicht geöffnet werden: Es wurde kein Webbrowser gefunden.

Die Adresse zum Kopieren:
%1</source>
        <translation>The link could not be opened: no web browser was found.

The address to copy:
%1</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Für %1 wurde mit Kornblitz noch keine cfg gespeichert.</source>
        <translation>Kornblitz has not saved a config for %1 yet.</translation>
    </message>
    <message>
        <source>Speichern Sie zuerst mit „%1“; danach lässt sich die Sicherung laden.</source>
        <translation>Save first with “%1”; then the backup can be loaded.</translation>
    </message>
    <message>
        <source>Ihr Speicherkontingent auf %1 ist erschöpft.</source>
        <translation>Your disk quota on %1 is used up.</translation>
    </message>
    <message>
        <source>Kein Platz mehr auf %1.</source>
        <translation>No space left on %1.</translation>
    </message>
    <message>
        <source>dem Datenträger</source>
        <translation>the disk</translation>
    </message>
    <message>
        <source>Schaffen Sie dort Platz und speichern Sie noch einmal; die bisherige Datei ist unverändert.</source>
        <translation>Free some space there and save again; the old file is unchanged.</translation>
    </message>
    <message>
        <source>Das Dateisystem %1 ist nur lesbar eingebunden.</source>
        <translation>The file system %1 is mounted read-only.</translation>
    </message>
    <message>
        <source>Binden Sie es beschreibbar ein oder nehmen Sie eine Installation auf einem beschreibbaren Datenträger, dann noch einmal.</source>
        <translation>Mount it writable, or use an installation on a writable disk, and try again.</translation>
    </message>
    <message>
        <source>Zugriff verweigert: Sie dürfen im Ordner %1 nicht schreiben.</source>
        <translation>Permission denied: you may not write in the folder %1.</translation>
    </message>
    <message>
        <source>Geben Sie sich Schreibrechte auf den Ordner (chmod u+w) und speichern Sie noch einmal.</source>
        <translation>Give yourself write permission on the folder (chmod u+w) and save again.</translation>
    </message>
    <message>
        <source>Zugriff verweigert: Sie dürfen die Datei nicht lesen.</source>
        <translation>Permission denied: you may not read the file.</translation>
    </message>
    <message>
        <source>Geben Sie sich Leserechte auf die Datei (chmod u+r) und versuchen Sie es noch einmal.</source>
        <translation>Give yourself read permission on the file (chmod u+r) and try again.</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist nicht da.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Die Datei ist nicht da.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Prüfen Sie, ob das Spiel dort noch installiert ist, und starten Sie Kornblitz neu.</source>
        <translation>Check that the game is still installed there, and start Kornblitz again.</translation>
    </message>
    <message>
        <source>An dieser Stelle steht ein Ordner, keine Datei.</source>
        <translation>A folder stands in its place, not a file.</translation>
    </message>
    <message>
        <source>Benennen Sie den Ordner um und versuchen Sie es noch einmal.</source>
        <translation>Rename the folder and try again.</translation>
    </message>
    <message>
        <source>An dieser Stelle steht schon etwas anderes als eine Datei mit Inhalt (ein Link, ein Ordner oder eine leere Datei).</source>
        <translation>Something other than a file with content stands in its place already (a link, a folder or an empty file).</translation>
    </message>
    <message>
        <source>Benennen Sie es um und speichern Sie noch einmal.</source>
        <translation>Rename it and save again.</translation>
    </message>
    <message>
        <source>An dieser Stelle steht keine gewöhnliche Datei (ein Gerät oder eine Pipe).</source>
        <translation>No ordinary file stands in its place (a device or a pipe).</translation>
    </message>
    <message>
        <source>Benennen Sie es um und versuchen Sie es noch einmal.</source>
        <translation>Rename it and try again.</translation>
    </message>
    <message>
        <source>Der Grund ist nicht bekannt.</source>
        <translation>The reason is not known.</translation>
    </message>
    <message>
        <source>Prüfen Sie Ordner und Datei und versuchen Sie es noch einmal.</source>
        <translation>Check the folder and the file and try again.</translation>
    </message>
    <message>
        <source>Das System meldet „%1“ (Fehler %2).</source>
        <translation>The system says “%1” (error %2).</translation>
    </message>
    <message>
        <source>Sicherung für %1 noch nicht gespeichert.</source>
        <translation>No backup saved yet for %1.</translation>
    </message>
    <message>
        <source>Kornblitz konnte die Datei nicht schreiben.</source>
        <translation>Kornblitz could not write the file.</translation>
    </message>
    <message>
        <source>Kornblitz konnte die Datei nicht lesen.</source>
        <translation>Kornblitz could not read the file.</translation>
    </message>
    <message>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Im Wine-Präfix: %1</source>
        <translation>In the Wine prefix: %1</translation>
    </message>
    <message>
        <source>Grund: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Was tun: %1</source>
        <translation>What to do: %1</translation>
    </message>
    <message>
        <source>Der Ordner der Datei ist nicht da.</source>
        <translation>The folder of the file does not exist.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Axe KAR 98</source>
        <translation>Axis KAR 98</translation>
    </message>
    <message>
        <source>Möchten Sie den KAR98 Skin Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the KAR98 skin?</translation>
    </message>
    <message>
        <source>Allied M16</source>
        <translation>Allied M16</translation>
    </message>
    <message>
        <source>Möchten Sie den M16 Skin Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the M16 skin?</translation>
    </message>
    <message>
        <source>Axis Scope</source>
        <translation>Axis Scope</translation>
    </message>
    <message>
        <source>Möchten Sie das Axe Scope Skin Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the Axis scope skin?</translation>
    </message>
    <message>
        <source>Allied Scope</source>
        <translation>Allied Scope</translation>
    </message>
    <message>
        <source>Möchten Sie das Allied Scope Skin Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the Allied scope skin?</translation>
    </message>
    <message>
        <source>Axe Sniper</source>
        <translation>Axis Sniper</translation>
    </message>
    <message>
        <source>Möchten Sie den Axe Sniper Skin Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the Axis sniper skin?</translation>
    </message>
    <message>
        <source>Dieser Sniper Skin funktioniert nicht für Allied Assault</source>
        <translation>This sniper skin does not work with Allied Assault</translation>
    </message>
    <message>
        <source>Mohaa Blutpack</source>
        <translation>MOHAA blood pack</translation>
    </message>
    <message>
        <source>Möchten Sie das Mohaa Blutpack Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the MOHAA blood pack?</translation>
    </message>
    <message>
        <source>Map Navarone</source>
        <translation>Map Navarone</translation>
    </message>
    <message>
        <source>Möchten Sie die Map Navarone Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the map Navarone?</translation>
    </message>
    <message>
        <source>Map Das Boot</source>
        <translation>Map Das Boot</translation>
    </message>
    <message>
        <source>Möchten Sie die Map Das Boot Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the map Das Boot?</translation>
    </message>
    <message>
        <source>Map Renan</source>
        <translation>Map Renan</translation>
    </message>
    <message>
        <source>Möchten Sie die Map Renan Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the map Renan?</translation>
    </message>
    <message>
        <source>Map Stlo</source>
        <translation>Map St. Lo</translation>
    </message>
    <message>
        <source>Möchten Sie die Map Stlo Installieren oder Deinstallieren ?</source>
        <translation>Do you want to install or uninstall the map St. Lo?</translation>
    </message>
    <message>
        <source>Medal of Honor Pfad wird gesucht bitte warten</source>
        <translation>Looking for the Medal of Honor path, please wait</translation>
    </message>
    <message>
        <source>Kein Allied Assault --- Spearhead --- Breakthrough gefunden</source>
        <translation>No Allied Assault, Spearhead or Breakthrough found</translation>
    </message>
    <message>
        <source>Öffnen der Registry</source>
        <translation>Opening the registry</translation>
    </message>
    <message>
        <source>Einlesen der Registry</source>
        <translation>Reading the registry</translation>
    </message>
    <message>
        <source>Registryschlüssel werden gelesen</source>
        <translation>Reading registry keys</translation>
    </message>
    <message>
        <source>Medal of Honor Pfad wird gesucht</source>
        <translation>Looking for the Medal of Honor path</translation>
    </message>
    <message>
        <source>Medal of Honor Pfad wird geschrieben</source>
        <translation>Writing the Medal of Honor path</translation>
    </message>
    <message>
        <source>Registry wird geschlossen</source>
        <translation>Closing the registry</translation>
    </message>
    <message>
        <source>Dialog wird geschlossen</source>
        <translation>Closing the dialog</translation>
    </message>
    <message>
        <source>Die Datei %1 fehlt; %2 wurde nicht installiert.</source>
        <translation>The file %1 is missing; %2 was not installed.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 KB und damit keine cfg Sicherung. Sie wurde nicht geladen</source>
        <translation>The file %1 is larger than %2 KB and so no cfg backup. It was not loaded</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 KB; Kornblitz hat sie nicht verändert</source>
        <translation>The file %1 is larger than %2 KB; Kornblitz has not changed it</translation>
    </message>
    <message>
        <source>Kornblitz spielt keine Klänge: %1 enthält keine seiner Klangdateien (etwa ja.wav).</source>
        <translation>Kornblitz plays no sounds: %1 holds none of its sound files (such as ja.wav).</translation>
    </message>
    <message>
        <source>OpenMoHAA läuft</source>
        <translation>OpenMoHAA is running</translation>
    </message>
    <message>
        <source>OpenMoHAA läuft gerade. Das laufende Spiel schreibt seine Konfiguration „omconfig.cfg“ jedes Mal neu, wenn darin eine Einstellung oder Taste geändert wird, und überschreibt damit, was Kornblitz jetzt speichert. Die gespeicherten Werte gelten erst beim nächsten Start des Spiels; am sichersten ist es, das Spiel vorher zu beenden.

Trotzdem speichern?</source>
        <translation>OpenMoHAA is running. While it runs, the game rewrites its config file “omconfig.cfg” whenever a setting or a key changes, and so overwrites what Kornblitz saves now. What you save counts from the game’s next start; to be safe, quit the game before saving.

Save anyway?</translation>
    </message>
    <message>
        <source>Öffnen des OpenMoHAA-Ordners</source>
        <translation>Opening the OpenMoHAA folder</translation>
    </message>
    <message>
        <source>Einlesen des OpenMoHAA-Ordners</source>
        <translation>Reading the OpenMoHAA folder</translation>
    </message>
    <message>
        <source>Spielordner werden gelesen</source>
        <translation>Reading the game folders</translation>
    </message>
    <message>
        <source>Medal of Honor Ordner wird übernommen</source>
        <translation>Taking the Medal of Honor folder</translation>
    </message>
    <message>
        <source>OpenMoHAA-Ordner wird geschlossen</source>
        <translation>Closing the OpenMoHAA folder</translation>
    </message>
    <message>
        <source>Kornblitz hat nichts gespeichert: %1 würde mit den Zeilen von Kornblitz %2 Bytes groß, OpenMoHAA liest beim Start aber höchstens %3 Bytes und wendet eine größere Datei gar nicht an. Entfernen Sie Zeilen, die Sie nicht brauchen, aus der Datei und speichern Sie dann noch einmal</source>
        <translation>Kornblitz saved nothing: with Kornblitz’s lines %1 would grow to %2 bytes, but OpenMoHAA reads at most %3 bytes at its start and applies nothing of a larger file. Remove lines you do not need from the file, then save again</translation>
    </message>
    <message>
        <source>Kornblitz hat nichts gespeichert: %1 enthält in Zeile %2 ein Nullbyte, und OpenMoHAA liest die Datei nur bis dorthin, die Zeilen von Kornblitz also nie. Entfernen Sie das Nullbyte mit einem Texteditor und speichern Sie dann noch einmal</source>
        <translation>Kornblitz saved nothing: %1 holds a NUL byte in line %2, and OpenMoHAA reads the file only up to there, so never Kornblitz’s lines. Remove the NUL byte with a text editor, then save again</translation>
    </message>
    <message>
        <source>Kornblitz hat nichts gespeichert: in %1 beginnt in Zeile %2 ein Kommentar „/*“, der nicht endet, und OpenMoHAA überliest alles danach, auch die Zeilen von Kornblitz. Schließen Sie den Kommentar mit „*/“ oder entfernen Sie ihn und speichern Sie dann noch einmal</source>
        <translation>Kornblitz saved nothing: in %1 a comment “/*” begins in line %2 and never ends, and OpenMoHAA skips everything after it, Kornblitz’s lines too. Close the comment with “*/” or remove it, then save again</translation>
    </message>
</context>
<context>
    <name>InstallationGate</name>
    <message>
        <source>Kornblitz hat in %1 kein Wine-Präfix mit dem Spiel gefunden; WINEPREFIX=&lt;Ordner&gt; oder --prefix &lt;Ordner&gt; nennt das Präfix von Hand, --openmohaa &lt;Ordner&gt; den Ordner von OpenMoHAA.</source>
        <translation>Kornblitz found no Wine prefix with the game in %1; WINEPREFIX=&lt;folder&gt; or --prefix &lt;folder&gt; names the prefix by hand, --openmohaa &lt;folder&gt; the folder of OpenMoHAA.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Kornblitz läuft bereits für diese Installation.</source>
        <translation>Kornblitz is already running for this installation.</translation>
    </message>
    <message>
        <source>Kornblitz kann in ~/.config/Kornblitz/locks keine Sperrdatei anlegen und wird beendet.</source>
        <translation>Kornblitz cannot create a lock file in ~/.config/Kornblitz/locks and will quit.</translation>
    </message>
    <message>
        <source>Kornblitz hat in %1 keinen OpenMoHAA-Ordner mit dem Spiel gefunden (mit einem Ordner main, mainta oder maintt); --openmohaa &lt;Ordner&gt; nennt den Ordner von OpenMoHAA, der die Spielordner enthält.</source>
        <translation>Kornblitz found no OpenMoHAA folder with the game in %1 (with a folder main, mainta or maintt); --openmohaa &lt;folder&gt; names the folder of OpenMoHAA that holds the game folders.</translation>
    </message>
    <message>
        <source>„%1“, „%2“ oder „%3“</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Kornblitz hat in „%1“ keinen Mod-Ordner von OpenMoHAA gefunden (%2); --openmohaa &lt;Ordner&gt; nennt den Ordner, der einen davon enthält, --prefix &lt;Ordner&gt; oder WINEPREFIX=&lt;Ordner&gt; ein Wine-Präfix.</source>
        <translation>Kornblitz found no mod folder of OpenMoHAA in &quot;%1&quot; (%2); --openmohaa &lt;folder&gt; names the folder that holds one of them, --prefix &lt;folder&gt; or WINEPREFIX=&lt;folder&gt; a Wine prefix.</translation>
    </message>
    <message>
        <source>Nichts gefunden</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>Ordner wählen …</source>
        <translation>Choose folder…</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ordner des Spiels wählen</source>
        <translation>Choose the game&apos;s folder</translation>
    </message>
    <message>
        <source>Kornblitz hat weder in den Wine-Präfixen von %1 noch in den OpenMoHAA-Ordnern %2 Allied Assault, Spearhead oder Breakthrough gefunden; --prefix &lt;Ordner&gt; oder WINEPREFIX=&lt;Ordner&gt; nennt ein Wine-Präfix von Hand, --openmohaa &lt;Ordner&gt; einen OpenMoHAA-Ordner.</source>
        <translation>Kornblitz found no Allied Assault, Spearhead or Breakthrough, neither in the Wine prefixes of %1 nor in the OpenMoHAA folders %2; --prefix &lt;folder&gt; or WINEPREFIX=&lt;folder&gt; names a Wine prefix by hand, --openmohaa &lt;folder&gt; an OpenMoHAA folder.</translation>
    </message>
    <message>
        <source>„Ordner wählen …“ öffnet die Ordnerauswahl: Wählen Sie das Wine-Präfix des Spiels (den Ordner mit drive_c) oder seinen OpenMoHAA-Ordner (den mit main, mainta oder maintt).

Im Terminal nennen Sie ihn beim Start so:
kornblitz --prefix &lt;Ordner&gt;
kornblitz --openmohaa &lt;Ordner&gt;</source>
        <translation>“Choose folder…” opens the folder dialog: choose the game&apos;s Wine prefix (the folder with drive_c) or its OpenMoHAA folder (the one with main, mainta or maintt).

In a terminal, name it when starting:
kornblitz --prefix &lt;folder&gt;
kornblitz --openmohaa &lt;folder&gt;</translation>
    </message>
    <message>
        <source>Kornblitz hat kein Allied Assault, Spearhead oder Breakthrough gefunden.

Durchsucht wurden die Wine-Präfixe von
%1
und die OpenMoHAA-Ordner
%2.</source>
        <translation>Kornblitz found no Allied Assault, Spearhead or Breakthrough.

It searched the Wine prefixes of
%1
and the OpenMoHAA folders
%2.</translation>
    </message>
    <message>
        <source>Wählen Sie einen anderen Ordner oder beenden Sie Kornblitz.</source>
        <translation>Choose another folder or quit Kornblitz.</translation>
    </message>
    <message>
        <source>In „%1“ ist kein Allied Assault, Spearhead oder Breakthrough installiert: Die Registry dieses Wine-Präfixes nennt keins davon.</source>
        <translation>“%1” holds no Allied Assault, Spearhead or Breakthrough: the registry of this Wine prefix names none of them.</translation>
    </message>
    <message>
        <source>„%1“ ist weder ein Wine-Präfix mit dem Spiel (ein Ordner mit drive_c und system.reg) noch ein OpenMoHAA-Ordner (ein Ordner mit main, mainta oder maintt).</source>
        <translation>“%1” is neither a Wine prefix with the game (a folder with drive_c and system.reg) nor an OpenMoHAA folder (a folder with main, mainta or maintt).</translation>
    </message>
</context>
<context>
    <name>Keycaps</name>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Dru</source>
        <translation>PrtSc</translation>
    </message>
    <message>
        <source>Rol</source>
        <translation>ScrLk</translation>
    </message>
    <message>
        <source>Pau</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Einf</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Po1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>SaveConfirmation</name>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Lutris-Spieldateien werden übergangen („%1“ lässt sich nicht laden).</source>
        <translation>Lutris game files are skipped (&quot;%1&quot; cannot be loaded).</translation>
    </message>
    <message>
        <source>OpenMoHAA (Entwicklungsversionen)</source>
        <translation>OpenMoHAA (development versions)</translation>
    </message>
    <message>
        <source>OpenMoHAA 0.60 bis 0.82</source>
        <translation>OpenMoHAA 0.60 to 0.82</translation>
    </message>
    <message>
        <source>OpenMoHAA vor 0.60</source>
        <translation>OpenMoHAA before 0.60</translation>
    </message>
    <message>
        <source>Weitere Lutris-Spieldateien werden übergangen (mehr als %1 KiB oder %2 ms).</source>
        <translation>Further Lutris game files are skipped (more than %1 KiB or %2 ms).</translation>
    </message>
    <message>
        <source>~/.config/openmohaa, ~/.openmohaa und ~/.moh</source>
        <translation>~/.config/openmohaa, ~/.openmohaa and ~/.moh</translation>
    </message>
    <message>
        <source> sowie </source>
        <translation> as well as </translation>
    </message>
    <message>
        <source>~/.wine, Lutris, Bottles, Heroic, PlayOnLinux, Steam und CrossOver</source>
        <translation>~/.wine, Lutris, Bottles, Heroic, PlayOnLinux, Steam and CrossOver</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Com_maxfps</source>
        <translation>Max FPS</translation>
    </message>
    <message>
        <source>FPS im Spiel muß man ausprobieren</source>
        <translation>Frames per second in the game (com_maxfps): try what works</translation>
    </message>
    <message>
        <source>Maxpackets</source>
        <translation>Max packets</translation>
    </message>
    <message>
        <source>Netzwerkpakete (Tipp auf 100 stellen)</source>
        <translation>Packets sent per second (cl_maxpackets; tip: set to 100)</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Internet Parameter am besten auf Standard </source>
        <translation>Connection speed (rate), best left at default </translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Mausempfindlichkeit im Spiel</source>
        <translation>Mouse sensitivity in the game</translation>
    </message>
    <message>
        <source>Snaps</source>
        <translation>Snaps</translation>
    </message>
    <message>
        <source>Packetdup</source>
        <translation>Packet duplicates</translation>
    </message>
    <message>
        <source>Paketempfangswiederholung</source>
        <translation>Each packet sent again this many times (cl_packetdup)</translation>
    </message>
    <message>
        <source>Lautsprecher</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>Gammawert</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gammawert im Spiel</source>
        <translation>Gamma in the game</translation>
    </message>
    <message>
        <source>Spielername </source>
        <translation>Player name </translation>
    </message>
    <message>
        <source>2 Lautsprecher</source>
        <translation>2 speakers</translation>
    </message>
    <message>
        <source>Kopfhörer</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>Surround Lautsprecher</source>
        <translation>Surround speakers</translation>
    </message>
    <message>
        <source>4 Lautsprecher</source>
        <translation>4 speakers</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?</source>
        <translation> Write all MOHAA default values into your cfg?</translation>
    </message>
    <message>
        <source>Auflösungen</source>
        <translation>Resolutions</translation>
    </message>
    <message>
        <source>Mausfilter</source>
        <translation>Mouse filter</translation>
    </message>
    <message>
        <source>An</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Waffenleiste</source>
        <translation>Weapon bar</translation>
    </message>
    <message>
        <source>Kompass</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>Fast Sky</source>
        <translation>Fast Sky</translation>
    </message>
    <message>
        <source>Lagometer</source>
        <translation>Lagometer</translation>
    </message>
    <message>
        <source>FPS Anzeige</source>
        <translation>FPS counter</translation>
    </message>
    <message>
        <source>V Synk</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Laufen (immer)</source>
        <translation>Always run</translation>
    </message>
    <message>
        <source>Wandtexturen</source>
        <translation>Wall marks</translation>
    </message>
    <message>
        <source>Texturfilter</source>
        <translation>Texture detail</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Farbtiefe</source>
        <translation>Color depth</translation>
    </message>
    <message>
        <source>32 Bit</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 bit</translation>
    </message>
    <message>
        <source>Texturenfarbtiefe</source>
        <translation>Texture depth</translation>
    </message>
    <message>
        <source>Dyna. Licht</source>
        <translation>Model lighting</translation>
    </message>
    <message>
        <source>Komplettes Licht</source>
        <translation>Dynamic lights</translation>
    </message>
    <message>
        <source>Spielersicht</source>
        <translation>View model</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Nur Waffe</source>
        <translation>Weapon only</translation>
    </message>
    <message>
        <source>Vollständig</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Einfach</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Komplex</source>
        <translation>Complex</translation>
    </message>
    <message>
        <source>Geländedetails</source>
        <translation>Terrain detail</translation>
    </message>
    <message>
        <source>Maximal</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Modelldetails</source>
        <translation>Model detail</translation>
    </message>
    <message>
        <source>Effektdetails</source>
        <translation>Effect detail</translation>
    </message>
    <message>
        <source>Soundqualität</source>
        <translation>Sound quality</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Kurvendetails</source>
        <translation>Curve detail</translation>
    </message>
    <message>
        <source>Volumetrischer Rauch</source>
        <translation>Volumetric smoke</translation>
    </message>
    <message>
        <source>Sichtfeld</source>
        <translation>Field of view</translation>
    </message>
    <message>
        <source>Blickwinkel im Spiel in Grad</source>
        <translation>Field of view in the game in degrees</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Anzeigemodus</source>
        <translation>Display mode</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Windowed</translation>
    </message>
    <message>
        <source>Randlos</source>
        <translation>Borderless</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>libpulse-simple.so.0 nicht gefunden</source>
        <translation>libpulse-simple.so.0 not found</translation>
    </message>
    <message>
        <source>libsndfile.so.1 nicht gefunden</source>
        <translation>libsndfile.so.1 not found</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>kein solches Gerät</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>Verbindung abgelehnt</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>Anmeldeschlüssel fehlt oder passt nicht</source>
        <translation>authentication key missing or wrong</translation>
    </message>
    <message>
        <source>Verbindung abgebrochen</source>
        <translation>connection terminated</translation>
    </message>
    <message>
        <source>ungültiger Server</source>
        <translation>invalid server</translation>
    </message>
    <message>
        <source>unpassende Protokollversion</source>
        <translation>incompatible protocol version</translation>
    </message>
    <message>
        <source>PulseAudio-Fehler %1</source>
        <translation>PulseAudio error %1</translation>
    </message>
    <message>
        <source>kein PulseAudio- oder PipeWire-Server</source>
        <translation>no PulseAudio or PipeWire server</translation>
    </message>
    <message>
        <source>kein Tonausgabegerät erreichbar (%1), Klänge werden nicht gespielt.</source>
        <translation>no sound device reachable (%1), no sounds are played.</translation>
    </message>
</context>
<context>
    <name>WindowFit</name>
    <message>
        <source>Fensterinhalt</source>
        <translation>Window content</translation>
    </message>
    <message>
        <source>Bildlauf des Fensters</source>
        <translation>Window scrolling</translation>
    </message>
    <message>
        <source>Fensterinhalt waagrecht verschieben</source>
        <translation>Scroll window content sideways</translation>
    </message>
    <message>
        <source>Fensterinhalt senkrecht verschieben</source>
        <translation>Scroll window content up and down</translation>
    </message>
</context>
<context>
    <name>kornblitz::AddonPrompt</name>
    <message>
        <source>Installieren</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Deinstallieren</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Warnung: Totenkopf</source>
        <translation>Warning: skull</translation>
    </message>
    <message>
        <source>Add-on</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>%1: nicht installiert</source>
        <translation>%1: not installed</translation>
    </message>
    <message>
        <source>%1: installiert</source>
        <translation>%1: installed</translation>
    </message>
    <message>
        <source>%1: in einem Teil der Ausgaben installiert</source>
        <translation>%1: installed in some of the editions</translation>
    </message>
</context>
<context>
    <name>kornblitz::BackupChooser</name>
    <message>
        <source>CFG Sicherung laden</source>
        <translation>Load cfg backup</translation>
    </message>
    <message>
        <source>Welche cfg Sicherung soll geladen werden?</source>
        <translation>Which cfg backup do you want to load?</translation>
    </message>
</context>
<context>
    <name>kornblitz::FinderWindow</name>
    <message>
        <source>Allied Assault gefunden</source>
        <translation>Allied Assault found</translation>
    </message>
    <message>
        <source>Spearhead gefunden</source>
        <translation>Spearhead found</translation>
    </message>
    <message>
        <source>Breakthrough gefunden</source>
        <translation>Breakthrough found</translation>
    </message>
    <message>
        <source>MOHAA Pathfinder</source>
        <translation>MOHAA Pathfinder</translation>
    </message>
    <message>
        <source>Pfadsuche</source>
        <translation>Path search</translation>
    </message>
    <message>
        <source>Status der Suche</source>
        <translation>Search status</translation>
    </message>
    <message>
        <source>Fortschritt der Suche</source>
        <translation>Search progress</translation>
    </message>
    <message>
        <source>Gefundene Mohaa Versionen:</source>
        <translation>MOHAA editions found:</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
</context>
<context>
    <name>kornblitz::InstallationChooser</name>
    <message>
        <source>Installation wählen</source>
        <translation>Choose installation</translation>
    </message>
    <message>
        <source>Das Spiel ist in mehreren Wine-Präfixen installiert. Welches soll Kornblitz bearbeiten?</source>
        <translation>The game is installed in several Wine prefixes. Which one should Kornblitz work on?</translation>
    </message>
    <message>
        <source>Installationen</source>
        <translation>Installations</translation>
    </message>
    <message>
        <source>Starter, Ordner und gefundene Ausgaben je Installation</source>
        <translation>Launcher, folder and editions found for each installation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Spiel ist in mehreren OpenMoHAA-Ordnern installiert. Welchen soll Kornblitz bearbeiten?</source>
        <translation>The game is installed in several OpenMoHAA folders. Which one should Kornblitz work on?</translation>
    </message>
    <message>
        <source>Das Spiel ist in Wine-Präfixen und OpenMoHAA-Ordnern installiert. Welche Installation soll Kornblitz bearbeiten?</source>
        <translation>The game is installed in Wine prefixes and OpenMoHAA folders. Which installation should Kornblitz work on?</translation>
    </message>
    <message>
        <source>AA: Allied Assault, SH: Spearhead, BT: Breakthrough</source>
        <translation>AA: Allied Assault, SH: Spearhead, BT: Breakthrough</translation>
    </message>
    <message>
        <source>Markiert: %1</source>
        <translation>Highlighted: %1</translation>
    </message>
</context>
<context>
    <name>kornblitz::MainWindow</name>
    <message>
        <source>Allied Assault cfg speichern</source>
        <translation>Save Allied Assault config</translation>
    </message>
    <message>
        <source>Pfad Allied Assault</source>
        <translation>Allied Assault path</translation>
    </message>
    <message>
        <source>Spearhead cfg speichern</source>
        <translation>Save Spearhead config</translation>
    </message>
    <message>
        <source>Pfad Spearhead</source>
        <translation>Spearhead path</translation>
    </message>
    <message>
        <source>Breakthrough cfg speichern</source>
        <translation>Save Breakthrough config</translation>
    </message>
    <message>
        <source>Pfad Breakthrough</source>
        <translation>Breakthrough path</translation>
    </message>
    <message>
        <source>Vorschau der cfg-Datei</source>
        <translation>Preview of the cfg file</translation>
    </message>
    <message>
        <source>Tastatur Binds Maker</source>
        <translation>Key bindings</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Stimmensounds</source>
        <translation>Voice messages</translation>
    </message>
    <message>
        <source>Selbst erstellte Befehle</source>
        <translation>Custom commands</translation>
    </message>
    <message>
        <source>Eigener Befehl %1</source>
        <translation>Custom command %1</translation>
    </message>
    <message>
        <source>Eigenen Befehl %1 übernehmen</source>
        <translation>Use custom command %1</translation>
    </message>
    <message>
        <source>Eigene Aliase</source>
        <translation>Custom aliases</translation>
    </message>
    <message>
        <source>Alias %1</source>
        <translation>Alias %1</translation>
    </message>
    <message>
        <source>Alias %1 in cfg schreiben</source>
        <translation>Write alias %1 into the cfg</translation>
    </message>
    <message>
        <source>Gewählte Taste</source>
        <translation>Chosen key</translation>
    </message>
    <message>
        <source>Gewählter Befehl</source>
        <translation>Chosen command</translation>
    </message>
    <message>
        <source>Bindzeile</source>
        <translation>Bind line</translation>
    </message>
    <message>
        <source>Vorschau der Bindzeile</source>
        <translation>Preview of the bind line</translation>
    </message>
    <message>
        <source>In cfg schreiben</source>
        <translation>Write into cfg</translation>
    </message>
    <message>
        <source>CFG Standard</source>
        <translation>Default binds</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?</source>
        <translation> Write all MOHAA default values into your cfg?</translation>
    </message>
    <message>
        <source>CFG Sicherung Laden</source>
        <translation>Load cfg backup</translation>
    </message>
    <message>
        <source>Skins, Blutpack und Maps</source>
        <translation>Skins, blood pack and maps</translation>
    </message>
    <message>
        <source>Zerstörtest Dorf</source>
        <translation>Destroyed village</translation>
    </message>
    <message>
        <source>Remagen</source>
        <translation>Remagen</translation>
    </message>
    <message>
        <source>Stalingrad</source>
        <translation>Stalingrad</translation>
    </message>
    <message>
        <source>Algier</source>
        <translation>Algiers</translation>
    </message>
    <message>
        <source>Die Stadt</source>
        <translation>The City</translation>
    </message>
    <message>
        <source>Brest</source>
        <translation>Brest</translation>
    </message>
    <message>
        <source>Verschneit</source>
        <translation>Snowy</translation>
    </message>
    <message>
        <source>Renan</source>
        <translation>Renan</translation>
    </message>
    <message>
        <source>Stlo</source>
        <translation>St. Lo</translation>
    </message>
    <message>
        <source>Bahnhof</source>
        <translation>Train station</translation>
    </message>
    <message>
        <source>Spielerskins Auswahl</source>
        <translation>Choose player skins</translation>
    </message>
    <message>
        <source>    Beenden</source>
        <translation>    Quit</translation>
    </message>
    <message>
        <source> Mods / Skins</source>
        <translation> Mods / Skins</translation>
    </message>
    <message>
        <source>  HLSW Home</source>
        <translation>  HLSW Home</translation>
    </message>
    <message>
        <source>Kornblitz Logo</source>
        <translation>Kornblitz logo</translation>
    </message>
    <message>
        <source>Kartenbilder</source>
        <translation>Map pictures</translation>
    </message>
    <message>
        <source>Kartenbild %1</source>
        <translation>Map picture %1</translation>
    </message>
    <message>
        <source>Kartenname</source>
        <translation>Map name</translation>
    </message>
    <message>
        <source>Standard %1</source>
        <translation>Default %1</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Regler %1</source>
        <translation>%1 slider</translation>
    </message>
    <message>
        <source>Wert %1</source>
        <translation>%1 value</translation>
    </message>
    <message>
        <source>%1 einstellen</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>Anzeige %1</source>
        <translation>%1 display</translation>
    </message>
    <message>
        <source>Ohne Funktion</source>
        <translation>No function</translation>
    </message>
    <message>
        <source>CFG Standardwerte</source>
        <translation>Default cfg values</translation>
    </message>
    <message>
        <source>Südfrankreich</source>
        <translation>Southern France</translation>
    </message>
    <message>
        <source>Die Brücke</source>
        <translation>The Bridge</translation>
    </message>
    <message>
        <source>     zurück</source>
        <translation>     Back</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Sicherung geladen</source>
        <translation>Backup loaded</translation>
    </message>
    <message>
        <source>Installiert</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Entfernt</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>%1 auf den Standardwert setzen</source>
        <translation>Reset %1 to its default</translation>
    </message>
    <message>
        <source>Belegt: %1</source>
        <translation>Bound: %1</translation>
    </message>
    <message>
        <source>Aktuelle cfg laden</source>
        <translation>Load current cfg</translation>
    </message>
    <message>
        <source>Übernimmt die cfg, mit der das Spiel jetzt startet, in die Vorschau; gespeichert wird erst mit „cfg speichern“</source>
        <translation>Takes the cfg the game starts with now into the preview; nothing is saved until “Save … config”</translation>
    </message>
    <message>
        <source>Hinweis zur cfg des Spiels</source>
        <translation>Note on the game’s cfg</translation>
    </message>
    <message>
        <source>Für %1 gibt es noch keine cfg (%2): das Spiel schreibt sie, sobald es einmal gelaufen ist. Die Vorschau bleibt, wie sie ist.</source>
        <translation>There is no cfg for %1 yet (%2): the game writes it once it has run. The preview stays as it is.</translation>
    </message>
    <message>
        <source>%1 ist keine cfg, die das Spiel schreibt: %2. Kornblitz hat sie nicht geladen; die Vorschau bleibt, wie sie ist.</source>
        <translation>%1 is no cfg the game writes: %2. Kornblitz did not load it; the preview stays as it is.</translation>
    </message>
    <message>
        <source>sie ist größer als %1 KB</source>
        <translation>it is larger than %1 KB</translation>
    </message>
    <message>
        <source>sie enthält Nullbytes, ist also keine Textdatei</source>
        <translation>it holds NUL bytes, so it is no text file</translation>
    </message>
    <message>
        <source>Geladen</source>
        <translation>Loaded</translation>
    </message>
    <message>
        <source>Kornblitz hat für jede Zeile einen Platz.</source>
        <translation>Kornblitz has a place for every line.</translation>
    </message>
    <message>
        <source>sie bleiben beim Speichern in der Datei.</source>
        <translation>they stay in the file when you save.</translation>
    </message>
    <message>
        <source>beim Speichern wird die Datei ersetzt, sie bleiben in der Kopie %1.</source>
        <translation>a save replaces the file; they stay in the copy %1.</translation>
    </message>
    <message>
        <source>cfg von %1 geladen</source>
        <translation>%1 cfg loaded</translation>
    </message>
    <message>
        <source>%1 aus %2: %3; %4</source>
        <translation>%1 from %2: %3; %4</translation>
    </message>
    <message>
        <source>Das Spiel hat schon eine eigene cfg für %1. „Aktuelle cfg laden“ übernimmt sie; sonst schreibt „cfg speichern“ die Werte, die hier stehen.</source>
        <translation>The game already has a cfg of its own for %1. “Load current cfg” takes it over; otherwise “Save … config” writes the values shown here.</translation>
    </message>
    <message>
        <source>%1 ohne eigene omconfig.cfg startet mit der von Allied Assault: „Allied Assault cfg speichern“ gilt auch dafür.</source>
        <translation>%1 has no omconfig.cfg of its own and starts with Allied Assault’s: “Save Allied Assault config” applies to it too.</translation>
    </message>
    <message>
        <source>Keine Tasten zum Laufen</source>
        <translation>No keys to move</translation>
    </message>
    <message>
        <source>Die cfg von %1 belegt die Tasten zum Laufen (vorwärts, rückwärts, seitwärts), die Vorschau aber keine. Nach dem Speichern könnte man im Spiel nicht mehr laufen. Was soll Kornblitz tun?</source>
        <translation>The %1 cfg binds the keys to move (forward, back, strafe), the preview binds none of them. After saving you could no longer move in the game. What should Kornblitz do?</translation>
    </message>
    <message>
        <source>Tasten der aktuellen cfg laden</source>
        <translation>Load the current cfg’s keys</translation>
    </message>
    <message>
        <source>Standard-Tasten setzen</source>
        <translation>Set the default keys</translation>
    </message>
    <message>
        <source>So speichern</source>
        <translation>Save as it is</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Keine der Auswahlen: in der Datei steht „%1“.</source>
        <translation>None of the choices: the file holds “%1”.</translation>
    </message>
    <message>
        <source>In der Datei steht für %1 kein Wert.</source>
        <translation>The file holds no value for %1.</translation>
    </message>
    <message>
        <source>In der Datei steht %1; das kann diese Einstellung nicht zeigen.</source>
        <translation>The file holds %1, which this setting cannot show.</translation>
    </message>
    <message>
        <source>%1 Einstellung</source>
        <translation>%1 setting</translation>
    </message>
    <message>
        <source>%1 Einstellungen</source>
        <translation>%1 settings</translation>
    </message>
    <message>
        <source>%1 Taste</source>
        <translation>%1 key</translation>
    </message>
    <message>
        <source>%1 Tasten</source>
        <translation>%1 keys</translation>
    </message>
    <message>
        <source>%1 Alias übernommen</source>
        <translation>%1 alias taken</translation>
    </message>
    <message>
        <source>%1 Aliase übernommen</source>
        <translation>%1 aliases taken</translation>
    </message>
    <message>
        <source>%1 Zeile hat Kornblitz keinen Platz; </source>
        <translation>Kornblitz has no place for %1 line; </translation>
    </message>
    <message>
        <source>%1 Zeilen hat Kornblitz keinen Platz; </source>
        <translation>Kornblitz has no place for %1 lines; </translation>
    </message>
    <message>
        <source>In cfg geschrieben: %1</source>
        <translation>Written to the cfg: %1</translation>
    </message>
    <message>
        <source>Nicht geschrieben: erst eine Taste und eine Aktion wählen</source>
        <translation>Not written: choose a key and an action first</translation>
    </message>
    <message>
        <source>%1 gewählt</source>
        <translation>%1 chosen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kornblitz::ModelChooser</name>
    <message>
        <source>Doppelklick oder Eingabetaste wählt dieses Modell</source>
        <translation>Double-click or Enter chooses this model</translation>
    </message>
    <message>
        <source>Alliierte Spielerskins</source>
        <translation>Allied player skins</translation>
    </message>
    <message>
        <source>Achsen Spielerskins</source>
        <translation>Axis player skins</translation>
    </message>
    <message>
        <source>Spielerskins</source>
        <translation>Player skins</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Kornblitz Emblem</source>
        <translation>Kornblitz emblem</translation>
    </message>
    <message>
        <source>Kennung des Alliierten-Skins</source>
        <translation>Tag of the Allied skin</translation>
    </message>
    <message>
        <source>Kennung des Achsen-Skins</source>
        <translation>Tag of the Axis skin</translation>
    </message>
    <message>
        <source>Gewählter Alliierten-Skin</source>
        <translation>Chosen Allied skin</translation>
    </message>
    <message>
        <source>Gewählter Achsen-Skin</source>
        <translation>Chosen Axis skin</translation>
    </message>
    <message>
        <source>Leiste</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Auswahl speichern und beenden</source>
        <translation>Save choice and close</translation>
    </message>
    <message>
        <source>Allies Soldiers</source>
        <translation>Allied Soldiers</translation>
    </message>
    <message>
        <source>Axe Soldiers</source>
        <translation>Axis Soldiers</translation>
    </message>
    <message>
        <source>%1 gewählt</source>
        <translation>%1 chosen</translation>
    </message>
</context>
<context>
    <name>kornblitz::SplashWindow</name>
    <message>
        <source>Kornblitz Startbild</source>
        <translation>Kornblitz splash picture</translation>
    </message>
</context>
<context>
    <name>kornblitz::UpDownStepper</name>
    <message>
        <source>%1 verringern</source>
        <translation>Decrease %1</translation>
    </message>
    <message>
        <source>%1 erhöhen</source>
        <translation>Increase %1</translation>
    </message>
</context>
<context>
    <name>kornblitz::VoiceDialogs</name>
    <message>
        <source>Sounddialoge</source>
        <translation>Voice messages</translation>
    </message>
    <message>
        <source>Bild Funkspruch</source>
        <translation>Radio message picture</translation>
    </message>
</context>
</TS>
