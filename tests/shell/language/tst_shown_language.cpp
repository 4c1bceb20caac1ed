// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_catalogue.h"
#include "models/player_model.h"
#include "files/engine_config.h"
#include "files/file_error.h"
#include "files/installation_layout.h"
#include "shell/dialogs.h"
#include "shell/error_box.h"
#include "shell/installation_chooser.h"
#include "shell/installation_gate.h"
#include "shell/language.h"
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/shown_texts.h"
#include "support/window_test_main.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

using namespace kornblitz;

// The language a player meets: chosen from the system's UI languages, and in
// English every text of every window translated, in German every text as
// written.
class TestShownLanguage : public QObject {
    Q_OBJECT

private slots:
    void languageFollowsTheSystem_data();
    void languageFollowsTheSystem();
    void languageOption_data();
    void languageOption();
    void everyShownTextIsEnglishUnderEnglish();
    void germanTextsStayAsWritten();
    void standardButtonsSpeakTheLanguage();
    void messagesAroundAPathSpeakTheLanguage();
    void messagesOfTheStartSpeakTheLanguage();
    void cleanup() { installLanguage(*QCoreApplication::instance(), Language::German); }
};

namespace {

// The windows of the program for a Wine prefix and for an OpenMoHAA home
// (which shows settings of its own), and the chooser of installations with
// two rows.
QMap<QString, QString> textsOfAllWindows() {
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    QMap<QString, QString> texts;
    for (QWidget* window : all.list())
        texts.insert(testing::shownTexts(window));
    const InstallationLayout home =
        InstallationLayout::openMoHAA("/home/u/.openmohaa", "/home/u/.local/share/Kornblitz");
    Services homeServices{fakes.files,    fakes.cues,    fakes.wait, fakes.pump, fakes.dialogs,
                          fakes.editions, fakes.browser, home,       fakes.games};
    testing::AllWindows allOfAHome(homeServices);
    for (QWidget* window : allOfAHome.list()) {
        const QMap<QString, QString> shown = testing::shownTexts(window);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            texts.insert(QStringLiteral("OpenMoHAA/") + it.key(), it.value());
    }
    const std::vector<FoundInstallation> prefixes = {
        {"/home/u/.wine", "Wine", {GameEdition::AlliedAssault}, InstallationKind::WinePrefix},
        {"/home/u/.config/openmohaa",
         "OpenMoHAA",
         {GameEdition::AlliedAssault, GameEdition::Spearhead},
         InstallationKind::OpenMoHAA}};
    InstallationChooser chooser(prefixes, "", QStringLiteral("/home/u"));
    chooser.setObjectName(QStringLiteral("InstallationChooser"));
    texts.insert(testing::shownTexts(&chooser));
    return texts;
}

// The texts the translation keeps as they are on purpose: its entries whose
// English is the German source (cvar names, "OK", map names).
QSet<QString> keptByTheTranslation() {
    QSet<QString> kept;
    QFile file(QStringLiteral(KORNBLITZ_TRANSLATION_TS));
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
            kept.insert(source.trimmed());
    }
    return kept;
}

// The captions on the keyboard picture and the player models' names.
QSet<QString> namesOfKeysAndModels() {
    QSet<QString> names;
    for (const KeyRow& key : kKeyCatalogue)
        names.insert(QString::fromUtf8(key.caption.data(), static_cast<qsizetype>(key.caption.size())));
    for (const PlayerModel& model : kPlayerModels)
        names.insert(QString::fromUtf8(model.displayName));
    return names;
}

// Names that are the same in every language: the games and their editions'
// short names, the program, the engine, the launchers, folders, resolutions
// and Qt's percent placeholder, keys and player models; and what the
// translation keeps on purpose ("Alias %1" standing for "Alias 1").
bool staysAsItIs(const QString& text) {
    static const QSet<QString> kept = keptByTheTranslation();
    static const QSet<QString> keysAndModels = namesOfKeysAndModels();
    if (kept.contains(text.trimmed()) || keysAndModels.contains(text))
        return true;
    for (const QString& source : kept) {
        if (!source.contains(QLatin1String("%1")))
            continue;
        QStringList parts = source.split(QLatin1String("%1"));
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        if (QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QLatin1String(".*"))))
                .match(text)
                .hasMatch())
            return true;
    }
    static const QSet<QString> names = {
        "Kornblitz", "OK",        "MOHAA",        "OpenMoHAA", "Wine",    "Pathfinder", "Allied",
        "Assault",   "Spearhead", "Breakthrough", "ALLIED",    "ASSAULT", "SPEARHEAD",  "BREAKTHROUGH",
        "AA",        "SH",        "BT",           "%p%",       "Medal",   "of",         "Honor",
        "V",         "x",
    };
    static const QRegularExpression word(QStringLiteral("[^\\s,—]+"));
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        const QString token = match.captured();
        const bool letters = token.contains(QRegularExpression(QStringLiteral("\\p{L}")));
        if (letters && !names.contains(token) && !token.startsWith(QLatin1Char('~')) &&
            !token.startsWith(QLatin1Char('/')))
            return false;
    }
    return true;
}

}  // namespace

