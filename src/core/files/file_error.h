// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace kornblitz {

// Raised when a file cannot be created or opened; the message names the
// Windows path and the window's error box shows it.
class FileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static FileError cannotCreate(const std::string& path) {
        return FileError("Cannot create file " + path);
    }
    static FileError cannotOpen(const std::string& path) {
        return FileError("Cannot open file " + path);
    }
};

}  // namespace kornblitz
