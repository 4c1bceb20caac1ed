// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kornblitz {

// A config read the way the OpenMoHAA engine (and the original game it
// follows) runs it: commands end at '\n', '\r' or a ';' outside quotes,
// "//" comments run to the line's end, "/* */" comments across lines, and
// reading stops at the first NUL byte (the engine's buffer is a C string).
// openmoh/openmohaa code/qcommon/cmd.c: Cbuf_Execute splits, Cmd_TokenizeString2
// makes the words.

// One command as the engine runs it. Every view points into the text read.
struct EngineCommand {
    std::vector<std::string_view> words;  // quoted words without their quotes
    std::size_t begin;                    // where the command's text starts
    std::size_t end;                      // where it ends (its ';' or line end not included)
};

struct EngineReading {
    std::vector<EngineCommand> commands;  // only commands with at least one word
    std::size_t length;                   // bytes the engine reads: up to the first NUL
    bool openComment;                     // a "/*" that nothing closes swallows the rest
    std::size_t openCommentAt;            // where that "/*" starts
    // Where "/* */" comments run, from their "/*" to behind their "*/" (or to
    // the end of what is read).
    std::vector<std::pair<std::size_t, std::size_t>> comments;
};

EngineReading readEngineConfig(std::string_view text);

// A line of the file with its own line end ("\n", "\r", "\r\n" or none).
struct EngineLine {
    std::string_view text;   // without its end
    std::string_view whole;  // with its end
    std::size_t offset;      // where it starts in the file
};

std::vector<EngineLine> splitEngineLines(std::string_view text);

// Lower case of ASCII letters: the engine finds cvars, commands and key names
// without regard to case.
std::string asciiLower(std::string_view text);

// `text` as one word the engine reads back as `text`: as it is where it
// can, else in quotes (so that a value a line of this program's tables holds
// is written as the table writes it).
std::string quotedIfNeeded(std::string_view text);

// `text` as a word that more words follow on its line (a key a bind binds,
// an alias's name): as quotedIfNeeded, and in quotes too where it holds a
// blank, which would end the word there.
std::string quotedInnerWord(std::string_view text);

// set, seta, sets or setu, in lower case: the commands that set a cvar.
bool isSetCommand(std::string_view lowerCaseCommand);

// The words from `first` on joined by single blanks, as the engine joins the
// rest of a command's words (Cmd_ArgsFrom).
std::string wordsFrom(const std::vector<std::string_view>& words, std::size_t first);

}  // namespace kornblitz
