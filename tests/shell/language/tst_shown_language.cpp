// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_catalogue.h"
#include "files/engine_config.h"
#include "files/file_error.h"
#include "files/installation_layout.h"
#include "models/player_model.h"
#include "shell/desktop/language.h"
#include "shell/main_window/control_names.h"
#include "shell/main_window/main_window.h"
#include "shell/start/installation_chooser.h"
#include "shell/start/installation_gate.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/error_box.h"
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/shown_texts.h"
#include "support/window_test_main.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>

using namespace kornblitz;

// The language a player meets: chosen from the system's UI languages, and in
// English every text of every window translated, in German every text as
// written.
class TestShownLanguage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a private slot as a test function. One whose name ends in _data fills the table
    // for the slot of the same name, which then runs once per row with that row's values.
    void languageFollowsTheSystem_data();
    void languageFollowsTheSystem();
    void languageOption_data();
    void languageOption();
    void everyShownTextIsEnglishUnderEnglish();
    void germanTextsStayAsWritten();
    void standardButtonsSpeakTheLanguage();
    void messagesAroundAPathSpeakTheLanguage();
    void messagesOfTheStartSpeakTheLanguage();
    void everyBoxIsEnglishUnderEnglish();
    void keycapsFitTheirKeysInEitherLanguage();
    void newTextsPerLanguage_data();
    void newTextsPerLanguage();
    // Qt Test calls this after each test function and after each row of a table, also when it
    // failed. The language is installed in the one application object and outlives a test, so
    // without this step a test that ended in English would hand English to the next, which reads
    // its German texts first.
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::German); }
};

namespace {

// The windows of the program for a Wine prefix and for an OpenMoHAA home
// (which shows settings of its own), and the chooser of installations with
// two rows.
QMap<QString, QString> textsOfAllWindows() {
    // The windows are built anew on each call, so their texts come from the language installed at
    // that moment. The tests call this once per language and compare the two maps key by key.
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    QMap<QString, QString> texts;
    for (QWidget* window : all.list())
        texts.insert(testing::shownTexts(window));
    // A second set of services, laid out for an OpenMoHAA home, since the first set is built with
    // the default layout.
    testing::FakeServices homeFakes(
        InstallationLayout::openMoHAA("/home/u/.openmohaa", "/home/u/.local/share/Kornblitz"));
    testing::AllWindows allOfAHome(homeFakes.services);
    for (QWidget* window : allOfAHome.list()) {
        // Held in a variable because both iterators of the loop must come from the same map. The
        // prefix on the keys keeps a text of this second set from replacing the text with the same
        // key from the first set.
        const QMap<QString, QString> shown = testing::shownTexts(window);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            texts.insert(QStringLiteral("OpenMoHAA/") + it.key(), it.value());
    }
    // One row of each kind, the first with a single edition and the second with two, so the
    // chooser has both forms to show.
    const std::vector<FoundInstallation> installations = {
        {"/home/u/.wine", "Wine", {GameEdition::AlliedAssault}, InstallationKind::WinePrefix},
        {"/home/u/.config/openmohaa",
         "OpenMoHAA",
         {GameEdition::AlliedAssault, GameEdition::Spearhead},
         InstallationKind::OpenMoHAA}};
    InstallationChooser chooser(installations, "", QStringLiteral("/home/u"));
    chooser.setObjectName(QStringLiteral("installationChooser"));
    texts.insert(testing::shownTexts(&chooser));
    return texts;
}

// The texts the translation keeps as they are on purpose: its entries whose
// English is the German source (cvar names, "OK", map names).
QSet<QString> keptByTheTranslation() {
    // An empty set comes back if the file does not open. The tests then become stricter, not
    // looser: a text that is the same in both languages has to be excused by the other lists in
    // staysAsItIs.
    QSet<QString> kept;
    QFile file(QStringLiteral(KORNBLITZ_TRANSLATION_TS));
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    QXmlStreamReader xml(&file);
    QString source;
    // readNextStartElement also returns false when it meets a closing tag, which happens after
    // every element. The second condition carries the loop past those tags to the end of the
    // document, and the check below skips the stops that are not start tags.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // An entry of the translation file has its source before its translation, so the variable
        // still holds the matching German when the translation is read. An entry with an empty
        // translation differs from its source and is not kept. The context is not looked at: a
        // text kept in one context counts as kept in all of them.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
            kept.insert(source.trimmed());
    }
    return kept;
}

