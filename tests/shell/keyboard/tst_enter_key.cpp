// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace kornblitz;

// Enter belongs to the text field it is typed into; on a focused button
// Enter, Return and Space press it.
class TestEnterKey : public QObject {
    Q_OBJECT

private slots:
    // Each test builds its own fakes and windows, so nothing carries over from one to the next and
    // their order does not matter.
    void noButtonOfAnyWindowIsADefault();
    void enterInAnyLineEditWritesNothingAndPlaysNothing();
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the two names must stay in step.
    void everyKeyThatPressesASaveButtonSaves_data();
    void everyKeyThatPressesASaveButtonSaves();
    void enterPressesTheFocusedButtonOfEveryWindow_data();
    void enterPressesTheFocusedButtonOfEveryWindow();
    void heldEnterPressesOnce();
    void enterOnADisabledButtonPressesNothing();
    void escapeOnTheBindPanelGoesBack();
    void escapeOnTheMainWindowAloneDoesNothing();
    void escapeCancelsEveryDialog_data();
    void escapeCancelsEveryDialog();
};

namespace {

// The label for a failure message, such as a window's class name followed by
// "saveSpearheadButton". In the loops over all windows it is the only hint at which control
// failed.
QString describe(const QWidget* window, const QWidget* control) {
    return QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ') + control->objectName();
}

// Everything that a pressed save, restore or install button would do is
// ready to happen: all three editions found, the game root known.
void makeEverySaveButtonLive(MainWindow& main) {
    // All three editions share one folder. The targets expected further down differ only by the
    // main, mainta or maintt directory below it.
    main.session().setGameRoot("C:\\MOHAA");
    for (GameEdition edition : kAllEditions)
        main.session().setModFolder(edition, "C:\\MOHAA");
}

// Counts the log entries that do not start with "read ". rfind with position 0 can match only at
// the very start, so an entry with "read " further in still counts. Two reads and one other entry
// give 1.
int fileWrites(const testing::FakeFileSystem& files) {
    return static_cast<int>(std::count_if(files.log.begin(), files.log.end(), [](const std::string& entry) {
        return entry.rfind("read ", 0) != 0;
    }));
}

}  // namespace

// isDefault tells only the state of the moment. autoDefault must be off as well: Qt turns it on
// for push buttons in a dialog, and such a button becomes the default as soon as it takes the
// focus.
void TestEnterKey::noButtonOfAnyWindowIsADefault() {
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    makeEverySaveButtonLive(windows.main);
    for (QWidget* window : windows.list()) {
        window->show();
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            QVERIFY2(!button->isDefault(), qPrintable(describe(window, button)));
            QVERIFY2(!button->autoDefault(), qPrintable(describe(window, button)));
        }
        window->hide();
    }
}

// Every line edit of every window, shown or hidden, editable or not: a
// default button would be pressed through any of them.
void TestEnterKey::enterInAnyLineEditWritesNothingAndPlaysNothing() {
    // QLineEdit lets Return travel on to its parents, and a QDialog then presses its default
    // button. That is the path tried here, with the save buttons enabled so that a press would
    // have an effect.
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    makeEverySaveButtonLive(windows.main);
    fakes.dialogs.answer = true;
    // Counted so that the test cannot pass by finding no line edits at all: at least 14 must have
    // been tried.
    int edits = 0;
    for (QWidget* window : windows.list()) {
        window->show();
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            ++edits;
            // Emptied for each edit, so that what showing the window logged is not held against it
            // and a failure names the right control.
            fakes.files.log.clear();
            fakes.cues.played.clear();
            // Only a visible edit that accepts the focus gets it. The keys are sent to the edit
            // itself, so the hidden ones are tried all the same.
            if (edit->isVisible() && edit->focusPolicy() != Qt::NoFocus)
                edit->setFocus();
            // Return and the keypad's Enter are different key codes, and the keypad's comes with
            // its own modifier, so both are pressed.
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY2(fileWrites(fakes.files) == 0, qPrintable(describe(window, edit)));
            QVERIFY2(fakes.cues.played.empty(), qPrintable(describe(window, edit)));
            QVERIFY2(fakes.dialogs.questions.isEmpty(), qPrintable(describe(window, edit)));
            // A dialog confirmed by Enter would close, which shows here even if it wrote and
            // played nothing.
            QVERIFY2(window->isVisible(), qPrintable(describe(window, edit)));
        }
        window->hide();
    }
    QVERIFY(edits >= 3 + 1 + 10);  // the main window's paths, name and panel fields at least
}

