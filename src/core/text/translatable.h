// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text of the core that a person reads. The core keeps it German, as
// written; the windows show it through QCoreApplication::translate(context,
// text), and Qt's lupdate collects it for the translation (it reads this macro
// as QT_TRANSLATE_NOOP, see scripts/update-translations.sh).
#define KORNBLITZ_TRANSLATE_NOOP(context, text) text
