// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kornblitz {

enum class CfgSection { BindSection, CvarSection, AliasSection };

// The first line of every config this program writes: how a save tells its
// own file from the player's.
inline constexpr std::string_view kOwnFirstLine = "// Mohaa cfg by Quarzfeder";

// The text of unnamedsoldier.cfg as three sections of numbered lines ("slots").
// All texts are Windows-1252 bytes; lines are separated by CR LF. Writers only
// ever replace whole lines, and the document is never parsed back.
class CfgDocument final {
public:
    using ChangeListener = std::function<void()>;

    // Gives the three sections their start-up text (98, 46 and 16 slots).
    void initialiseDocument();

    // Replaces line `slot` of `section` by `line`. A slot the section does not
    // have is silently ignored: backups loaded with fewer lines rely on that.
    void setSlot(CfgSection section, std::size_t slot, std::string_view line);

    // Makes `slot` of `section` a line of its own, adding blank lines behind
    // the last one where the section is shorter: for lines only some
    // installations use, so that the others' text stays as it was.
    void addSlot(CfgSection section, std::size_t slot);

    const std::string& sectionText(CfgSection section) const;

    // Line `slot` of `section` without its line break, or nullopt when the
    // section has no such slot.
    std::optional<std::string_view> slotText(CfgSection section, std::size_t slot) const;

    // Replaces a whole section with the content of a file: cut at the first
    // NUL, every lone CR or LF made a CR LF.
    void replaceSectionText(CfgSection section, std::string_view text);

    // Bind text + cvar text + alias text, nothing in between.
    std::string composedCfg() const;

    // Called after every real change of a section's text.
    void setChangeListener(ChangeListener listener);

    static std::string normaliseLineBreaks(std::string_view text);

private:
    std::string& text(CfgSection section);
    void indexLines(CfgSection section);
    void changed();

    std::array<std::string, 3> m_sections;
    // Where each slot of a section starts, so that a write finds its line
    // without scanning the section. The last entry is where a line after the
    // last one would start, as if the text ended in CR LF.
    std::array<std::vector<std::size_t>, 3> m_lineStarts;
    ChangeListener m_listener;
};

}  // namespace kornblitz
