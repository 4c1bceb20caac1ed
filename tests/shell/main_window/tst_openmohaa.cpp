// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_name_table.h"
#include "files/addon_pack.h"
#include "files/engine_config.h"
#include "files/installation_finder.h"
#include "files/installation_layout.h"
#include "support/main_window_test.h"
#include "support/window_test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using namespace kornblitz;

namespace {

// The finder reports this path itself as the game root, while the path fields show it with "/main"
// or "/mainta" added.
const std::string kHome = testing::kOpenMohaaHome;
// Backups of the home and the source files of add-ons are expected under this folder, not under
// kHome.
const std::string kData = testing::kOpenMohaaData;

}  // namespace

// The windows on an OpenMoHAA home: the finder reads the home, saves, restores
// and add-ons go to the home and the program's own folder.
class TestOpenMohaaHome : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void init();

    void finderShowsTheModFoldersAsHostPaths();
    void savesMergeIntoTheEnginesConfigAndTakeAwayTheExecLine();
    void backupsOfTheHomeAreRestored();
    void scrollLockAndTheUmlautsBindTheirOwnKeys();
    void addonsGoIntoTheHomeAndAMissingSourceIsSaid();

private:
    // The index operator adds an empty entry for an unknown path, so asking for a file here also
    // creates it. Checks that a file is absent must use files.files.count() instead.
    std::string& file(const std::string& path) { return m_fakes->files.files[path]; }
    void runFinder();
    // Clicks `name` of the main window and `inside` in the modal window it opens.
    void clickThrough(const char* name, const std::function<void(QWidget*)>& inside);
    const InstallationLayout& layout() const { return m_fakes->layout; }
};

// Qt Test runs this before each test function. The two seeded files lie in main, none in mainta,
// so one save meets an existing config and the other has to create its own.
void TestOpenMohaaHome::init() {
    openAllWindows(InstallationKind::OpenMoHAA, Shown::No, [](testing::FakeServices& fakes) {
        // The home holds main and mainta: the Allied Assault and Spearhead lookups find it.
        for (const FinderLookup& lookup : kFinderLookups)
            if (lookup.edition != GameEdition::Breakthrough)
                fakes.registry.values[{lookup.root, lookup.keyPath, lookup.valueName}] = kHome;
        fakes.files.files[kHome + "/main/configs/omconfig.cfg"] = "seta name \"Spieler\"\n";
        fakes.files.files[kHome + "/main/autoexec.cfg"] =
            "seta cl_maxpackets 100\r\nbind F5 \"say hallo\"\r\n";
    });
    m_windows->main.createDocument();
}

// Drives the search without waiting for real time: each pass fires the step timer's signal by hand
// until the gauge is full or the finder has hidden itself.
void TestOpenMohaaHome::runFinder() {
    FinderWindow& finder = m_windows->finder;
    auto* timer = controlIn<QTimer>(finder, QStringLiteral("searchStepTimer"));
    auto* gauge = controlIn<QProgressBar>(finder, QStringLiteral("searchProgressBar"));
    finder.show();
    // QTimer's timeout is a private signal, so it is invoked by name. If the call fails, QVERIFY
    // leaves the helper and the loop cannot spin forever.
    while (gauge->value() < kFinderLastStep && finder.isVisible())
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// A click that opens a modal window returns only when that window is closed. The work inside it is
// therefore queued first and runs in the modal window's own event loop, while the click is still
// in progress.
void TestOpenMohaaHome::clickThrough(const char* name, const std::function<void(QWidget*)>& inside) {
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        opened = modal != nullptr;
        if (modal) {
            inside(modal);
            // A window that `inside` left open is closed here, otherwise the click below would not
            // return.
            if (modal->isVisible())
                modal->close();
        }
    });
    QTest::mouseClick(control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
    QVERIFY(opened);
}

void TestOpenMohaaHome::finderShowsTheModFoldersAsHostPaths() {
    runFinder();
    QCOMPARE(m_windows->main.pathDisplay(GameEdition::AlliedAssault)->text(),
             QString::fromStdString(kHome + "/main"));
    QCOMPARE(m_windows->main.pathDisplay(GameEdition::Spearhead)->text(),
             QString::fromStdString(kHome + "/mainta"));
    // Breakthrough has no registry value in init(), so its path stays empty and its save button
    // disabled, while the other two editions are ready.
    QVERIFY(m_windows->main.pathDisplay(GameEdition::Breakthrough)->text().isEmpty());
    QCOMPARE(m_windows->main.gameRoot(), kHome);
    QVERIFY(control<QPushButton>("saveAlliedAssaultButton")->isEnabled());
    QVERIFY(control<QPushButton>("saveSpearheadButton")->isEnabled());
    QVERIFY(!control<QPushButton>("saveBreakthroughButton")->isEnabled());
    QCOMPARE(m_fakes->cues.played.front(), layout().soundCuePath(kFinderCue));
}

