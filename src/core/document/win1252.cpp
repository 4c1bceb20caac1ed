// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/win1252.h"

#include <array>
#include <iterator>

namespace kornblitz {

namespace {

// 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// Entry i stands for byte 0x80 + i, so entry 25, U+2122, belongs to byte 0x99. Both directions of
// the conversion rely on this position.
static_assert(std::size(kHighControls) == 0xA0 - 0x80);

// Writes one to three bytes, which is enough because the highest value its caller passes is
// U+FFFD; a code point above U+FFFF would need a fourth byte.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // U+20AC gives 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, that is E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; no value for malformed input.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& pos) {
    // Needs `pos` below s.size(). `pos` moves on only once a whole sequence has been read; after a
    // failure it still stands on the lead byte.
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // The last byte needed is at pos + extra, so a text cut off inside a character ends here: E2
    // 82 alone has pos 0, extra 2 and size 2.
    if (pos + extra >= s.size())
        return std::nullopt;
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: for E2 82 AC the value grows from 0x2 to 0x82 to
        // 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

}  // namespace

std::optional<char32_t> cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        const char32_t cp = kHighControls[byte - 0x80];
        if (cp == 0)
            return std::nullopt;
        return cp;
    }
    return byte;
}

std::optional<unsigned char> unicodeToCp1252(char32_t codePoint) {
    // These ranges have the same numbers in both sets. U+0080 to U+009F are left to the search,
    // which does not hold them, so they give no value.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> cp = nextUtf8(utf8, pos);
        if (!cp)
            return std::nullopt;
        // One character that fails discards the whole text, so a caller never gets half of it; an
        // empty text gives an empty string, not a failure.
        const std::optional<unsigned char> byte = unicodeToCp1252(*cp);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Only an estimate, as a byte from 0x80 up becomes two or three bytes; the string grows when
    // there are more of them.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        // An undefined byte cannot come from our own texts; show it as U+FFFD
        // rather than dropping it.
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)).value_or(0xFFFD));
    }
    return out;
}

}  // namespace kornblitz