// The captions on the keyboard picture that read the same in every
// language, and the player models' names. A keycap that is a word (Strg,
// Einf, Entf, ...) is not among them: left German under English, it is found.
QSet<QString> namesOfKeysAndModels() {
    // Compared by exact spelling with the caption in the catalogue. A caption added here is no
    // longer reported when it stays the same under English, so a German word in this list would go
    // unnoticed.
    static const QSet<QString> kSameInEveryLanguage = {
        "Esc", "Alt", "Num", "End", "UP", "DW", "M1", "M2", "M3", "----------Space----------"};
    static const QRegularExpression functionKey(QStringLiteral("^F[0-9]+$"));
    QSet<QString> names;
    for (const KeyRow& key : kKeyCatalogue) {
        // Decoded with an explicit length, so the caption needs no terminating null. Decoding
        // first also matters for the size check below: "Ö" takes two bytes in UTF-8 but has size 1
        // as a QString, and so passes as a single character.
        const QString caption =
            QString::fromUtf8(key.caption.data(), static_cast<qsizetype>(key.caption.size()));
        // Keeps single characters, the listed captions and the function keys: "F12" matches the
        // pattern, while "Einf" meets none of the three conditions and stays out.
        if (caption.size() <= 1 || kSameInEveryLanguage.contains(caption) ||
            functionKey.match(caption).hasMatch())
            names.insert(caption);
    }
    // Model names go in whole, since staysAsItIs compares this set with the complete text and not
    // word by word.
    for (const PlayerModel& model : kPlayerModels)
        names.insert(QString::fromUtf8(model.displayName));
    return names;
}

// Names that are the same in every language: the games and their editions'
// short names, the program, the engine, the launchers, folders, resolutions
// and Qt's percent placeholder, keys and player models; and what the
// translation keeps on purpose ("Alias %1" standing for "Alias 1").
bool staysAsItIs(const QString& text) {
    // Static, so the translation file and the catalogues are read on the first call only; the
    // function runs for each text that is the same in both languages. Neither set depends on the
    // language installed at that time.
    static const QSet<QString> kept = keptByTheTranslation();
    static const QSet<QString> keysAndModels = namesOfKeysAndModels();
    if (kept.contains(text.trimmed()) || keysAndModels.contains(text))
        return true;
    // Turns a kept source with a placeholder into a pattern for the filled-in text. "Alias %1"
    // splits into "Alias " and an empty part, and joined again with ".*" it matches "Alias 1". The
    // pattern is anchored, so the whole text must fit and not just a piece of it.
    for (const QString& source : kept) {
        if (!source.contains(QLatin1String("%1")))
            continue;
        // The parts are escaped one by one before they are joined, so that a dot or a bracket in
        // the source stands for itself while the ".*" between the parts keeps its meaning.
        QStringList parts = source.split(QLatin1String("%1"));
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        if (QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QLatin1String(".*"))))
                .match(text)
                .hasMatch())
            return true;
    }
    // Single words, because the loop below checks a text word by word: "Medal of Honor" passes
    // through three entries. The comparison minds upper and lower case, hence both "Allied" and
    // "ALLIED".
    static const QSet<QString> names = {
        "Kornblitz", "OK",        "MOHAA",        "OpenMoHAA", "Wine",    "Pathfinder", "Allied",
        "Assault",   "Spearhead", "Breakthrough", "ALLIED",    "ASSAULT", "SPEARHEAD",  "BREAKTHROUGH",
        "AA",        "SH",        "BT",           "%p%",       "Medal",   "of",         "Honor",
        "V",         "x",
    };
    // A word ends at white space, a comma or an em dash. Other punctuation stays attached, so
    // "Wine:" is not the listed "Wine" and the text counts as one to translate.
    static const QRegularExpression word(QStringLiteral("[^\\s,—]+"));
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        const QString token = match.captured();
        // Words without a letter, such as numbers, need no translation, and words beginning with
        // "~" or "/" are taken as paths. "1024 x 768" passes because "x" is listed and the rest
        // are digits; "OpenMoHAA läuft" fails at "läuft". A text with no words at all passes.
        const bool letters = token.contains(QRegularExpression(QStringLiteral("\\p{L}")));
        if (letters && !names.contains(token) && !token.startsWith(QLatin1Char('~')) &&
            !token.startsWith(QLatin1Char('/')))
            return false;
    }
    return true;
}

}  // namespace

