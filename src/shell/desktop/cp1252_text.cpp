// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/cp1252_text.h"

#include "document/win1252.h"

#include <QStringView>

namespace kornblitz {

// Converts between Windows-1252 bytes and QString, and builds the check for input fields on the
// stricter direction. Decoding always succeeds, with U+FFFD for a byte that has no mapping, while
// encoding gives up at the first character that does not fit.
QString fromCp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const char32_t cp = cp1252ToUnicode(static_cast<unsigned char>(byte)).value_or(0xFFFD);
        text += QChar(static_cast<char16_t>(cp));
    }
    return text;
}

std::optional<std::string> toCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t cp : text.toUcs4()) {
        const std::optional<unsigned char> byte = unicodeToCp1252(cp);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

bool isCp1252Line(const QString& text) {
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return false;
    return toCp1252(text).has_value();
}

// Invalid, not Intermediate, makes a line edit reject the keystroke or paste at once; empty text
// is acceptable.
QValidator::State Cp1252LineValidator::validate(QString& input, int&) const {
    return isCp1252Line(input) ? Acceptable : Invalid;
}

}  // namespace kornblitz
