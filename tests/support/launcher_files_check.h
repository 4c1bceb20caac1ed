// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the readers of the launchers' files promise for any bytes at all:
// shared by the fuzz targets (fuzz/) and the replay of their corpora
// (tests/platform/). Each check gives what went wrong, or nothing.
#include "platform/wine/launcher_files.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>

namespace kornblitz::testing {

// The cuts of `file` a check tries: every byte of a short file, some 64 spread
// over a longer one.
template <typename Check>
std::optional<std::string> firstFaultyCut(const QByteArray& file, Check check) {
    const qsizetype step = std::max<qsizetype>(1, file.size() / 64);
    for (qsizetype cut = 0; cut < file.size(); cut += step)
        if (std::optional<std::string> fault = check(file.left(cut)))
            return fault;
    return std::nullopt;
}

// `paths` as Steam writes its libraryfolders.vdf, backslashes and quotes
// escaped.
inline QByteArray steamLibraryList(const QStringList& paths) {
    QByteArray vdf = "\"libraryfolders\"\n{\n";
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QByteArray path = paths[i].toUtf8();
        path.replace("\\", "\\\\").replace("\"", "\\\"");
        vdf += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + path +
               "\"\n\t\t\"label\"\t\t\"\"\n\t}\n";
    }
    return vdf + "}\n";
}

// Steam's library list: no empty path; the paths written back as Steam
// writes them read the same; a comment and blank lines around the file
// change nothing; and a file cut short (Steam still writing it) gives the
// paths of the whole file before the cut or nothing, never a path cut short.
inline std::optional<std::string> steamLibrariesFault(const QByteArray& vdf) {
    const QStringList paths = steamLibraryPaths(vdf);
    if (paths.contains(QString()))
        return "an empty path";
    if (steamLibraryPaths(steamLibraryList(paths)) != paths)
        return "the paths written back read otherwise";
    if (steamLibraryPaths("// Steam\r\n\r\n" + vdf + "\n\t// end\n") != paths)
        return "a comment or a blank line around the file changes its paths";
    if (paths.isEmpty())
        return std::nullopt;
    return firstFaultyCut(vdf, [&](const QByteArray& cut) -> std::optional<std::string> {
        const QStringList part = steamLibraryPaths(cut);
        if (part != paths.mid(0, part.size()))
            return "a file cut short gives a path the whole file does not";
        return std::nullopt;
    });
}

// Heroic's game config: no empty prefix; the prefixes written back, each in
// a game's object of its own, read the same and in the same order; the file
// written back by Qt, compact, reads the same; and a file cut short (Heroic
// still writing it) gives all of its prefixes or none.
inline std::optional<std::string> heroicPrefixesFault(const QByteArray& json) {
    const QStringList prefixes = heroicWinePrefixes(json);
    if (prefixes.contains(QString()))
        return "an empty prefix";
    QJsonObject games;
    for (qsizetype i = 0; i < prefixes.size(); ++i)
        games.insert(QStringLiteral("game%1").arg(i, 6, 10, QLatin1Char('0')),
                     QJsonObject{{QStringLiteral("winePrefix"), prefixes[i]}});
    if (heroicWinePrefixes(QJsonDocument(games).toJson()) != prefixes)
        return "the prefixes written back read otherwise";
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isObject() && heroicWinePrefixes(document.toJson(QJsonDocument::Compact)) != prefixes)
        return "the file written back compact reads otherwise";
    if (prefixes.isEmpty())
        return std::nullopt;
    return firstFaultyCut(json, [&](const QByteArray& cut) -> std::optional<std::string> {
        const QStringList part = heroicWinePrefixes(cut);
        if (!part.isEmpty() && part != prefixes)
            return "a file cut short gives other prefixes";
        return std::nullopt;
    });
}

}  // namespace kornblitz::testing
