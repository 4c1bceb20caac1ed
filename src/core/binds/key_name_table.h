// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kornblitz {

// One key name of the config as this program writes it, and the name or
// names another engine knows that key by (Windows-1252 bytes).
struct KeyNameMapping {
    std::string_view ours;
    std::array<std::string_view, 2> engine;  // the second empty when one name is enough
};

// Names missing from the table are written as they are.
class KeyNameTable final {
public:
    constexpr KeyNameTable(const KeyNameMapping* rows, std::size_t count) : m_rows(rows), m_count(count) {}

    std::vector<std::string_view> translate(std::string_view ours) const;

    const KeyNameMapping* begin() const { return m_rows; }
    const KeyNameMapping* end() const { return m_rows + m_count; }

private:
    const KeyNameMapping* m_rows;
    std::size_t m_count;
};

// OpenMoHAA's bind table: the right-hand modifier keys are the same keys as
// the left-hand ones, the number pad has names of its own (the original game
// knew its keys by the names of the block above it, so a bind of those goes
// to both), and the German letters are world keys numbered by scan code.
extern const KeyNameTable kOpenMohaaKeyNames;

// Every line starting with "bind " gets its key name translated; a name with
// two engine names becomes two lines. Where two different names of ours land
// on one engine key, a comment line before the later one says that it wins.
// Every other byte stays.
std::string translateBindLines(std::string_view cfg, const KeyNameTable& table);

}  // namespace kornblitz
