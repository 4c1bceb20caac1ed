// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace kornblitz {

// One value as a registry file holds it.
struct RegistryFileValue {
    enum class Kind { Missing, Text, NotText };
    Kind kind = Kind::Missing;
    QString text;  // Text only: the data up to its first NUL
};

// Looks a value up in the bytes of a Wine registry file (user.reg or
// system.reg) the way a 32-bit program in the prefix reads it. `keyPath` is
// written as the program names the key ("\Software\2015\MOHAA\"); an empty
// `valueName` is the key's default value. `machineHive` is true for
// system.reg, where keys below Software are read from Wow6432Node first on a
// 64-bit prefix.
//
// Takes any bytes at all: it never throws, never reads outside `file` and
// runs in time linear in its size. A file without Wine's header line counts
// as missing; a line it cannot make sense of is skipped, as Wine skips it.
RegistryFileValue lookUpRegistryFileValue(std::string_view file, bool machineHive, const QString& keyPath,
                                          const QString& valueName);

}  // namespace kornblitz
