// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/engine_config.h"

#include "document/cfg_document.h"
#include "files/engine_reader.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace kornblitz {

namespace {

bool isBindCommand(const std::string& command) {
    return command == "bind" || command == "unbind" || command == "unbindall";
}

// What a text of ours replaces in the engine's state.
struct Replaced {
    std::set<std::string> cvars;    // lower case: the engine finds cvars without regard to case
    std::set<std::string> aliases;  // as written: the engine compares alias names exactly
    std::set<std::string> keys;     // lower case, as the engine finds key names
};

Replaced replacedBy(std::string_view ours) {
    Replaced replaced;
    for (const EngineCommand& command : readEngineConfig(ours).commands) {
        const std::string name = asciiLower(command.words[0]);
        if (isSetCommand(name) && command.words.size() >= 3)
            replaced.cvars.insert(asciiLower(command.words[1]));
        else if (name == "alias" && command.words.size() >= 2)
            replaced.aliases.insert(std::string(command.words[1]));
        else if (name == "bind" && command.words.size() >= 3)
            replaced.keys.insert(asciiLower(command.words[1]));
    }
    return replaced;
}

bool replaces(const Replaced& replaced, const EngineCommand& command) {
    const std::string name = asciiLower(command.words[0]);
    if (isBindCommand(name))
        return true;
    if (command.words.size() < 2)
        return false;
    if (isSetCommand(name))
        return replaced.cvars.count(asciiLower(command.words[1])) > 0;
    return name == "alias" && replaced.aliases.count(std::string(command.words[1])) > 0;
}

// The engine's binds as the player's lines leave them, in the order the keys
// were first bound.
class BindState {
public:
    void run(const EngineCommand& command) {
        const std::string name = asciiLower(command.words[0]);
        if (name == "unbindall") {
            m_binds.clear();
        } else if (name == "unbind" && command.words.size() >= 2) {
            const auto found = find(command.words[1]);
            if (found != m_binds.end())
                m_binds.erase(found);
        } else if (name == "bind" && command.words.size() >= 3) {
            std::string bound = wordsFrom(command.words, 2);
            const auto found = find(command.words[1]);
            if (found != m_binds.end())
                found->second = std::move(bound);
            else
                m_binds.emplace_back(std::string(command.words[1]), std::move(bound));
        }
    }
    void clear() { m_binds.clear(); }
    const std::vector<std::pair<std::string, std::string>>& binds() const { return m_binds; }

private:
    std::vector<std::pair<std::string, std::string>>::iterator find(std::string_view key) {
        const std::string lower = asciiLower(key);
        return std::find_if(m_binds.begin(), m_binds.end(),
                            [&](const auto& bind) { return asciiLower(bind.first) == lower; });
    }

    std::vector<std::pair<std::string, std::string>> m_binds;
};

// Which lines belong to blocks of ours: each last line with the nearest
// first line before it.
std::vector<bool> ownLines(const std::vector<EngineLine>& lines) {
    std::vector<bool> own(lines.size(), false);
    std::size_t searchFrom = 0;
    for (std::size_t last = 0; last < lines.size(); ++last) {
        if (lines[last].text != kOwnLastLine)
            continue;
        for (std::size_t first = last; first-- > searchFrom;) {
            if (lines[first].text == kOwnFirstLine) {
                std::fill(own.begin() + static_cast<std::ptrdiff_t>(first),
                          own.begin() + static_cast<std::ptrdiff_t>(last) + 1, true);
                break;
            }
        }
        searchFrom = last + 1;
    }
    return own;
}

// Whether a "/* */" comment runs through the line: dropping it would change
// how the engine reads the lines around it.
bool touchesComment(const EngineReading& reading, const EngineLine& line) {
    const std::size_t end = line.offset + line.whole.size();
    return std::any_of(reading.comments.begin(), reading.comments.end(), [&](const auto& comment) {
        return comment.first < end && comment.second > line.offset;
    });
}

// The same words, without regard to case.
bool sameWords(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](std::string_view x, std::string_view y) { return asciiLower(x) == asciiLower(y); });
}

std::string_view lineEndOf(std::string_view text) {
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

}  // namespace

