// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/translatable.h"

#include <optional>
#include <string>
#include <string_view>

namespace kornblitz {

// The engine's own config with this program's text merged in, so that one
// run of the result leaves the engine where a run of the old file followed
// by a run of `ours` left it. Lines of `engineConfig` that `ours` replaces
// go: every unbindall, bind and unbind (ours starts with unbindall), every
// set/seta/sets/setu of a cvar ours sets, every alias ours defines; a line
// holding several commands goes only when all of them are replaced. Our
// text of an earlier save (from our own first line to the end) goes whole.
// Every other line stays byte for byte, and `ours` follows. Without a file
// yet, `ours` is the file.
std::string mergeIntoEngineConfig(std::optional<std::string_view> engineConfig, std::string_view ours);

// Asked before a save while the engine runs: it writes its whole config
// anew whenever an archived setting, a bind or an alias changes in the game
// (openmoh/openmohaa code/qcommon/common.c, Com_WriteConfiguration, every
// frame), and reads it only at its start.
inline constexpr const char* kRunningGameTitle = KORNBLITZ_TRANSLATE_NOOP("Files", "OpenMoHAA läuft");
inline constexpr const char* kRunningGameQuestion = KORNBLITZ_TRANSLATE_NOOP(
    "Files",
    "OpenMoHAA läuft gerade. Das laufende Spiel schreibt seine Konfiguration „omconfig.cfg“ "
    "jedes Mal neu, wenn darin eine Einstellung oder Taste geändert wird, und überschreibt damit, "
    "was Kornblitz jetzt speichert. Die gespeicherten Werte gelten erst beim nächsten Start des "
    "Spiels; am sichersten ist es, das Spiel vorher zu beenden.\n\nTrotzdem speichern?");

// `autoexec` without its lines that say `line` (case and blanks aside), or
// no value when none does. Every other byte stays.
std::optional<std::string> withoutExecLine(std::string_view autoexec, std::string_view line);

}  // namespace kornblitz
