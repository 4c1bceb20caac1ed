// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/addon_pack.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"
#include "shell/windows/addon_prompt.h"
#include "shell/windows/backup_chooser.h"
#include "support/main_window_test.h"
#include "support/show_script.h"
#include "support/window_test_main.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace kornblitz;

// Clicks the backup and add-on buttons of the main window and checks the window each opens, the
// sound, the file operations and the confirmation left on the button. init() builds the main
// window and its two companions before each test and data row, and the records kept in m_fakes
// show what a click caused. A companion opens modally and blocks the click, so clickIntoModal()
// queues the work for the open window before it clicks.
class TestMainWindowFiles : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backupButtonOpensTheChooserModallyWithoutACue();
    void addonButtonsStandInTwoColumnsOfFive();
    void addonButtonPlaysItsCueAndOpensThePrompt_data();
    void addonButtonPlaysItsCueAndOpensThePrompt();
    void installFromTheMainWindowReachesTheAvailableEditions();
    void whatWasDoneIsConfirmedOnTheButtonPressed_data();
    void whatWasDoneIsConfirmedOnTheButtonPressed();

private:
    // Clicks `name`, runs `whileModal` inside the modal window it opens, and
    // returns that window.
    QWidget* clickIntoModal(const QString& name, const std::function<void(QWidget*)>& whileModal);

    // The main window is handed both as raw pointers, so the fixture owns them and they have to
    // live until the window is gone.
    std::unique_ptr<BackupChooser> m_backupChooser;
    std::unique_ptr<AddonPrompt> m_addonPrompt;
};

void TestMainWindowFiles::init() {
    // Left unshown for now, so that the window first appears with its companions in place.
    openWindow(InstallationKind::WinePrefix, Shown::No);
    // The chooser is built on the window's own document and the prompt on its session, so neither
    // can exist before the window does.
    m_backupChooser = std::make_unique<BackupChooser>(m_fakes->services, m_window->document());
    m_addonPrompt = std::make_unique<AddonPrompt>(m_fakes->services, m_window->session());
    m_window->setCompanions(nullptr, m_backupChooser.get(), nullptr, m_addonPrompt.get());
    showWindow(Shown::Exposed);
}

void TestMainWindowFiles::cleanup() {
    // The window goes first because it was given raw pointers to the other two; in the reverse
    // order it would be left pointing at destroyed objects.
    m_window.reset();
    m_addonPrompt.reset();
    m_backupChooser.reset();
    closeWindow();
}

QWidget* TestMainWindowFiles::clickIntoModal(const QString& name,
                                             const std::function<void(QWidget*)>& whileModal) {
    QWidget* modal = nullptr;
    // Queued before the click, because the click does not return while the modal window runs its
    // event loop; the zero timer fires inside that loop. Capturing by reference works since the
    // locals of this call live for as long as the click blocks.
    QTimer::singleShot(0, this, [&] {
        modal = QApplication::activeModalWidget();
        if (modal) {
            whileModal(modal);
            // whileModal may have closed the window already, as a click on its cancel button does.
            // If it has not, closing here ends the modal loop; otherwise the click below would not
            // return.
            if (modal->isVisible())
                modal->close();
        }
    });
    QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    return modal;
}

void TestMainWindowFiles::backupButtonOpensTheChooserModallyWithoutACue() {
    auto* restore = control<QPushButton>(QStringLiteral("loadBackupButton"));
    QCOMPARE(restore->text(), QStringLiteral("CFG Sicherung Laden"));
    QCOMPARE(restore->geometry(), QRect(1136, 728, 169, 25));
    QVERIFY(restore->isEnabled());

    bool wasModal = false;
    // Modality is read inside the callback, because the window is closed again by the time the
    // click returns.
    QWidget* opened = clickIntoModal(QStringLiteral("loadBackupButton"),
                                     [&](QWidget* modal) { wasModal = modal->isModal(); });
    // It has to be the very object init() made, not a window created by the click.
    QCOMPARE(opened, static_cast<QWidget*>(m_backupChooser.get()));
    QVERIFY(wasModal);
    QVERIFY(!m_backupChooser->isVisible());
    QVERIFY(m_fakes->cues.played.empty());
}

