// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/console_commands.h"

#include "files/installed_editions.h"
#include "host/installation_search.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>

namespace kornblitz {

// Answers on the terminal for command lines that open no window. Texts prepared by
// parseCommandLine() are copied to the two streams; for the list, the search runs and each
// installation found becomes one escaped row. Rows go to the stream's device as bytes, so the
// stream is flushed before each to keep the output in order.
QByteArray escapedListField(const QByteArray& text) {
    QByteArray escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Escaping the backslash too keeps rows unambiguous: a real tab becomes "\t", a typed
        // backslash and t "\\t".
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

int runConsoleCommand(const CommandLine& commandLine, InstallationSearch& search, QTextStream& out,
                      QTextStream& err) {
    if (commandLine.action != CommandLine::Action::ListPrefixes) {
        out << commandLine.output;
        err << commandLine.error;
        out.flush();
        err.flush();
        return commandLine.exitCode;
    }
    const std::vector<FoundInstallation> prefixes = search.findInstallations();
    for (const FoundInstallation& prefix : prefixes) {
        // The edition codes are joined with commas and go in unescaped.
        const QByteArray line = escapedListField(QByteArray::fromStdString(prefix.folder)) + '\t' +
                                escapedListField(QByteArray::fromStdString(prefix.launcher)) + '\t' +
                                QByteArray::fromStdString(editionCodes(prefix.editions, ",")) + '\n';
        // A text stream would turn bytes that are no UTF-8 into U+FFFD.
        out.flush();
        if (QIODevice* device = out.device())
            device->write(line);
        else
            out << QString::fromUtf8(line);
    }
    out.flush();
    // An empty list prints no row and is reported as a failure below.
    if (!prefixes.empty())
        return 0;
    err << QStringLiteral("kornblitz: ")
        << QCoreApplication::translate(
               "CommandLine",
               "Kein Wine-Präfix und kein OpenMoHAA-Ordner mit Allied Assault, Spearhead oder "
               "Breakthrough gefunden (gesucht in: %1).\n")
               .arg(QString::fromStdString(search.placesSearched()));
    err.flush();
    return 1;
}

}  // namespace kornblitz