void TestShownLanguage::languageFollowsTheSystem_data() {
    // The first four columns are the values of the environment variables, empty meaning not set;
    // the last says whether English is expected, false meaning German.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("english");
    // LANGUAGE is a list in order of preference and comes before LANG: its first entry decides
    // here although LANG is German. The next row is the reverse case.
    QTest::newRow("LANGUAGE=en:de") << "en:de"
                                    << ""
                                    << ""
                                    << "de_DE.UTF-8" << true;
    QTest::newRow("LANGUAGE=de:en") << "de:en"
                                    << ""
                                    << ""
                                    << "en_US.UTF-8" << false;
    QTest::newRow("LANG=de_AT.UTF-8") << ""
                                      << ""
                                      << ""
                                      << "de_AT.UTF-8" << false;
    // C names no language, and neither do C.UTF-8 and POSIX in the rows below, so the texts stay
    // German. LC_ALL outranks LANG, which is why the English in LANG has no effect.
    QTest::newRow("LC_ALL=C") << ""
                              << "C"
                              << ""
                              << "en_US.UTF-8" << false;
    QTest::newRow("LANG=C.UTF-8") << ""
                                  << ""
                                  << ""
                                  << "C.UTF-8" << false;
    QTest::newRow("LANG=POSIX") << ""
                                << ""
                                << ""
                                << "POSIX" << false;
    // A language that is neither German nor English gets English, unlike the case with no language
    // at all, which gets German.
    QTest::newRow("LANG=fr_FR.UTF-8") << ""
                                      << ""
                                      << ""
                                      << "fr_FR.UTF-8" << true;
    QTest::newRow("LANG=en_US.UTF-8") << ""
                                      << ""
                                      << ""
                                      << "en_US.UTF-8" << true;
    // LC_MESSAGES comes before LANG, and in the next row LC_ALL before LC_MESSAGES.
    QTest::newRow("LC_MESSAGES=en_GB over LANG=de_DE") << ""
                                                       << ""
                                                       << "en_GB.UTF-8"
                                                       << "de_DE.UTF-8" << true;
    QTest::newRow("LC_ALL=de_CH over LC_MESSAGES=en_GB") << ""
                                                         << "de_CH.UTF-8"
                                                         << "en_GB.UTF-8"
                                                         << "" << false;
    QTest::newRow("none") << ""
                          << ""
                          << ""
                          << "" << false;
}

// The values go in as arguments, so the test neither reads nor changes the environment of the
// process it runs in. Both steps are covered together: the variables become a list of languages,
// and the list becomes the choice.
void TestShownLanguage::languageFollowsTheSystem() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(bool, english);
    const QStringList languages = uiLanguagesFromEnvironment(language, lcAll, lcMessages, lang);
    QCOMPARE(chooseLanguage(languages) == Language::English, english);
}

void TestShownLanguage::languageOption_data() {
    // Each list begins with the program's name, as a real command line does.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("chosen");  // -1: not given, 0 German, 1 English
    QTest::newRow("none") << QStringList{"kornblitz", "--help"} << -1;
    QTest::newRow("--language de") << QStringList{"kornblitz", "--language", "de"} << 0;
    QTest::newRow("--language=en") << QStringList{"kornblitz", "--language=en", "--help"} << 1;
    // A later option replaces an earlier one, so a command line can be overridden by adding to its
    // end.
    QTest::newRow("the last wins") << QStringList{"kornblitz", "--language", "en", "--language", "de"} << 0;
    // A value the program has no texts for counts as no option given; it does not fall back to
    // English as the system's language does.
    QTest::newRow("no language") << QStringList{"kornblitz", "--language", "fr"} << -1;
    // "--" ends the options, so what follows is not read as one even if it looks the same.
    QTest::newRow("after --") << QStringList{"kornblitz", "--", "--language", "en"} << -1;
}

