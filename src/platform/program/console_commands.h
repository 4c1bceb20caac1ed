// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/program/command_line.h"

#include <QByteArray>

class QTextStream;

namespace kornblitz {

class InstallationSearch;

// Carries out a command line that needs no window (help, version, mistakes,
// the list of prefixes) and returns the program's exit code. The list is one
// line per prefix, "folder<TAB>launcher<TAB>AA,SH", each field escaped by
// escapedListField; none found is exit code 1 with a German line on `err`.
// Folders are written as the file system names them, bytes that are no UTF-8
// included, when `out` writes to a device (the terminal, a pipe).
// A field of the list: backslash, tab and newline written as "\\", "\t" and
// "\n", so that every row is one line of three fields whatever a folder is named.
QByteArray escapedListField(const QByteArray& text);

int runConsoleCommand(const CommandLine& commandLine, InstallationSearch& search, QTextStream& out,
                      QTextStream& err);

}  // namespace kornblitz
