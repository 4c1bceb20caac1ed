// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/backup_restore.h"
#include "files/config_writer.h"
#include "shell/main_window/main_window.h"
#include "shell/windows/backup_chooser.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <array>
#include <memory>
#include <string>

using namespace kornblitz;

// Drives the backup chooser with simulated clicks and keys on fake services and checks which
// sections of the main window's document change. init() builds fresh fakes, a main window and a
// visible chooser for each test, and cleanup() takes them down in reverse. A typical test puts
// backup files into the fake file map, picks an edition with clickItem(), confirms with clickOk()
// and compares sections() with the state before. The fake file log and the fake dialogs' error
// list tell how many files were asked for and what the user was told.
class TestBackupChooser : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFrame();
    void restoreRightAfterASaveChangesNothing_data();
    void restoreRightAfterASaveChangesNothing();
    void backupsReplaceTheirSectionsWithCrLfLineBreaks();
    void missingBackup2StopsThereAndTheChooserStaysOpen();
    void oversizedBackupIsRefusedWithAGermanMessage();
    void nothingSelectedLoadsNothingAndCloses();
    void escapeAndTheCloseBoxLeaveWithoutLoading();
    void theSelectionCannotBeClearedAndStays();

private:
    using Sections = std::array<std::string, 3>;
    Sections sections() const;
    QRadioButton* item(int index) const;
    void clickItem(int index) const;
    void clickOk() const;
    // Maps a path to its content. Filling it directly adds nothing to the fake's log, so a test's
    // own setup does not disturb the log counts.
    std::map<std::string, std::string>& files() { return m_fakes->files.files; }

    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<BackupChooser> m_chooser;
};

void TestBackupChooser::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_main = std::make_unique<MainWindow>(m_fakes->services);
    // The chooser works on the main window's own document, so what it restores can be read back
    // through m_main.
    m_chooser = std::make_unique<BackupChooser>(m_fakes->services, m_main->document());
    m_chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_chooser.get()));
}

void TestBackupChooser::cleanup() {
    // The chooser uses the document inside m_main, and both windows use the services inside
    // m_fakes, so each goes before what it depends on.
    m_chooser.reset();
    m_main.reset();
    m_fakes.reset();
}

// Bind, cvar, alias is also the order of the digits 1, 2 and 3 in the backup file names, so
// element 0 holds what file 1 restores.
TestBackupChooser::Sections TestBackupChooser::sections() const {
    const CfgDocument& document = m_main->document();
    return {document.sectionText(CfgSection::BindSection), document.sectionText(CfgSection::CvarSection),
            document.sectionText(CfgSection::AliasSection)};
}

// The index must be 0 to 2, from top to bottom in the window; it goes into the name table
// unchecked.
QRadioButton* TestBackupChooser::item(int index) const {
    const char* const names[] = {"alliedAssaultBackupButton", "spearheadBackupButton",
                                 "breakthroughBackupButton"};
    return m_chooser->findChild<QRadioButton*>(QString::fromLatin1(names[index]));
}

// On the round mark, where a click selects the item.
void TestBackupChooser::clickItem(int index) const {
    QTest::mouseClick(item(index), Qt::LeftButton, {}, QPoint(8, item(index)->height() / 2));
}