void TestShownLanguage::languageOption() {
    QFETCH(QStringList, arguments);
    QFETCH(int, chosen);
    const std::optional<Language> language = languageFromArguments(arguments);
    // Folds the optional into the number of the table: no value gives -1, German gives false and
    // so 0, English gives true and so 1.
    QCOMPARE(language ? static_cast<int>(*language == Language::English) : -1, chosen);
}

// Reads the texts in German first, then installs English and reads them again from new windows. A
// text is reported if it is the same both times and staysAsItIs does not excuse it.
void TestShownLanguage::everyShownTextIsEnglishUnderEnglish() {
    const QMap<QString, QString> german = textsOfAllWindows();
    installLanguage(*QCoreApplication::instance(), Language::English);
    const QMap<QString, QString> english = textsOfAllWindows();
    // Must hold before the loop. For a key missing under English, value() would return an empty
    // string, which differs from the German and would pass as translated. It also means that the
    // keys of the texts may not depend on the language.
    QCOMPARE(english.keys(), german.keys());
    QStringList untranslated;
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        if (english.value(it.key()) == it.value() && !staysAsItIs(it.value()))
            untranslated.append(it.key() + QStringLiteral(": ") + it.value());
    }
    // One line each: Qt Test cuts a long message short.
    for (const QString& line : std::as_const(untranslated))
        qWarning("untranslated: %s", qPrintable(line));
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("Shown in German under English (add the text "
                                                               "to the translation, "
                                                               "scripts/update-translations.sh):\n") +
                                                untranslated.join(QLatin1Char('\n'))));
}

void TestShownLanguage::germanTextsStayAsWritten() {
    // The windows' texts without any translation of the program's are the
    // German ones as written in the code; German, and C with no language,
    // show exactly those, also after English was installed once.
    const QMap<QString, QString> asWritten = textsOfAllWindows();
    // English goes in first so that the next call has something to undo; if its texts stayed
    // installed, the comparison below would meet English ones.
    installLanguage(*QCoreApplication::instance(), Language::English);
    installLanguage(*QCoreApplication::instance(),
                    chooseLanguage(uiLanguagesFromEnvironment({}, "C", {}, {})));
    // Compares whole maps, so a missing or an additional text fails as much as a changed one.
    QCOMPARE(textsOfAllWindows(), asWritten);
    installLanguage(*QCoreApplication::instance(),
                    chooseLanguage(uiLanguagesFromEnvironment({}, {}, {}, "de_DE.UTF-8")));
    QCOMPARE(textsOfAllWindows(), asWritten);
}

void TestShownLanguage::standardButtonsSpeakTheLanguage() {
    // Opens a real question box and returns its captions. The box is modal, so the timer has to be
    // set before askYesNo: it fires in the box's own event loop, reads the buttons and closes the
    // box, which lets askYesNo return. The captions may be captured by reference because the timer
    // fires before the lambda ends.
    const auto buttonsOfAQuestion = [] {
        QStringList captions;
        QTimer::singleShot(0, [&captions] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The "&" that marks a keyboard shortcut is part of a button's text and is removed, so
            // that the comparison is about the word alone.
            for (QAbstractButton* button : box->buttons())
                captions.append(button->text().remove(QLatin1Char('&')));
            box->reject();
        });
        QtDialogs dialogs;
        dialogs.askYesNo(nullptr, QStringLiteral("?"), QStringLiteral("?"));
        // The order of the buttons in a box depends on the desktop's style. Sorted by alphabet the
        // result is fixed: "Ja", "Nein" in German and "No", "Yes" in English.
        captions.sort();
        return captions;
    };
    QCOMPARE(buttonsOfAQuestion(), (QStringList{"Ja", "Nein"}));
    installLanguage(*QCoreApplication::instance(), Language::English);
    QCOMPARE(buttonsOfAQuestion(), (QStringList{"No", "Yes"}));
}

