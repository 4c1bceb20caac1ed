// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/registry.h"

#include <QString>

#include <sys/types.h>
#include <array>
#include <string>

struct stat;

namespace kornblitz {

// The registry of a Wine prefix: user.reg for HKEY_CURRENT_USER, system.reg
// for HKEY_LOCAL_MACHINE.
//
// Each file is read whole into memory of its own size and kept; later
// lookups use the kept bytes as long as the file on disk is still the same
// one (device, inode, size and modification time), so the finder's lookups
// read each file once. One object serves one thread at a time; objects for
// different prefixes are independent.
class WineRegistry final : public Registry {
public:
    explicit WineRegistry(QString prefixDir);

    std::string readRegistryText(RegistryRoot root, const std::string& keyPath,
                                 const std::string& valueName) override;

private:
    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedSeconds = 0;
        long modifiedNanoseconds = 0;
        bool operator==(const FileIdentity& other) const;
    };
    struct LoadedFile {
        bool loaded = false;  // false: never read, or not a readable regular file
        FileIdentity identity;
        std::string bytes;
    };

    static FileIdentity identityOf(const struct stat& status);
    // The file's bytes, empty when it is missing or not a regular file.
    const std::string& fileBytes(bool machine);

    QString m_prefix;
    std::array<LoadedFile, 2> m_files;  // user.reg, system.reg
};

}  // namespace kornblitz