void TestOpenMohaaHome::savesMergeIntoTheEnginesConfigAndTakeAwayTheExecLine() {
    // Appended before the finder runs. The comparison at the end expects autoexec.cfg to be back
    // at exactly the text from init(), with the player's own lines and their CRLF ends kept.
    file(kHome + "/main/autoexec.cfg") += "exec configs/kornblitz.cfg\r\n";
    runFinder();
    m_windows->main.document().setSlot(CfgSection::BindSection, 62, "bind RALT \"+use\"");
    // Saving three times shows that a save replaces the earlier block: the config must hold it
    // once, and the kept copy must still be the text from before the first save.
    for (int save = 0; save < 3; ++save)
        QTest::mouseClick(control<QPushButton>("saveAlliedAssaultButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("saveSpearheadButton"), Qt::LeftButton);
    QVERIFY(m_fakes->dialogs.errors.isEmpty());

    // The document holds its own key names and the engine's config needs others. Slot 62 is set to
    // "bind RALT" and has to arrive in the file as "bind ALT".
    const std::string ours = translateBindLines(m_windows->main.document().composedCfg(), kOpenMohaaKeyNames);
    QVERIFY(ours.find("bind ALT \"+use\"\r\n") != std::string::npos);
    // The player's name stays unless the document sets one.
    const bool setsName = ours.find("seta name ") != std::string::npos;
    // Kornblitz's text ends in a line of its own, so that lines after it stay the player's.
    const std::string block = ours + std::string(kOwnLastLine) + "\r\n";
    QCOMPARE(file(kHome + "/main/configs/omconfig.cfg"),
             (setsName ? std::string() : std::string("seta name \"Spieler\"\n")) + block);
    QCOMPARE(file(kHome + "/main/configs/omconfig.vor-kornblitz.cfg"),
             std::string("seta name \"Spieler\"\n"));
    // With no config in mainta beforehand there are no player's lines to keep, so the file is the
    // block alone.
    QCOMPARE(file(kHome + "/mainta/configs/omconfig.cfg"), block);
    // Where there was none, the kept copy says so: put back, the engine starts from its own values.
    QVERIFY(file(kHome + "/mainta/configs/omconfig.vor-kornblitz.cfg").rfind("//", 0) == 0);
    for (const char* mod : {"/main", "/mainta"})
        QVERIFY(!m_fakes->files.readOnlyFiles.count(kHome + mod + "/configs/omconfig.cfg"));
    QCOMPARE(file(kHome + "/main/autoexec.cfg"),
             std::string("seta cl_maxpackets 100\r\nbind F5 \"say hallo\"\r\n"));
    // Asked with count(), because file() would create the very entry that must not exist.
    QVERIFY(!m_fakes->files.files.count(kHome + "/mainta/autoexec.cfg"));
    // The log is searched as well as the files, so even a passing access to the Wine prefix's
    // config name would show.
    QVERIFY(std::none_of(m_fakes->files.log.begin(), m_fakes->files.log.end(), [](const std::string& entry) {
        return entry.find("unnamedsoldier.cfg") != std::string::npos;
    }));
    // Backup 3 holds the alias section as the document has it, without the translation of key
    // names that the config goes through.
    for (GameEdition edition : {GameEdition::AlliedAssault, GameEdition::Spearhead})
        QCOMPARE(file(layout().backupPath(edition, 3)),
                 m_windows->main.document().sectionText(CfgSection::AliasSection));
    QVERIFY(layout().backupPath(GameEdition::Spearhead, 1).rfind(kData + "/openmohaa-", 0) == 0);
}

void TestOpenMohaaHome::scrollLockAndTheUmlautsBindTheirOwnKeys() {
    runFinder();
    // Takes an object name or a caption. The object name wins; otherwise the first button with
    // that text is used, as "Verwenden" is. A failed QVERIFY2 leaves only this lambda, not the
    // test.
    const auto click = [this](const QString& nameOrCaption) {
        QAbstractButton* target = m_windows->main.findChild<QAbstractButton*>(nameOrCaption);
        for (QAbstractButton* button : m_windows->main.findChildren<QAbstractButton*>())
            if (!target && button->text() == nameOrCaption)
                target = button;
        QVERIFY2(target, qPrintable(nameOrCaption));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    };
    // Each round picks a key, then the action, then writes the bind. The three keys must come out
    // as SCROLLOCK, WORLD_47 and WORLD_51.
    for (const char* key : {"keyScrollLock", "keyUUmlaut", "keyOUmlaut"}) {
        click(QString::fromLatin1(key));
        click(QStringLiteral("Verwenden"));
        click(QStringLiteral("writeBindButton"));
    }
    QCOMPARE(m_fakes->cues.played.back(), layout().soundCuePath("ja.wav"));
    QTest::mouseClick(control<QPushButton>("saveAlliedAssaultButton"), Qt::LeftButton);
    const std::string config = file(kHome + "/main/configs/omconfig.cfg");
    for (const char* line :
         {"bind SCROLLOCK \"+use\"\r\n", "bind WORLD_47 \"+use\"\r\n", "bind WORLD_51 \"+use\"\r\n"})
        QVERIFY2(config.find(line) != std::string::npos, line);
    QVERIFY(config.find("bind END \"+use\"") == std::string::npos);
}

void TestOpenMohaaHome::backupsOfTheHomeAreRestored() {
    runFinder();
    // The three numbered backups stand for three sections: 1 for binds, 2 for cvars, 3 for
    // aliases. Each gets a text of its own, so a mix-up on loading would show.
    file(layout().backupPath(GameEdition::Spearhead, 1)) = "bind w \"+forward\"\r\n";
    file(layout().backupPath(GameEdition::Spearhead, 2)) = "seta sensitivity 5\r\n";
    file(layout().backupPath(GameEdition::Spearhead, 3)) = "alias a b\r\n";
    clickThrough("loadBackupButton", [this](QWidget* chooser) {
        auto* item = controlIn<QRadioButton>(*chooser, QStringLiteral("spearheadBackupButton"));
        // Clicked close to the left edge, where the round indicator sits, and not in the middle of
        // the widget.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        QTest::mouseClick(controlIn<QPushButton>(*chooser, QStringLiteral("okButton")), Qt::LeftButton);
    });
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
    QCOMPARE(m_windows->main.document().sectionText(CfgSection::CvarSection),
             std::string("seta sensitivity 5\r\n"));
    QCOMPARE(m_windows->main.document().sectionText(CfgSection::AliasSection), std::string("alias a b\r\n"));
}

void TestOpenMohaaHome::addonsGoIntoTheHomeAndAMissingSourceIsSaid() {
    runFinder();
    // Dereferenced without a check: the table must contain a pack named KAR98.
    const AddonPack& kar = *findAddonPack("KAR98");
    const auto install = [this](const char* button) {
        clickThrough(button, [this](QWidget* prompt) {
            QTest::mouseClick(controlIn<QPushButton>(*prompt, QStringLiteral("installButton")),
                              Qt::LeftButton);
        });
    };
    // First attempt, with no source file present: one error that names the path, nothing copied
    // and no waiting.
    install("kar98AddonButton");
    QCOMPARE(
        m_fakes->dialogs.errors,
        QStringList{QString::fromStdString(missingAddonSourceText(kar, addonSourcePath(kar, layout())))});
    QVERIFY(m_fakes->dialogs.errors.front().startsWith(
        QString::fromStdString("Die Datei " + kData + "/Sounds/")));
    QVERIFY(!m_fakes->files.files.count(kHome + "/main/" + kar.fileName));
    QVERIFY(m_fakes->wait.waits.empty());

    // Second attempt, now with a source. The pack goes into both mod folders that the finder found
    // and not into maintt.
    file(addonSourcePath(kar, layout())) = "PK";
    install("kar98AddonButton");
    QCOMPARE(file(kHome + "/main/" + kar.fileName), std::string("PK"));
    QCOMPARE(file(kHome + "/mainta/" + kar.fileName), std::string("PK"));
    QVERIFY(!m_fakes->files.files.count(kHome + "/maintt/" + kar.fileName));
    // Still the one error from the first attempt, so the second added none.
    QCOMPARE(m_fakes->dialogs.errors.size(), 1);
}

KORNBLITZ_WINDOW_TEST(TestOpenMohaaHome);

#include "tst_openmohaa.moc"
