// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_name_table.h"
#include "files/engine_config.h"
#include "files/addon_pack.h"
#include "files/installation_finder.h"
#include "files/installation_layout.h"
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QApplication>
#include <QAbstractButton>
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

const std::string kHome = "/home/spieler/.openmohaa";
const std::string kData = "/home/spieler/.local/share/Kornblitz";

}  // namespace

// The windows on an OpenMoHAA home: the finder reads the home, saves, restores
// and add-ons go to the home and the program's own folder.
class TestOpenMohaaHome : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void finderShowsTheModFoldersAsHostPaths();
    void savesMergeIntoTheEnginesConfigAndTakeAwayTheExecLine();
    void backupsOfTheHomeAreRestored();
    void scrollLockAndTheUmlautsBindTheirOwnKeys();
    void addonsGoIntoTheHomeAndAMissingSourceIsSaid();

private:
    std::string& file(const std::string& path) { return m_fakes->files.files[path]; }
    QPushButton* mainButton(const char* name) const {
        return m_windows->main.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void runFinder();
    // Clicks `name` of the main window and `inside` in the modal window it opens.
    void clickThrough(const char* name, const std::function<void(QWidget*)>& inside);

    InstallationLayout m_layout = InstallationLayout::openMoHAA(kHome, kData);
    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<testing::AllWindows> m_windows;
};

void TestOpenMohaaHome::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_services =
        std::make_unique<Services>(Services{m_fakes->files, m_fakes->cues, m_fakes->wait, m_fakes->pump,
                                            m_fakes->dialogs, m_fakes->editions, m_fakes->browser, m_layout});
    // The home holds main and mainta: the Allied Assault and Spearhead lookups find it.
    for (const FinderLookup& lookup : kFinderLookups)
        if (lookup.edition != GameEdition::Breakthrough)
            m_fakes->registry.values[{lookup.root, lookup.keyPath, lookup.valueName}] = kHome;
    file(kHome + "/main/configs/omconfig.cfg") = "seta name \"Spieler\"\n";
    file(kHome + "/main/autoexec.cfg") = "seta cl_maxpackets 100\r\nbind F5 \"say hallo\"\r\n";
    m_windows = std::make_unique<testing::AllWindows>(*m_services);
    m_windows->main.createDocument();
}

void TestOpenMohaaHome::cleanup() {
    m_windows.reset();
    m_services.reset();
    m_fakes.reset();
}

void TestOpenMohaaHome::runFinder() {
    FinderWindow& finder = m_windows->finder;
    auto* timer = finder.findChild<QTimer*>(QStringLiteral("searchStepTimer"));
    auto* gauge = finder.findChild<QProgressBar*>(QStringLiteral("searchProgressBar"));
    finder.show();
    while (gauge->value() < kFinderLastStep && finder.isVisible())
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

void TestOpenMohaaHome::clickThrough(const char* name, const std::function<void(QWidget*)>& inside) {
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        opened = modal != nullptr;
        if (modal) {
            inside(modal);
            if (modal->isVisible())
                modal->close();
        }
    });
    QTest::mouseClick(mainButton(name), Qt::LeftButton);
    QVERIFY(opened);
}

void TestOpenMohaaHome::finderShowsTheModFoldersAsHostPaths() {
    runFinder();
    QCOMPARE(m_windows->main.pathDisplay(GameEdition::AlliedAssault)->text(),
             QString::fromStdString(kHome + "/main"));
    QCOMPARE(m_windows->main.pathDisplay(GameEdition::Spearhead)->text(),
             QString::fromStdString(kHome + "/mainta"));
    QVERIFY(m_windows->main.pathDisplay(GameEdition::Breakthrough)->text().isEmpty());
    QCOMPARE(m_windows->main.gameRoot(), kHome);
    QVERIFY(mainButton("saveAlliedAssaultButton")->isEnabled());
    QVERIFY(mainButton("saveSpearheadButton")->isEnabled());
    QVERIFY(!mainButton("saveBreakthroughButton")->isEnabled());
    QCOMPARE(m_fakes->cues.played.front(), m_layout.soundCuePath(kFinderCue));
}

