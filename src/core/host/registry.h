// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace kornblitz {

enum class RegistryRoot { CurrentUser, LocalMachine };

// Raised for a value that exists but holds no text.
class RegistryError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads text values of the Windows registry, never creating or changing keys.
class Registry {
public:
    virtual ~Registry() = default;

    // The value's text up to its first NUL, unexpanded; the empty text when the
    // key or value does not exist. Throws RegistryError
    // ("Invalid data type for '<value name>'") for a value that is not text.
    virtual std::string readRegistryText(RegistryRoot root, const std::string& keyPath,
                                         const std::string& valueName) = 0;
};

}  // namespace kornblitz
