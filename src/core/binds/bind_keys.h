// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binds/bind_slots.h"
#include "binds/key_catalogue.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace kornblitz {

// A key of the picture that chooses another key text in one kind of installation.
struct KeyTextChange {
    std::string_view key;      // KeyRow::name
    std::string_view keyText;  // Windows-1252
};

// What the keys of the picture bind in one kind of installation: the key
// texts that differ from the picture's, and the bind lines kept behind the
// original game's (line 98 on), for keys the original game had none for.
class BindKeys final {
public:
    constexpr BindKeys(const KeyTextChange* changes, std::size_t changeCount, const BindSlot* extraSlots,
                       std::size_t extraSlotCount)
        : m_changes(changes),
          m_changeCount(changeCount),
          m_extraSlots(extraSlots),
          m_extraSlotCount(extraSlotCount) {}

    std::string_view keyText(const KeyRow& key) const;
    // The line of a key text, the original slots first, or none.
    std::optional<std::size_t> slot(std::string_view keyText) const;

private:
    const KeyTextChange* m_changes;
    std::size_t m_changeCount;
    const BindSlot* m_extraSlots;
    std::size_t m_extraSlotCount;
};

// The original game's keys: the picture as it is.
extern const BindKeys kOriginalBindKeys;
// OpenMoHAA knows Scroll Lock by a name of its own (the original game's key
// text for it is END, which is the End key there) and binds Ü and Ö.
extern const BindKeys kOpenMohaaBindKeys;

}  // namespace kornblitz
