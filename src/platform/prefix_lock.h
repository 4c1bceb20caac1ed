// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace kornblitz {

// One running program per Wine prefix: two programs saving the same edition
// at once would mix their backups and configs. The lock file lives in the
// user's runtime folder (else the config folder), never among the game's
// files, and is named after the prefix's canonical path. A lock left behind
// by a program that crashed is taken over.
class PrefixLock final {
public:
    PrefixLock();
    ~PrefixLock();

    PrefixLock(const PrefixLock&) = delete;
    PrefixLock& operator=(const PrefixLock&) = delete;

    // False when another running program holds `prefix`; true when taken, or
    // when no lock can be kept there at all. Holding one prefix, its lock is
    // given up for another only once that one is taken.
    bool tryLock(const QString& prefix);

    // Where the lock of `prefix` is kept.
    static QString lockFilePath(const QString& prefix);

    // What names one installation whatever path reaches it: the canonical
    // path (through links, without a trailing "/").
    static QString canonicalInstallation(const QString& prefix);

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
};

}  // namespace kornblitz
