// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QValidator>

#include <optional>
#include <string>
#include <string_view>

namespace kornblitz {

// The one conversion between the document's Windows-1252 bytes and the
// window's texts. Converting to the code page fails rather than writing "?".
QString fromCp1252(std::string_view bytes);
std::optional<std::string> toCp1252(const QString& text);

// True when every character fits Windows-1252 and none is a line break.
bool isCp1252Line(const QString& text);

// For every text field whose text reaches the document or a file: refuses a
// character the code page cannot hold, and CR or LF, which would shift every
// later slot of the document.
class Cp1252LineValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace kornblitz
