// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/translatable.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kornblitz {

// Raised when a file cannot be created or opened; the message names the
// Windows path and the window's error box shows it.
class FileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // A message in words of its own: `text` is marked for the translation
    // (context "Files") and holds %1, %2, ... for `arguments`.
    FileError(const char* text, std::vector<std::string> arguments)
        : std::runtime_error(fillIn(text, arguments)), m_text(text), m_arguments(std::move(arguments)) {}

    // The marked text and its arguments; null for the messages that are the
    // same in every language ("Cannot create file …").
    const char* text() const { return m_text; }
    const std::vector<std::string>& arguments() const { return m_arguments; }

    static FileError cannotCreate(const std::string& path) { return FileError("Cannot create file " + path); }
    static FileError cannotOpen(const std::string& path) { return FileError("Cannot open file " + path); }

private:
    const char* m_text = nullptr;
    std::vector<std::string> m_arguments;
};

}  // namespace kornblitz
