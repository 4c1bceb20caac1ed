// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_catalogue.h"
#include "shell/desktop/cp1252_text.h"
#include "shell/main_window/control_names.h"
#include "shell/main_window/main_window.h"
#include "support/main_window_test.h"
#include "support/window_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <set>
#include <string_view>

using namespace kornblitz;

namespace {

// The cue for an accepted write, with the refusal cue below it. Tests compare the complete list of
// played paths, so number and order count as well. The comparison is case-sensitive: the
// "Nein.wav" of a voice button is a different cue from kNein's "nein.wav".
const std::string kJa = "C:\\Windows\\SOUNDS\\ja.wav";
const std::string kNein = "C:\\Windows\\SOUNDS\\nein.wav";

// Types like a user, umlauts included.
void type(QLineEdit* edit, const QString& text) {
    // One key event per QChar, so the text passes through the edit's input handling and its
    // validator, as real typing does. The key code stays Key_unknown because an umlaut is carried
    // by the event's text alone. A character outside the basic plane would arrive as two events;
    // the texts used here have none.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Splits a section into its lines, decoded from CP1252. Empty lines are kept, so an index in the
// list is the zero-based line number within the section: "a\r\n\r\nb" gives three entries. Tests
// address lines by that number, and text ending in a line break yields one extra empty entry at
// the end.
QStringList sectionLines(const MainWindow& window, CfgSection section) {
    return fromCp1252(window.document().sectionText(section)).split(QStringLiteral("\r\n"));
}

}  // namespace

// Drives the bind panel through real mouse clicks and typed characters, then reads the result back
// from three places: the preview strip, the bind editor and the composed document. Sounds and
// dialogs go to the recording fakes in m_fakes, whose lists show whether an action was accepted,
// refused or silent. Tests expect to start with no key or command chosen and nothing recorded, so
// none may build on an earlier one. Because Q_OBJECT stands in a .cpp file, the generated .moc has
// to be included at its end.
class TestMainWindowBinds : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and feeds a slot from the one with the same name
    // plus "_data". Rename both of such a pair together, or the test loses its rows.
    void everyKeyOfThePicture_data();
    void everyKeyOfThePicture();
    void keyboardIsLaidOutLikeARealOne();
    void buttonsAreNamedByTheirCommand();
    void keyCaptionsAndPictures();
    void onlyF7TurnsFlat();
    void previewStripStartsEmpty();
    void orderOfChoice_data();
    void orderOfChoice();
    void actionButtons();
    void voiceButtonPlaysItsCueThenChoosesItsCommand_data();
    void voiceButtonPlaysItsCueThenChoosesItsCommand();
    void customCommandsPassTheirTextUnchanged();
    void writeBindWritesTheKeysLineAndClears();
    void sharedKeysWriteOneLine_data();
    void sharedKeysWriteOneLine();
    void writeBindRefusesIncompleteBinds_data();
    void writeBindRefusesIncompleteBinds();
    void keysWithoutASlotAreRefused_data();
    void keysWithoutASlotAreRefused();
    void defaultSetWritesExactlyItsLines();
    void defaultSetAnsweredNoChangesNothing();
    void defaultSetKeepsUserBindsOutsideTheSet();
    void aliasesAreWrittenAsTyped();
    void panelLeavesTheBackButtonFree();

private:
    QAbstractButton* buttonWithText(const QString& text) const;
    void click(const QString& name) const;
    QString preview() const;
    // Reads the document anew on each call, so a list kept from before an action serves as the
    // snapshot to compare with afterwards.
    QStringList bindLines() const { return sectionLines(*m_window, CfgSection::BindSection); }
};