void TestMainWindowFiles::addonButtonsStandInTwoColumnsOfFive() {
    const QStringList left = {"Axe KAR 98", "Axis Scope", "Axe Sniper", "Map Navarone", "Map Renan"};
    const QStringList right = {"Allied M16", "Allied Scope", "Mohaa Blutpack", "Map Das Boot", "Map Stlo"};
    auto* box = control<QGroupBox>(QStringLiteral("addonBox"));
    // The box may be smaller than this area but must not reach beyond it: x from 312 to 632, y
    // from 584 to 762.
    QVERIFY(QRect(312, 584, 321, 179).contains(box->geometry()));
    QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 10);
    // findChildren() does not return the buttons by position. Sorting by x and then y puts the
    // left column at 0 to 4 and the right one at 5 to 9, each from top to bottom, so button 7 is
    // compared with right[2], "Mohaa Blutpack".
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return std::make_pair(a->x(), a->y()) < std::make_pair(b->x(), b->y());
    });
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(buttons[i]->text(), (i < 5 ? left : right)[i % 5]);
        // Exact alignment also keeps the sort meaningful: a button one pixel out of line would be
        // sorted to another place in the list.
        QCOMPARE(buttons[i]->x(), buttons[i < 5 ? 0 : 5]->x());
        // The first button of a column has none above it. QRect::bottom() is y + height - 1, so
        // below a button at y 100 that is 25 high the next may start at 124.
        if (i % 5)
            QVERIFY(buttons[i]->y() >= buttons[i - 1]->geometry().bottom());
        QVERIFY(box->rect().contains(buttons[i]->geometry()));
        QVERIFY(buttons[i]->isEnabled());
    }
    QVERIFY(buttons[5]->x() >= buttons[0]->geometry().right());
    // The key-binding panel, when shown, covers the box.
    const QObjectList stacking = windowContent(m_window.get())->children();
    // children() lists siblings in stacking order, the later ones painted on top, so the box has
    // to come before the panel.
    QVERIFY(stacking.indexOf(box) < stacking.indexOf(m_window->bindPanel()));
}

// Each row pins four independent strings: the object name of the button, the full path of its cue,
// the key the prompt ends up with, and the German question it asks. The row is named after the
// caption, which need not match the key.
void TestMainWindowFiles::addonButtonPlaysItsCueAndOpensThePrompt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prompt");
    const QString cues = QStringLiteral("C:\\Windows\\SOUNDS\\");
    // The + binds tighter than <<, so the path is joined before it is streamed as one value into
    // the row.
    QTest::newRow("Axe KAR 98") << "kar98AddonButton" << cues + "Mauser98Fire1.wav"
                                << "KAR98"
                                << "Möchten Sie den KAR98 Skin Installieren oder Deinstallieren ?";
    QTest::newRow("Allied M16") << "m16AddonButton" << cues + "ThompsonFire1.wav"
                                << "M16"
                                << "Möchten Sie den M16 Skin Installieren oder Deinstallieren ?";
    // The caption says Axis, the key and the question say Axe; the strings are compared as they
    // stand, so one cannot be derived from another.
    QTest::newRow("Axis Scope") << "axisScopeAddonButton" << cues + "apply.wav"
                                << "AxeScope"
                                << "Möchten Sie das Axe Scope Skin Installieren oder Deinstallieren ?";
    QTest::newRow("Allied Scope") << "alliedScopeAddonButton" << cues + "apply.wav"
                                  << "AllieScope"
                                  << "Möchten Sie das Allied Scope Skin Installieren oder Deinstallieren ?";
    QTest::newRow("Axe Sniper") << "axisSniperAddonButton" << cues + "gewehr43fire2.wav"
                                << "AxeSniper"
                                << "Möchten Sie den Axe Sniper Skin Installieren oder Deinstallieren ?";
    QTest::newRow("Mohaa Blutpack") << "bloodPackAddonButton" << cues + "Blood.wav"
                                    << "Blut"
                                    << "Möchten Sie das Mohaa Blutpack Installieren oder Deinstallieren ?";
    // The four map rows share one cue, so only the key and the question tell them apart.
    QTest::newRow("Map Navarone") << "navaroneAddonButton" << cues + "hit2.wav"
                                  << "Navarone"
                                  << "Möchten Sie die Map Navarone Installieren oder Deinstallieren ?";
    QTest::newRow("Map Das Boot") << "dasBootAddonButton" << cues + "hit2.wav"
                                  << "Boot"
                                  << "Möchten Sie die Map Das Boot Installieren oder Deinstallieren ?";
    QTest::newRow("Map Renan") << "renanAddonButton" << cues + "hit2.wav"
                               << "Renan"
                               << "Möchten Sie die Map Renan Installieren oder Deinstallieren ?";
    QTest::newRow("Map Stlo") << "stloAddonButton" << cues + "hit2.wav"
                              << "Stlo"
                              << "Möchten Sie die Map Stlo Installieren oder Deinstallieren ?";
}

