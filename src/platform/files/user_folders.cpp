// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/user_folders.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace kornblitz {

namespace {

// Chooses the home, configuration and data folders from the environment, with the user database as
// the fallback for the home. The userFolders() without arguments gathers the raw values and leaves
// every choice to the other one. Each candidate goes through usableUserFolder(), and an empty
// result means there is no such folder.
QByteArray databaseHomeBytes() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    // pw_dir points into the local buffer, so the bytes are copied out.
    return QByteArray(found->pw_dir);
}

}  // namespace

QString inUserFolder(const QString& base, const char* rest) {
    return base.isEmpty() ? QString() : base + QLatin1String(rest);
}

QString usableUserFolder(const QByteArray& path) {
    if (!path.startsWith('/'))
        return {};
    // Cleaned before the comparison, so that "/tmp/.." is recognised as the root.
    const QString clean = QDir::cleanPath(QFile::decodeName(path));
    return clean == QLatin1String("/") ? QString() : clean;
}

UserFolders userFolders(const UserFolderSources& sources) {
    UserFolders folders;
    // The home is settled first because both defaults below are built on it.
    folders.home = usableUserFolder(sources.home);
    if (folders.home.isEmpty())
        folders.home = usableUserFolder(sources.databaseHome);
    folders.configHome = usableUserFolder(sources.configHome);
    if (folders.configHome.isEmpty())
        folders.configHome = inUserFolder(folders.home, "/.config");
    folders.dataHome = usableUserFolder(sources.dataHome);
    if (folders.dataHome.isEmpty())
        folders.dataHome = inUserFolder(folders.home, "/.local/share");
    return folders;
}

UserFolders userFolders() {
    return userFolders(
        {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME"), databaseHomeBytes()});
}

QString userDatabaseHome() { return usableUserFolder(databaseHomeBytes()); }

}  // namespace kornblitz
