// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/engine_config.h"

#include "document/cfg_document.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace kornblitz {

namespace {

struct ConfigLine {
    std::string_view text;   // without its end
    std::string_view whole;  // with its end
};

std::vector<ConfigLine> splitLines(std::string_view text) {
    std::vector<ConfigLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        std::string_view body =
            text.substr(start, (newline == std::string_view::npos ? next : newline) - start);
        if (newline != std::string_view::npos && !body.empty() && body.back() == '\r')
            body.remove_suffix(1);
        lines.push_back({body, text.substr(start, next - start)});
        start = next;
    }
    return lines;
}

std::string lowerCase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The words of one command as the engine's tokenizer sees them: blanks
// apart, a quoted word running to its closing quote, without the quotes.
std::vector<std::string_view> commandWords(std::string_view command) {
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < command.size()) {
        while (at < command.size() && isBlank(command[at]))
            ++at;
        if (at == command.size())
            break;
        if (command[at] == '"') {
            const std::size_t close = command.find('"', at + 1);
            const std::size_t end = close == std::string_view::npos ? command.size() : close;
            result.push_back(command.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        const std::size_t start = at;
        while (at < command.size() && !isBlank(command[at]))
            ++at;
        result.push_back(command.substr(start, at - start));
    }
    return result;
}

// The commands of one line: split at semicolons outside quotes, ended by a
// comment outside quotes, as the engine's command buffer splits them.
std::vector<std::vector<std::string_view>> commandsOf(std::string_view line) {
    std::vector<std::vector<std::string_view>> result;
    bool quoted = false;
    std::size_t start = 0;
    std::size_t at = 0;
    const auto take = [&](std::size_t end) {
        std::vector<std::string_view> command = commandWords(line.substr(start, end - start));
        if (!command.empty())
            result.push_back(std::move(command));
    };
    for (; at < line.size(); ++at) {
        if (line[at] == '"') {
            quoted = !quoted;
        } else if (!quoted && line[at] == ';') {
            take(at);
            start = at + 1;
        } else if (!quoted && line.compare(at, 2, "//") == 0) {
            break;
        }
    }
    take(at);
    return result;
}

bool isSet(const std::string& command) {
    return command == "set" || command == "seta" || command == "sets" || command == "setu";
}

bool isBindCommand(const std::string& command) {
    return command == "bind" || command == "unbind" || command == "unbindall";
}

// What a text of ours replaces in the engine's state.
struct Replaced {
    std::set<std::string> cvars;    // lower case: the engine finds cvars without regard to case
    std::set<std::string> aliases;  // as written: the engine compares alias names exactly
};

Replaced replacedBy(std::string_view ours) {
    Replaced replaced;
    for (const ConfigLine& line : splitLines(ours)) {
        for (const std::vector<std::string_view>& command : commandsOf(line.text)) {
            const std::string name = lowerCase(command[0]);
            if (isSet(name) && command.size() >= 3)
                replaced.cvars.insert(lowerCase(command[1]));
            else if (name == "alias" && command.size() >= 2)
                replaced.aliases.insert(std::string(command[1]));
        }
    }
    return replaced;
}

bool replaces(const Replaced& replaced, const std::vector<std::string_view>& command) {
    const std::string name = lowerCase(command[0]);
    if (isBindCommand(name))
        return true;
    if (command.size() < 2)
        return false;
    if (isSet(name))
        return replaced.cvars.count(lowerCase(command[1])) > 0;
    return name == "alias" && replaced.aliases.count(std::string(command[1])) > 0;
}

std::string_view lineEndOf(std::string_view text) {
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

bool sameWords(std::string_view a, std::string_view b) {
    const std::vector<std::string_view> left = commandWords(a);
    const std::vector<std::string_view> right = commandWords(b);
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](std::string_view x, std::string_view y) { return lowerCase(x) == lowerCase(y); });
}

}  // namespace

std::string mergeIntoEngineConfig(std::optional<std::string_view> engineConfig, std::string_view ours) {
    if (!engineConfig)
        return std::string(ours);
    const Replaced replaced = replacedBy(ours);
    std::string merged;
    merged.reserve(engineConfig->size() + ours.size());
    for (const ConfigLine& line : splitLines(*engineConfig)) {
        if (line.text == kOwnFirstLine)
            break;
        const std::vector<std::vector<std::string_view>> commands = commandsOf(line.text);
        const bool allReplaced =
            !commands.empty() && std::all_of(commands.begin(), commands.end(), [&](const auto& command) {
                return replaces(replaced, command);
            });
        if (!allReplaced)
            merged.append(line.whole);
    }
    if (!merged.empty() && merged.back() != '\n')
        merged.append(lineEndOf(*engineConfig));
    merged.append(ours);
    return merged;
}

std::optional<std::string> withoutExecLine(std::string_view autoexec, std::string_view line) {
    std::string result;
    bool removed = false;
    for (const ConfigLine& each : splitLines(autoexec)) {
        if (sameWords(each.text, line))
            removed = true;
        else
            result.append(each.whole);
    }
    if (!removed)
        return std::nullopt;
    return result;
}

}  // namespace kornblitz