void TestMainWindowFiles::addonButtonPlaysItsCueAndOpensThePrompt() {
    QFETCH(QString, button);
    QFETCH(QString, cue);
    QFETCH(QString, key);
    QFETCH(QString, prompt);
    QString shownPrompt;
    std::vector<std::string> cuesWhileOpen;
    // Prompt text and cues are sampled while the prompt is open. Copying the cues at that moment
    // shows that the sound was started before the prompt appeared and not after it closed.
    QWidget* opened = clickIntoModal(button, [&](QWidget* modal) {
        shownPrompt = controlIn<QLabel>(*modal, QStringLiteral("promptLabel"))->text();
        cuesWhileOpen = m_fakes->cues.played;
        QTest::mouseClick(controlIn<QPushButton>(*modal, QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    QCOMPARE(opened, static_cast<QWidget*>(m_addonPrompt.get()));
    // Comparing with a list of one also rules out a second cue.
    QCOMPARE(cuesWhileOpen, std::vector<std::string>{cue.toStdString()});
    QCOMPARE(shownPrompt, prompt);
    // The key stays readable after the prompt has closed.
    QCOMPARE(m_addonPrompt->addonKey(), key);
    QVERIFY(!m_addonPrompt->isVisible());
    // Cancelling must neither copy nor delete anything.
    QVERIFY(m_fakes->files.log.empty());
}

void TestMainWindowFiles::installFromTheMainWindowReachesTheAvailableEditions() {
    // The pack to install has to exist at its source path before the button is pressed.
    m_fakes->files.files["C:\\Windows\\Sounds\\zzzzzzzzzz_KAR98.pk3"] = "PK";
    m_window->session().setGameRoot("C:\\MOHAA");
    // Only this edition gets a mod folder, so exactly one copy is expected, into maintt; an
    // edition without a folder must not show up in the log.
    m_window->session().setModFolder(GameEdition::Breakthrough, "C:\\MOHAA\\maintt");
    clickIntoModal(QStringLiteral("kar98AddonButton"), [this](QWidget* modal) {
        QTest::mouseClick(controlIn<QPushButton>(*modal, QStringLiteral("installButton")), Qt::LeftButton);
    });
    QCOMPARE(
        m_fakes->files.log,
        std::vector<std::string>{
            "copy C:\\Windows\\Sounds\\zzzzzzzzzz_KAR98.pk3 -> C:\\MOHAA\\maintt\\zzzzzzzzzz_KAR98.pk3"});
    // A single wait of 2000 belongs to the install; a second one would fail the comparison.
    QCOMPARE(m_fakes->wait.waits, std::vector<int>{2000});
}

void TestMainWindowFiles::whatWasDoneIsConfirmedOnTheButtonPressed_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inModal");  // controls clicked in the window it opens
    QTest::addColumn<QString>("word");         // empty: nothing done, nothing confirmed
    // The clicks run in list order: the edition is chosen first, then confirmed with OK.
    QTest::newRow("backup loaded") << "loadBackupButton"
                                   << QStringList{"alliedAssaultBackupButton", "okButton"}
                                   << "Sicherung geladen";
    // With an empty list nothing is clicked inside, and clickIntoModal() closes the chooser
    // itself.
    QTest::newRow("backup chooser closed") << "loadBackupButton" << QStringList{} << "";
    QTest::newRow("pack installed") << "kar98AddonButton" << QStringList{"installButton"} << "Installiert";
    QTest::newRow("pack removed") << "kar98AddonButton" << QStringList{"uninstallButton"} << "Entfernt";
    QTest::newRow("prompt cancelled") << "kar98AddonButton" << QStringList{"cancelButton"} << "";
}

// As a save is on its path field: green with a check mark for a moment, and
// the word as the description of the button pressed, where the focus is, so
// that a screen reader says it.
void TestMainWindowFiles::whatWasDoneIsConfirmedOnTheButtonPressed() {
    QFETCH(QString, button);
    QFETCH(QStringList, inModal);
    QFETCH(QString, word);
    // The same files and folders are set up for each row, so that rows differ only in the button
    // and the clicks. A backup consists of three numbered files.
    for (int n = 1; n <= 3; ++n)
        m_fakes->files.files[m_fakes->layout.backupPath(GameEdition::AlliedAssault, n)] = "// x\r\n";
    m_fakes->files.files["C:\\Windows\\Sounds\\zzzzzzzzzz_KAR98.pk3"] = "PK";
    m_window->session().setGameRoot("C:\\MOHAA");
    m_window->session().setModFolder(GameEdition::AlliedAssault, "C:\\MOHAA\\main");
    auto* pressed = control<QPushButton>(button);
    // Taken before the click, to check at the end that the old colour comes back.
    const QColor before = pressed->palette().color(QPalette::Button);

    clickIntoModal(button, [&](QWidget* modal) {
        // QAbstractButton covers both the radio buttons and the push buttons named in the rows.
        for (const QString& control : inModal)
            controlIn<QAbstractButton>(*modal, control)->click();
    });

    // Both names are derived from the button: kar98AddonButton has the timer
    // kar98AddonButtonConfirmation in the window and the label kar98AddonButtonSaved inside
    // itself. findChild() gives null if there is none, which the rows without a word allow for the
    // mark.
    auto* timer = m_window->findChild<QTimer*>(button + QStringLiteral("Confirmation"));
    auto* mark = pressed->findChild<QLabel*>(button + QStringLiteral("Saved"));
    if (word.isEmpty()) {
        QVERIFY(!mark || !mark->isVisible());
        QVERIFY(pressed->accessibleDescription().isEmpty());
        return;
    }
    // Checked ahead of the mark, so that a failed load or install is reported as its error.
    QCOMPARE(m_fakes->dialogs.errors, QStringList());
    QVERIFY(timer && mark);
    QVERIFY(timer->isActive());
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->text(), QStringLiteral("\u2713"));
    // The mark lies wholly inside the button and in its right half: on a button 169 wide its x is
    // above 84 and its last column at most 168.
    QVERIFY(mark->geometry().right() < pressed->width() && mark->x() > pressed->width() / 2);
    QCOMPARE(pressed->palette().color(QPalette::Button), QColor(144, 238, 144));
    // Read through the accessibility interface, the way a screen reader gets it.
    QCOMPARE(QAccessible::queryAccessibleInterface(pressed)->text(QAccessible::Description), word);

    // Firing the timer replaces waiting for it; afterwards mark, colour and description all have
    // to be gone.
    QVERIFY(testing::fireTimer(timer));
    QVERIFY(!mark->isVisible());
    QCOMPARE(pressed->palette().color(QPalette::Button), before);
    QVERIFY(pressed->accessibleDescription().isEmpty());
}

KORNBLITZ_WINDOW_TEST(TestMainWindowFiles);

#include "tst_files.moc"
