// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/engine_reader.h"

namespace kornblitz {

namespace {

// The engine cuts a command longer than this and runs the byte behind the
// cut as the start of the next one (code/qcommon/cmd.c, MAX_CMD_LINE).
constexpr std::size_t kMaxCommandLine = 8192;
// It stops making words after this many (code/qcommon/q_shared.h).
constexpr std::size_t kMaxWords = 1024;

// The cast keeps bytes from 0x80 up, as in UTF-8 letters, from counting as blanks where char is
// signed. Tabs and other control characters do count.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool startsWith(std::string_view text, std::size_t at, char first, char second) {
    return at + 1 < text.size() && text[at] == first && text[at + 1] == second;
}

// The words of one command: blanks apart, comments skipped, a quoted word up
// to its closing quote; a plain word also ends where a quote or a comment
// begins.
std::vector<std::string_view> wordsOf(std::string_view command) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (words.size() < kMaxWords) {
        // Skips blanks and comments in any mix. Behind this loop command[at] exists and starts a
        // word, so the plain branch below takes at least one byte and the outer loop moves on.
        for (;;) {
            while (at < command.size() && isBlank(command[at]))
                ++at;
            if (at == command.size() || startsWith(command, at, '/', '/'))
                return words;
            if (!startsWith(command, at, '/', '*'))
                break;
            const std::size_t close = command.find("*/", at + 2);
            if (close == std::string_view::npos)
                return words;
            at = close + 2;
        }
        if (command[at] == '"') {
            const std::size_t close = command.find('"', at + 1);
            // An unclosed quote takes the rest of the command, and "" gives an empty word rather
            // than none.
            const std::size_t end = close == std::string_view::npos ? command.size() : close;
            words.push_back(command.substr(at + 1, end - at - 1));
            if (close == std::string_view::npos)
                return words;
            at = close + 1;
            continue;
        }
        const std::size_t start = at;
        while (at < command.size() && !isBlank(command[at]) && command[at] != '"' &&
               !startsWith(command, at, '/', '/') && !startsWith(command, at, '/', '*'))
            ++at;
        words.push_back(command.substr(start, at - start));
    }
    return words;
}

}  // namespace

// Each turn of the outer loop finds where one command ends and hands its text to wordsOf. Offsets
// count from the start of the given text, so callers can match commands and comments with the
// lines of splitEngineLines.
EngineReading readEngineConfig(std::string_view text) {
    EngineReading reading{{}, text.size(), false, 0, {}};
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
        reading.length = nul;
    }
    // Both kinds of comment outlive the command they start in: a "//" until
    // the line ends, a "/*" until its "*/".
    bool starComment = false;
    bool slashComment = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::string_view rest = text.substr(start);
        int quotes = 0;
        std::size_t at = 0;
        for (; at < rest.size(); ++at) {
            if (rest[at] == '"')
                ++quotes;
            if (quotes % 2 == 0) {
                if (!starComment && startsWith(rest, at, '/', '/')) {
                    slashComment = true;
                } else if (!slashComment && startsWith(rest, at, '/', '*')) {
                    if (!starComment)
                        reading.openCommentAt = start + at;
                    starComment = true;
                } else if (starComment && startsWith(rest, at, '*', '/')) {
                    starComment = false;
                    reading.comments.emplace_back(reading.openCommentAt, start + at + 2);
                    ++at;
                    break;
                }
                if (!slashComment && !starComment && rest[at] == ';')
                    break;
            }
            if (!starComment && (rest[at] == '\n' || rest[at] == '\r')) {
                slashComment = false;
                break;
            }
        }
        const std::size_t length = at < kMaxCommandLine - 1 ? at : kMaxCommandLine - 1;
        std::vector<std::string_view> words = wordsOf(rest.substr(0, length));
        // Blank lines and the '\n' of a "\r\n" give no words. Leaving them out lets callers use
        // words[0] unchecked.
        if (!words.empty())
            reading.commands.push_back({std::move(words), start, start + length});
        // The extra 1 steps over the byte that ended the command. After a cut at 8191 bytes, it
        // passes over the byte at index 8191 instead.
        start += length == rest.size() ? length : length + 1;
    }
    reading.openComment = starComment;
    if (starComment)
        reading.comments.emplace_back(reading.openCommentAt, text.size());
    return reading;
}

// Splits at line ends alone, whatever quotes, comments or NULs surround them. The whole parts
// joined give the text back byte for byte, and a final line end adds no empty line.
std::vector<EngineLine> splitEngineLines(std::string_view text) {
    std::vector<EngineLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        std::size_t next = end;
        if (end == std::string_view::npos) {
            end = next = text.size();
        } else {
            next = end + 1;
            if (text[end] == '\r' && next < text.size() && text[next] == '\n')
                ++next;
        }
        lines.push_back({text.substr(start, end - start), text.substr(start, next - start), start});
        start = next;
    }
    return lines;
}

std::string asciiLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string quotedIfNeeded(std::string_view text) {
    bool plain = !text.empty() && text.front() != ' ' && text.back() != ' ';
    for (std::size_t i = 0; plain && i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A single inner blank may stay bare, since wordsFrom joins words with one blank; two in a
        // row would shrink to one. Reading text[i + 1] stays in range because the last byte is
        // known not to be a blank.
        plain = c > ' ' || (c == ' ' && text[i + 1] != ' ');
        plain =
            plain && c != ';' && c != '"' && !startsWith(text, i, '/', '/') && !startsWith(text, i, '/', '*');
    }
    return plain ? std::string(text) : "\"" + std::string(text) + "\"";
}

std::string quotedInnerWord(std::string_view text) {
    // quotedIfNeeded would leave a b bare, and b would then be read as the next word.
    if (text.find(' ') == std::string_view::npos)
        return quotedIfNeeded(text);
    return "\"" + std::string(text) + "\"";
}

bool isSetCommand(std::string_view command) {
    return command == "set" || command == "seta" || command == "sets" || command == "setu";
}

// Blanks inside a quoted word survive, but the quotes are gone. The result is empty when first is
// past the last word.
std::string wordsFrom(const std::vector<std::string_view>& words, std::size_t first) {
    std::string joined;
    for (std::size_t i = first; i < words.size(); ++i) {
        if (i > first)
            joined += ' ';
        joined += words[i];
    }
    return joined;
}

}  // namespace kornblitz
