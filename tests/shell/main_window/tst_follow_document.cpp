// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/game_edition.h"
#include "files/installation_layout.h"
#include "shell/main_window/main_window.h"
#include "shell/windows/backup_chooser.h"
#include "shell/windows/model_chooser.h"
#include "support/main_window_test.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

using namespace kornblitz;

// Every control shows what its slot holds after a change of the document
// that did not come from it: a loaded backup, the reset, a loaded config.
class TestFollowDocument : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyKindOfControlShowsALoadedBackup();
    void aValueTheControlCannotShowIsShownAsWrittenAndSaid();
    void theResetShowsTheStandardValues();
    void theCurrentConfigLoadsByKeyboard_data();
    void theCurrentConfigLoadsByKeyboard();
    void theWindowSaysThereIsAConfigOfThePlayers_data();
    void theWindowSaysThereIsAConfigOfThePlayers();
    void aSaveThatWouldDropTheMovementKeysAsksFirst_data();
    void aSaveThatWouldDropTheMovementKeysAsksFirst();

private:
    // The window for `kind`, with the choosers that follow the document.
    void openWithChoosers(InstallationKind kind);
    QString shownText(const char* name) const { return control<QLabel>(QString::fromLatin1(name))->text(); }
    // Stores the three texts as the first Allied Assault backup files and loads them through the
    // chooser, as a player would.
    void loadBackup(const std::string& bind, const std::string& cvar, const std::string& alias);
    // Opens "Aktuelle cfg laden" with Space and takes the first entry with Enter.
    void loadCurrentConfigByKeyboard();
    void findAlliedAssault();
    // Depends on m_root and on the layout of the window now open, so it is valid only after
    // openWithChoosers().
    std::string configPath() const { return m_fakes->layout.configPath(m_root, GameEdition::AlliedAssault); }

    // A Wine prefix's root with spaces and brackets, as Windows installs it.
    static constexpr const char* kWineRoot = "C:\\Program Files (x86)\\EA GAMES\\MOHAA";
    // Set by openWithChoosers() for the kind of installation opened last.
    std::string m_root;
    std::unique_ptr<BackupChooser> m_backupChooser;
    std::unique_ptr<ModelChooser> m_modelChooser;
};

// Tests with rows for several kinds call openWithChoosers() again and so replace this window.
void TestFollowDocument::init() { openWithChoosers(InstallationKind::WinePrefix); }

// The choosers were built on the window's document and therefore go before it. This also runs from
// openWithChoosers() ahead of the very first window, so it has to cope with nothing being open.
void TestFollowDocument::cleanup() {
    m_modelChooser.reset();
    m_backupChooser.reset();
    closeWindow();
}

void TestFollowDocument::openWithChoosers(InstallationKind kind) {
    // init() has already opened a window by the time a test asks for its own kind, and that one
    // has to go first.
    cleanup();
    openWindow(kind, Shown::No);
    m_root = kind == InstallationKind::WinePrefix ? std::string(kWineRoot) : testing::testRoot(kind);
    // Both choosers are in place before the window is shown, and they share its document, so a
    // change made through one is seen by all of them.
    m_backupChooser = std::make_unique<BackupChooser>(m_fakes->services, m_window->document());
    m_modelChooser = std::make_unique<ModelChooser>(m_fakes->services, m_window->document());
    showWindow(Shown::Exposed);
}

void TestFollowDocument::loadBackup(const std::string& bind, const std::string& cvar,
                                    const std::string& alias) {
    std::map<std::string, std::string>& files = m_fakes->files.files;
    // The files of a backup are numbered: 1 holds the binds, 2 the cvars, 3 the aliases. Callers
    // pass the texts in that order.
    files[backupPath(GameEdition::AlliedAssault, 1)] = bind;
    files[backupPath(GameEdition::AlliedAssault, 2)] = cvar;
    files[backupPath(GameEdition::AlliedAssault, 3)] = alias;
    // Shown without a modal loop, so the clicks can follow directly and no timer is needed.
    m_backupChooser->show();
    auto* item = controlIn<QRadioButton>(*m_backupChooser, QStringLiteral("alliedAssaultBackupButton"));
    // A radio button reacts only on its indicator and text. The default click in the middle of a
    // wide one could miss both, so this aims near the left edge.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    QTest::mouseClick(controlIn<QPushButton>(*m_backupChooser, QStringLiteral("okButton")), Qt::LeftButton);
}

