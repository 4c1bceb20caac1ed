// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wine/wine_registry_file.h"

#include <array>
#include <optional>
#include <string>

namespace kornblitz {

namespace {

constexpr std::string_view kHeaderLine = "WINE REGISTRY Version 2";

// Windows registry types that hold text; every other type is not text.
constexpr unsigned kTypeString = 1;
constexpr unsigned kTypeExpandString = 2;
constexpr unsigned kTypeBinary = 3;

// Hands out the lines of a file; LF and CR LF both end a line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    bool next(std::string_view& line) {
        if (m_pos >= m_text.size())
            return false;
        const std::size_t end = m_text.find('\n', m_pos);
        const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
        line = m_text.substr(m_pos, stop - m_pos);
        m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

unsigned hexValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return static_cast<unsigned>(c - 'A' + 10);
}

bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

// White space as Wine's reader skips it.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool startsWith(std::string_view text, std::size_t pos, std::string_view prefix) {
    return pos <= text.size() && text.substr(pos, prefix.size()) == prefix;
}

void appendCodePoint(std::u16string& out, char32_t codePoint) {
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
        out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    } else {
        out += static_cast<char16_t>(codePoint);
    }
}

// One character of raw UTF-8, which Wine accepts in hand-edited files; a byte
// that starts no valid sequence stands for U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    }
    if (length == 0 || text.size() - pos < length) {
        ++pos;
        return 0xFFFD;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += length;
    return codePoint;
}

// Decodes an escaped key name, value name or string from `pos` up to the
// first unescaped `end`, in one pass from left to right. True when `end` was
// found; `pos` is then just behind it.
bool decodeEscaped(std::string_view text, std::size_t& pos, char end, std::u16string& out) {
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == end) {
            ++pos;
            return true;
        }
        if (c == '\\') {
            ++pos;
            if (pos >= text.size())
                return false;
            const char escaped = text[pos];
            char16_t control = 0;
            switch (escaped) {
                case 'a':
                    control = u'\a';
                    break;
                case 'b':
                    control = u'\b';
                    break;
                case 'e':
                    control = 0x1B;
                    break;
                case 'f':
                    control = u'\f';
                    break;
                case 'n':
                    control = u'\n';
                    break;
                case 'r':
                    control = u'\r';
                    break;
                case 't':
                    control = u'\t';
                    break;
                case 'v':
                    control = u'\v';
                    break;
                default:
                    break;
            }
            if (control != 0) {
                out += control;
                ++pos;
                continue;
            }
            if (escaped == 'x') {
                ++pos;
                if (pos < text.size() && isHexDigit(text[pos])) {
                    unsigned unit = 0;
                    for (int digits = 0; digits < 4 && pos < text.size() && isHexDigit(text[pos]); ++digits)
                        unit = unit * 16 + hexValue(text[pos++]);
                    out += static_cast<char16_t>(unit);
                } else {
                    out += u'x';
                }
                continue;
            }
            if (isOctalDigit(escaped)) {
                unsigned unit = 0;
                for (int digits = 0; digits < 3 && pos < text.size() && isOctalDigit(text[pos]); ++digits)
                    unit = unit * 8 + static_cast<unsigned>(text[pos++] - '0');
                out += static_cast<char16_t>(unit);
                continue;
            }
            // Any other escaped character stands for itself.
        }
        appendCodePoint(out, decodeUtf8(text, pos));
    }
    return false;
}

QString upToFirstNul(const char16_t* units, std::size_t count) {
    std::size_t length = 0;
    while (length < count && units[length] != 0)
        ++length;
    return QString::fromUtf16(units, static_cast<qsizetype>(length));
}

RegistryFileValue textValue(QString text) { return {RegistryFileValue::Kind::Text, std::move(text)}; }

RegistryFileValue notText() { return {RegistryFileValue::Kind::NotText, {}}; }

// A quoted string from `pos` (just behind the opening quote). Strings always
// carry their final NUL, so their data is never empty.
std::optional<RegistryFileValue> parseQuoted(std::string_view line, std::size_t pos, bool isText) {
    std::u16string units;
    if (!decodeEscaped(line, pos, '"', units))
        return std::nullopt;
    if (!isText)
        return notText();
    return textValue(upToFirstNul(units.data(), units.size()));
}