// The panel's button captioned `text`; one that is missing fails the test.
QAbstractButton* TestMainWindowBinds::buttonWithText(const QString& text) const {
    // Only the panel is searched and the caption must match exactly, leading blanks included: "MP"
    // does not find "MP Nachrichten", and " Angreifen" needs its blank. With equal captions the
    // first child found wins.
    for (QAbstractButton* candidate : m_window->bindPanel()->findChildren<QAbstractButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return missing<QAbstractButton>(QStringLiteral("no button captioned \"%1\" on the panel").arg(text));
}

// Presses a button given by object name or caption. The name is looked up in the whole window, the
// caption only on the panel: "keyW" is found at once, while "Ducken" matches no name and goes on
// to buttonWithText.
void TestMainWindowBinds::click(const QString& name) const {
    // An object name first (no caption equals one), else a caption.
    QAbstractButton* target = m_window->findChild<QAbstractButton*>(name);
    if (!target)
        target = buttonWithText(name);
    // The event takes the normal mouse path, so a disabled button ignores it and nothing is
    // reported here. A test that depends on the click has to check its effect.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

// The strip shows the bind being put together, not the file. The written document appears in
// previewEdit instead.
QString TestMainWindowBinds::preview() const {
    return control<QLabel>(QStringLiteral("bindPreviewLabel"))->text();
}

// Outcome: the key text chosen, "refused:<note>", "disabled" or "nothing".
void TestMainWindowBinds::everyKeyOfThePicture_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("outcome");
    // Rows are named after the control, so a failure names the key at once. The temporary behind
    // qPrintable lives until the call to row ends, and newRow keeps its own copy of the name.
    const auto row = [](const char* control, const QString& outcome) {
        QTest::newRow(control) << QString::fromLatin1(control) << outcome;
    };
    // The control's name has the capital letter, the bind text the small one: 'w' gives control
    // "keyW" and outcome "bind w".
    for (const char letter : std::string_view("qwertzuiopasdfghjklyxcvbnm"))
        row(qPrintable(QStringLiteral("key") + QChar::fromLatin1(letter).toUpper()),
            QStringLiteral("bind ") + QLatin1Char(letter));
    for (int d = 0; d <= 9; ++d)
        row(qPrintable(QStringLiteral("key%1").arg(d)), QStringLiteral("bind %1").arg(d));
    // Stops at F11 because F12 is refused and therefore has its own row in the table below.
    for (int f = 1; f <= 11; ++f)
        row(qPrintable(QStringLiteral("keyF%1").arg(f)), QStringLiteral("bind F%1").arg(f));

    // The keys that follow no pattern. Several controls share one key text, such as keyHome and
    // keyNumPad7 with HOME, or keyScrollLock, keyEnd and keyNumPad1 with END;
    // sharedKeysWriteOneLine covers what that means for writing. These 63 rows and the 26 letters,
    // 10 digits and 11 function keys make 110, the number keyboardIsLaidOutLikeARealOne counts on
    // the panel.
    const std::pair<const char*, const char*> others[] = {
        {"keyEscape", "refused:Ist vergeben für das Hauptmenü"},
        {"keyF12", "refused:Ist vergeben für Screenshot"},
        {"keyCircumflex", "refused:Ist vergeben für die Console"},
        {"keySharpS", "bind ß"},
        {"keyAcute", "bind KP_EQUALS"},
        {"keyBackspace", "bind BACKSPACE"},
        {"keyTab", "bind TAB"},
        {"keyUUmlaut", "bind ü"},
        {"keyPlus", "bind +"},
        {"keyEnter", "bind ENTER"},
        {"keyCapsLock", "bind CAPSLOCK"},
        {"keyOUmlaut", "bind ö"},
        {"keyAUmlaut", "bind AUX9"},
        {"keyHash", "bind #"},
        {"keyShiftLeft", "bind LSHIFT"},
        {"keyLessThan", "bind <"},
        {"keyComma", "bind ,"},
        {"keyPeriod", "bind ."},
        {"keyMinus", "bind -"},
        {"keyShiftRight", "bind RSHIFT"},
        {"keyCtrlLeft", "bind LCTRL"},
        {"keyWindowsLeft", "bind LWIN_KEY"},
        {"keyAltLeft", "bind LALT"},
        {"keySpace", "bind SPACE"},
        {"keyAltRight", "bind RALT"},
        {"keyWindowsRight", "bind RWIN_KEY"},
        {"keyContextMenu", "bind MENU_KEY"},
        {"keyCtrlRight", "bind RCTRL"},
        {"keyPrintScreen", "disabled"},
        {"keyScrollLock", "bind END"},
        {"keyPause", "bind PAUSE"},
        {"keyInsert", "bind INS"},
        {"keyHome", "bind HOME"},
        {"keyPageUp", "bind PGUP"},
        {"keyDelete", "bind DEL"},
        {"keyEnd", "bind END"},
        {"keyPageDown", "bind PGDN"},
        {"keyArrowUp", "bind UPARROW"},
        {"keyArrowLeft", "bind LEFTARROW"},
        {"keyArrowDown", "bind DOWNARROW"},
        {"keyArrowRight", "bind RIGHTARROW"},
        {"keyNumLock", "nothing"},
        {"keyNumPadDivide", "bind SLASH"},
        {"keyNumPadMultiply", "bind KP_STAR"},
        {"keyNumPadMinus", "bind KP_MINUS"},
        {"keyNumPad7", "bind HOME"},
        {"keyNumPad8", "bind UPARROW"},
        {"keyNumPad9", "bind PGUP"},
        {"keyNumPadPlus", "bind KP_PLUS"},
        {"keyNumPad4", "bind LEFTARROW"},
        {"keyNumPad5", "disabled"},
        {"keyNumPad6", "bind RIGHTARROW"},
        {"keyNumPad1", "bind END"},
        {"keyNumPad2", "bind DOWNARROW"},
        {"keyNumPad3", "bind PGDN"},
        {"keyNumPadEnter", "bind ENTER"},
        {"keyNumPad0", "bind INS"},
        {"keyNumPadComma", "bind DEL"},
        {"mouseWheelUp", "bind MWHEELUP"},
        {"mouseButtonLeft", "bind MOUSE1"},
        {"mouseButtonMiddle", "bind MOUSE3"},
        {"mouseButtonRight", "bind MOUSE2"},
        {"mouseWheelDown", "bind MWHEELDOWN"},
    };
    // Outcomes contain umlauts and ß, so they are decoded as UTF-8; the Latin-1 conversion that
    // row uses for the control names would garble them.
    for (const auto& [control, outcome] : others)
        row(control, QString::fromUtf8(outcome));
}

// Each key is clicked after a command was chosen: a chosen key completes the
// line, every other key leaves the editor as it was.
void TestMainWindowBinds::everyKeyOfThePicture() {
    QFETCH(QString, control);
    QFETCH(QString, outcome);
    click(QStringLiteral("Vorwärts bewegen"));
    // With no key chosen the strip shows only the command part, and its leading blank is the one
    // that will separate it from the key text.
    QCOMPARE(preview(), QStringLiteral(" \"+forward\""));
    // The fetched variable `control` hides the member function of the same name, hence the
    // explicit this->.
    QAbstractButton* key = this->control<QAbstractButton>(control);
    QVERIFY(key);

    // A disabled key is only checked for being disabled. It is not clicked, but the checks below
    // still confirm that the command stands alone.
    if (outcome == QLatin1String("disabled")) {
        QVERIFY(!key->isEnabled());
    } else {
        QVERIFY(key->isEnabled());
        click(control);
    }

    // The outcome is itself the key half of the line: "bind w" must show as bind w "+forward".
    // Strip, editor and the hidden key label have to agree on it.
    if (outcome.startsWith(QLatin1String("bind "))) {
        QCOMPARE(preview(), outcome + QStringLiteral(" \"+forward\""));
        QCOMPARE(fromCp1252(m_window->bindEditor().bindKey()), outcome);
        QCOMPARE(this->control<QLabel>(QStringLiteral("bindKeyLabel"))->text(), outcome);
        QVERIFY(m_fakes->dialogs.informations.isEmpty());
    } else {
        // The prefix "refused:" is eight characters long, so mid(8) leaves the note. The fake
        // records a box as title, bar, text, which makes "Hinweis|Ist vergeben für Screenshot" for
        // F12. A key that does nothing must open no box at all.
        const QStringList expectedBoxes = outcome.startsWith(QLatin1String("refused:"))
                                              ? QStringList{QStringLiteral("Hinweis|") + outcome.mid(8)}
                                              : QStringList{};
        QCOMPARE(m_fakes->dialogs.informations, expectedBoxes);
        QCOMPARE(preview(), QStringLiteral(" \"+forward\""));
        // A refused or inert key must not become the chosen key, nor may it cost the user the
        // command picked before it.
        QVERIFY(m_window->bindEditor().bindKey().empty());
        QCOMPARE(m_window->bindEditor().actionCommand(), std::string("+forward"));
    }
    // Choosing keys is silent whatever the outcome; cues belong to writing and to the voice
    // buttons.
    QVERIFY(m_fakes->cues.played.empty());
}

// Checks positions relative to each other rather than fixed coordinates. geometry() is relative to
// the parent, so the comparisons mean something only while the compared controls share one.
// QRect::bottom() is top plus height minus one, so a strict "less than" allows touching but no
// overlap: a key at 10 with height 20 ends at 29, and the next may start at 30.
void TestMainWindowBinds::keyboardIsLaidOutLikeARealOne() {
    const auto geometry = [this](const char* control) {
        return this->control<QAbstractButton>(QString::fromLatin1(control))->geometry();
    };
    int keys = 0;
    // Only tool buttons that keyOfControl recognises as keys are counted, so other tool buttons on
    // the panel would not disturb the total.
    for (QToolButton* key : m_window->bindPanel()->findChildren<QToolButton*>()) {
        if (keyOfControl(key))
            ++keys;
    }
    QCOMPARE(keys, 110);

    const QRect letterA = geometry("keyA");
    const QRect enter = geometry("keyEnter");
    // Enter covers two rows and the gap between them, which is why it must be more than twice as
    // high as a letter key.
    QVERIFY(enter.height() > 2 * letterA.height());
    QCOMPARE(enter.top(), geometry("keyQ").top());  // level with Q
    QCOMPARE(enter.bottom(), letterA.bottom());     // down to the A row
    // A non-empty mask shows that the key has a shape of its own instead of filling its rectangle.
    QVERIFY(!enter.isEmpty() && !control<QAbstractButton>(QStringLiteral("keyEnter"))->mask().isEmpty());
    QCOMPARE(geometry("keyNumPadPlus").height(), enter.height());   // pad +
    QCOMPARE(geometry("keyNumPadEnter").height(), enter.height());  // pad Ent
    QVERIFY(geometry("keyNumPad0").width() > 2 * letterA.width());  // pad 0
    QVERIFY(geometry("keySpace").width() > 6 * letterA.width());    // space

    // Main block, navigation block, number pad, mouse: left to right.
    QVERIFY(geometry("keyBackspace").right() < geometry("keyInsert").left());          // Backspace | Einf
    QVERIFY(geometry("keyPageUp").right() < geometry("keyNumLock").left());            // Bild auf | Num
    QVERIFY(geometry("keyNumPadMinus").right() < geometry("mouseButtonLeft").left());  // pad - | M1
    // The function row stands apart from the number row.
    QVERIFY(geometry("keyF1").bottom() + letterA.height() / 3 < geometry("key2").top());
    // Wheel above and below the middle button, between the left and right button.
    QVERIFY(geometry("mouseWheelUp").bottom() < geometry("mouseButtonMiddle").top());
    QVERIFY(geometry("mouseButtonMiddle").bottom() < geometry("mouseWheelDown").top());
    QVERIFY(geometry("mouseButtonLeft").right() < geometry("mouseButtonMiddle").left());
    QVERIFY(geometry("mouseButtonMiddle").right() < geometry("mouseButtonRight").left());

    // The preview strip sits above the keyboard, the commands above both.
    const QRect strip = control<QLabel>(QStringLiteral("bindPreviewLabel"))->geometry();
    QVERIFY(strip.bottom() < geometry("keyEscape").top());
    QVERIFY(buttonWithText(QStringLiteral("Ich schulde dir was"))->geometry().bottom() < strip.top());
}

// Checks how keys present themselves: the stressed movement keys, the red ones, a plain one for
// contrast, and those that carry a picture instead of text.
void TestMainWindowBinds::keyCaptionsAndPictures() {
    for (const char* control : {"keyW", "keyA", "keyS", "keyD"}) {
        QAbstractButton* key = this->control<QAbstractButton>(QString::fromLatin1(control));
        QVERIFY(key->font().bold());
        QVERIFY(key->font().underline());
        // pixelSize() is -1 for a font sized in points, so this also pins down that the size is
        // given in pixels.
        QCOMPARE(key->font().pixelSize(), 12);
        // These calls return the family that was asked for, not the one the system picked, so the
        // check also holds where the font is not installed. Either the list or the single name may
        // carry it.
        QVERIFY(key->font().families().contains(QStringLiteral("Arial Black")) ||
                key->font().family() == QStringLiteral("Arial Black"));
        QCOMPARE(key->palette().color(QPalette::ButtonText), QColor(Qt::blue));
    }
    for (const char* control : {"keyEscape", "keyCircumflex", "keyF12", "keyPrintScreen"}) {
        QAbstractButton* key = this->control<QAbstractButton>(QString::fromLatin1(control));
        // The Active group is named because keyPrintScreen is disabled: without it the palette
        // would answer with the colour for disabled widgets.
        QCOMPARE(key->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::red));
    }
    QAbstractButton* plain = control<QAbstractButton>(QStringLiteral("keyE"));
    QCOMPARE(plain->text(), QStringLiteral("E"));
    // An ordinary key has no font of its own; it must equal the panel's.
    QCOMPARE(plain->font(), m_window->bindPanel()->font());
    QVERIFY(plain->palette().color(QPalette::ButtonText) != QColor(Qt::red));

    QCOMPARE(control<QAbstractButton>(QStringLiteral("keySpace"))->text(),
             QStringLiteral("----------Space----------"));
    QCOMPARE(control<QAbstractButton>(QStringLiteral("keyNumPadMultiply"))->text(), QStringLiteral("x"));
    QCOMPARE(control<QAbstractButton>(QStringLiteral("mouseWheelUp"))->text(), QStringLiteral("UP"));
    // Keys with a picture have no caption, so the accessible name is the only text a screen reader
    // can give for them. The control's name is passed as the message to tell which key of the loop
    // failed.
    for (const char* pictured : {"keyBackspace", "keyTab", "keyEnter", "keyCapsLock", "keyShiftLeft",
                                 "keyShiftRight", "keyWindowsLeft", "keyWindowsRight", "keyContextMenu",
                                 "keyPageUp", "keyPageDown", "keyArrowUp", "keyArrowLeft", "keyArrowDown",
                                 "keyArrowRight", "keyNumPad8", "keyNumPad4", "keyNumPad6", "keyNumPad2"}) {
        QAbstractButton* key = control<QAbstractButton>(QString::fromLatin1(pictured));
        QVERIFY2(key->text().isEmpty() && !key->icon().isNull(), pictured);
        QVERIFY2(!key->accessibleName().isEmpty(), pictured);
    }
    QCOMPARE(control<QAbstractButton>(QStringLiteral("keyA"))->accessibleName(), QStringLiteral("Taste A"));
}

