// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kornblitz {

// File names on Linux are bytes. Qt reads them as UTF-8 and turns bytes that
// are no UTF-8 into U+FFFD, which then names no file: a folder called
// "Spiele\xe4" (Latin-1) could not even be listed. Such a name is reached
// through an alias instead, "/proc/self/fd/<n>" on a descriptor held open for
// the rest of the run, which Qt and the kernel resolve like the folder
// itself; hostBytes() gives the bytes back, for showing, comparing and
// hashing. Names that are UTF-8 stay as they are.

// The path for Qt of the host path `bytes`. Each leading stretch of the path
// that ends in a name that is no UTF-8 becomes an alias, so that folder must
// exist; empty when it does not (or too many aliases are open).
QString hostPath(const QByteArray& bytes);

// The bytes of a path made by hostPath() (or any other): aliases back to the
// names they stand for, the rest as UTF-8.
QByteArray hostBytes(const QString& path);

// Links, "." and ".." resolved; empty for a path that does not exist or
// loops. Like QFileInfo::canonicalFilePath, for names that are no UTF-8 too.
QString canonicalHostPath(const QString& path);

enum class HostEntries { Folders, Files };

// The folders (after links) or regular files (after links) in `folder`, hidden
// ones included, sorted by name, at most `most`. `suffixes` keeps only the
// files whose names end in one of them, in any letter case ("*.yml" as
// ".yml"). Paths are `folder` + "/" + name, names that are no UTF-8 through
// an alias.
QStringList hostFolderEntries(const QString& folder, HostEntries kind, const QStringList& suffixes, int most);

}  // namespace kornblitz
