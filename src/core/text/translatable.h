// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a text of the core that a person reads. The core keeps it German, as
// written; the windows show it through QCoreApplication::translate(context,
// text), and Qt's lupdate collects it for the translation (it reads this macro
// as QT_TRANSLATE_NOOP, see scripts/update-translations.sh).
#define KORNBLITZ_TRANSLATE_NOOP(context, text) text

namespace kornblitz {

// Puts `arguments` in the places %1, %2, ... of a marked text, as
// QString::arg does with the translated one: a message with words around a
// path keeps one text for the translation, whatever the path.
inline std::string fillIn(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < arguments.size()) {
                filled += arguments[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

}  // namespace kornblitz
