// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/command_line.h"

class QTextStream;

namespace kornblitz {

class PrefixSearch;

// Carries out a command line that needs no window (help, version, mistakes,
// the list of prefixes) and returns the program's exit code. The list is one
// line per prefix, "folder<TAB>launcher<TAB>AA,SH"; none found is exit code 1
// with a German line on `err`.
int runConsoleCommand(const CommandLine& commandLine, PrefixSearch& search, QTextStream& out,
                      QTextStream& err);

}  // namespace kornblitz
