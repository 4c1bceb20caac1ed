// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/cfg_document.h"

#include "binds/bind_line.h"

#include <utility>

namespace kornblitz {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// A blank slot holds one space, so each takes three bytes with its CR LF.
std::string blankLines(std::size_t count) {
    std::string text;
    text.reserve(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        text += ' ';
        text += kCrLf;
    }
    return text;
}

// The enumerators' order is the order of both arrays and of the composed file; reordering them
// would move the sections.
std::size_t index(CfgSection section) { return static_cast<std::size_t>(section); }

}  // namespace

// Replaces all three sections and indexes each of them before the single notification, so a
// listener never sees new text with old line starts.
void CfgDocument::initialiseDocument() {
    // Built directly rather than line by line: only the resulting texts matter.
    std::string bind;
    bind += kOwnFirstLine;
    bind += kCrLf;
    bind += "//      Kornblitz\r\n";
    bind += "//---Bitte nicht ver\xE4ndern" + std::string(60, '-') + "\r\n";
    bind += "//Tastaturbinds\r\n";
    bind += "unbindall\r\n";
    bind += composeBindLine("bind ESCAPE", "togglemenu") + "\r\n";
    bind += composeBindLine("bind `", "toggleconsole") + "\r\n";
    bind += composeBindLine("bind F12", "screenshot") + "\r\n";
    // Eight lines stand above, so these 90 bring the section to 98 and the first blank one is slot
    // 8.
    bind += blankLines(90);

    // Slot 45 has no CR LF behind it, so it shares a composed line with the
    // alias section's first slot.
    std::string cvar = "//\r\n//   CVARS\r\n//\r\n" + blankLines(42) + " ";

    std::string alias = "//\r\n//   Aliase\r\n//\r\n" + blankLines(13);

    m_sections = {std::move(bind), std::move(cvar), std::move(alias)};
    for (CfgSection section : {CfgSection::BindSection, CfgSection::CvarSection, CfgSection::AliasSection})
        indexLines(section);
    changed();
}

// Before a section has been indexed its list of starts is empty, so writes to it are ignored as
// well.
void CfgDocument::setSlot(CfgSection section, std::size_t slot, std::string_view line) {
    std::vector<std::size_t>& starts = m_lineStarts[index(section)];
    if (slot + 1 >= starts.size())
        return;
    std::string& content = text(section);
    const std::size_t start = starts[slot];
    const std::size_t end = starts[slot + 1] - kCrLf.size();
    // Writing the text a slot already holds returns here, without a notification.
    if (std::string_view(content).substr(start, end - start) == line)
        return;
    content.replace(start, end - start, line);
    if (line.find(kCrLf) != std::string_view::npos) {
        // The line brings line breaks of its own: the slots behind it move.
        indexLines(section);
    } else {
        // Without a new CR LF the line count stays, so later starts, including the closing entry,
        // only shift by the difference: 10 bytes over a single space move them by 9. Adding before
        // subtracting keeps the unsigned values from wrapping when the line gets shorter.
        const std::size_t grown = line.size();
        const std::size_t shrunk = end - start;
        for (std::size_t n = slot + 1; n < starts.size(); ++n)
            starts[n] = starts[n] + grown - shrunk;
    }
    changed();
}

// Counts CR LF pairs rather than using the index, because the index also lists text behind the
// last break as a slot, and here the slot must have a break of its own.
void CfgDocument::addSlot(CfgSection section, std::size_t slot) {
    std::string& content = text(section);
    std::size_t lines = 0;
    for (std::size_t at = content.find(kCrLf); at != std::string::npos;
         at = content.find(kCrLf, at + kCrLf.size()))
        ++lines;
    // A stray LF that a write left at the end of the last line belongs to
    // that line: only a CR LF ends it.
    const bool whole =
        content.empty() || (content.size() >= kCrLf.size() &&
                            std::string_view(content).substr(content.size() - kCrLf.size()) == kCrLf);
    // With 16 complete lines, slot 15 exists and nothing changes, while slot 16 needs one more
    // line.
    if (whole && lines > slot)
        return;
    // A last line without its CR LF gets it, so that the lines behind start a line of their own.
    if (!whole) {
        content += kCrLf;
        ++lines;
    }
    for (; lines <= slot; ++lines) {
        content += ' ';
        content += kCrLf;
    }
    indexLines(section);
    changed();
}