void TestShownLanguage::messagesAroundAPathSpeakTheLanguage() {
    // The core's message keeps its German; the error box shows it in the
    // player's language, the path as it is. A file that cannot be written
    // is named on this computer, then in the Wine prefix, with the reason.
    const auto shownErrors = [] {
        // Collects the messages instead of opening boxes. Each call throws the same two errors
        // afresh, so the only difference between two calls is the language installed.
        testing::FakeDialogs dialogs;
        // The text is thrown in German with its placeholders open, and the values travel beside
        // it: the path takes the place of %1 and 1024 that of %2. The full stop is not part of the
        // source; it appears only in the message shown.
        runGuarded(dialogs, nullptr, [] {
            throw FileError(
                KORNBLITZ_TRANSLATE_NOOP(
                    "Files", "Die Datei %1 ist größer als %2 KB; Kornblitz hat sie nicht verändert"),
                {"/home/u/.config/openmohaa/main/autoexec.cfg", "1024"});
        });
        // EACCES selects the reason and the advice. The folder named in them is the one holding
        // the file on this computer, not the Windows path, because that is where the player can
        // change the rights.
        runGuarded(dialogs, nullptr, [] {
            throw FileError::cannotCreate("C:\\Windows\\unnamedsoldierAA1.cfg",
                                          {EACCES, "/home/u/.wine/drive_c/windows/unnamedsoldierAA1.cfg"});
        });
        return dialogs.errors;
    };
    QCOMPARE(
        shownErrors(),
        (QStringList{
            "Die Datei /home/u/.config/openmohaa/main/autoexec.cfg ist größer als 1024 KB; Kornblitz "
            "hat sie nicht verändert.",
            "Kornblitz konnte die Datei nicht schreiben.\n\nDatei: "
            "/home/u/.wine/drive_c/windows/unnamedsoldierAA1.cfg\nIm Wine-Präfix: "
            "C:\\Windows\\unnamedsoldierAA1.cfg\n\nGrund: Zugriff verweigert: Sie dürfen im Ordner "
            "/home/u/.wine/drive_c/windows nicht schreiben.\nWas tun: Geben Sie sich Schreibrechte auf den "
            "Ordner (chmod u+w) und speichern Sie noch einmal."}));
    installLanguage(*QCoreApplication::instance(), Language::English);
    // The same paths must appear unchanged between the translated words, so a path may not go
    // through the translation itself.
    QCOMPARE(shownErrors(),
             (QStringList{
                 "The file /home/u/.config/openmohaa/main/autoexec.cfg is larger than 1024 KB; Kornblitz "
                 "has not changed it.",
                 "Kornblitz could not write the file.\n\nFile: "
                 "/home/u/.wine/drive_c/windows/unnamedsoldierAA1.cfg\nIn the Wine prefix: "
                 "C:\\Windows\\unnamedsoldierAA1.cfg\n\nReason: Permission denied: you may not write in "
                 "the folder /home/u/.wine/drive_c/windows.\nWhat to do: Give yourself write permission on "
                 "the folder (chmod u+w) and save again."}));
}