// F7 becomes flat on its first click and stays so: neither a second click nor choosing another key
// brings it back. It still works as a key, as the strip shows after the click.
void TestMainWindowBinds::onlyF7TurnsFlat() {
    auto* f7 = control<QToolButton>(QStringLiteral("keyF7"));
    QVERIFY(!f7->autoRaise());
    click(QStringLiteral("keyF6"));
    QVERIFY(!f7->autoRaise());
    click(QStringLiteral("keyF7"));
    QVERIFY(f7->autoRaise());
    QCOMPARE(preview(), QStringLiteral("bind F7 \"\""));
    click(QStringLiteral("keyF7"));
    click(QStringLiteral("keyW"));
    QVERIFY(f7->autoRaise());
    // By now F6, F7 and W have been clicked, so this also shows that being clicked does not
    // flatten the other keys.
    for (QToolButton* key : m_window->bindPanel()->findChildren<QToolButton*>()) {
        if (key != f7)
            QVERIFY2(!key->autoRaise(), qPrintable(key->objectName()));
    }
}

// State of the strip before anything is chosen, together with the helper controls that hold the
// parts of the bind out of sight.
void TestMainWindowBinds::previewStripStartsEmpty() {
    auto* strip = control<QLabel>(QStringLiteral("bindPreviewLabel"));
    QCOMPARE(strip->text(), QString());
    QCOMPARE(strip->height(), 16);
    QCOMPARE(strip->alignment(), Qt::AlignCenter);
    QVERIFY(strip->font().bold());
    QCOMPARE(strip->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(strip->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    // A label paints its Window colour only with this flag set; without it the black of the
    // palette would not show.
    QVERIFY(strip->autoFillBackground());
    // isHidden() asks whether the control itself was hidden. A negated isVisible() would also be
    // true just because a parent is not on screen.
    for (const char* hidden : {"bindKeyLabel", "bindCommandLabel", "bindLineEdit"})
        QVERIFY(controlIn(*m_window->bindPanel(), QString::fromLatin1(hidden))->isHidden());
    QVERIFY(control<QLineEdit>(QStringLiteral("bindLineEdit"))->isReadOnly());
}

// Key and command are independent choices that may come in either order. A new one replaces only
// its own half: keyW, "Vorwärts bewegen", keyS ends as bind s "+forward".
void TestMainWindowBinds::orderOfChoice_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("line");
    QTest::newRow("key first") << QStringList{"keyW", "Vorwärts bewegen"} << "bind w \"+forward\"";
    QTest::newRow("command first") << QStringList{"Vorwärts bewegen", "keyW"} << "bind w \"+forward\"";
    QTest::newRow("key alone") << QStringList{"keyW"} << "bind w \"\"";
    QTest::newRow("command alone") << QStringList{"Vorwärts bewegen"} << " \"+forward\"";
    QTest::newRow("another key keeps the command")
        << QStringList{"keyW", "Vorwärts bewegen", "keyS"} << "bind s \"+forward\"";
    QTest::newRow("another command keeps the key")
        << QStringList{"keyF2", "Vorwärts bewegen", "Soundmenü"} << "bind F2 \"togglemenu Sound\"";
}

void TestMainWindowBinds::orderOfChoice() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, line);
    for (const QString& name : clicks)
        click(name);
    QCOMPARE(preview(), line);
    // The hidden read-only edit has to carry the same line as the strip.
    QCOMPARE(control<QLineEdit>(QStringLiteral("bindLineEdit"))->text(), line);
}

