// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace kornblitz {

// The program speaks German, its source language, or English for everyone
// else. What it writes into files never depends on it.
enum class Language { German, English };

// The UI languages as Qt's Unix locale builds them from these variables:
// LANGUAGE's list when set, else the first set of LC_ALL, LC_MESSAGES and
// LANG; "de_AT.UTF-8" becomes "de-AT", "C" and "POSIX" name no language.
QStringList uiLanguagesFromEnvironment(const QString& language, const QString& lcAll,
                                       const QString& lcMessages, const QString& lang);

// German where German comes first or no language is named (C, POSIX, none),
// English for every other language.
Language chooseLanguage(const QStringList& uiLanguages);

// "de" or "en", the values of --language; nothing for anything else.
std::optional<Language> languageNamed(const QString& name);

// The value of --language on the command line, read before the rest of it
// so that the help and its mistakes are already in that language; nothing
// when it is not given or names no language (the parser says so then).
std::optional<Language> languageFromArguments(const QStringList& arguments);

// --language when given, else the system's UI languages.
Language startLanguage(const QStringList& arguments);

// Installs the program's translation and Qt's own one for `language` on
// `app` (German: Qt's German standard buttons, the program's texts as
// written; English: the program's embedded English, Qt's own words as they
// are), and sets the default locale to match.
void installLanguage(QCoreApplication& app, Language language);

// The language installLanguage last installed (German before any).
Language installedLanguage();

}  // namespace kornblitz