void TestShownLanguage::messagesOfTheStartSpeakTheLanguage() {
    // Made of the core's and the gate's texts around places and folders.
    const InstallationLayout home =
        InstallationLayout::openMoHAA("/home/u/.openmohaa", "/home/u/.local/share/Kornblitz");
    // A lambda, because the texts are put together when it is called: the same four calls give
    // German now and English after the language is changed.
    const auto said = [&home] {
        // The layout decides the wording: a Wine prefix and an OpenMoHAA home get different advice
        // although the same function makes both. The title is stored as its German source and
        // translated only here.
        return QStringList{
            QString::fromStdString(nothingFoundText("~/.wine", InstallationLayout::winePrefix())),
            QString::fromStdString(nothingFoundText("~/.moh", home)),
            QString::fromStdString(noModFolderText("/home/u/leer")),
            QCoreApplication::translate("Files", kRunningGameTitle)};
    };
    QCOMPARE(said().join(QLatin1Char('|')),
             QStringLiteral(
                 "Kornblitz hat in ~/.wine kein Wine-Präfix mit dem Spiel gefunden; WINEPREFIX=<Ordner> "
                 "oder --prefix <Ordner> nennt das Präfix von Hand, --openmohaa <Ordner> den Ordner von "
                 "OpenMoHAA.|Kornblitz hat in ~/.moh keinen OpenMoHAA-Ordner mit dem Spiel gefunden (mit "
                 "einem Ordner main, mainta oder maintt); --openmohaa <Ordner> nennt den Ordner von "
                 "OpenMoHAA, der die Spielordner enthält.|Kornblitz hat in „/home/u/leer“ keinen "
                 "Mod-Ordner von OpenMoHAA gefunden („main“, „mainta“ oder „maintt“); --openmohaa "
                 "<Ordner> nennt den Ordner, der einen davon enthält, --prefix <Ordner> oder "
                 "WINEPREFIX=<Ordner> ein Wine-Präfix.|OpenMoHAA läuft"));
    installLanguage(*QCoreApplication::instance(), Language::English);
    // Besides the words, the quotation marks and the placeholder <Ordner> change with the
    // language, while the options, WINEPREFIX and the folder names stay as they are.
    QCOMPARE(said().join(QLatin1Char('|')),
             QStringLiteral(
                 "Kornblitz found no Wine prefix with the game in ~/.wine; WINEPREFIX=<folder> or --prefix "
                 "<folder> names the prefix by hand, --openmohaa <folder> the folder of OpenMoHAA.|"
                 "Kornblitz found no OpenMoHAA folder with the game in ~/.moh (with a folder main, mainta "
                 "or maintt); --openmohaa <folder> names the folder of OpenMoHAA that holds the game "
                 "folders.|Kornblitz found no mod folder of OpenMoHAA in \"/home/u/leer\" (\"main\", "
                 "\"mainta\" or \"maintt\"); --openmohaa <folder> names the folder that holds one of "
                 "them, --prefix <folder> or WINEPREFIX=<folder> a Wine prefix.|OpenMoHAA is running"));
}

namespace {

// The error box after each reason a file operation can fail for, and the
// boxes of an installation not found, keyed by what they show.
QMap<QString, QString> textsOfTheBoxes() {
    // The keys are written without translation and so are the same in both languages, which lets
    // the test find the English box for each German one.
    QMap<QString, QString> texts;
    const std::string windowsPath = "C:\\Windows\\unnamedsoldierAA1.cfg";
    const std::string hostPath = "/home/u/.wine/drive_c/windows/unnamedsoldierAA1.cfg";
    // Each reason can lead to a sentence of its own, so each is tried for creating and for
    // opening. 0 is the case where no error number is known. A reason that gets new wording
    // belongs in this list, or its text goes unchecked.
    const int reasons[] = {ENOSPC, EDQUOT, EROFS, EACCES, ENOENT, EISDIR, EEXIST, EINVAL, 0, EIO};
    for (const int reason : reasons) {
        texts.insert(QStringLiteral("create %1").arg(reason),
                     fileErrorText(FileError::cannotCreate(windowsPath, {reason, hostPath})));
        texts.insert(QStringLiteral("open %1").arg(reason),
                     fileErrorText(FileError::cannotOpen(windowsPath, {reason, hostPath})));
    }
    // Without a path on this computer the box has only the Windows path to name, which is a
    // different form of the text.
    texts.insert(QStringLiteral("create, no host path"),
                 fileErrorText(FileError::cannotCreate(windowsPath, {ENOENT, {}})));
    for (const GameEdition edition : kAllEditions)
        texts.insert(QStringLiteral("missing backup %1").arg(static_cast<int>(edition)),
                     fileErrorText(FileError::missingBackup(windowsPath, edition, {ENOENT, hostPath})));
    // The lists of places are translated on their own before they are put into the box: each
    // contains the word "und", which would otherwise stay German inside an English sentence.
    texts.insert(QStringLiteral("nothing found"),
                 nothingFoundBoxText(
                     QCoreApplication::translate(
                         "Search", "~/.wine, Lutris, Bottles, Heroic, PlayOnLinux, Steam und CrossOver")
                         .toStdString(),
                     QCoreApplication::translate("Search", "~/.config/openmohaa, ~/.openmohaa und ~/.moh")
                         .toStdString()));
    texts.insert(QStringLiteral("named nothing found"), namedNothingFoundBoxText("x"));
    texts.insert(QStringLiteral("not an installation"),
                 notAnInstallationText(QStringLiteral("/home/u/leer")));
    // Static, so that the folder has the same path on both calls. With a new folder each time, the
    // lines with the path would differ between the languages by the path alone, and a German
    // sentence beside it would pass as translated.
    static const QTemporaryDir prefix;
    // A Wine prefix keeps its registry in system.reg. The empty file makes the folder look like a
    // prefix while no game is in it, which is another case than the plain folder above.
    QFile registry(prefix.path() + QStringLiteral("/system.reg"));
    registry.open(QIODevice::WriteOnly);
    texts.insert(QStringLiteral("not a prefix with the game"), notAnInstallationText(prefix.path()));
    // The German caption is the key as well as the text to translate, so the key stays the same
    // under English.
    for (const char* caption : {"Nichts gefunden", "Ordner wählen …", "Beenden", "Ordner des Spiels wählen"})
        texts.insert(QString::fromUtf8(caption), QCoreApplication::translate("InstallationGate", caption));
    return texts;
}

}  // namespace

