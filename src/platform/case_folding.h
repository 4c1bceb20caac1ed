// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace kornblitz {

// Full Unicode case folding ("Ä" -> "ä", "ß" -> "ss"), so that two names that
// differ only in case fold to the same text. Lone surrogates stay as they are.
QString fullCaseFolded(QStringView text);

}  // namespace kornblitz