// Works in three stages: set up a state and take its section texts, change the controls again,
// then load the texts as a backup. A control that did not follow the document would still show the
// second state.
void TestFollowDocument::everyKindOfControlShowsALoadedBackup() {
    auto* maxFps = control<QScrollBar>("maxFpsScrollBar");
    auto* rate = control<QLineEdit>("rateValueEdit");
    auto* name = control<QLineEdit>("playerNameEdit");
    // The start shows the controls' own start values over the blank slots.
    QCOMPARE(rate->text(), QStringLiteral("25000"));
    QCOMPARE(maxFps->value(), 85);
    // What the player set and saved: 90, one step up of the rate, a name, a
    // resolution, an alias, a bind and the models.
    maxFps->setFocus();
    // One key press is one step, so five take the bar from 85 to 90.
    for (int i = 85; i < 90; ++i)
        QTest::keyClick(maxFps, Qt::Key_Right);
    QTest::mouseClick(control<QToolButton>("rateStepperUp"), Qt::LeftButton);
    name->setFocus();
    QTest::keyClicks(name, "Quarz");
    QTest::mouseClick(control<QPushButton>("resolution1920x1080Button"), Qt::LeftButton);
    CfgDocument& document = m_window->document();
    // Set directly in the document. Alias slot 4 appears in aliasLine4Edit, bind slot 49 is the
    // line of the W key, and cvar slot 43 holds the player model.
    document.setSlot(CfgSection::AliasSection, 4, "alias mine \"say hi\"");
    document.setSlot(CfgSection::BindSection, 49, "bind w \"+forward\"");
    document.setSlot(CfgSection::CvarSection, 43, "seta dm_playermodel american_ranger");
    // These copies are what a backup saved now would contain; they are taken before anything moves
    // on.
    const std::string bind = document.sectionText(CfgSection::BindSection);
    const std::string cvar = document.sectionText(CfgSection::CvarSection);
    const std::string alias = document.sectionText(CfgSection::AliasSection);

    // Then it moved on.
    QTest::keyClick(maxFps, Qt::Key_Right);
    QTest::mouseClick(control<QToolButton>("rateStepperUp"), Qt::LeftButton);
    QTest::keyClicks(name, "x");
    QTest::mouseClick(control<QPushButton>("resolution800x600Button"), Qt::LeftButton);
    document.setSlot(CfgSection::AliasSection, 4, "alias other \"kill\"");
    // A single space stands for an empty slot.
    document.setSlot(CfgSection::BindSection, 49, " ");
    // Confirms that the bar has left the saved value, so the 90 below can only come from the load.
    QCOMPARE(maxFps->value(), 91);

    loadBackup(bind, cvar, alias);
    // Showing the loaded values must not write them back in another form, so the section has to be
    // equal to the last character.
    QCOMPARE(document.sectionText(CfgSection::CvarSection), cvar);
    QCOMPARE(maxFps->value(), 90);
    QCOMPARE(shownText("maxFpsDisplayLabel"), QStringLiteral("90"));
    // One step of the rate is 500, so the single step saved gives 25500, not the 26000 reached
    // afterwards.
    QCOMPARE(rate->text(), QStringLiteral("25500"));
    QCOMPARE(shownText("rateDisplayLabel"), QStringLiteral("25500"));
    QCOMPARE(name->text(), QStringLiteral("Quarz"));
    QVERIFY(control<QPushButton>("resolution1920x1080Button")->isChecked());
    QCOMPARE(control<QLineEdit>(QStringLiteral("aliasLine4Edit"))->text(),
             QStringLiteral("alias mine \"say hi\""));
    // The key on the drawn keyboard names its bind in the tooltip; the slot was blank just before
    // the load.
    QVERIFY(control<QToolButton>(QStringLiteral("keyW"))->toolTip().contains("+forward"));
    m_modelChooser->show();
    QCOMPARE(controlIn<QLabel>(*m_modelChooser, QStringLiteral("alliedChoiceLabel"))->text(),
             QStringLiteral("US - Ranger"));
    m_modelChooser->hide();

    // Typing is never undone by what the document makes of it.
    QTest::keyClicks(name, " Z");
    QCOMPARE(name->text(), QStringLiteral("Quarz Z"));
    QTest::keyClick(name, Qt::Key_Backspace);
    // The space at the end has to stay in the field while the player types. Refilling the field
    // after each key could lose it and run two words together.
    QCOMPARE(name->text(), QStringLiteral("Quarz "));
    QTest::keyClick(name, Qt::Key_Backspace);

    // One step from there writes the step from what is shown, and nothing
    // was written by showing it.
    QTest::keyClick(maxFps, Qt::Key_Right);
    // 90 was shown, so one step writes 91.
    QCOMPARE(document.slotText(CfgSection::CvarSection, 3), "seta com_maxfps 91");
    QCOMPARE(document.slotText(CfgSection::CvarSection, 42), "seta name Quarz");
}