// Comma separated bytes, continued on the next line after a backslash, as
// Wine writes them. No value when the list is malformed or cut off.
std::optional<std::string> parseHexBytes(std::string_view line, std::size_t pos, LineReader& reader) {
    std::string bytes;
    for (;;) {
        while (pos < line.size() && isHexDigit(line[pos])) {
            unsigned byte = 0;
            while (pos < line.size() && isHexDigit(line[pos])) {
                byte = byte * 16 + hexValue(line[pos++]);
                if (byte > 0xFF)
                    return std::nullopt;
            }
            bytes += static_cast<char>(byte);
            while (pos < line.size() && isSpace(line[pos]))
                ++pos;
            if (pos < line.size() && line[pos] == ',')
                ++pos;
            while (pos < line.size() && isSpace(line[pos]))
                ++pos;
        }
        while (pos < line.size() && isSpace(line[pos]))
            ++pos;
        if (pos == line.size())
            return bytes;
        if (line[pos] != '\\' || !reader.next(line))
            return std::nullopt;
        pos = 0;
        while (pos < line.size() && isSpace(line[pos]))
            ++pos;
    }
}

// The data behind "name"=, from `pos`. No value for a line Wine would reject.
std::optional<RegistryFileValue> parseData(std::string_view line, std::size_t pos, LineReader& reader) {
    if (startsWith(line, pos, "\""))
        return parseQuoted(line, pos + 1, true);
    if (startsWith(line, pos, "str:\""))
        return parseQuoted(line, pos + 5, true);
    if (startsWith(line, pos, "str(2):\""))
        return parseQuoted(line, pos + 8, true);
    if (startsWith(line, pos, "str(7):\""))
        return parseQuoted(line, pos + 8, false);
    if (startsWith(line, pos, "dword:")) {
        pos += 6;
        while (pos < line.size() && isSpace(line[pos]))
            ++pos;
        if (pos < line.size() && isHexDigit(line[pos]))
            return notText();
        return std::nullopt;
    }

    unsigned type = kTypeBinary;
    if (startsWith(line, pos, "hex:")) {
        pos += 4;
    } else if (startsWith(line, pos, "hex(")) {
        pos += 4;
        if (pos >= line.size() || !isHexDigit(line[pos]))
            return std::nullopt;
        type = 0;
        while (pos < line.size() && isHexDigit(line[pos])) {
            type = type * 16 + hexValue(line[pos++]);
            if (type > 0xFFFF)
                type = 0xFFFF;  // only 1 and 2 matter: all larger types are not text
        }
        if (!startsWith(line, pos, "):"))
            return std::nullopt;
        pos += 2;
    } else {
        return std::nullopt;
    }

    const std::optional<std::string> bytes = parseHexBytes(line, pos, reader);
    if (!bytes)
        return std::nullopt;
    if (bytes->empty())
        return textValue(QString());
    if (type != kTypeString && type != kTypeExpandString)
        return notText();
    std::u16string units;
    units.reserve(bytes->size() / 2);
    for (std::size_t i = 0; i + 1 < bytes->size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                       (static_cast<unsigned char>((*bytes)[i + 1]) << 8));
    return textValue(upToFirstNul(units.data(), units.size()));
}

enum class PrefixArch { Unknown, Win32, Win64 };

bool hasHeader(std::string_view file) {
    LineReader reader(file);
    std::string_view first;
    return reader.next(first) && first == kHeaderLine;
}

PrefixArch prefixArch(std::string_view file) {
    LineReader reader(file);
    std::string_view line;
    while (reader.next(line)) {
        if (!line.empty() && line[0] == '[')
            break;
        if (line == "#arch=win32")
            return PrefixArch::Win32;
        if (line == "#arch=win64")
            return PrefixArch::Win64;
    }
    return PrefixArch::Unknown;
}

struct Target {
    QString key;          // folded
    QString keyAsParent;  // folded, with a trailing backslash
    QString name;         // folded
    bool keyExists = false;
    bool inKey = false;
    RegistryFileValue value;
};

// Wine compares key and value names one character at a time, by simple case
// mapping: "ß" never matches "ss". Qt's case folding is the same one to
// one mapping, and it is the one the path mapper uses for file names.
QString folded(QStringView name) { return name.toString().toCaseFolded(); }

QString folded(const std::u16string& units) {
    return folded(QStringView(units.data(), static_cast<qsizetype>(units.size())));
}

enum class SectionMatch { Undecided, Other, Below, Same };

