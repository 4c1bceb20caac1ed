// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wine/wine_paths.h"

#include "platform/files/file_descriptor.h"
#include "platform/files/host_names.h"
#include "platform/files/user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kornblitz {

namespace {

QString withoutTrailingSlashes(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The entry of the folder `dir` (an open descriptor) named `name` in any
// letter case, as encoded on the host; no value when there is none. The
// folder is read without looking at each entry.
std::optional<QByteArray> existingEntry(int dir, const QString& name) {
    const QByteArray encoded = QFile::encodeName(name);
    struct stat status {};
    if (::fstatat(dir, encoded.constData(), &status, 0) == 0)
        return encoded;
    // A descriptor of its own: the listing takes it over and closes it.
    FileDescriptor listed(::dup(dir));
    if (listed.get() < 0)
        return std::nullopt;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listed.get()), &::closedir);
    if (!entries)
        return std::nullopt;
    listed.release();
    ::rewinddir(entries.get());
    const QString folded = name.toCaseFolded();
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view entryName(entry->d_name);
        if (entryName != "." && entryName != ".." &&
            QFile::decodeName(entry->d_name).toCaseFolded() == folded)
            return QByteArray(entry->d_name);
    }
    return std::nullopt;
}

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

}  // namespace

WinePathMapper::WinePathMapper(QString prefixDir) : m_prefix(withoutTrailingSlashes(std::move(prefixDir))) {}

QString WinePathMapper::prefixFromEnvironment() {
    const QString prefix = hostPath(qgetenv("WINEPREFIX"));
    if (!prefix.isEmpty())
        return withoutTrailingSlashes(prefix);
    return inUserFolder(userFolders().home, "/.wine");
}

std::optional<QString> WinePathMapper::toHostPath(const std::string& windowsPath) const {
    const QString path = QString::fromStdString(windowsPath);
    // A NUL ends a path on Windows and cannot stand in a host name.
    if (path.size() > kLongestWindowsPath || path.contains(QChar(0)))
        return std::nullopt;
    if (path.size() < 2 || path[1] != QLatin1Char(':'))
        return std::nullopt;
    // No prefix (a user without a home): no drive, rather than /dosdevices.
    if (m_prefix.isEmpty())
        return std::nullopt;
    // Only the 26 letters name drives; lowering first would let "K" (Kelvin
    // sign) or dotted "İ" stand for one.
    const char16_t letter = path[0].unicode();
    if (!((letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z')))
        return std::nullopt;
    const QString drive = m_prefix + QStringLiteral("/dosdevices/") +
                          QChar(letter >= u'a' ? letter : static_cast<char16_t>(letter - u'A' + u'a')) +
                          QLatin1Char(':');
    if (!QFileInfo(drive).isDir())
        return std::nullopt;

    // Windows accepts "/" as a separator too; splitting on it as well keeps a
    // "/" inside a name from reaching the host path as a separator of its own.
    std::vector<QStringView> components;
    const QStringView rest = QStringView(path).mid(2);
    qsizetype begin = 0;
    while (begin < rest.size()) {
        qsizetype end = begin;
        while (end < rest.size() && !isSeparator(rest[end]))
            ++end;
        const QStringView part = rest.mid(begin, end - begin);
        begin = end + 1;
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!components.empty())
                components.pop_back();
            continue;
        }
        components.push_back(part);
    }

    // Each folder on the way is opened from the one before, so that a
    // lookup costs the same at any depth. Once a component does not exist
    // (or is no folder), nothing below it can: the rest is taken as given.
    QString host = drive;
    host.reserve(drive.size() + rest.size() + 1);
    FileDescriptor dir(::open(QFile::encodeName(drive).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const QStringView component : components) {
        host += QLatin1Char('/');
        std::optional<QByteArray> entry;
        if (dir.get() >= 0)
            entry = existingEntry(dir.get(), component.toString());
        if (!entry) {
            host += component;
            dir.reset(-1);
            continue;
        }
        host += QFile::decodeName(*entry);
        dir.reset(::openat(dir.get(), entry->constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    return host;
}

}  // namespace kornblitz