void TestFollowDocument::aValueTheControlCannotShowIsShownAsWrittenAndSaid() {
    CfgDocument& document = m_window->document();
    auto* packets = control<QScrollBar>("maxPacketsScrollBar");
    document.setSlot(CfgSection::CvarSection, 4, "seta cl_maxpackets 500");
    // The label gives the value as written, while the bar stops at its end: 500 becomes 100.
    QCOMPARE(shownText("maxPacketsDisplayLabel"), QStringLiteral("500"));
    QCOMPARE(packets->value(), 100);
    // The bar's position cannot tell the real value, so its accessible description does.
    QVERIFY(QAccessible::queryAccessibleInterface(packets)->text(QAccessible::Description).contains("500"));
    // Moving the bar to its end must not overwrite the slot; only an action of the player does.
    QCOMPARE(document.slotText(CfgSection::CvarSection, 4), "seta cl_maxpackets 500");
    packets->setFocus();
    QTest::keyClick(packets, Qt::Key_Left);
    // The step starts from the 100 the bar shows, not from the 500 in the slot.
    QCOMPARE(document.slotText(CfgSection::CvarSection, 4), "seta cl_maxpackets 99");
    QCOMPARE(shownText("maxPacketsDisplayLabel"), QStringLiteral("99"));
    // Once the bar can show the value, the extra description has to go again.
    QVERIFY(QAccessible::queryAccessibleInterface(packets)->text(QAccessible::Description).isEmpty());

    // A sensitivity outside the list, a slot emptied by a short backup.
    document.setSlot(CfgSection::CvarSection, 6, "seta sensitivity 7.3");
    QCOMPARE(control<QLineEdit>("sensitivityValueEdit")->text(), QStringLiteral("7.3"));
    document.setSlot(CfgSection::CvarSection, 6, " ");
    // An empty slot shows as an empty field, not as the last value, and the stepper has a
    // description for it.
    QCOMPARE(control<QLineEdit>("sensitivityValueEdit")->text(), QString());
    QVERIFY(!QAccessible::queryAccessibleInterface(control<QWidget>("sensitivityStepper"))
                 ->text(QAccessible::Description)
                 .isEmpty());

    // A group holding none of its choices says what it holds.
    document.setSlot(CfgSection::CvarSection, 22, "seta r_picmip 3");
    // The button for high quality stands for r_picmip 0, so with 3 it must be off, and the group
    // repeats the line from the slot.
    QVERIFY(!control<QPushButton>("textureFilterHighButton")->isChecked());
    QVERIFY(QAccessible::queryAccessibleInterface(control<QWidget>("textureFilterGroup"))
                ->text(QAccessible::Description)
                .contains("seta r_picmip 3"));
}

void TestFollowDocument::theResetShowsTheStandardValues() {
    auto* rate = control<QLineEdit>("rateValueEdit");
    // Rate and gamma are first moved off their standard values, one through its control and one
    // through the document; otherwise the reset would have nothing to show.
    QTest::mouseClick(control<QToolButton>("rateStepperUp"), Qt::LeftButton);
    m_window->document().setSlot(CfgSection::CvarSection, 10, "seta r_gamma 2.000000");
    QCOMPARE(control<QLineEdit>("gammaValueEdit")->text(), QStringLiteral("2.000000"));
    // The answer has to be ready before the click, because the reset asks for it while the click
    // is handled.
    m_fakes->dialogs.answer = true;
    QTest::mouseClick(control<QPushButton>("resetAllButton"), Qt::LeftButton);
    QCOMPARE(rate->text(), QStringLiteral("25000"));
    QCOMPARE(control<QLineEdit>("gammaValueEdit")->text(), QStringLiteral("1.300000"));
    QCOMPARE(control<QLineEdit>("playerNameEdit")->text(), QStringLiteral("0815_NOOB"));
}