// Covers the look of the command buttons and, by samples, the command each one hands to the
// editor.
void TestMainWindowBinds::actionButtons() {
    QAbstractButton* disabled = buttonWithText(QStringLiteral("MP Nachrichten"));
    QVERIFY(disabled && !disabled->isEnabled());
    // "Pistole" stands for the narrow buttons and is the measure for the two wider kinds.
    QAbstractButton* narrow = buttonWithText(QStringLiteral("Pistole"));
    QAbstractButton* wide = buttonWithText(QStringLiteral("DM Team auswählen"));
    QVERIFY(wide->width() > narrow->width());
    QVERIFY(wide->font().pixelSize() > narrow->font().pixelSize() && wide->font().bold());
    QAbstractButton* spanning = buttonWithText(QStringLiteral("Auf immer Laufen umschalten"));
    // The button must span about two narrow ones, with a quarter of one as tolerance: at a narrow
    // width of 100 the limit is 175.
    QVERIFY(spanning->width() > 2 * narrow->width() - narrow->width() / 4);
    QCOMPARE(control<QAbstractButton>(QStringLiteral("voiceDialogsButton"))->text(),
             QStringLiteral("Weitere Mohaasounds"));

    const std::pair<const char*, const char*> samples[] = {
        {"Seitenschritt links", "+moveleft"}, {"Schnell speichern", "savegame quick"},
        {"MP", "useweaponclass smg"},         {"Ziele / Punkte", "+scores"},
        {"DM Quick-Message", "say"},          {"Nachrichten im Spiel", "messagemode"},
    };
    for (const auto& [caption, command] : samples) {
        click(QString::fromUtf8(caption));
        // Only the command itself is compared here, without the quotes that the strip puts around
        // it.
        QCOMPARE(m_window->bindEditor().actionCommand(), std::string(command));
    }
    // Action buttons are silent, unlike the voice buttons on the same panel.
    QVERIFY(m_fakes->cues.played.empty());
    // Without the voice dialogs wired in, the button does nothing.
    click(QStringLiteral("voiceDialogsButton"));
}