// Three buttons by three keys give nine rows, named like "saveSpearheadButton Space".
void TestEnterKey::everyKeyThatPressesASaveButtonSaves_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const struct {
        const char* button;
        const char* target;
    } saves[] = {
        {"saveAlliedAssaultButton", "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"},
        {"saveSpearheadButton", "C:\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg"},
        {"saveBreakthroughButton", "C:\\MOHAA\\maintt\\configs\\unnamedsoldier.cfg"},
    };
    const struct {
        const char* name;
        int key;
        int modifiers;
    } keys[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& save : saves)
        for (const auto& key : keys)
            QTest::addRow("%s %s", save.button, key.name)
                << save.button << save.target << key.key << key.modifiers;
}

void TestEnterKey::everyKeyThatPressesASaveButtonSaves() {
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    makeEverySaveButtonLive(windows.main);
    windows.main.show();
    auto* save = windows.main.findChild<QPushButton*>(button);
    QVERIFY(save);
    save->setFocus();

    QTest::keyClick(save, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The file must exist under the exact path of the button's own edition; a save into another
    // edition's directory leaves the count at 0.
    QCOMPARE(fakes.files.files.count(target.toStdString()), 1u);
    // The whole list is compared, so a second sound, as from a key that pressed twice, fails too.
    QCOMPARE(fakes.cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\ja.wav"});
}

namespace {

// Opens `window` of `windows` as a player would meet it: the key-binding
// panel slid in for its buttons.
QWidget* openWindow(testing::AllWindows& windows, const QString& name) {
    // "panel" is no class but a state of the main window, so it is handled before the search by
    // class name.
    if (name == QLatin1String("panel")) {
        windows.main.show();
        windows.main.showBindPanel();
        return &windows.main;
    }
    for (QWidget* window : windows.list()) {
        // A class name from the meta-object includes its namespace. Comparing the end lets plain
        // "ModelChooser" match with or without one.
        if (QString::fromLatin1(window->metaObject()->className()).endsWith(name)) {
            window->show();
            return window;
        }
    }
    // An unknown name gives null, which both callers catch with QVERIFY before they use the
    // window.
    return nullptr;
}

}  // namespace

void TestEnterKey::enterPressesTheFocusedButtonOfEveryWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const struct {
        const char* window;
        const char* button;
    } buttons[] = {
        {"MainWindow", "showBindPanelButton"},  // "Tastatur Binds Maker"
        {"panel", "writeBindButton"},           // "In cfg schreiben"
        {"panel", "hideBindPanelButton"},       // "zurück"
        {"panel", "keyW"},                      // a key of the picture
        {"ModelChooser", "saveChoiceButton"},   // "Auswahl speichern und beenden"
        {"BackupChooser", "okButton"},
        {"BackupChooser", "spearheadBackupButton"},  // an item of the chooser
        {"AddonPrompt", "cancelButton"},
        {"VoiceDialogs", ""},  // its first button
    };
    // Each entry gives two rows, one per key. The empty button name of the voice dialogs stands
    // for the first button found.
    for (const auto& row : buttons) {
        QTest::addRow("%s %s Return", row.window, row.button)
            << row.window << row.button << int(Qt::Key_Return);
        QTest::addRow("%s %s Enter", row.window, row.button)
            << row.window << row.button << int(Qt::Key_Enter);
    }
}

// The key reaches the very signal a click emits, so every path of the
// button does the same thing.
void TestEnterKey::enterPressesTheFocusedButtonOfEveryWindow() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    makeEverySaveButtonLive(windows.main);
    QWidget* shown = openWindow(windows, window);
    QVERIFY(shown);
    // Searched as QAbstractButton, the class that declares clicked(), so a key of the picture or a
    // chooser item need not be a push button.
    QAbstractButton* target =
        button.isEmpty() ? shown->findChild<QAbstractButton*>() : shown->findChild<QAbstractButton*>(button);
    QVERIFY(target);
    // Checked before the focus is set, because a hidden widget cannot take it.
    QVERIFY(target->isVisible());
    target->setFocus();
    // Connected after the window is set up, so it records the key's click alone. Exactly one is
    // wanted: none means the key was ignored, two that it was handled twice.
    QSignalSpy clicks(target, &QAbstractButton::clicked);

    // The modifier follows from the key, so the table needs no column for it.
    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(clicks.count(), 1);
}