void TestBackupChooser::clickOk() const {
    QTest::mouseClick(m_chooser->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
}

void TestBackupChooser::windowFrame() {
    QCOMPARE(m_chooser->windowTitle(), QStringLiteral("CFG Sicherung laden"));
    QCOMPARE(m_chooser->size(), QSize(393, 212));
    QCOMPARE(m_chooser->palette().color(QPalette::Window), QColor(98, 98, 0));
    QVERIFY(m_chooser->windowFlags() & Qt::WindowCloseButtonHint);
    auto* group = m_chooser->findChild<QGroupBox*>(QStringLiteral("backupEditionGroup"));
    QCOMPARE(group->title(), QStringLiteral("Welche cfg Sicherung soll geladen werden?"));
    const QStringList texts = {"MOHAA ALLIED ASSAULT", "MOHAA SPEARHEAD", "MOHAA BREAKTHROUGH"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(item(i)->text(), texts[i]);
        QVERIFY(!item(i)->isChecked());
        QCOMPARE(item(i)->parentWidget(), group);
        if (i > 0)
            QVERIFY(item(i)->y() > item(i - 1)->y());
    }
    // -1 stands for no selection, which is how the chooser opens.
    QCOMPARE(m_chooser->itemIndex(), -1);
    auto* ok = m_chooser->findChild<QPushButton*>(QStringLiteral("okButton"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(!ok->icon().isNull());
    QVERIFY(ok->y() > group->geometry().bottom());
}

void TestBackupChooser::restoreRightAfterASaveChangesNothing_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("edition");
    QTest::newRow("Allied Assault") << 0 << int(GameEdition::AlliedAssault);
    QTest::newRow("Spearhead") << 1 << int(GameEdition::Spearhead);
    QTest::newRow("Breakthrough") << 2 << int(GameEdition::Breakthrough);
}

// A round trip: the sections are saved for one edition and restored at once from that edition's
// backups, so every byte has to come back as it was.
void TestBackupChooser::restoreRightAfterASaveChangesNothing() {
    QFETCH(int, index);
    QFETCH(int, edition);
    // Makes the document differ from its initial state, so the comparison covers an edited section
    // too.
    m_main->document().setSlot(CfgSection::CvarSection, 3, "seta com_maxfps 125");
    ConfigWriter(m_fakes->installation, m_fakes->pump)
        .saveEditionCfg(static_cast<GameEdition>(edition), m_main->document(), "C:\\MOHAA");
    const Sections before = sections();
    const std::string composed = m_main->document().composedCfg();
    // Drops what the save logged; the count below is then the restore's alone.
    m_fakes->files.log.clear();

    clickItem(index);
    clickOk();
    QCOMPARE(sections(), before);
    QCOMPARE(m_main->document().composedCfg(), composed);
    // One entry for each of the three backup files.
    QCOMPARE(m_fakes->files.log.size(), std::size_t(3));
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
    QVERIFY(!m_chooser->isVisible());
}

void TestBackupChooser::backupsReplaceTheirSectionsWithCrLfLineBreaks() {
    // The backups use bare line feeds on purpose. Each \n must arrive in the document as \r\n, as
    // the document's text uses CRLF.
    files()["C:\\Windows\\unnamedsoldierSH1.cfg"] = "bind w \"+forward\"\nbind s \"+back\"\n";
    files()["C:\\Windows\\unnamedsoldierSH2.cfg"] = "seta name Kornblitz\n";
    // An existing but empty backup is no error: it empties the alias section.
    files()["C:\\Windows\\unnamedsoldierSH3.cfg"] = "";

    clickItem(1);
    clickOk();
    QCOMPARE(sections(),
             (Sections{"bind w \"+forward\"\r\nbind s \"+back\"\r\n", "seta name Kornblitz\r\n", ""}));
    // The composed cfg is the three sections in order with nothing between them; the empty alias
    // section adds nothing.
    QCOMPARE(m_main->document().composedCfg(),
             std::string("bind w \"+forward\"\r\nbind s \"+back\"\r\nseta name Kornblitz\r\n"));
    QVERIFY(!m_chooser->isVisible());
}

// The backups are applied one by one, without a rollback: file 1 has already replaced its section
// when file 2 turns out to be missing.
void TestBackupChooser::missingBackup2StopsThereAndTheChooserStaysOpen() {
    files()["C:\\Windows\\unnamedsoldierAA1.cfg"] = "// binds from the backup\r\n";
    // File 3 exists, so an unchanged alias section proves that loading stopped at file 2 and did
    // not just skip it.
    files()["C:\\Windows\\unnamedsoldierAA3.cfg"] = "// aliases from the backup\r\n";
    const Sections before = sections();

    clickItem(0);
    clickOk();
    QCOMPARE(m_fakes->dialogs.errors,
             QStringList{QStringLiteral(
                 "Sicherung für Allied Assault noch nicht gespeichert.\n\nDatei: "
                 "C:\\Windows\\unnamedsoldierAA2.cfg\n\nGrund: Für Allied Assault wurde mit Kornblitz noch "
                 "keine cfg gespeichert.\nWas tun: Speichern Sie zuerst mit „Allied Assault cfg speichern“; "
                 "danach lässt sich die Sicherung laden.")});
    // Only element 0 is new; the other two still hold their text from before the click.
    QCOMPARE(sections(), (Sections{"// binds from the backup\r\n", before[1], before[2]}));
    QVERIFY(m_chooser->isVisible());
    QCOMPARE(m_chooser->itemIndex(), 0);

    // Another edition can be picked at once.
    for (int n = 1; n <= 3; ++n)
        files()["C:\\Windows\\unnamedsoldierBT" + std::to_string(n) + ".cfg"] = "bt" + std::to_string(n);
    clickItem(2);
    clickOk();
    // These backups end without a line break, and none is added.
    QCOMPARE(sections(), (Sections{"bt1", "bt2", "bt3"}));
    QVERIFY(!m_chooser->isVisible());
    // Still the one message from the first attempt.
    QCOMPARE(m_fakes->dialogs.errors.size(), 1);
}

void TestBackupChooser::oversizedBackupIsRefusedWithAGermanMessage() {
    // One byte over the limit, the smallest size that must be refused.
    files()["C:\\Windows\\unnamedsoldierAA1.cfg"] = std::string(kMaxBackupBytes + 1, '\n');
    const Sections before = sections();
    clickItem(0);
    clickOk();
    QCOMPARE(
        m_fakes->dialogs.errors,
        QStringList{QStringLiteral("Die Datei C:\\Windows\\unnamedsoldierAA1.cfg ist größer als 64 KB und "
                                   "damit keine cfg Sicherung. Sie wurde nicht geladen.")});
    // The refused file is the first of the three, so no section has been replaced yet.
    QCOMPARE(sections(), before);
    QVERIFY(m_chooser->isVisible());
}

// OK without a selection acts like leaving the window: no file is asked for and no message
// appears.
void TestBackupChooser::nothingSelectedLoadsNothingAndCloses() {
    const Sections before = sections();
    clickOk();
    QCOMPARE(sections(), before);
    QVERIFY(m_fakes->files.log.empty());
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
    QVERIFY(!m_chooser->isVisible());
}

void TestBackupChooser::escapeAndTheCloseBoxLeaveWithoutLoading() {
    // Only file 1 exists, so the restore loads the bind section, fails at file 2 and leaves the
    // chooser open for the Escape key.
    files()["C:\\Windows\\unnamedsoldierAA1.cfg"] = "loaded";
    clickItem(0);
    clickOk();  // fails at backup 2
    const Sections afterFailure = sections();
    QCOMPARE(afterFailure[0], std::string("loaded"));

    QTest::keyClick(m_chooser.get(), Qt::Key_Escape);
    QVERIFY(!m_chooser->isVisible());
    // Leaving does not undo the part that was already loaded.
    QCOMPARE(sections(), afterFailure);

    // Escape only hid the chooser, so the same object can be shown again to try the close box.
    m_chooser->show();
    QVERIFY(m_chooser->close());
    QVERIFY(!m_chooser->isVisible());
    QCOMPARE(sections(), afterFailure);
    // Both entries come from the failed restore, one for file 1 and one for the missing file 2;
    // neither way of leaving adds another.
    QCOMPARE(m_fakes->files.log.size(), std::size_t(2));
}

void TestBackupChooser::theSelectionCannotBeClearedAndStays() {
    clickItem(1);
    // A second click on the checked item must not uncheck it, or the index would fall back to -1.
    clickItem(1);
    QCOMPARE(m_chooser->itemIndex(), 1);
    m_chooser->hide();
    m_chooser->show();
    QVERIFY(item(1)->isChecked());
    QCOMPARE(m_chooser->itemIndex(), 1);
}

KORNBLITZ_WINDOW_TEST(TestBackupChooser);

#include "tst_backup_chooser.moc"