std::string mergeIntoEngineConfig(std::optional<std::string_view> engineConfig, std::string_view ours) {
    const std::string_view end = lineEndOf(ours);
    std::string block(ours);
    if (!block.empty() && block.back() != '\n' && block.back() != '\r')
        block += end;
    std::string blockEnd = std::string(kOwnLastLine) + std::string(end);
    if (!engineConfig)
        return block + blockEnd;

    const Replaced replaced = replacedBy(ours);
    const std::vector<EngineLine> lines = splitEngineLines(*engineConfig);
    const std::vector<bool> own = ownLines(lines);
    // The player's lines are read as the engine will read them after this
    // merge, whatever an earlier block of ours held (a "/*", a NUL): its lines
    // are read as blank, and so is a NUL, whose line stays as it is anyway.
    // So a second merge decides about every line as the first did.
    std::string readable(*engineConfig);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (own[i])
            std::fill_n(readable.begin() + static_cast<std::ptrdiff_t>(lines[i].offset), lines[i].text.size(),
                        ' ');
    }
    std::replace(readable.begin(), readable.end(), '\0', ' ');
    const EngineReading reading = readEngineConfig(readable);

    // Per line, whether it goes; the player's binds run in the engine's order
    // (an earlier block of ours cleared what came before it).
    std::vector<bool> goes(lines.size(), false);
    BindState binds;
    std::size_t command = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const EngineLine& line = lines[i];
        const std::size_t lineEnd = line.offset + line.whole.size();
        bool any = false;
        bool all = true;
        // A line holding a NUL stays as it is, NUL and all.
        const bool holdsNul = line.whole.find('\0') != std::string_view::npos;
        for (; command < reading.commands.size() && reading.commands[command].begin < lineEnd; ++command) {
            const EngineCommand& each = reading.commands[command];
            if (own[i] || holdsNul)
                continue;
            any = true;
            all = all && replaces(replaced, each);
            if (isBindCommand(asciiLower(each.words[0])))
                binds.run(each);
        }
        if (own[i]) {
            goes[i] = true;
            if (line.text == kOwnFirstLine)
                binds.clear();
        } else {
            goes[i] = any && all && !touchesComment(reading, line);
        }
    }
    for (const auto& [key, bound] : binds.binds()) {
        if (replaced.keys.count(asciiLower(key)) == 0)
            blockEnd += "bind " + quotedInnerWord(key) + " \"" + bound + "\"" + std::string(end);
    }

    std::string merged;
    merged.reserve(engineConfig->size() + block.size() + blockEnd.size());
    bool placed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (own[i] && !placed) {
            merged += block;
            merged += blockEnd;
            placed = true;
        }
        if (!goes[i])
            merged.append(lines[i].whole);
    }
    if (!placed) {
        if (!merged.empty() && merged.back() != '\n' && merged.back() != '\r')
            merged.append(lineEndOf(*engineConfig));
        merged += block;
        merged += blockEnd;
    }
    return merged;
}

bool holdsOwnBlock(std::string_view config) {
    const std::vector<bool> own = ownLines(splitEngineLines(config));
    return std::find(own.begin(), own.end(), true) != own.end();
}

std::optional<EngineReadRefusal> engineWouldNotRun(std::string_view merged) {
    const std::vector<EngineLine> lines = splitEngineLines(merged);
    const std::vector<bool> own = ownLines(lines);
    const auto lineOf = [&](std::size_t offset) {
        std::size_t line = 0;
        while (line + 1 < lines.size() && lines[line + 1].offset <= offset)
            ++line;
        return line + 1;
    };
    const auto first = std::find(own.begin(), own.end(), true);
    if (first == own.end())
        return std::nullopt;
    const std::size_t blockStart = lines[static_cast<std::size_t>(first - own.begin())].offset;
    const std::size_t lastOwn =
        static_cast<std::size_t>(std::find(own.rbegin(), own.rend(), true).base() - own.begin()) - 1;
    const std::size_t blockEnd = lines[lastOwn].offset + lines[lastOwn].whole.size();

    const std::size_t nul = merged.find('\0');
    const std::size_t read = nul == std::string_view::npos ? merged.size() : nul;
    if (nul != std::string_view::npos && nul < blockEnd)
        return EngineReadRefusal{EngineReadProblem::NulBeforeOurs, lineOf(nul), read};
    const EngineReading before = readEngineConfig(merged.substr(0, blockStart));
    if (before.openComment)
        return EngineReadRefusal{EngineReadProblem::OpenComment, lineOf(before.openCommentAt), read};
    if (read > kEngineStartLimit)
        return EngineReadRefusal{EngineReadProblem::TooLarge, 0, read};
    return std::nullopt;
}

std::optional<std::string> withoutExecLine(std::string_view autoexec, std::string_view line) {
    const EngineReading wantedReading = readEngineConfig(line);
    const std::vector<std::string_view> wanted = wantedReading.commands.empty()
                                                     ? std::vector<std::string_view>{}
                                                     : wantedReading.commands.front().words;
    // The file is read as the engine runs it: a line the engine never runs
    // (behind a NUL, inside a "/* */" comment) is no exec line, and a line a
    // NUL or a comment runs through stays, so that the engine reads the lines
    // behind it as before.
    const EngineReading reading = readEngineConfig(autoexec);
    std::string result;
    bool removed = false;
    std::size_t command = 0;
    for (const EngineLine& each : splitEngineLines(autoexec)) {
        const std::size_t lineEnd = each.offset + each.whole.size();
        std::size_t commands = 0;
        const EngineCommand* first = nullptr;
        for (; command < reading.commands.size() && reading.commands[command].begin < lineEnd; ++command) {
            first = first ? first : &reading.commands[command];
            ++commands;
        }
        const bool same = commands == 1 && sameWords(first->words, wanted) &&
                          each.whole.find('\0') == std::string_view::npos && !touchesComment(reading, each);
        if (same)
            removed = true;
        else
            result.append(each.whole);
    }
    if (!removed)
        return std::nullopt;
    return result;
}

}  // namespace kornblitz