// The cue is given as a bare file name; the test puts the sound folder in front. The blank before
// "Angreifen" belongs to the caption and is needed to find the button.
void TestMainWindowBinds::voiceButtonPlaysItsCueThenChoosesItsCommand_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("line");
    QTest::newRow("Deckung") << "Gebt mir Deckung"
                             << "Deckung.wav"
                             << "bind w \"say *31\"";
    QTest::newRow("Angreifen") << " Angreifen"
                               << "Angreifen.wav"
                               << "bind w \"say *37\"";
    QTest::newRow("Nein") << "Nein"
                          << "Nein.wav"
                          << "bind w \"say *42\"";
    QTest::newRow("pasauf") << "Paß auf auf wen du schießt"
                            << "pasauf.wav"
                            << "bind w \"say *55\"";
}

// A voice button does two things with one click: it plays exactly one cue and sets its command.
// The key is chosen first so that the strip shows a complete line.
void TestMainWindowBinds::voiceButtonPlaysItsCueThenChoosesItsCommand() {
    QFETCH(QString, caption);
    QFETCH(QString, cue);
    QFETCH(QString, line);
    click(QStringLiteral("keyW"));
    QTest::mouseClick(buttonWithText(caption), Qt::LeftButton);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\" + cue.toStdString()});
    QCOMPARE(preview(), line);
}

// Follows text from the command edits into the bind: read-only presets first, then free text, then
// an empty edit.
void TestMainWindowBinds::customCommandsPassTheirTextUnchanged() {
    const std::pair<const char*, const char*> presets[] = {{"sorryCommandEdit", "say Sorry M8"},
                                                           {"leanLeftCommandEdit", "+moveleft;+leanleft"},
                                                           {"runCommandEdit", "run"}};
    for (const auto& [name, text] : presets) {
        auto* edit = control<QLineEdit>(QString::fromLatin1(name));
        QCOMPARE(edit->text(), QString::fromLatin1(text));
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(192, 192, 192));
    }
    for (const char* name : {"freeCommand1Edit", "freeCommand2Edit", "freeCommand3Edit", "freeCommand4Edit",
                             "freeCommand5Edit"}) {
        auto* edit = control<QLineEdit>(QString::fromLatin1(name));
        QVERIFY(edit->text().isEmpty() && !edit->isReadOnly());
        // The cast yields null for any other validator or for none, so it proves that input is
        // limited by this very type.
        QVERIFY(dynamic_cast<const Cp1252LineValidator*>(edit->validator()));
    }

    click(QStringLiteral("keyW"));
    click(QStringLiteral("leanLeftCommandButton"));  // beside leanLeftCommandEdit
    QCOMPARE(preview(), QStringLiteral("bind w \"+moveleft;+leanleft\""));

    auto* free = control<QLineEdit>(QStringLiteral("freeCommand3Edit"));
    // Blanks at both ends, inner quotes and umlauts are chosen because trimming, escaping or a
    // wrong encoding would alter them. All must come through as typed.
    type(free, QStringLiteral("  say \"Grüße\"  "));
    click(QStringLiteral("freeCommand3Button"));
    QCOMPARE(preview(), QStringLiteral("bind w \"  say \"Grüße\"  \""));
    // The editor holds CP1252 bytes, where ü is FC and ß is DF. The literal is split after \xDF
    // because the following "e" is a hex digit and would be read as part of the escape.
    QCOMPARE(m_window->bindEditor().actionCommand(), std::string("  say \"Gr\xFC\xDF"
                                                                 "e\"  "));

    // An empty edit sets an empty command, which cannot be written.
    click(QStringLiteral("freeCommand5Button"));
    QCOMPARE(preview(), QStringLiteral("bind w \"\""));
    // Taken just before the write, to show that the refusal leaves the section alone. The choice
    // stays in the strip as well.
    const QStringList before = bindLines();
    click(QStringLiteral("writeBindButton"));
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kNein});
    QCOMPARE(bindLines(), before);
    QCOMPARE(preview(), QStringLiteral("bind w \"\""));
    QVERIFY(m_fakes->cues.played.size() == 1);
}