void TestShownLanguage::languageFollowsTheSystem_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("english");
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
    QTest::newRow("LANG=fr_FR.UTF-8") << ""
                                      << ""
                                      << ""
                                      << "fr_FR.UTF-8" << true;
    QTest::newRow("LANG=en_US.UTF-8") << ""
                                      << ""
                                      << ""
                                      << "en_US.UTF-8" << true;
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
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("chosen");  // -1: not given, 0 German, 1 English
    QTest::newRow("none") << QStringList{"kornblitz", "--help"} << -1;
    QTest::newRow("--language de") << QStringList{"kornblitz", "--language", "de"} << 0;
    QTest::newRow("--language=en") << QStringList{"kornblitz", "--language=en", "--help"} << 1;
    QTest::newRow("the last wins") << QStringList{"kornblitz", "--language", "en", "--language", "de"} << 0;
    QTest::newRow("no language") << QStringList{"kornblitz", "--language", "fr"} << -1;
    QTest::newRow("after --") << QStringList{"kornblitz", "--", "--language", "en"} << -1;
}

void TestShownLanguage::languageOption() {
    QFETCH(QStringList, arguments);
    QFETCH(int, chosen);
    const std::optional<Language> language = languageFromArguments(arguments);
    QCOMPARE(language ? static_cast<int>(*language == Language::English) : -1, chosen);
}

void TestShownLanguage::everyShownTextIsEnglishUnderEnglish() {
    const QMap<QString, QString> german = textsOfAllWindows();
    installLanguage(*QCoreApplication::instance(), Language::English);
    const QMap<QString, QString> english = textsOfAllWindows();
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
    installLanguage(*QCoreApplication::instance(), Language::English);
    installLanguage(*QCoreApplication::instance(),
                    chooseLanguage(uiLanguagesFromEnvironment({}, "C", {}, {})));
    QCOMPARE(textsOfAllWindows(), asWritten);
    installLanguage(*QCoreApplication::instance(),
                    chooseLanguage(uiLanguagesFromEnvironment({}, {}, {}, "de_DE.UTF-8")));
    QCOMPARE(textsOfAllWindows(), asWritten);
}

void TestShownLanguage::standardButtonsSpeakTheLanguage() {
    const auto buttonsOfAQuestion = [] {
        QStringList captions;
        QTimer::singleShot(0, [&captions] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                captions.append(button->text().remove(QLatin1Char('&')));
            box->reject();
        });
        QtDialogs dialogs;
        dialogs.askYesNo(nullptr, QStringLiteral("?"), QStringLiteral("?"));
        captions.sort();
        return captions;
    };
    QCOMPARE(buttonsOfAQuestion(), (QStringList{"Ja", "Nein"}));
    installLanguage(*QCoreApplication::instance(), Language::English);
    QCOMPARE(buttonsOfAQuestion(), (QStringList{"No", "Yes"}));
}

void TestShownLanguage::messagesAroundAPathSpeakTheLanguage() {
    // The core's message keeps its German; the error box shows it in the
    // player's language, the path as it is. "Cannot create file" is the same
    // in both.
    const auto shownErrors = [] {
        testing::FakeDialogs dialogs;
        runGuarded(dialogs, nullptr, [] {
            throw FileError(
                KORNBLITZ_TRANSLATE_NOOP(
                    "Files", "Die Datei %1 ist größer als %2 KB; Kornblitz hat sie nicht verändert"),
                {"/home/u/.config/openmohaa/main/autoexec.cfg", "1024"});
        });
        runGuarded(dialogs, nullptr,
                   [] { throw FileError::cannotCreate("C:\\Windows\\unnamedsoldierAA1.cfg"); });
        return dialogs.errors;
    };
    QCOMPARE(shownErrors(),
             (QStringList{
                 "Die Datei /home/u/.config/openmohaa/main/autoexec.cfg ist größer als 1024 KB; Kornblitz "
                 "hat sie nicht verändert.",
                 "Cannot create file C:\\Windows\\unnamedsoldierAA1.cfg."}));
    installLanguage(*QCoreApplication::instance(), Language::English);
    QCOMPARE(
        shownErrors(),
        (QStringList{"The file /home/u/.config/openmohaa/main/autoexec.cfg is larger than 1024 KB; Kornblitz "
                     "has not changed it.",
                     "Cannot create file C:\\Windows\\unnamedsoldierAA1.cfg."}));
}

void TestShownLanguage::messagesOfTheStartSpeakTheLanguage() {
    // Made of the core's and the gate's texts around places and folders.
    const InstallationLayout home =
        InstallationLayout::openMoHAA("/home/u/.openmohaa", "/home/u/.local/share/Kornblitz");
    const auto said = [&home] {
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

KORNBLITZ_WINDOW_TEST(TestShownLanguage);
#include "tst_shown_language.moc"
