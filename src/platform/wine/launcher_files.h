// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kornblitz {

// Readers for the launchers' own files. Each takes the file's bytes and gives
// what it found, or nothing for a file it cannot make sense of: broken or
// hostile input never throws and never recurses without bound.

// Lutris game file (YAML): the text of `game: prefix:`.
QString lutrisGamePrefix(const QByteArray& yaml);

// Heroic GamesConfig file (JSON): every `winePrefix`, at the top or in the
// object of a game.
QStringList heroicWinePrefixes(const QByteArray& json);

// Steam libraryfolders.vdf: the `path` of each library, or the library's own
// text in the older layout ("1" "/mnt/games/SteamLibrary").
QStringList steamLibraryPaths(const QByteArray& vdf);

}  // namespace kornblitz