// A successful write changes a single line, plays the accepting cue and empties the choice.
void TestMainWindowBinds::writeBindWritesTheKeysLineAndClears() {
    QStringList expected = bindLines();
    click(QStringLiteral("keyW"));
    click(QStringLiteral("Vorwärts bewegen"));
    click(QStringLiteral("writeBindButton"));
    // Index 49 is the line of key w. The other entries keep their old content, so comparing whole
    // lists also proves that nothing else was touched.
    expected[49] = QStringLiteral("bind w \"+forward\"");
    QCOMPARE(bindLines(), expected);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kJa});
    QCOMPARE(preview(), QString());
    QCoreApplication::processEvents();  // the preview follows once per pass of the event loop
    // The text edit separates lines with \n, not with the document's \r\n. The breaks on both
    // sides make sure the bind stands on a line of its own.
    QVERIFY(control<QPlainTextEdit>(QStringLiteral("previewEdit"))
                ->toPlainText()
                .contains(QStringLiteral("\nbind w \"+forward\"\n")));

    // The first write cleared key and command, so the second finds nothing to write and is
    // refused.
    click(QStringLiteral("writeBindButton"));
    // The outer parentheses are needed: the preprocessor would take the comma inside the braces as
    // a separator between macro arguments.
    QCOMPARE(m_fakes->cues.played, (std::vector<std::string>{kJa, kNein}));
    QCOMPARE(bindLines(), expected);
}

// `line` is the zero-based index in the bind section that holds the second bind, `text` its full
// content. In the first three rows both controls stand for the same key; in the last they do not.
void TestMainWindowBinds::sharedKeysWriteOneLine_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("Po1 then pad 7") << "keyHome"
                                    << "keyNumPad7" << 72 << "bind HOME \"reload\"";
    QTest::newRow("Rol then End") << "keyScrollLock"
                                  << "keyEnd" << 71 << "bind END \"reload\"";
    QTest::newRow("End then pad 1") << "keyEnd"
                                    << "keyNumPad1" << 71 << "bind END \"reload\"";
    QTest::newRow("Pau then ´") << "keyPause"
                                << "keyAcute" << 92 << "bind KP_EQUALS \"reload\"";
}

// Writes "+use" with the first control and "reload" with the second. Where both share a key, the
// second write replaces the first: Home and then pad 7 leave only bind HOME "reload" at index 72.
void TestMainWindowBinds::sharedKeysWriteOneLine() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, line);
    QFETCH(QString, text);
    QStringList expected = bindLines();
    click(first);
    click(QStringLiteral("Verwenden"));
    click(QStringLiteral("writeBindButton"));
    click(second);
    click(QStringLiteral("Waffe Nachladen"));
    click(QStringLiteral("writeBindButton"));
    // PAUSE and KP_EQUALS are different keys with lines of their own, so here the first bind
    // survives at index 55 beside the second at 92.
    if (first == QLatin1String("keyPause"))
        expected[55] = QStringLiteral("bind PAUSE \"+use\"");
    expected[line] = text;
    QCOMPARE(bindLines(), expected);
    QCOMPARE(m_fakes->cues.played, (std::vector<std::string>{kJa, kJa}));
}

// The last row shows that a refused key counts as none: after Escape and a command, the strip
// looks just as it does with the command alone.
void TestMainWindowBinds::writeBindRefusesIncompleteBinds_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing chosen") << QStringList{} << "";
    QTest::newRow("key only") << QStringList{"keyW"} << "bind w \"\"";
    QTest::newRow("command only") << QStringList{"Vorwärts bewegen"} << " \"+forward\"";
    QTest::newRow("refused key") << QStringList{"keyEscape", "Vorwärts bewegen"} << " \"+forward\"";
}

// A refused write plays the refusing cue, leaves the bind lines alone and keeps what was chosen,
// so the user can add the missing half.
void TestMainWindowBinds::writeBindRefusesIncompleteBinds() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, shown);
    for (const QString& name : clicks)
        click(name);
    const QStringList before = bindLines();
    click(QStringLiteral("writeBindButton"));
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kNein});
    QCOMPARE(bindLines(), before);
    QCOMPARE(preview(), shown);
}

// Ü, Ö and the right Windows key have no line: the bind cannot be kept, so the
// write is refused like an incomplete one and the choice stays for a change.
void TestMainWindowBinds::keysWithoutASlotAreRefused_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Ü") << "keyUUmlaut"
                       << "bind ü \"+use\"";
    QTest::newRow("Ö") << "keyOUmlaut"
                       << "bind ö \"+use\"";
    QTest::newRow("right Windows") << "keyWindowsRight"
                                   << "bind RWIN_KEY \"+use\"";
}

