// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace kornblitz {

// The folders a user's own files belong in, after the XDG Base Directory
// rules: $XDG_CONFIG_HOME and $XDG_DATA_HOME where they name absolute paths
// (a relative one is ignored, as an unset or empty one), else ~/.config and
// ~/.local/share. The home is $HOME where it is absolute, else the one the
// user database names. A folder that is not absolute, or is the root itself,
// is none: it stays empty, so that nothing is ever made below / or in the
// working directory.
struct UserFolders {
    QString home;
    QString configHome;
    QString dataHome;
};

// What the folders are made from: the environment's values as bytes, and the
// home of the user database's entry.
struct UserFolderSources {
    QByteArray home;
    QByteArray configHome;
    QByteArray dataHome;
    QByteArray databaseHome;
};

UserFolders userFolders(const UserFolderSources& sources);

// This process's environment and user.
UserFolders userFolders();

// The home the user database names for this process's real user (getpwuid):
// the same whatever the environment says; empty where there is no entry or
// its home is not a usable folder.
QString userDatabaseHome();

// `base` + `rest`, or nothing where there is no `base`.
QString inUserFolder(const QString& base, const char* rest);

// `path` cleaned when it is absolute and not the root itself, else empty.
QString usableUserFolder(const QByteArray& path);

}  // namespace kornblitz
