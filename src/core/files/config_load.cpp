// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/config_load.h"

#include "binds/alias_edits.h"
#include "binds/bind_keys.h"
#include "binds/bind_line.h"
#include "binds/key_name_table.h"
#include "document/cfg_document.h"
#include "files/engine_reader.h"
#include "models/player_model.h"
#include "settings/numeric_settings.h"
#include "settings/switch_settings.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kornblitz {

namespace {

// Translates a game config into the lines and slots of a CfgDocument. The commands are first
// played through in order into cvars, binds and aliases, so that later ones override earlier ones;
// only then is the document reset and filled from the result. Lookup tables built from the setting
// tables say which slot a cvar or key belongs to, and whatever finds no slot is counted in the
// summary.
struct CvarPlace {
    std::string_view cvar;  // as this program spells it
    std::size_t slot;
};

// The cvar a line of this program's tables sets, or nothing for a comment.
std::string_view cvarOf(std::string_view line) {
    constexpr std::string_view kSeta = "seta ";
    if (line.substr(0, kSeta.size()) != kSeta)
        return {};
    line.remove_prefix(kSeta.size());
    // Without a second blank, find gives npos and the whole rest is taken: "seta name 5" and "seta
    // name" both yield "name".
    return line.substr(0, line.find(' '));
}

// Every cvar a control of this installation writes, by its name in lower case.
std::map<std::string, CvarPlace> cvarPlaces(const InstallationLayout& layout) {
    std::map<std::string, CvarPlace> places;
    const auto add = [&places](std::string_view cvar, std::size_t slot) {
        // emplace keeps the first entry for a name, so the order of the loops below decides which
        // slot wins when a cvar occurs more than once. The stored views point into the setting
        // tables, which must outlive the map.
        if (!cvar.empty())
            places.emplace(asciiLower(cvar), CvarPlace{cvar, slot});
    };
    const auto addLines = [&add](const SlotLines& lines) {
        for (const SlotLine& line : lines)
            add(cvarOf(line.line), line.slot);
    };
    for (const NumericSetting& setting : kNumericSettings)
        add(setting.cvar, setting.slot);
    for (const SwitchGroup& group : kSwitchGroups) {
        for (std::size_t i = 0; i < group.choiceCount; ++i)
            addLines(group.choices[i].lines);
        addLines(group.standard);
    }
    for (const PlayerModel& model : kPlayerModels)
        add(cvarOf(model.line), model.slot);
    // Only layouts with engine settings have slots for these, so elsewhere a config's values for
    // them are counted as without a place unless another table names them.
    if (layout.engineSettings) {
        add(kFieldOfView.cvar, kFieldOfView.slot);
        for (std::size_t i = 0; i < kDisplayModeGroup.choiceCount; ++i)
            addLines(kDisplayModeGroup.choices[i].lines);
    }
    return places;
}

// The engine's binds in the order the keys were first bound.
class Binds {
public:
    void clear() {
        m_order.clear();
        m_commands.clear();
    }
    void bind(std::string_view key, std::string command) {
        const std::string lower = asciiLower(key);
        // `command` is copied, not moved, because the branch for a key already bound still needs
        // it. Such a key keeps its first spelling and its position and takes the new command.
        const auto [at, added] = m_commands.emplace(lower, std::make_pair(std::string(key), command));
        if (added)
            m_order.push_back(lower);
        else
            at->second.second = std::move(command);
    }
    void unbind(std::string_view key) { m_commands.erase(asciiLower(key)); }
    template <class Visit>
    void forEach(Visit visit) const {
        for (const std::string& lower : m_order) {
            const auto found = m_commands.find(lower);
            if (found != m_commands.end())
                visit(found->second.first, found->second.second);
        }
    }

private:
    std::vector<std::string> m_order;
    std::map<std::string, std::pair<std::string, std::string>> m_commands;
};

// The key text of this program for an engine key name, and its line.
struct BindPlace {
    // Includes the leading "bind ", the form in which the layout's keys are looked up.
    std::string keyText;
    std::size_t slot;
};

// Lines 5 to 7 hold the fixed binds of the start-up text.
constexpr std::pair<std::string_view, std::size_t> kFixedBinds[] = {
    {"bind ESCAPE", 5}, {"bind `", 6}, {"bind F12", 7}};

// Finds the slot in two steps: the engine's name becomes this program's own where the layout has a
// name table, then several spellings are tried, since the comparisons after that are exact.
std::optional<BindPlace> bindPlace(std::string_view engineName, const InstallationLayout& layout) {
    std::string name(engineName);
    if (layout.keyNames) {
        for (const KeyNameMapping& row : *layout.keyNames) {
            // Only the first engine name of a row is compared, without regard to case.
            if (asciiLower(row.engine[0]) == asciiLower(engineName)) {
                name = std::string(row.ours);
                break;
            }
        }
    }
    std::string upper = name;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    // The name as it stands goes first, then lower and upper case. For "f12" the fixed bind "bind
    // F12" in slot 7 is reached at the third spelling, unless the layout's own keys already know
    // "bind f12".
    for (const std::string& spelling : {name, asciiLower(name), upper}) {
        const std::string keyText = "bind " + spelling;
        for (const auto& [fixed, slot] : kFixedBinds) {
            if (fixed == keyText)
                return BindPlace{keyText, slot};
        }
        // The original game's text for Scroll Lock is End's: only a layout
        // whose picture binds it under its own name takes it.
        if (const std::optional<std::size_t> slot = layout.bindKeys->slot(keyText))
            return BindPlace{keyText, *slot};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> cvarValueIn(std::string_view line, std::string_view cvar) {
    const EngineReading reading = readEngineConfig(line);
    // A line holding two commands, or just a comment, is not one setting and gives no value.
    if (reading.commands.size() != 1)
        return std::nullopt;
    const std::vector<std::string_view>& words = reading.commands.front().words;
    // The size is tested first, as the words after it are indexed; a set command without a value
    // ends here too.
    if (words.size() < 3 || !isSetCommand(asciiLower(words[0])) || asciiLower(words[1]) != asciiLower(cvar))
        return std::nullopt;
    return wordsFrom(words, 2);
}

ConfigLoadSummary loadEngineConfig(CfgDocument& document, std::string_view config,
                                   const InstallationLayout& layout) {
    // Built once, at the first call, and used for every layout without engine settings; the other
    // table depends on `layout` and is built anew for each call.
    static const std::map<std::string, CvarPlace> kWineCvars = cvarPlaces(InstallationLayout::winePrefix());
    const std::map<std::string, CvarPlace> engineCvars =
        layout.engineSettings ? cvarPlaces(layout) : std::map<std::string, CvarPlace>{};
    const std::map<std::string, CvarPlace>& places = layout.engineSettings ? engineCvars : kWineCvars;

    ConfigLoadSummary summary;
    std::map<std::string, std::pair<CvarPlace, std::string>> cvars;  // by lower-case name
    std::vector<std::pair<std::string, std::string>> aliases;        // name, value, by first definition
    Binds binds;
    bool clearedBinds = false;

    for (const EngineCommand& command : readEngineConfig(config).commands) {
        const std::vector<std::string_view>& words = command.words;
        const std::string name = asciiLower(words[0]);
        // A command with too few words, such as "bind F12" alone, matches no branch and is counted
        // as without a place.
        if (isSetCommand(name) && words.size() >= 3) {
            const auto place = places.find(asciiLower(words[1]));
            if (place == places.end()) {
                ++summary.withoutPlace;
                continue;
            }
            // Keyed by the lower-case name, so a second "seta" of the same cvar replaces the first
            // value and the setting still counts once.
            cvars[place->first] = {place->second, wordsFrom(words, 2)};
        } else if (name == "unbindall") {
            // Drops the binds read so far; those that follow in the config are kept.
            binds.clear();
            clearedBinds = true;
        } else if (name == "unbind" && words.size() >= 2) {
            binds.unbind(words[1]);
        } else if (name == "bind" && words.size() >= 3) {
            binds.bind(words[1], wordsFrom(words, 2));
        } else if (name == "alias" && words.size() >= 2) {
            const std::string value = wordsFrom(words, 2);
            // Alias names are compared with regard to case, unlike cvars and keys. A redefinition
            // changes the value but keeps the alias's turn for a free line.
            auto found = std::find_if(aliases.begin(), aliases.end(),
                                      [&](const auto& alias) { return alias.first == words[1]; });
            if (found != aliases.end())
                found->second = value;
            else
                aliases.emplace_back(std::string(words[1]), value);
        } else {
            ++summary.withoutPlace;
        }
    }

    // Has to come before any slot is written, as it puts the start-up text back. Slots the config
    // does not mention keep that text.
    document.initialiseDocument();
    for (const auto& [lower, placed] : cvars) {
        const auto& [place, value] = placed;
        // Slots from this number on lie beyond the original ones and are added before they are
        // set.
        if (place.slot >= kOriginalCvarSlots)
            document.addSlot(CfgSection::CvarSection, place.slot);
        // Written with the cvar name as this program spells it, whatever case the config used.
        document.setSlot(CfgSection::CvarSection, place.slot, cvarLine(place.cvar, quotedIfNeeded(value)));
        ++summary.settings;
    }

    // A file that clears every bind and leaves a fixed key unbound has it unbound.
    if (clearedBinds) {
        // Must run before the binds are written: a fixed key the config binds again after
        // "unbindall" then gets its line back below.
        for (const auto& [keyText, slot] : kFixedBinds)
            document.setSlot(CfgSection::BindSection, slot, " ");
    }
    binds.forEach([&](const std::string& key, const std::string& bound) {
        const std::optional<BindPlace> place = bindPlace(key, layout);
        if (!place) {
            ++summary.withoutPlace;
            return;
        }
        document.addSlot(CfgSection::BindSection, place->slot);
        document.setSlot(CfgSection::BindSection, place->slot, composeBindLine(place->keyText, bound));
        ++summary.keys;
    });

    // "run" has the preset line of its own; the others fill the free lines.
    std::size_t free = 1;
    for (const auto& [aliasName, value] : aliases) {
        const AliasEditRow* row = nullptr;
        if (aliasName == "run") {
            // Row 0 is kept for "run" even when the config has no such alias, and a "Run" does not
            // match it.
            row = &kAliasEdits[0];
        } else if (free < kAliasEdits.size()) {
            // `free` starts at 1 and grows only here, so the aliases fill the rows in the order
            // they were first defined; once it reaches the table's size, `row` stays null and the
            // alias is only counted.
            row = &kAliasEdits[free++];
        }
        if (!row) {
            ++summary.withoutPlace;
            continue;
        }
        writeAlias(document, *row, "alias " + quotedInnerWord(aliasName) + " \"" + value + "\"");
        ++summary.aliases;
    }
    return summary;
}

}  // namespace kornblitz
