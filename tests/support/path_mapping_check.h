// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the path mapper promises for any input at all, checked on a prefix
// made to trip it: shared by the fuzz target and the replay of what it found.
#include "platform/wine/wine_paths.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <string>

namespace kornblitz::testing {

// A prefix with drives C: (../drive_c), D: (an absolute link), E: (a link
// to a file) and I:, K:, and on C: case variants, umlauts, a file where a folder
// might be, a link loop, a dangling link and a link to a folder outside the
// prefix.
class PathMappingPlayground {
public:
    PathMappingPlayground() {
        QDir root(m_dir.path());
        for (const char* dir :
             {"dosdevices", "drive_c/windows/Sounds", "drive_c/Spiele/MOHAA/main/configs",
              "drive_c/Spiele/MOHAA/MAIN", "drive_c/\u00c4rger/stra\u00dfe", "drive_d/Daten", "outside/Data"})
            root.mkpath(QString::fromUtf8(dir));
        for (const char* file :
             {"drive_c/windows/Sounds/nein.wav", "drive_c/windows/Sounds/ausschw\u00e4rmen.wav",
              "drive_c/Spiele/MOHAA/main/pak0.pk3", "drive_c/file"})
            QFile(m_dir.path() + QLatin1Char('/') + QString::fromUtf8(file)).open(QIODevice::WriteOnly);
        link(QStringLiteral("../drive_c"), QStringLiteral("dosdevices/c:"));
        link(m_dir.path() + QStringLiteral("/drive_d"), QStringLiteral("dosdevices/d:"));
        link(QStringLiteral("../drive_c/file"), QStringLiteral("dosdevices/e:"));
        // Drives that characters other than the 26 letters lower to.
        link(QStringLiteral("../drive_d"), QStringLiteral("dosdevices/k:"));
        link(QStringLiteral("../drive_d"), QStringLiteral("dosdevices/i:"));
        link(QStringLiteral("."), QStringLiteral("drive_c/loop"));
        link(QStringLiteral("gone"), QStringLiteral("drive_c/dangling"));
        link(m_dir.path() + QStringLiteral("/outside"), QStringLiteral("drive_c/windows/Extern"));
        link(QStringLiteral(".."), QStringLiteral("drive_c/Spiele/up"));
    }

    QString prefix() const { return m_dir.path(); }

private:
    void link(const QString& target, const QString& at) const {
        QFile::link(target, m_dir.path() + QLatin1Char('/') + at);
    }

    QTemporaryDir m_dir;
};

// What is wrong with the mapping of `windowsPath`, or no value. A mapped
// path lies inside its drive's folder, written plainly: the folder, then
// components that are neither empty, "." nor "..", and it grows with the
// input no more than linearly. Overlong paths and paths holding a NUL are
// not mapped. (Links on the way are followed, as Wine does; that is not
// checked here.)
inline std::optional<std::string> pathMappingFault(const WinePathMapper& mapper,
                                                   const std::string& windowsPath) {
    const std::optional<QString> host = mapper.toHostPath(windowsPath);
    const QString decoded = QString::fromStdString(windowsPath);
    if (!host)
        return std::nullopt;
    if (decoded.size() > WinePathMapper::kLongestWindowsPath)
        return "an overlong path was mapped";
    if (windowsPath.find('\0') != std::string::npos)
        return "a path with a NUL was mapped";
    const char16_t letter = decoded.isEmpty() ? 0 : decoded[0].unicode();
    if (!((letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z')))
        return "a path without an ASCII drive letter was mapped";
    const QString drive =
        mapper.prefixDir() + QStringLiteral("/dosdevices/") + QChar(letter | 0x20) + QLatin1Char(':');
    if (*host != drive && !host->startsWith(drive + QLatin1Char('/')))
        return "mapped outside the drive's folder: " + host->toStdString();
    const QStringList components = host->mid(drive.size() + 1).split(QLatin1Char('/'));
    if (*host != drive) {
        for (const QString& component : components) {
            if (component.isEmpty() || component == QLatin1String(".") || component == QLatin1String(".."))
                return "a component climbs or is empty: " + host->toStdString();
        }
    }
    if (host->size() > drive.size() + 2 * decoded.size() + 1)
        return "the mapped path grew beyond the input";
    return std::nullopt;
}

}  // namespace kornblitz::testing