void TestMainWindowBinds::keysWithoutASlotAreRefused() {
    QFETCH(QString, key);
    QFETCH(QString, shown);
    // Takes the complete composed file, not just the bind section, so that a stray line anywhere
    // would be noticed.
    const std::string composed = m_window->document().composedCfg();
    click(key);
    click(QStringLiteral("Verwenden"));
    click(QStringLiteral("writeBindButton"));
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kNein});
    QCOMPARE(m_window->document().composedCfg(), composed);
    QCOMPARE(preview(), shown);

    // Only the key is chosen again. That the write now succeeds with "+use" proves the command
    // outlived the refusal.
    click(QStringLiteral("keyW"));
    click(QStringLiteral("writeBindButton"));
    QCOMPARE(bindLines()[49], QStringLiteral("bind w \"+use\""));
}

// Checks which lines the default set replaces and that it leaves everything else alone, including
// a bind that is chosen but not yet written.
void TestMainWindowBinds::defaultSetWritesExactlyItsLines() {
    // The fake dialog gives this answer when the question comes up, so it has to be set before the
    // button is clicked.
    m_fakes->dialogs.answer = true;
    // Leaves an unwritten bind for k in the editor. Its line, index 37, is outside the default
    // set, so the end of the test can tell the two apart.
    click(QStringLiteral("keyK"));
    click(QStringLiteral("Ducken"));
    const QStringList before = bindLines();
    const QStringList cvars = sectionLines(*m_window, CfgSection::CvarSection);
    const QStringList aliases = sectionLines(*m_window, CfgSection::AliasSection);

    click(QStringLiteral("defaultBindsButton"));
    QCOMPARE(m_fakes->dialogs.questions,
             QStringList{QStringLiteral(
                 "Warnung| Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?")});
    const QStringList after = bindLines();
    // Equal sizes are checked first because the loop below uses one index for both lists.
    QCOMPARE(after.size(), before.size());
    // Zero-based indices of the lines that the set writes. A std::set drops repeated values, so
    // the size check of 37 also catches an index entered twice.
    const std::set<int> written = {8,  9,  17, 18, 19, 20, 21, 22, 27, 29, 30, 31, 34, 42, 43, 44, 45, 46, 47,
                                   48, 49, 51, 52, 55, 63, 74, 75, 76, 77, 78, 79, 82, 93, 94, 95, 96, 97};
    QCOMPARE(written.size(), std::size_t(37));
    for (int n = 0; n < after.size(); ++n) {
        // Lines in the set are checked only for the form of a bind here, with a few compared in
        // full below. Lines outside it must be identical to before.
        if (written.count(n))
            QVERIFY2(after[n].startsWith(QLatin1String("bind ")) && after[n].endsWith(QLatin1Char('"')),
                     qPrintable(after[n]));
        else
            QCOMPARE(after[n], before[n]);
    }
    QCOMPARE(after[8], QStringLiteral("bind TAB \"+scores\""));
    QCOMPARE(after[48], QStringLiteral("bind v \"instamsg_main\""));
    QCOMPARE(after[63], QStringLiteral("bind LCTRL \"+movedown\""));
    QCOMPARE(after[77], QStringLiteral("bind F4 \"pushmenu_sp LoadSave\""));
    QCOMPARE(after[97], QStringLiteral("bind MWHEELDOWN \"weapprev\""));
    QCOMPARE(sectionLines(*m_window, CfgSection::CvarSection), cvars);
    QCOMPARE(sectionLines(*m_window, CfgSection::AliasSection), aliases);

    // No cue, and the bind being put together is still there to be written.
    QVERIFY(m_fakes->cues.played.empty());
    QCOMPARE(preview(), QStringLiteral("bind k \"+movedown\""));
    click(QStringLiteral("writeBindButton"));
    QCOMPARE(bindLines()[37], QStringLiteral("bind k \"+movedown\""));
}

// Answering no still means the question was asked once, but the complete file stays as it was and
// no cue sounds.
void TestMainWindowBinds::defaultSetAnsweredNoChangesNothing() {
    m_fakes->dialogs.answer = false;
    const std::string composed = m_window->document().composedCfg();
    click(QStringLiteral("defaultBindsButton"));
    QCOMPARE(m_fakes->dialogs.questions.size(), 1);
    QCOMPARE(m_window->document().composedCfg(), composed);
    QVERIFY(m_fakes->cues.played.empty());
}

// Binds k and w to the same command before loading the set. Index 37 is not among the lines of the
// set, so k keeps "+speed"; index 49 is, so w gets its default "+forward" back.
void TestMainWindowBinds::defaultSetKeepsUserBindsOutsideTheSet() {
    m_fakes->dialogs.answer = true;
    for (const char* key : {"keyK", "keyW"}) {  // K, W
        click(QString::fromLatin1(key));
        click(QStringLiteral("Laufen / Gehen"));
        click(QStringLiteral("writeBindButton"));
    }
    click(QStringLiteral("defaultBindsButton"));
    QCOMPARE(bindLines()[37], QStringLiteral("bind k \"+speed\""));
    QCOMPARE(bindLines()[49], QStringLiteral("bind w \"+forward\""));
}