char16_t asciiLower(char c) { return static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

// Compares a section name (the line behind its "[") with a target without
// decoding it, as long as it holds plain ASCII and doubled backslashes only:
// ASCII folds to lower case and nothing else folds into ASCII from there.
// Nearly every section of a large file differs from the target in its first
// few characters, so this spares decoding and folding most of them.
// Undecided when an escape or a byte above 127 comes first.
SectionMatch quickSectionMatch(std::string_view line, const Target& target) {
    const QString& parent = target.keyAsParent;
    const qsizetype keyLength = parent.size() - 1;
    std::size_t pos = 1;
    qsizetype at = 0;
    for (;;) {
        if (pos >= line.size() || line[pos] == ']')
            return at == keyLength       ? SectionMatch::Same
                   : at == parent.size() ? SectionMatch::Below
                                         : SectionMatch::Other;
        const char c = line[pos];
        char16_t unit = 0;
        if (static_cast<unsigned char>(c) >= 0x80)
            return SectionMatch::Undecided;
        if (c == '\\') {
            if (pos + 1 >= line.size() || line[pos + 1] != '\\')
                return SectionMatch::Undecided;
            unit = u'\\';
            pos += 2;
        } else {
            unit = asciiLower(c);
            ++pos;
        }
        if (at == parent.size())
            return SectionMatch::Below;
        if (parent[at].unicode() != unit)
            return SectionMatch::Other;
        ++at;
    }
}

// One pass over the file for all targets; a value defined twice keeps its
// last well-formed definition, as Wine loads it.
template <std::size_t N>
void scan(std::string_view file, std::array<Target, N>& targets, std::size_t count) {
    LineReader reader(file);
    std::string_view line;
    reader.next(line);
    bool inAnyKey = false;
    std::u16string units;
    while (reader.next(line)) {
        if (line.empty())
            continue;
        if (line[0] == '[') {
            inAnyKey = false;
            bool decoded = false;
            QString section;
            for (std::size_t i = 0; i < count; ++i) {
                Target& target = targets[i];
                SectionMatch match = quickSectionMatch(line, target);
                if (match == SectionMatch::Undecided) {
                    if (!decoded) {
                        units.clear();
                        std::size_t pos = 1;
                        decodeEscaped(line, pos, ']',
                                      units);  // a missing ']' ends the name at the line's end
                        section = folded(units);
                        decoded = true;
                    }
                    match = section == target.key                    ? SectionMatch::Same
                            : section.startsWith(target.keyAsParent) ? SectionMatch::Below
                                                                     : SectionMatch::Other;
                }
                target.inKey = match == SectionMatch::Same;
                if (match != SectionMatch::Other)
                    target.keyExists = true;
                inAnyKey = inAnyKey || target.inKey;
            }
            continue;
        }
        if (!inAnyKey || (line[0] != '"' && line[0] != '@'))
            continue;

        units.clear();
        std::size_t pos = 1;
        if (line[0] == '"' && !decodeEscaped(line, pos, '"', units))
            continue;
        if (pos >= line.size() || line[pos] != '=')
            continue;
        const QString name = folded(units);
        bool wanted = false;
        for (std::size_t i = 0; i < count; ++i)
            wanted = wanted || (targets[i].inKey && targets[i].name == name);
        if (!wanted)
            continue;
        const std::optional<RegistryFileValue> value = parseData(line, pos + 1, reader);
        if (!value)
            continue;
        for (std::size_t i = 0; i < count; ++i)
            if (targets[i].inKey && targets[i].name == name)
                targets[i].value = *value;
    }
}

Target makeTarget(const QString& key, const QString& foldedName) {
    Target target;
    target.key = folded(key);
    target.keyAsParent = target.key + QLatin1Char('\\');
    target.name = foldedName;
    return target;
}

QString trimmedKeyPath(const QString& keyPath) {
    qsizetype begin = 0;
    qsizetype end = keyPath.size();
    while (begin < end && keyPath[begin] == QLatin1Char('\\'))
        ++begin;
    while (end > begin && keyPath[end - 1] == QLatin1Char('\\'))
        --end;
    return keyPath.mid(begin, end - begin);
}

}  // namespace

RegistryFileValue lookUpRegistryFileValue(std::string_view file, bool machineHive, const QString& keyPath,
                                          const QString& valueName) {
    if (!hasHeader(file))
        return {};
    const QString key = trimmedKeyPath(keyPath);
    const QString name = folded(valueName);

    // 32-bit programs see HKEY_LOCAL_MACHINE\Software through Wow6432Node on
    // a 64-bit prefix, falling back to the shared key where the redirected
    // one does not exist. A prefix that does not say its kind is treated as
    // 64-bit: the fallback makes that harmless on a 32-bit one.
    const qsizetype separator = key.indexOf(QLatin1Char('\\'));
    const bool redirected = machineHive && prefixArch(file) != PrefixArch::Win32 && separator > 0 &&
                            folded(QStringView(key).left(separator)) == QLatin1String("software");

    std::array<Target, 2> targets;
    std::size_t count = 0;
    if (redirected)
        targets[count++] = makeTarget(
            key.left(separator) + QStringLiteral("\\Wow6432Node\\") + key.mid(separator + 1), name);
    targets[count++] = makeTarget(key, name);
    scan(file, targets, count);

    if (redirected && targets[0].keyExists)
        return targets[0].value;
    return targets[count - 1].value;
}

}  // namespace kornblitz