void TestOpenMohaaHome::savesMergeIntoTheEnginesConfigAndTakeAwayTheExecLine() {
    file(kHome + "/main/autoexec.cfg") += "exec configs/kornblitz.cfg\r\n";
    runFinder();
    m_windows->main.document().setSlot(CfgSection::BindSection, 62, "bind RALT \"+use\"");
    for (int save = 0; save < 3; ++save)
        QTest::mouseClick(mainButton("saveAlliedAssaultButton"), Qt::LeftButton);
    QTest::mouseClick(mainButton("saveSpearheadButton"), Qt::LeftButton);
    QVERIFY(m_fakes->dialogs.errors.isEmpty());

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
    QCOMPARE(file(kHome + "/mainta/configs/omconfig.cfg"), block);
    // Where there was none, the kept copy says so: put back, the engine starts from its own values.
    QVERIFY(file(kHome + "/mainta/configs/omconfig.vor-kornblitz.cfg").rfind("//", 0) == 0);
    for (const char* mod : {"/main", "/mainta"})
        QVERIFY(!m_fakes->files.readOnlyFiles.count(kHome + mod + "/configs/omconfig.cfg"));
    QCOMPARE(file(kHome + "/main/autoexec.cfg"),
             std::string("seta cl_maxpackets 100\r\nbind F5 \"say hallo\"\r\n"));
    QVERIFY(!m_fakes->files.files.count(kHome + "/mainta/autoexec.cfg"));
    QVERIFY(std::none_of(m_fakes->files.log.begin(), m_fakes->files.log.end(), [](const std::string& entry) {
        return entry.find("unnamedsoldier.cfg") != std::string::npos;
    }));
    for (GameEdition edition : {GameEdition::AlliedAssault, GameEdition::Spearhead})
        QCOMPARE(file(m_layout.backupPath(edition, 3)),
                 m_windows->main.document().sectionText(CfgSection::AliasSection));
    QVERIFY(m_layout.backupPath(GameEdition::Spearhead, 1).rfind(kData + "/openmohaa-", 0) == 0);
}

void TestOpenMohaaHome::scrollLockAndTheUmlautsBindTheirOwnKeys() {
    runFinder();
    const auto click = [this](const QString& nameOrCaption) {
        QAbstractButton* target = m_windows->main.findChild<QAbstractButton*>(nameOrCaption);
        for (QAbstractButton* button : m_windows->main.findChildren<QAbstractButton*>())
            if (!target && button->text() == nameOrCaption)
                target = button;
        QVERIFY2(target, qPrintable(nameOrCaption));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    };
    for (const char* key : {"keyScrollLock", "keyUUmlaut", "keyOUmlaut"}) {
        click(QString::fromLatin1(key));
        click(QStringLiteral("Verwenden"));
        click(QStringLiteral("writeBindButton"));
    }
    QCOMPARE(m_fakes->cues.played.back(), m_layout.soundCuePath("ja.wav"));
    QTest::mouseClick(mainButton("saveAlliedAssaultButton"), Qt::LeftButton);
    const std::string config = file(kHome + "/main/configs/omconfig.cfg");
    for (const char* line :
         {"bind SCROLLOCK \"+use\"\r\n", "bind WORLD_47 \"+use\"\r\n", "bind WORLD_51 \"+use\"\r\n"})
        QVERIFY2(config.find(line) != std::string::npos, line);
    QVERIFY(config.find("bind END \"+use\"") == std::string::npos);
}

void TestOpenMohaaHome::backupsOfTheHomeAreRestored() {
    runFinder();
    file(m_layout.backupPath(GameEdition::Spearhead, 1)) = "bind w \"+forward\"\r\n";
    file(m_layout.backupPath(GameEdition::Spearhead, 2)) = "seta sensitivity 5\r\n";
    file(m_layout.backupPath(GameEdition::Spearhead, 3)) = "alias a b\r\n";
    clickThrough("loadBackupButton", [](QWidget* chooser) {
        auto* item = chooser->findChild<QRadioButton*>(QStringLiteral("spearheadBackupButton"));
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
    QCOMPARE(m_windows->main.document().sectionText(CfgSection::CvarSection),
             std::string("seta sensitivity 5\r\n"));
    QCOMPARE(m_windows->main.document().sectionText(CfgSection::AliasSection), std::string("alias a b\r\n"));
}

void TestOpenMohaaHome::addonsGoIntoTheHomeAndAMissingSourceIsSaid() {
    runFinder();
    const AddonPack& kar = *findAddonPack("KAR98");
    const auto install = [this](const char* button) {
        clickThrough(button, [](QWidget* prompt) {
            QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("installButton")),
                              Qt::LeftButton);
        });
    };
    install("kar98AddonButton");
    QCOMPARE(
        m_fakes->dialogs.errors,
        QStringList{QString::fromStdString(missingAddonSourceText(kar, addonSourcePath(kar, m_layout)))});
    QVERIFY(m_fakes->dialogs.errors.front().startsWith(
        QString::fromStdString("Die Datei " + kData + "/Sounds/")));
    QVERIFY(!m_fakes->files.files.count(kHome + "/main/" + kar.fileName));
    QVERIFY(m_fakes->wait.waits.empty());

    file(addonSourcePath(kar, m_layout)) = "PK";
    install("kar98AddonButton");
    QCOMPARE(file(kHome + "/main/" + kar.fileName), std::string("PK"));
    QCOMPARE(file(kHome + "/mainta/" + kar.fileName), std::string("PK"));
    QVERIFY(!m_fakes->files.files.count(kHome + "/maintt/" + kar.fileName));
    QCOMPARE(m_fakes->dialogs.errors.size(), 1);
}

KORNBLITZ_WINDOW_TEST(TestOpenMohaaHome);

#include "tst_openmohaa.moc"
