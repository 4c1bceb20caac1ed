// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console_commands.h"

#include "files/installed_editions.h"
#include "host/prefix_search.h"

#include <QTextStream>

namespace kornblitz {

// Answers a command line on the two streams: either with the text and exit code it already
// carries, or with a search whose results go out one row per prefix. Folder and launcher pass
// through the escaping first, so a tab or newline inside a path cannot split a field or a row.
QString escapedListField(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // The backslash is doubled as well, so a path spelling a backslash and a t stays distinct
        // from one holding a real tab.
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else
            escaped += c;
    }
    return escaped;
}

int runConsoleCommand(const CommandLine& commandLine, PrefixSearch& search, QTextStream& out,
                      QTextStream& err) {
    if (commandLine.action != CommandLine::Action::ListPrefixes) {
        out << commandLine.output;
        err << commandLine.error;
        out.flush();
        err.flush();
        return commandLine.exitCode;
    }
    const std::vector<GamePrefix> prefixes = search.findGamePrefixes();
    for (const GamePrefix& prefix : prefixes)
        out << escapedListField(QString::fromStdString(prefix.folder)) << '\t'
            << escapedListField(QString::fromStdString(prefix.launcher))
            << '\t' << QString::fromStdString(editionCodes(prefix.editions, ",")) << '\n';
    out.flush();
    if (!prefixes.empty())
        return 0;
    // Goes to err, so whoever reads the list from out gets no rows.
    err << QStringLiteral(
               "kornblitz: Kein Wine-Präfix mit Allied Assault, Spearhead oder Breakthrough "
               "gefunden (gesucht in: %1).\n")
               .arg(QString::fromStdString(search.placesSearched()));
    err.flush();
    return 1;
}

}  // namespace kornblitz