// Puts the session in the state it has once the game is known. It writes no config file; tests add
// one themselves where they need it.
void TestFollowDocument::findAlliedAssault() {
    m_window->session().setGameRoot(m_root);
    m_window->session().setModFolder(GameEdition::AlliedAssault,
                                     m_fakes->layout.modFolder(m_root, GameEdition::AlliedAssault));
}

void TestFollowDocument::loadCurrentConfigByKeyboard() {
    auto* load = control<QPushButton>("loadCurrentConfigButton");
    QVERIFY(load->isEnabled());
    // Opening the menu blocks the key press below, so its keys are queued first and sent from
    // inside the menu's own loop. Down marks the first entry and Return takes it.
    QTimer::singleShot(0, this, [] {
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    load->setFocus();
    QTest::keyClick(load, Qt::Key_Space);
}

// What the summary says becomes of the lines without a place: a Wine
// prefix's config is replaced and they stay in the copy kept of it, an
// OpenMoHAA home's config keeps them.
void TestFollowDocument::theCurrentConfigLoadsByKeyboard_data() {
    // Adds the column fetched as kind, so the kind of installation is the first value of each row.
    testing::addLayoutColumn();
    QTest::addColumn<QString>("rest");
    // The neighbouring literals join into one sentence that ends with the full path of the copy,
    // spaces and brackets included.
    QTest::newRow("Wine prefix")
        << InstallationKind::WinePrefix
        << "beim Speichern wird die Datei ersetzt, sie bleiben in der Kopie "
           "C:\\Program Files (x86)\\EA GAMES\\MOHAA\\main\\configs\\unnamedsoldier.vor-"
           "kornblitz.cfg.";
    QTest::newRow("OpenMoHAA home") << InstallationKind::OpenMoHAA
                                    << "sie bleiben beim Speichern in der Datei.";
}

void TestFollowDocument::theCurrentConfigLoadsByKeyboard() {
    QFETCH(InstallationKind, kind);
    QFETCH(QString, rest);
    openWithChoosers(kind);
    findAlliedAssault();
    // Three settings have a place (com_maxfps, name, r_picmip), as do the W bind and the alias.
    // The MOUSE4 bind and s_volume have none and make up the "2 Zeilen" of the summary; the
    // comment and unbindall are not counted.
    m_fakes->files.files[configPath()] =
        "// the game's\r\nunbindall\r\nbind W \"+forward\"\r\nbind MOUSE4 \"+use\"\r\nseta com_maxfps "
        "\"125\"\r\n"
        "seta name \"Der Spieler\"\r\nseta r_picmip \"0\"\r\nseta s_volume 0.8\r\nalias hi \"say hi\"\r\n";
    // The whole set of files is copied, so that a write anywhere would be noticed, not just one to
    // the config.
    const auto before = m_fakes->files.files;
    loadCurrentConfigByKeyboard();
    // The summary may arrive only after the key press has returned, so it is waited for.
    QTRY_COMPARE(m_fakes->dialogs.informations.size(), 1);
    const QString summary = m_fakes->dialogs.informations.front();
    // The comma after "1 Taste" and the space after "1 Alias" keep a plural from matching.
    QVERIFY2(summary.contains("3 Einstellungen") && summary.contains("1 Taste,") &&
                 summary.contains("1 Alias ") && summary.contains("2 Zeilen") && summary.endsWith(rest),
             qPrintable(summary));
    QCOMPARE(m_fakes->files.files, before);  // nothing written
    QCOMPARE(control<QScrollBar>("maxFpsScrollBar")->value(), 125);
    QCOMPARE(control<QLineEdit>("playerNameEdit")->text(), QStringLiteral("Der Spieler"));
    QVERIFY(control<QPushButton>("textureFilterHighButton")->isChecked());
    QCOMPARE(control<QLineEdit>(QStringLiteral("aliasLine4Edit"))->text(),
             QStringLiteral("alias hi \"say hi\""));
    // The config writes the key as a capital W; the document keeps it in lower case, in the slot
    // of that key.
    QCOMPARE(m_window->document().slotText(CfgSection::BindSection, 49), "bind w \"+forward\"");

    // A file that is no config says so and leaves the document alone.
    const std::string cvars = m_window->document().sectionText(CfgSection::CvarSection);
    // The length is needed: built from the literal alone, the string would end before the null
    // byte and be a valid line. The eight characters include that byte and the b after it.
    m_fakes->files.files[configPath()] = std::string("seta a\0b", 8);
    loadCurrentConfigByKeyboard();
    QTRY_COMPARE(m_fakes->dialogs.informations.size(), 2);
    QVERIFY(m_fakes->dialogs.informations.back().contains("Nullbytes"));
    QCOMPARE(m_window->document().sectionText(CfgSection::CvarSection), cvars);
}

void TestFollowDocument::theWindowSaysThereIsAConfigOfThePlayers_data() { testing::addLayoutRows(); }

void TestFollowDocument::theWindowSaysThereIsAConfigOfThePlayers() {
    QFETCH(InstallationKind, kind);
    openWithChoosers(kind);
    auto* notice = control<QLabel>("currentConfigNoticeLabel");
    findAlliedAssault();
    // The folder is known but holds no config yet, so there is nothing to point out.
    QVERIFY(notice->isHidden());
    m_fakes->files.files[configPath()] = "seta name x\r\n";
    findAlliedAssault();
    // Setting the same folder again is followed by a different one, so the session has gone
    // through a real change since the file appeared.
    m_window->session().setModFolder(GameEdition::AlliedAssault, "x");
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().contains("Allied Assault"));
    // The notice has to quote the button's present caption, so changing one without the other
    // fails here.
    QVERIFY(notice->text().contains(control<QPushButton>("loadCurrentConfigButton")->text()));
    // The player is only told; nothing may interrupt with a question.
    QVERIFY(m_fakes->dialogs.questions.isEmpty() && m_fakes->dialogs.choices.isEmpty());
}

void TestFollowDocument::aSaveThatWouldDropTheMovementKeysAsksFirst_data() {
    testing::addLayoutColumn();
    // The index of the choice taken in the dialog, with -1 for leaving it without one.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("forward");  // the w line saved
    const InstallationKind wine = InstallationKind::WinePrefix;
    QTest::newRow("way out") << wine << -1 << true << false << QString();
    // The config's own w line and the standard one are the same, so this row and the next expect
    // the same text.
    QTest::newRow("the current binds") << wine << 0 << true << true << "bind w \"+forward\"";
    QTest::newRow("the standard binds") << wine << 1 << true << true << "bind w \"+forward\"";
    // The empty slot is written as a line holding one space, and the movement key is lost as the
    // player chose.
    QTest::newRow("as it is") << wine << 2 << true << true << " ";
    // The save merges into the home's config: the player's binds stay without
    // a question, even where the way out would be the answer.
    QTest::newRow("OpenMoHAA home: merged unasked")
        << InstallationKind::OpenMoHAA << -1 << false << true << "bind w \"+forward\"";
}

void TestFollowDocument::aSaveThatWouldDropTheMovementKeysAsksFirst() {
    QFETCH(InstallationKind, kind);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QFETCH(QString, forward);
    openWithChoosers(kind);
    findAlliedAssault();
    // The config binds movement while the document's bind slots are still blank, which is what
    // makes a replacing save lose the keys.
    const std::string current = "unbindall\r\nbind w \"+forward\"\r\nbind s \"+back\"\r\n";
    m_fakes->files.files[configPath()] = current;
    m_fakes->dialogs.choice = answer;
    QTest::mouseClick(control<QPushButton>("saveAlliedAssaultButton"), Qt::LeftButton);
    QCOMPARE(m_fakes->dialogs.choices.size(), asked ? 1 : 0);
    const std::string written = m_fakes->files.files[configPath()];
    // Leaving the dialog must keep the file exactly as it was; any other outcome has to change it.
    QCOMPARE(written != current, saved);
    if (saved)
        QVERIFY(written.find("\r\n" + forward.toStdString() + "\r\n") != std::string::npos);

    // A document that binds movement saves at once.
    m_fakes->dialogs.choices.clear();
    // One movement bind in the document is enough for the save to go ahead unasked, even with the
    // way out still set as the answer.
    m_window->document().setSlot(CfgSection::BindSection, 49, "bind w \"+forward\"");
    QTest::mouseClick(control<QPushButton>("saveAlliedAssaultButton"), Qt::LeftButton);
    QVERIFY(m_fakes->dialogs.choices.isEmpty());
}

KORNBLITZ_WINDOW_TEST(TestFollowDocument);

#include "tst_follow_document.moc"