// Covers a preset alias, a typed one and an empty one. The number in the control names is also the
// line's index in the alias section: aliasLine6Button writes entry 6.
void TestMainWindowBinds::aliasesAreWrittenAsTyped() {
    auto* preset = control<QLineEdit>(QStringLiteral("aliasLine3Edit"));
    QCOMPARE(preset->text(), QStringLiteral("alias run \"+forward\""));
    QVERIFY(preset->isReadOnly());
    QCOMPARE(preset->palette().color(QPalette::Base), QColor(192, 192, 192));
    // An alias line that was not yet written holds a single blank, which sets it apart from one
    // written empty.
    QCOMPARE(sectionLines(*m_window, CfgSection::AliasSection)[3], QStringLiteral(" "));

    // Key W with the preset command "run", then the preset alias.
    click(QStringLiteral("keyW"));
    click(QStringLiteral("runCommandButton"));
    click(QStringLiteral("writeBindButton"));
    click(QStringLiteral("aliasLine3Button"));
    const QString composed = fromCp1252(m_window->document().composedCfg());
    QVERIFY(composed.contains(QStringLiteral("\r\nbind w \"run\"\r\n")));
    // Checks the end of the file: the preset fills the first line after the heading, and the
    // twelve lines behind it still hold their single blank.
    QVERIFY(composed.endsWith(QStringLiteral("//   Aliase\r\n//\r\nalias run \"+forward\"\r\n") +
                              QStringLiteral(" \r\n").repeated(12)));

    auto* aliasEdit = control<QLineEdit>(QStringLiteral("aliasLine6Edit"));
    QVERIFY(dynamic_cast<const Cp1252LineValidator*>(aliasEdit->validator()));
    type(aliasEdit, QStringLiteral("  alias ä \"+use\"  "));
    click(QStringLiteral("aliasLine6Button"));
    // Unlike an empty command in a bind, an empty alias is accepted: entry 10 turns from a blank
    // into an empty line, while its neighbour 11 keeps the blank.
    click(QStringLiteral("aliasLine10Button"));  // beside the empty aliasLine10Edit
    const QStringList aliases = sectionLines(*m_window, CfgSection::AliasSection);
    QCOMPARE(aliases[6], QStringLiteral("  alias ä \"+use\"  "));
    QCOMPARE(aliases[10], QString());
    QCOMPARE(aliases[11], QStringLiteral(" "));
    // Three heading lines, thirteen alias lines and the empty entry after the last line break make
    // 17.
    QCOMPARE(aliases.size(), 17);
    QCoreApplication::processEvents();  // the preview follows once per pass of the event loop
    QVERIFY(control<QPlainTextEdit>(QStringLiteral("previewEdit"))
                ->toPlainText()
                .contains(QStringLiteral("\n  alias ä \"+use\"  \n")));
    // The one cue comes from writing the bind for w. The three alias buttons are silent.
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kJa});
}

// The panel's own back button is made elsewhere; its place stays free, and
// everything shows in the part of the panel that lies inside the window.
void TestMainWindowBinds::panelLeavesTheBackButtonFree() {
    QWidget* panel = m_window->bindPanel();
    // Both rectangles are in the panel's coordinates. The visible part covers y from 104 to 864,
    // and the place for the back button lies inside it.
    const QRect backButton(976, 784, 169, 57);
    const QRect visible(0, 104, 1185, 761);
    // Only direct children are taken because their geometry is relative to the panel. That of
    // deeper children is relative to their own parent and could not be compared with these
    // rectangles.
    for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Hidden controls take up no room, and the back button itself is meant to be in that
        // place.
        if (child->isHidden() || child->objectName() == QLatin1String("hideBindPanelButton"))
            continue;
        QVERIFY2(!child->geometry().intersects(backButton), qPrintable(child->objectName()));
        QVERIFY2(visible.contains(child->geometry()), qPrintable(child->objectName()));
    }
}

KORNBLITZ_WINDOW_TEST(TestMainWindowBinds);

// Signs and separators disappear from a command and its words are joined in camel case, so "toggle
// cl_run" becomes toggleClRunButton. Numbered voice commands get a name of their own form, while
// "say Sorry" follows the general rule.
void TestMainWindowBinds::buttonsAreNamedByTheirCommand() {
    QCOMPARE(commandControlName("+forward"), QStringLiteral("forwardButton"));
    QCOMPARE(commandControlName("toggle cl_run"), QStringLiteral("toggleClRunButton"));
    QCOMPARE(commandControlName("pushmenu_teamselect"), QStringLiteral("pushmenuTeamselectButton"));
    QCOMPARE(commandControlName("say *37"), QStringLiteral("voiceMessage37Button"));
    QCOMPARE(commandControlName("say Sorry"), QStringLiteral("saySorryButton"));

    // The panel's action and voice buttons share a parent, the dialog's voice
    // buttons another: within each, no two may share a name.
    const auto addTo = [](QSet<QString>& names, std::string_view command) {
        const QString name = commandControlName(command);
        // A failed check returns only from the lambda, so the loop goes on and can report further
        // duplicates. Unique names matter because click looks up a control by its object name
        // first.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    };
    QSet<QString> panel;
    for (const ActionButtonRow& row : kActionButtons) {
        // Rows of another kind are left out, so only the names of real command buttons are
        // compared.
        if (row.kind == ActionKind::Command)
            addTo(panel, row.command);
    }
    for (const VoiceMessage& voice : kPanelVoiceMessages)
        addTo(panel, voice.command);
    // A fresh set, since a name may occur once on the panel and once in the dialog.
    QSet<QString> dialog;
    for (const VoiceMessage& voice : kDialogVoiceMessages)
        addTo(dialog, voice.command);
}

#include "tst_binds.moc"
