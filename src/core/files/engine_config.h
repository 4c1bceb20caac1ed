// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/translatable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kornblitz {

// The line that ends this program's text in the engine's own config; with
// the document's first line it tells this program's block from the
// player's lines around it.
inline constexpr std::string_view kOwnLastLine = "// Ende der Zeilen von Kornblitz";

// The largest config the engine runs whole at its start. It reads its config
// into a command buffer of 128 KiB (131,072 bytes, MAX_CMD_BUFFER in
// openmoh/openmohaa code/qcommon/cmd.c) that still holds the commands queued
// behind it ("exec localized.cfg", "exec autoexec.cfg" and, on a first run,
// "exec newconfig.cfg": 56 bytes, code/qcommon/common.c Com_Init) and the
// file's terminating NUL; a larger file is refused whole.
inline constexpr std::size_t kEngineStartLimit = 131072 - 56 - 1;

// The engine's own config with this program's text merged in, so that one
// run of the result leaves the engine where a run of the old file followed
// by a run of `ours` left it, with the player's binds of keys `ours` does
// not bind kept. The file is read as the engine reads it (engine_reader.h).
// This program's earlier block (from its first to its last line) is
// replaced; a line of the player's goes only when every command on it is
// replaced: a set/seta/sets/setu of a cvar ours sets, an alias ours defines,
// and every bind, unbind and unbindall (ours starts with unbindall). The
// player's resulting binds of keys ours leaves unbound follow the block,
// one line each. Every other line stays byte for byte with its own line end,
// wherever it stands. Merging the result again changes nothing.
std::string mergeIntoEngineConfig(std::optional<std::string_view> engineConfig, std::string_view ours);

// Whether `config` holds a block this program wrote (its first and its last
// line): a file that only begins like one is the player's.
bool holdsOwnBlock(std::string_view config);

// Why the engine would not run a merged config's block at its start, if it
// would not.
enum class EngineReadProblem { TooLarge, NulBeforeOurs, OpenComment };
struct EngineReadRefusal {
    EngineReadProblem problem;
    std::size_t line;   // 1-based line of the NUL or of the comment's start
    std::size_t bytes;  // the merged file's size as the engine reads it
};
std::optional<EngineReadRefusal> engineWouldNotRun(std::string_view merged);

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

// `autoexec` without its lines that the engine runs as `line` alone (case
// and blanks aside), or no value when none does. A line the engine does not
// run (behind a NUL, in a "/* */" comment) stays, and so does one that a
// NUL or such a comment runs through. Every other byte stays.
std::optional<std::string> withoutExecLine(std::string_view autoexec, std::string_view line);

}  // namespace kornblitz
