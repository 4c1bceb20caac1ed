// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/file_descriptor.h"

#include <QString>

namespace kornblitz {

// ~/.config/Kornblitz, the home taken from the user database, so that
// XDG_RUNTIME_DIR, XDG_CONFIG_HOME or HOME change nothing; empty where the
// user has no usable home at all.
QString userConfigFolder();

// One running program per installation (Wine prefix or OpenMoHAA home): two
// programs saving the same edition at once would mix their backups and
// configs. The locks of a user lie in one folder whatever the environment of
// a start (userLockFolder()), never among the game's files; an installation's
// lock is named after its canonical path
// (lockFileName()). A lock ends with the program that held it, however it
// ended; whatever its file holds then does not matter.
class InstallationLock final {
public:
    enum class Outcome {
        Taken,          // this program holds the installation
        HeldByAnother,  // another running program does
        Unavailable,    // no lock can be kept in the folder
    };

    // Locks kept in `folder`; the program uses userLockFolder().
    explicit InstallationLock(QString folder = userLockFolder());
    ~InstallationLock();

    InstallationLock(const InstallationLock&) = delete;
    InstallationLock& operator=(const InstallationLock&) = delete;

    // Holding one prefix, its lock is given up for another only once that
    // one is taken; taking the held one again is Taken.
    Outcome tryLock(const QString& prefix);

    // Where the lock of `prefix` is kept: the folder and lockFileName().
    QString lockFilePath(const QString& prefix) const;

    // "prefix-<32 hex digits>.lock", the same for every spelling of the
    // prefix (links, a trailing "/").
    static QString lockFileName(const QString& prefix);

    // ~/.config/Kornblitz/locks, the home taken from the user database, so
    // that XDG_RUNTIME_DIR, XDG_CONFIG_HOME or HOME change nothing.
    static QString userLockFolder();

    // What names one installation whatever path reaches it: the canonical
    // path (through links, without a trailing "/").
    static QString canonicalInstallation(const QString& prefix);

private:
    QString m_folder;
    FileDescriptor m_lock{-1};
    QString m_path;
};

}  // namespace kornblitz