const std::string& CfgDocument::sectionText(CfgSection section) const { return m_sections[index(section)]; }

// The view points into the section's string, so it is good only until that section is next
// changed.
std::optional<std::string_view> CfgDocument::slotText(CfgSection section, std::size_t slot) const {
    const std::vector<std::size_t>& starts = m_lineStarts[index(section)];
    if (slot + 1 >= starts.size())
        return std::nullopt;
    const std::size_t start = starts[slot];
    const std::size_t end = starts[slot + 1] - kCrLf.size();
    return std::string_view(m_sections[index(section)]).substr(start, end - start);
}

void CfgDocument::replaceSectionText(CfgSection section, std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    // The result is a separate string, so the section can be compared with it first; content that
    // is equal after normalising causes no notification.
    std::string normalised = normaliseLineBreaks(text);
    std::string& content = this->text(section);
    if (normalised == content)
        return;
    content = std::move(normalised);
    indexLines(section);
    changed();
}

// Works in two passes whose conditions must agree, as the second writes through a raw pointer into
// a buffer sized by the first. Each lone CR or LF adds one byte and a CR LF pair none:
// "a\nb\rc\r\n" grows from 7 bytes to 9. An LF followed by a CR counts as two breaks.
std::string CfgDocument::normaliseLineBreaks(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // First count what grows, so that the result is allocated once: backups
    // can be large.
    std::size_t added = 0;
    for (const char* p = begin; p != end; ++p) {
        if (*p == '\n' ? (p == begin || p[-1] != '\r') : (*p == '\r' && (p + 1 == end || p[1] != '\n')))
            ++added;
    }
    if (added == 0)
        return std::string(text);

    std::string result(text.size() + added, '\0');
    char* out = result.data();
    for (const char* p = begin; p != end; ++p) {
        if (*p == '\r' || *p == '\n') {
            *out++ = '\r';
            *out++ = '\n';
            // Steps over the LF of a pair, which would otherwise be written as a second break.
            if (*p == '\r' && p + 1 != end && p[1] == '\n')
                ++p;
        } else {
            *out++ = *p;
        }
    }
    return result;
}

// As nothing is put between the sections, a section without a final CR LF runs on into the next:
// at start-up the space in cvar slot 45 and the alias section's "//" form one line.
std::string CfgDocument::composedCfg() const {
    std::string composed;
    composed.reserve(m_sections[0].size() + m_sections[1].size() + m_sections[2].size());
    for (const std::string& section : m_sections)
        composed += section;
    return composed;
}

void CfgDocument::setChangeListener(ChangeListener listener) { m_listener = std::move(listener); }

std::string& CfgDocument::text(CfgSection section) { return m_sections[index(section)]; }

// Slot n runs from starts[n] to two bytes before starts[n + 1]. For "a\r\nbc" the starts are 0, 3
// and 7, giving "a" and "bc"; the closing 7 lets the last slot use the same subtraction. Text
// ending in CR LF also gets an empty slot behind it, and empty text has one empty slot.
void CfgDocument::indexLines(CfgSection section) {
    const std::string& content = text(section);
    std::vector<std::size_t>& starts = m_lineStarts[index(section)];
    starts.clear();
    starts.push_back(0);
    for (std::size_t at = content.find(kCrLf); at != std::string::npos; at = content.find(kCrLf, at))
        starts.push_back(at += kCrLf.size());
    starts.push_back(content.size() + kCrLf.size());
}

// Runs the listener synchronously, so callers must have text and line starts in step first. The
// check matters because calling an empty std::function throws.
void CfgDocument::changed() {
    if (m_listener)
        m_listener();
}

}  // namespace kornblitz
