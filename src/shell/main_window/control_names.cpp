// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window/control_names.h"

#include <QByteArray>
#include <QLatin1String>
#include <QObject>

#include <array>
#include <iterator>
#include <string>

namespace kornblitz {

namespace {

constexpr std::string_view kKeyPrefix = "key";

// Passes the size along because a string_view need not end in a NUL.
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// In the order of kCustomCommands.
constexpr const char* kCustomCommandStems[] = {
    "sorryCommand", "leanLeftCommand", "runCommand",   "freeCommand1",
    "freeCommand2", "freeCommand3",    "freeCommand4", "freeCommand5",
};
// Checks only the count; the order of the stems has to be kept by hand.
static_assert(std::size(kCustomCommandStems) == std::tuple_size_v<decltype(kCustomCommands)>);

// The index comes from the row's address, so `row` must be an element of kCustomCommands itself; a
// copy of one would give a meaningless index.
QString customCommandStem(const CustomCommandRow& row) {
    return QLatin1String(kCustomCommandStems[static_cast<std::size_t>(&row - kCustomCommands.data())]);
}

struct AddonName {
    std::string_view key;
    const char* button;
};

// By the pack's key, in the order of kAddonPacks.
constexpr AddonName kAddonButtons[] = {
    {"KAR98", "kar98AddonButton"},          {"M16", "m16AddonButton"},
    {"AxeScope", "axisScopeAddonButton"},   {"AllieScope", "alliedScopeAddonButton"},
    {"AxeSniper", "axisSniperAddonButton"}, {"Blut", "bloodPackAddonButton"},
    {"Navarone", "navaroneAddonButton"},    {"Boot", "dasBootAddonButton"},
    {"Renan", "renanAddonButton"},          {"Stlo", "stloAddonButton"},
};

// Evaluated at compile time: a pack added, removed or moved without its button name stops the
// build.
constexpr bool addonNamesFollowThePacks() {
    if (std::size(kAddonButtons) != std::size(kAddonPacks))
        return false;
    for (std::size_t i = 0; i < std::size(kAddonPacks); ++i) {
        if (kAddonButtons[i].key != kAddonPacks[i].key)
            return false;
    }
    return true;
}
static_assert(addonNamesFollowThePacks());

// In GameEdition order.
constexpr const char* kBackupChoiceNames[] = {
    "alliedAssaultBackupButton",
    "spearheadBackupButton",
    "breakthroughBackupButton",
};
static_assert(std::size(kBackupChoiceNames) == std::size(kAllEditions));

}  // namespace

QString keyControlName(const KeyRow& key) {
    // The mouse's buttons are no keys: mouseButtonLeft, mouseWheelUp.
    if (key.block == KeyBlock::Mouse)
        return latin1(key.name);
    return latin1(kKeyPrefix) + latin1(key.name);
}

// The inverse of keyControlName; `control` must not be null. The bare name is tried first but
// accepted only for mouse buttons, so a control named "F7" gives nullptr while "keyF7" finds the
// key.
const KeyRow* keyOfControl(const QObject* control) {
    const QByteArray bytes = control->objectName().toLatin1();
    // Only a view into `bytes`, which therefore has to stay alive until the last lookup.
    const std::string_view name(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (const KeyRow* mouse = findKey(name); mouse && mouse->block == KeyBlock::Mouse)
        return mouse;
    if (name.substr(0, kKeyPrefix.size()) != kKeyPrefix)
        return nullptr;
    const KeyRow* key = findKey(name.substr(kKeyPrefix.size()));
    // A mouse button answers to its bare name alone, so "key" in front of one gives nullptr.
    return key && key->block != KeyBlock::Mouse ? key : nullptr;
}

// Drops everything but ASCII letters and digits and capitalises the letter after each gap. In
// "toggle cl_run" the space and the underscore each start a word: toggle, Cl, Run, then "Button".
// Commands that differ only in the dropped characters get the same name.
QString commandControlName(std::string_view command) {
    constexpr std::string_view kVoicePrefix = "say *";
    std::string name;
    if (command.substr(0, kVoicePrefix.size()) == kVoicePrefix) {
        name = "voiceMessage";
        command.remove_prefix(kVoicePrefix.size());
    }
    // True only after the voice prefix, where the rest continues an existing name.
    bool wordStart = !name.empty();
    for (const char c : command) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            // A leading sign as in "+forward" starts no word, because the name is still empty.
            wordStart = !name.empty();
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return latin1(name) + QLatin1String("Button");
}

QString customCommandEditName(const CustomCommandRow& row) {
    return customCommandStem(row) + QLatin1String("Edit");
}

QString customCommandButtonName(const CustomCommandRow& row) {
    return customCommandStem(row) + QLatin1String("Button");
}

QString aliasEditName(const AliasEditRow& row) { return QStringLiteral("aliasLine%1Edit").arg(row.line); }

QString aliasButtonName(const AliasEditRow& row) { return QStringLiteral("aliasLine%1Button").arg(row.line); }

// Searches by key rather than by address, so a copy of a pack works too; an unknown key gives an
// empty name.
QString addonButtonName(const AddonPack& pack) {
    for (const AddonName& name : kAddonButtons) {
        if (name.key == pack.key)
            return QLatin1String(name.button);
    }
    return {};
}

QString backupChoiceName(GameEdition edition) {
    return QLatin1String(kBackupChoiceNames[static_cast<std::size_t>(edition)]);
}

}  // namespace kornblitz