// Line by line, so that a sentence left German inside a translated box is found.
void TestShownLanguage::everyBoxIsEnglishUnderEnglish() {
    const QMap<QString, QString> german = textsOfTheBoxes();
    installLanguage(*QCoreApplication::instance(), Language::English);
    const QMap<QString, QString> english = textsOfTheBoxes();
    QStringList untranslated;
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        const QStringList germanLines = it.value().split(QLatin1Char('\n'));
        const QStringList englishLines = english.value(it.key()).split(QLatin1Char('\n'));
        // The lines are paired by their number. With a different count the pairs would be wrong,
        // and the index below could run past the end of the English lines.
        QCOMPARE(englishLines.size(), germanLines.size());
        for (qsizetype i = 0; i < germanLines.size(); ++i) {
            // Empty lines are the gaps between paragraphs and equal in both languages. A remaining
            // line is reported if it is unchanged and holds a word that staysAsItIs does not know,
            // so one German line is found even when all others are translated.
            if (!germanLines[i].isEmpty() && englishLines[i] == germanLines[i] &&
                !staysAsItIs(germanLines[i]))
                untranslated.append(it.key() + QStringLiteral(": ") + germanLines[i]);
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

// "Pause", "ScrLk", "PrtSc" are wider than the German captions; none is cut.
void TestShownLanguage::keycapsFitTheirKeysInEitherLanguage() {
    for (const Language language : {Language::German, Language::English}) {
        // Before the window is built, so that its captions are made in this language.
        installLanguage(*QCoreApplication::instance(), language);
        testing::FakeServices fakes;
        MainWindow window(fakes.services);
        int captions = 0;
        for (const KeyRow& key : kKeyCatalogue) {
            // Found by a control name derived from the key and not by its caption, which changes
            // with the language. A key of the catalogue without a button fails the test here.
            auto* button = window.findChild<QToolButton*>(keyControlName(key));
            QVERIFY(button);
            if (button->text().isEmpty())
                continue;
            ++captions;
            const int wide = QFontMetrics(button->font()).horizontalAdvance(button->text());
            // Keeps 6 pixels of the width free, so the letters do not reach the edges: on a key 40
            // pixels wide a caption may take up to 34. The font is the button's own, since another
            // one would give another width.
            QVERIFY2(
                wide <= button->width() - 6,
                qPrintable(button->text() + QStringLiteral(": %1 of %2").arg(wide).arg(button->width())));
        }
        // Keys without a caption are skipped above, so a window with blank keys would pass every
        // width check. The count makes sure that captions were really measured.
        QVERIFY(captions > 80);
        // The caption on the key, and the line it writes, which no language changes.
        for (const KeyRow& key : kKeyCatalogue) {
            // Two keys are enough to show that the captions changed with the language. They are
            // looked up by the catalogue's name, "Insert", which is the same while the caption is
            // "Einf" or "Ins".
            if (key.name != "Insert" && key.name != "CtrlLeft")
                continue;
            const QString caption = window.findChild<QToolButton*>(keyControlName(key))->text();
            if (key.name == "Insert")
                QCOMPARE(caption, QLatin1String(language == Language::English ? "Ins" : "Einf"));
            else
                QCOMPARE(caption, QLatin1String(language == Language::English ? "Ctrl" : "Strg"));
        }
    }
}

// The texts this version mended, as each language shows them.
void TestShownLanguage::newTextsPerLanguage_data() {
    QTest::addColumn<QString>("context");
    // The German source is both the text looked up and the text expected in German, so the table
    // needs no column for German.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    // The context is part of the lookup: the same German text under another context is another
    // entry. Sources with %1 are compared with the placeholder still open.
    const struct {
        const char* context;
        const char* source;
        const char* english;
    } rows[] = {
        {"Keycaps", "Strg", "Ctrl"},
        {"Keycaps", "Einf", "Ins"},
        {"Keycaps", "Entf", "Del"},
        {"Keycaps", "Po1", "Home"},
        {"Keycaps", "Rol", "ScrLk"},
        {"Keycaps", "Dru", "PrtSc"},
        {"Keycaps", "Pau", "Pause"},
        {"Keycaps", "Ent", "Enter"},
        {"Settings", "Vollbild", "Fullscreen"},
        {"Settings", "Fenster", "Windowed"},
        {"Settings", "Randlos", "Borderless"},
        {"Settings", "Texturfilter", "Texture detail"},
        {"Settings", "Dyna. Licht", "Model lighting"},
        {"Settings", "Komplettes Licht", "Dynamic lights"},
        {"Settings", "Farbtiefe", "Color depth"},
        {"Settings", "Com_maxfps", "Max FPS"},
        {"Settings", "Maxpackets", "Max packets"},
        {"Settings", "Packetdup", "Packet duplicates"},
        {"Settings", "Geländedetails", "Terrain detail"},
        {"Settings", "Volumetrischer Rauch", "Volumetric smoke"},
        {"Binds", "Seitenschritt links", "Strafe left"},
        {"kornblitz::MainWindow", "Breakthrough cfg speichern", "Save Breakthrough config"},
        {"InstallationGate", "Nichts gefunden", "Nothing found"},
        {"InstallationGate", "Ordner wählen …", "Choose folder…"},
        {"InstallationGate", "Beenden", "Quit"},
        {"FileError", "Sicherung für %1 noch nicht gespeichert.", "No backup saved yet for %1."},
        {"FileError", "Kein Platz mehr auf %1.", "No space left on %1."},
    };
    // The German source also names the row in the test's output. The texts are decoded as UTF-8
    // because some contain umlauts or an ellipsis.
    for (const auto& row : rows)
        QTest::newRow(row.source) << QString::fromUtf8(row.context) << QString::fromUtf8(row.source)
                                  << QString::fromUtf8(row.english);
}

void TestShownLanguage::newTextsPerLanguage() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    // translate takes plain character pointers. The two arrays are kept in variables so that the
    // pointers stay valid for both calls.
    const QByteArray contextBytes = context.toUtf8();
    const QByteArray sourceBytes = source.toUtf8();
    // translate returns the source itself when it finds no entry, so this line holds as long as no
    // English is installed. It relies on cleanup having put German back after the row before.
    QCOMPARE(QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData()), source);
    installLanguage(*QCoreApplication::instance(), Language::English);
    // A wrong context or a changed source shows up here: the lookup finds nothing and returns the
    // German text, which differs from the English expected.
    QCOMPARE(QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData()), english);
}

KORNBLITZ_WINDOW_TEST(TestShownLanguage);
#include "tst_shown_language.moc"