void TestEnterKey::heldEnterPressesOnce() {
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    windows.main.show();
    auto* opener = windows.main.findChild<QPushButton*>(QStringLiteral("showBindPanelButton"));
    QVERIFY(opener);
    opener->setFocus();
    QSignalSpy clicks(opener, &QAbstractButton::clicked);
    // The events are built by hand because keyClick sends a press with a release, while a held key
    // sends presses only. The last argument of the second event marks it as auto-repeat.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(opener, &first);
    // Sent straight to the opener, whose first press may already have moved the focus away. Three
    // presses in all must still give one click.
    QApplication::sendEvent(opener, &repeated);
    QApplication::sendEvent(opener, &repeated);
    QCOMPARE(clicks.count(), 1);
}

void TestEnterKey::enterOnADisabledButtonPressesNothing() {
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    windows.main.show();
    auto* save = windows.main.findChild<QPushButton*>(QStringLiteral("saveAlliedAssaultButton"));
    QVERIFY(save);
    QVERIFY(!save->isEnabled());  // no edition found
    // No mod folder was set, which is why the button is disabled. The key is sent to it directly,
    // as it could not hold the focus.
    QTest::keyClick(save, Qt::Key_Return);
    QVERIFY(fakes.files.files.empty());
    QVERIFY(fakes.cues.played.empty());
}

void TestEnterKey::escapeOnTheBindPanelGoesBack() {
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    windows.main.show();
    windows.main.showBindPanel();
    QWidget* panel = windows.main.bindPanel();
    QVERIFY(panel->isVisible());
    auto* key = panel->findChild<QAbstractButton*>(QStringLiteral("keyW"));
    QVERIFY(key);
    // The focus starts on a key deep inside the panel, so Escape has to find its way from there to
    // the way back.
    key->setFocus();
    auto* back = panel->findChild<QAbstractButton*>(QStringLiteral("hideBindPanelButton"));
    QSignalSpy backClicks(back, &QAbstractButton::clicked);
    // Drops the sounds of opening the panel, so that the comparison below sees only the sound of
    // leaving it.
    fakes.cues.played.clear();

    QTest::keyClick(key, Qt::Key_Escape);
    // Escape must go through the back button's own click, not merely hide the panel.
    QCOMPARE(backClicks.count(), 1);
    QVERIFY(!panel->isVisible());
    QVERIFY(windows.main.isVisible());
    QCOMPARE(fakes.cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\apply.wav"});

    // The panel gone, Escape is nothing at all.
    QTest::keyClick(&windows.main, Qt::Key_Escape);
    // The spy keeps its total, so 1 here means that the second Escape added nothing.
    QCOMPARE(backClicks.count(), 1);
}

void TestEnterKey::escapeOnTheMainWindowAloneDoesNothing() {
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    windows.main.show();
    auto* opener = windows.main.findChild<QPushButton*>(QStringLiteral("showBindPanelButton"));
    opener->setFocus();
    QTest::keyClick(opener, Qt::Key_Escape);
    QVERIFY(windows.main.isVisible());
    // Nothing was cleared since the window opened, so showing it must have been silent as well.
    QVERIFY(fakes.cues.played.empty());
    QVERIFY(fakes.wait.waits.empty());
}

// The names are what openWindow searches for, and each must lead to a QDialog, as the test reads
// the dialog's result.
void TestEnterKey::escapeCancelsEveryDialog_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("model chooser") << "ModelChooser";
    QTest::newRow("backup chooser") << "BackupChooser";
    QTest::newRow("voice dialogs") << "VoiceDialogs";
    QTest::newRow("add-on prompt") << "AddonPrompt";
}

// Cancelled, not confirmed: nothing is written, nothing installed.
void TestEnterKey::escapeCancelsEveryDialog() {
    QFETCH(QString, window);
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    makeEverySaveButtonLive(windows.main);
    // The cast gives null for a window not found as well as for one that is no dialog, so one
    // check covers both.
    auto* dialog = qobject_cast<QDialog*>(openWindow(windows, window));
    QVERIFY(dialog);
    // Taken after the dialog is open, so that only a change made by the key counts.
    const std::string before = windows.main.document().composedCfg();
    // Without a focus widget the key goes to the dialog itself.
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // Hidden alone could also mean accepted; the result tells the two apart.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(fileWrites(fakes.files), 0);
    QCOMPARE(windows.main.document().composedCfg(), before);
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included below it or
// the program does not link.
KORNBLITZ_WINDOW_TEST(TestEnterKey);

#include "tst_enter_key.moc"
