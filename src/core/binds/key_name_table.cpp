// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_name_table.h"

#include <iterator>
#include <map>

namespace kornblitz {

namespace {

// Rows are searched from the top and the first match wins, so each name of ours needs one row.
// Engine names may repeat across rows: LALT and RALT both give ALT, and translateBindLines
// recognises such clashes by the repeated engine name.
constexpr KeyNameMapping kOpenMohaaRows[] = {
    {"LALT", {"ALT", ""}},
    {"RALT", {"ALT", ""}},
    {"LCTRL", {"CTRL", ""}},
    {"RCTRL", {"CTRL", ""}},
    {"LSHIFT", {"SHIFT", ""}},
    {"RSHIFT", {"SHIFT", ""}},
    {"LWIN_KEY", {"WINDOWS", ""}},
    {"RWIN_KEY", {"WINDOWS", ""}},
    {"MENU_KEY", {"MENU", ""}},
    {"SLASH", {"KP_SLASH", ""}},
    {"HOME", {"HOME", "KP_HOME"}},
    {"END", {"END", "KP_END"}},
    {"PGUP", {"PGUP", "KP_PGUP"}},
    {"PGDN", {"PGDN", "KP_PGDN"}},
    {"UPARROW", {"UPARROW", "KP_UPARROW"}},
    {"DOWNARROW", {"DOWNARROW", "KP_DOWNARROW"}},
    {"LEFTARROW", {"LEFTARROW", "KP_LEFTARROW"}},
    {"RIGHTARROW", {"RIGHTARROW", "KP_RIGHTARROW"}},
    {"INS", {"INS", "KP_INS"}},
    {"DEL", {"DEL", "KP_DEL"}},
    {"ENTER", {"ENTER", "KP_ENTER"}},
    // German keys outside ASCII: SDL scan codes 45 (ß), 46 (´), 47 (Ü),
    // 51 (Ö), 52 (Ä) on a German keyboard.
    {"\xDF", {"WORLD_45", ""}},
    {"KP_EQUALS", {"WORLD_46", ""}},
    {"\xFC", {"WORLD_47", ""}},
    {"\xF6", {"WORLD_51", ""}},
    {"AUX9", {"WORLD_52", ""}},
};

constexpr std::string_view kBind = "bind ";

struct Line {
    std::string_view text;  // without its end
    std::string_view end;   // "\r\n", "\n" or nothing
};

// Splits off CR LF or a lone LF, so that rewritten lines can keep the ending they came with. Only
// a last line without a break gives an empty end.
Line splitEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') {
        const std::size_t cut = line.size() >= 2 && line[line.size() - 2] == '\r' ? 2 : 1;
        return {line.substr(0, line.size() - cut), line.substr(line.size() - cut)};
    }
    return {line, {}};
}

}  // namespace

// The table keeps only a pointer to the rows, which is why they are a static array.
const KeyNameTable kOpenMohaaKeyNames(kOpenMohaaRows, std::size(kOpenMohaaRows));

// Names compare byte for byte, case included. A name without a row comes back as the caller's own
// view, so the result must not outlive the text behind `ours`.
std::vector<std::string_view> KeyNameTable::translate(std::string_view ours) const {
    for (const KeyNameMapping& row : *this) {
        if (row.ours == ours) {
            std::vector<std::string_view> names{row.engine[0]};
            if (!row.engine[1].empty())
                names.push_back(row.engine[1]);
            return names;
        }
    }
    return {ours};
}

// Walks the text line by line and copies whatever is not a bind. The map holds views into `cfg`
// and the table, both of which outlive it here.
std::string translateBindLines(std::string_view cfg, const KeyNameTable& table) {
    std::string out;
    out.reserve(cfg.size() + cfg.size() / 8);
    std::map<std::string_view, std::string_view> boundBy;  // engine name -> our name
    std::size_t start = 0;
    while (start < cfg.size()) {
        const std::size_t newline = cfg.find('\n', start);
        const std::size_t next = newline == std::string_view::npos ? cfg.size() : newline + 1;
        const Line line = splitEnd(cfg.substr(start, next - start));
        start = next;
        if (line.text.substr(0, kBind.size()) != kBind) {
            out.append(line.text).append(line.end);
            continue;
        }
        // The command keeps its leading space and is empty when no space follows the name, so name
        // plus command rebuilds the rest of the line exactly.
        const std::string_view rest = line.text.substr(kBind.size());
        const std::size_t space = rest.find(' ');
        const std::string_view ours = rest.substr(0, space);
        const std::string_view command =
            space == std::string_view::npos ? std::string_view{} : rest.substr(space);
        // The file's last line may lack its end; the added lines need one.
        const std::string_view end = line.end.empty() ? std::string_view("\r\n") : line.end;
        const std::vector<std::string_view> names = table.translate(ours);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string_view name = names[i];
            const auto earlier = boundBy.find(name);
            // Binding the same name twice adds no comment; only differing names do. After "bind
            // LALT x", the line "bind RALT y" finds ALT held by LALT, gets the comment and then
            // becomes "bind ALT y".
            if (earlier != boundBy.end() && earlier->second != ours) {
                out.append("// ").append(earlier->second).append(" und ").append(ours);
                out.append(" sind in OpenMoHAA eine Taste (")
                    .append(name)
                    .append("): die folgende Zeile gilt");
                out.append(end);
            }
            boundBy[name] = ours;
            out.append(kBind).append(name).append(command);
            // Only the last copy takes the line's own end. An unterminated "bind HOME x" thus
            // becomes "bind HOME x", CR LF, "bind KP_HOME x", still without a final break.
            out.append(i + 1 < names.size() ? end : line.end);
        }
    }
    return out;
}

}  // namespace kornblitz
