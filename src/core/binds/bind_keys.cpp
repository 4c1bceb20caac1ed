// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/bind_keys.h"

#include <iterator>

namespace kornblitz {

namespace {

// Lays small per-installation tables over the shared key picture and slot table, to tell which
// text a key chooses and which bind line that text owns.
constexpr KeyTextChange kOpenMohaaChanges[] = {
    {"ScrollLock", "bind SCROLLOCK"},
};

constexpr BindSlot kOpenMohaaExtraSlots[] = {
    {"bind SCROLLOCK", 98},
    {"bind \xFC", 99},
    {"bind \xF6", 100},
};

}  // namespace

const BindKeys kOriginalBindKeys(nullptr, 0, nullptr, 0);
const BindKeys kOpenMohaaBindKeys(kOpenMohaaChanges, std::size(kOpenMohaaChanges), kOpenMohaaExtraSlots,
                                  std::size(kOpenMohaaExtraSlots));

std::string_view BindKeys::keyText(const KeyRow& key) const {
    for (std::size_t i = 0; i < m_changeCount; ++i) {
        if (m_changes[i].key == key.name)
            return m_changes[i].keyText;
    }
    return key.keyText;
}

std::optional<std::size_t> BindKeys::slot(std::string_view keyText) const {
    // The shared table goes first, so an extra slot can add a text but not move one: "bind END"
    // stays at 71, while "bind SCROLLOCK" falls through to 98.
    if (const std::optional<std::size_t> original = findBindSlot(keyText))
        return original;
    for (std::size_t i = 0; i < m_extraSlotCount; ++i) {
        if (m_extraSlots[i].keyText == keyText)
            return m_extraSlots[i].line;
    }
    return std::nullopt;
}

}  // namespace kornblitz
