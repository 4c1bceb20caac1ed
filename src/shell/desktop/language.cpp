// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <functional>

namespace kornblitz {

namespace {

// Chooses between German and English and puts the choice into effect. startLanguage() prefers a
// valid --language argument and otherwise hands the system's UI languages to chooseLanguage().
// installLanguage() then swaps the translators and the default locale; the two variables here
// remember its last call, so that it can be undone by the next and asked for through
// installedLanguage().
Language g_installed = Language::German;
// The translators installLanguage put in, taken out by its next call.
QList<QPointer<QTranslator>> g_translators;

void install(QCoreApplication& app, const std::function<bool(QTranslator&)>& load) {
    auto* translator = new QTranslator(&app);
    // A translator that fails to load is dropped without a report, and the texts stay as they are
    // in the source.
    if (load(*translator)) {
        QCoreApplication::installTranslator(translator);
        g_translators.append(translator);
    } else {
        delete translator;
    }
}

// "de_AT.UTF-8@euro" → "de-AT"; empty for what names no language.
QString localeName(QString entry) {
    entry = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    entry.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString code = entry.section(QLatin1Char('-'), 0, 0);
    // Two or three lower-case letters pass, so "C" is too short and "POSIX" too long. "und" does
    // pass, which is why chooseLanguage() tests for it.
    if (code.size() < 2 || code.size() > 3)
        return {};
    for (const QChar c : code) {
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return {};
    }
    return entry;
}

}  // namespace

QStringList uiLanguagesFromEnvironment(const QString& language, const QString& lcAll,
                                       const QString& lcMessages, const QString& lang) {
    QStringList entries;
    // The first variable that is not empty decides alone, even if it names no language: with
    // LANGUAGE empty and LC_ALL "C", the result is empty whatever LANG says.
    if (!language.isEmpty())
        entries = language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    else if (!lcAll.isEmpty())
        entries = {lcAll};
    else if (!lcMessages.isEmpty())
        entries = {lcMessages};
    else if (!lang.isEmpty())
        entries = {lang};
    QStringList languages;
    for (const QString& entry : entries) {
        const QString name = localeName(entry);
        if (!name.isEmpty())
            languages.append(name);
    }
    return languages;
}

Language chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        const QString name = localeName(entry);
        // Qt names the C locale "C" and a language it cannot tell "und".
        if (name.isEmpty() || name == QLatin1String("und"))
            continue;
        // The first entry that names a language settles it: "C", "fr-FR", "de-DE" gives English,
        // as "C" is skipped and French comes before German.
        return name.section(QLatin1Char('-'), 0, 0) == QLatin1String("de") ? Language::German
                                                                           : Language::English;
    }
    return Language::German;
}

std::optional<Language> languageNamed(const QString& name) {
    if (name == QLatin1String("de"))
        return Language::German;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

std::optional<Language> languageFromArguments(const QStringList& arguments) {
    std::optional<Language> chosen;
    // Starts after the program name. The last --language wins, even with an unknown value:
    // "--language=de --language=xx" gives nothing.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // The value is consumed with its option, so it is not read as an option itself. A
        // --language at the very end has no value and is ignored.
        if (argument == QLatin1String("--language") && i + 1 < arguments.size())
            chosen = languageNamed(arguments.at(++i));
        else if (argument.startsWith(QLatin1String("--language=")))
            chosen = languageNamed(argument.mid(11));
    }
    return chosen;
}

Language startLanguage(const QStringList& arguments) {
    if (const std::optional<Language> named = languageFromArguments(arguments))
        return *named;
    return chooseLanguage(QLocale::system().uiLanguages());
}

void installLanguage(QCoreApplication& app, Language language) {
    for (const QPointer<QTranslator>& translator : std::as_const(g_translators)) {
        // The translators are children of the application and may be gone with it; their pointers
        // are null then.
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    g_translators.clear();
    // Records the language asked for, whether or not its translation loads below.
    g_installed = language;
    if (language == Language::English) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        install(app, [](QTranslator& translator) {
            return translator.load(QStringLiteral(":/i18n/kornblitz_en.qm"));
        });
        return;
    }
    // The texts are written in German: only Qt's own words need translating.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    install(app, [](QTranslator& translator) {
        return translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
}

Language installedLanguage() { return g_installed; }

}  // namespace kornblitz
