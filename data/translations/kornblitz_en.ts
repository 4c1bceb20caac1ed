<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
        <source>Schreibt die unnamedsoldier.cfg von Medal of Honor: Allied Assault, Spearhead und Breakthrough in einem Wine-Präfix, für OpenMoHAA die kornblitz.cfg in dessen Ordner.
Ohne --prefix, --openmohaa und WINEPREFIX sucht das Programm die Präfixe von ~/.wine, Lutris, Bottles, Heroic, PlayOnLinux, Steam und CrossOver und die OpenMoHAA-Ordner ~/.config/openmohaa, ~/.openmohaa und ~/.moh nach dem Spiel ab.</source>
        <translation>Writes the unnamedsoldier.cfg of Medal of Honor: Allied Assault, Spearhead and Breakthrough in a Wine prefix, for OpenMoHAA the kornblitz.cfg in its folder.
Without --prefix, --openmohaa and WINEPREFIX the program looks for the game in the prefixes of ~/.wine, Lutris, Bottles, Heroic, PlayOnLinux, Steam and CrossOver and in the OpenMoHAA folders ~/.config/openmohaa, ~/.openmohaa and ~/.moh.</translation>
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
</context>
</TS>
