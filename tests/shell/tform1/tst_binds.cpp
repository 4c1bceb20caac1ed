// SPDX-License-Identifier: GPL-3.0-or-later
#include "binds/key_catalogue.h"
#include "shell/cp1252_text.h"
#include "shell/tform1.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <set>

using namespace kornblitz;

namespace {

// The two cues that answer the write button: kJa after a bind was written, kNein after a write was
// refused. The lower-case "nein.wav" differs from the voice button's "Nein.wav", and the exact
// comparison keeps them apart.
const std::string kJa = "C:\\Windows\\SOUNDS\\ja.wav";
const std::string kNein = "C:\\Windows\\SOUNDS\\nein.wav";

// Types like a user, umlauts included.
void type(QLineEdit* edit, const QString& text) {
    // The character travels as the text of the key event, so no key code is needed for it. Each
    // one passes the field's validator singly, which means every intermediate text must be
    // acceptable too.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The position in the returned list is the line number used throughout these tests, for example 49
// for the bind of W. A section that ends with a line break yields one more, empty entry at the
// end.
QStringList sectionLines(const TForm1& window, CfgSection section) {
    return fromCp1252(window.document().SectionText(section)).split(QStringLiteral("\r\n"));
}

}  // namespace

// Drives the bind panel of TForm1 through its real buttons and compares what the user sees with
// what the document holds. A key and a command are chosen in either order, the strip Label12
// previews the line, and BitBtn9 writes it into the bind section or refuses. Each test starts from
// a fresh window and fresh fakes, so expected lines are taken from the untouched document and
// changed only where a write is due. Cues and message boxes are read back from the fakes.
class TestTForm1Binds : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, so no
    // chosen key or written line reaches the next one.
    void init();
    void cleanup();

    void everyKeyOfThePicture_data();
    void everyKeyOfThePicture();
    void keyboardIsLaidOutLikeARealOne();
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
    // Both lookups search only the bind panel. They print a warning and return null when nothing
    // fits.
    QAbstractButton* button(const QString& name) const;
    QAbstractButton* buttonWithText(const QString& text) const;
    void click(const QString& name) const;
    QString preview() const;
    QStringList bindLines() const { return sectionLines(*m_window, CfgSection::BindSection); }

    // The window is built on the services inside the fakes. Members are destroyed in reverse order
    // of declaration, so the fakes have to stay above the window.
    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<TForm1> m_window;
};

void TestTForm1Binds::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_window = std::make_unique<TForm1>(m_fakes->services);
    m_window->show();
    // Layout and mouse positions can be relied on only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTForm1Binds::cleanup() {
    // The window goes first because it was constructed with the services that the second line
    // destroys.
    m_window.reset();
    m_fakes.reset();
}

QAbstractButton* TestTForm1Binds::button(const QString& name) const {
    auto* found = m_window->bindPanel()->findChild<QAbstractButton*>(name);
    if (!found)
        qWarning("no button %s", qPrintable(name));
    return found;
}

QAbstractButton* TestTForm1Binds::buttonWithText(const QString& text) const {
    // The first button with exactly this caption wins, so captions used in tests must be unique on
    // the panel and include any leading blank.
    for (QAbstractButton* candidate : m_window->bindPanel()->findChildren<QAbstractButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    qWarning("no button captioned %s", qPrintable(text));
    return nullptr;
}

// Takes either an object name or a caption and tells them apart by the prefix: "BitBtn9" is looked
// up by name, "Verwenden" by its text. A caption that itself began with one of these prefixes
// would be searched for as a name.
void TestTForm1Binds::click(const QString& name) const {
    QAbstractButton* target = name.startsWith(QLatin1String("SpeedButton")) ||
                                      name.startsWith(QLatin1String("BitBtn")) ||
                                      name.startsWith(QLatin1String("Button"))
                                  ? button(name)
                                  : buttonWithText(name);
    QVERIFY2(target, qPrintable(name));
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

QString TestTForm1Binds::preview() const {
    // Label12 shows the line being put together: key text, a blank, then the command in quotation
    // marks.
    return m_window->findChild<QLabel*>(QStringLiteral("Label12"))->text();
}

// Outcome: the key text chosen, "refused:<note>", "disabled" or "nothing".
void TestTForm1Binds::everyKeyOfThePicture_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("outcome");
    // The control's name doubles as the row's tag, so a failure names the key at once.
    const auto row = [](const char* control, const QString& outcome) {
        QTest::newRow(control) << QString::fromLatin1(control) << outcome;
    };
    // Runs in parallel with letterControls in the order of a German keyboard: the first entry
    // pairs q with SpeedButton47, the eleventh a with SpeedButton62, and y and x come back to 82
    // and 83. Both lists need 26 entries in the same order.
    const char* letters = "qwertzuiopasdfghjklyxcvbnm";
    const int letterControls[] = {47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 62, 63, 64,
                                  84, 85, 86, 87, 88, 89, 82, 83, 93, 94, 95, 96, 97};
    for (int i = 0; i < 26; ++i)
        row(qPrintable(QStringLiteral("SpeedButton%1").arg(letterControls[i])),
            QStringLiteral("bind ") + QLatin1Char(letters[i]));
    // The digits sit on SpeedButton7 to SpeedButton16. For the tenth, 10 % 10 gives 0, so
    // SpeedButton16 expects "bind 0".
    for (int d = 1; d <= 10; ++d)
        row(qPrintable(QStringLiteral("SpeedButton%1").arg(6 + d)), QStringLiteral("bind %1").arg(d % 10));
    // F1 to F11 are SpeedButton25 to SpeedButton35, so F7 is number 31.
    for (int f = 1; f <= 11; ++f)
        row(qPrintable(QStringLiteral("SpeedButton%1").arg(24 + f)), QStringLiteral("bind F%1").arg(f));

    // Several keys share one key text: END is expected from SpeedButton40, 44 and 67. "disabled"
    // means the button cannot be pressed at all, while "nothing" stands for an enabled button
    // whose click has no effect.
    const std::pair<const char*, const char*> others[] = {
        {"SpeedButton1", "refused:Ist vergeben für das Hauptmenü"},
        {"SpeedButton37", "refused:Ist vergeben für Screenshot"},
        {"SpeedButton2", "refused:Ist vergeben für die Console"},
        {"SpeedButton17", "bind ß"},
        {"SpeedButton36", "bind KP_EQUALS"},
        {"SpeedButton38", "bind BACKSPACE"},
        {"SpeedButton3", "bind TAB"},
        {"SpeedButton57", "bind ü"},
        {"SpeedButton58", "bind +"},
        {"SpeedButton46", "bind ENTER"},
        {"SpeedButton4", "bind CAPSLOCK"},
        {"SpeedButton90", "bind ö"},
        {"SpeedButton91", "bind AUX9"},
        {"SpeedButton92", "bind #"},
        {"SpeedButton5", "bind LSHIFT"},
        {"SpeedButton78", "bind <"},
        {"SpeedButton98", "bind ,"},
        {"SpeedButton99", "bind ."},
        {"SpeedButton100", "bind -"},
        {"SpeedButton79", "bind RSHIFT"},
        {"SpeedButton6", "bind LCTRL"},
        {"SpeedButton80", "bind LWIN_KEY"},
        {"SpeedButton81", "bind LALT"},
        {"SpeedButton101", "bind SPACE"},
        {"SpeedButton104", "bind RALT"},
        {"SpeedButton126", "bind RWIN_KEY"},
        {"SpeedButton103", "bind MENU_KEY"},
        {"SpeedButton102", "bind RCTRL"},
        {"SpeedButton39", "disabled"},
        {"SpeedButton40", "bind END"},
        {"SpeedButton41", "bind PAUSE"},
        {"SpeedButton18", "bind INS"},
        {"SpeedButton19", "bind HOME"},
        {"SpeedButton20", "bind PGUP"},
        {"SpeedButton43", "bind DEL"},
        {"SpeedButton44", "bind END"},
        {"SpeedButton45", "bind PGDN"},
        {"SpeedButton60", "bind UPARROW"},
        {"SpeedButton42", "bind LEFTARROW"},
        {"SpeedButton59", "bind DOWNARROW"},
        {"SpeedButton61", "bind RIGHTARROW"},
        {"SpeedButton21", "nothing"},
        {"SpeedButton22", "bind SLASH"},
        {"SpeedButton23", "bind KP_STAR"},
        {"SpeedButton24", "bind KP_MINUS"},
        {"SpeedButton65", "bind HOME"},
        {"SpeedButton71", "bind UPARROW"},
        {"SpeedButton73", "bind PGUP"},
        {"SpeedButton72", "bind KP_PLUS"},
        {"SpeedButton66", "bind LEFTARROW"},
        {"SpeedButton74", "disabled"},
        {"SpeedButton75", "bind RIGHTARROW"},
        {"SpeedButton67", "bind END"},
        {"SpeedButton70", "bind DOWNARROW"},
        {"SpeedButton76", "bind PGDN"},
        {"SpeedButton77", "bind ENTER"},
        {"SpeedButton68", "bind INS"},
        {"SpeedButton69", "bind DEL"},
        {"SpeedButton124", "bind MWHEELUP"},
        {"SpeedButton105", "bind MOUSE1"},
        {"SpeedButton107", "bind MOUSE3"},
        {"SpeedButton106", "bind MOUSE2"},
        {"SpeedButton125", "bind MWHEELDOWN"},
    };
    // Outcomes go through fromUtf8 because some hold characters such as ß and ü.
    for (const auto& [control, outcome] : others)
        row(control, QString::fromUtf8(outcome));
}

// Each key is clicked after a command was chosen: a chosen key completes the
// line, every other key leaves the editor as it was.
void TestTForm1Binds::everyKeyOfThePicture() {
    QFETCH(QString, control);
    QFETCH(QString, outcome);
    click(QStringLiteral("Vorwärts bewegen"));
    // With no key chosen the key part is empty, and the line starts with the blank that separates
    // it from the command.
    QCOMPARE(preview(), QStringLiteral(" \"+forward\""));
    QAbstractButton* key = button(control);
    QVERIFY(key);

    if (outcome == QLatin1String("disabled")) {
        QVERIFY(!key->isEnabled());
    } else {
        QVERIFY(key->isEnabled());
        click(control);
    }

    if (outcome.startsWith(QLatin1String("bind "))) {
        // The outcome already contains the word "bind", since that is part of the stored key text.
        // For SpeedButton48 the strip must read bind w "+forward".
        QCOMPARE(preview(), outcome + QStringLiteral(" \"+forward\""));
        QCOMPARE(fromCp1252(m_window->bindEditor().BindKey()), outcome);
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("Label10"))->text(), outcome);
        QVERIFY(m_fakes->dialogs.informations.isEmpty());
    } else {
        // mid(8) cuts off "refused:", which has eight characters. The fake joins title and text
        // with a bar, so the rest is expected behind "Hinweis|".
        const QStringList expectedBoxes = outcome.startsWith(QLatin1String("refused:"))
                                              ? QStringList{QStringLiteral("Hinweis|") + outcome.mid(8)}
                                              : QStringList{};
        QCOMPARE(m_fakes->dialogs.informations, expectedBoxes);
        QCOMPARE(preview(), QStringLiteral(" \"+forward\""));
        // A key that was not accepted leaves the key empty and must not cost the user the command
        // chosen before.
        QVERIFY(m_window->bindEditor().BindKey().empty());
        QCOMPARE(m_window->bindEditor().ActionCommand(), std::string("+forward"));
    }
    // Choosing a key or this command is silent, whatever the outcome.
    QVERIFY(m_fakes->cues.played.empty());
}

void TestTForm1Binds::keyboardIsLaidOutLikeARealOne() {
    const auto geometry = [this](const char* control) {
        return button(QString::fromLatin1(control))->geometry();
    };
    int keys = 0;
    for (QToolButton* key : m_window->bindPanel()->findChildren<QToolButton*>()) {
        // Only tool buttons that the key catalogue knows by their object name count as keys;
        // others on the panel are passed over.
        if (FindKeyByControl(key->objectName().toStdString()))
            ++keys;
    }
    // Equals the rows of everyKeyOfThePicture: 26 letters, 10 digits, 11 function keys and 63
    // others. A key added to the panel needs a row there as well.
    QCOMPARE(keys, 110);

    const QRect letterA = geometry("SpeedButton62");
    const QRect enter = geometry("SpeedButton46");
    // More than twice the height of a letter key, because Enter covers two rows and the gap
    // between them.
    QVERIFY(enter.height() > 2 * letterA.height());
    QCOMPARE(enter.top(), geometry("SpeedButton47").top());  // level with Q
    QCOMPARE(enter.bottom(), letterA.bottom());              // down to the A row
    // A mask that is not empty shows that the key has a shape of its own and does not fill its
    // rectangle.
    QVERIFY(!enter.isEmpty() && !button(QStringLiteral("SpeedButton46"))->mask().isEmpty());
    QCOMPARE(geometry("SpeedButton72").height(), enter.height());       // pad +
    QCOMPARE(geometry("SpeedButton77").height(), enter.height());       // pad Ent
    QVERIFY(geometry("SpeedButton68").width() > 2 * letterA.width());   // pad 0
    QVERIFY(geometry("SpeedButton101").width() > 6 * letterA.width());  // space

    // Main block, navigation block, number pad, mouse: left to right.
    QVERIFY(geometry("SpeedButton38").right() < geometry("SpeedButton18").left());   // Backspace | Einf
    QVERIFY(geometry("SpeedButton20").right() < geometry("SpeedButton21").left());   // Bild auf | Num
    QVERIFY(geometry("SpeedButton24").right() < geometry("SpeedButton105").left());  // pad - | M1
    // The function row stands apart from the number row.
    QVERIFY(geometry("SpeedButton25").bottom() + letterA.height() / 3 < geometry("SpeedButton8").top());
    // Wheel above and below the middle button, between the left and right button.
    QVERIFY(geometry("SpeedButton124").bottom() < geometry("SpeedButton107").top());
    QVERIFY(geometry("SpeedButton107").bottom() < geometry("SpeedButton125").top());
    QVERIFY(geometry("SpeedButton105").right() < geometry("SpeedButton107").left());
    QVERIFY(geometry("SpeedButton107").right() < geometry("SpeedButton106").left());

    // The preview strip sits above the keyboard, the commands above both.
    const QRect strip = m_window->findChild<QLabel*>(QStringLiteral("Label12"))->geometry();
    // The window's y axis points down, so a smaller bottom value means higher up on the screen.
    QVERIFY(strip.bottom() < geometry("SpeedButton1").top());
    QVERIFY(buttonWithText(QStringLiteral("Ich schulde dir was"))->geometry().bottom() < strip.top());
}

void TestTForm1Binds::keyCaptionsAndPictures() {
    // These are W, A, S and D, which stand out in bold, underlined blue.
    for (const char* control : {"SpeedButton48", "SpeedButton62", "SpeedButton63", "SpeedButton64"}) {
        QAbstractButton* key = button(QString::fromLatin1(control));
        QVERIFY(key->font().bold());
        QVERIFY(key->font().underline());
        QCOMPARE(key->font().pixelSize(), 12);
        // Asks for the requested font name only, so the check also holds on a system without that
        // font.
        QVERIFY(key->font().families().contains(QStringLiteral("Arial Black")) ||
                key->font().family() == QStringLiteral("Arial Black"));
        QCOMPARE(key->palette().color(QPalette::ButtonText), QColor(Qt::blue));
    }
    // Three of these keys are refused and the fourth is disabled. The Active group is named
    // explicitly because the palette of a disabled widget would otherwise answer with its disabled
    // colour.
    for (const char* control : {"SpeedButton1", "SpeedButton2", "SpeedButton37", "SpeedButton39"}) {
        QAbstractButton* key = button(QString::fromLatin1(control));
        QCOMPARE(key->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::red));
    }
    QAbstractButton* plain = button(QStringLiteral("SpeedButton49"));
    QCOMPARE(plain->text(), QStringLiteral("E"));
    // Equality with the panel's font shows that an ordinary key sets none of its own.
    QCOMPARE(plain->font(), m_window->bindPanel()->font());
    QVERIFY(plain->palette().color(QPalette::ButtonText) != QColor(Qt::red));

    QCOMPARE(button(QStringLiteral("SpeedButton101"))->text(), QStringLiteral("----------Space----------"));
    QCOMPARE(button(QStringLiteral("SpeedButton23"))->text(), QStringLiteral("x"));
    QCOMPARE(button(QStringLiteral("SpeedButton124"))->text(), QStringLiteral("UP"));
    for (const char* pictured :
         {"SpeedButton38", "SpeedButton3", "SpeedButton46", "SpeedButton4", "SpeedButton5", "SpeedButton79",
          "SpeedButton80", "SpeedButton126", "SpeedButton103", "SpeedButton20", "SpeedButton45",
          "SpeedButton60", "SpeedButton42", "SpeedButton59", "SpeedButton61", "SpeedButton71",
          "SpeedButton66", "SpeedButton75", "SpeedButton70"}) {
        QAbstractButton* key = button(QString::fromLatin1(pictured));
        // A picture replaces the caption, so the accessible name is the only text left by which
        // such a key can be told.
        QVERIFY2(key->text().isEmpty() && !key->icon().isNull(), pictured);
        QVERIFY2(!key->accessibleName().isEmpty(), pictured);
    }
    QCOMPARE(button(QStringLiteral("SpeedButton62"))->accessibleName(), QStringLiteral("Taste A"));
}

void TestTForm1Binds::onlyF7TurnsFlat() {
    auto* f7 = qobject_cast<QToolButton*>(button(QStringLiteral("SpeedButton31")));
    QVERIFY(!f7->autoRaise());
    // F6, the neighbour, must not have the effect. Only the key's own click makes F7 flat.
    click(QStringLiteral("SpeedButton30"));
    QVERIFY(!f7->autoRaise());
    click(QStringLiteral("SpeedButton31"));
    QVERIFY(f7->autoRaise());
    // Becoming flat does not replace the normal action: the key is chosen as well, with an empty
    // command so far.
    QCOMPARE(preview(), QStringLiteral("bind F7 \"\""));
    // Neither a second click on F7 nor a click on another key brings the raised look back.
    click(QStringLiteral("SpeedButton31"));
    click(QStringLiteral("SpeedButton48"));
    QVERIFY(f7->autoRaise());
    for (QToolButton* key : m_window->bindPanel()->findChildren<QToolButton*>()) {
        if (key != f7)
            QVERIFY2(!key->autoRaise(), qPrintable(key->objectName()));
    }
}

void TestTForm1Binds::previewStripStartsEmpty() {
    auto* strip = m_window->findChild<QLabel*>(QStringLiteral("Label12"));
    QCOMPARE(strip->text(), QString());
    QCOMPARE(strip->height(), 16);
    QCOMPARE(strip->alignment(), Qt::AlignCenter);
    QVERIFY(strip->font().bold());
    QCOMPARE(strip->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(strip->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    // A label does not paint its background by itself, so the black shows only with this flag set.
    QVERIFY(strip->autoFillBackground());
    // isHidden() asks for the widget's own state. These three are hidden themselves, whatever the
    // panel's visibility is, but still carry text that other tests read.
    for (const char* hidden : {"Label10", "Label11", "Edit17"})
        QVERIFY(m_window->bindPanel()->findChild<QWidget*>(QString::fromLatin1(hidden))->isHidden());
    QVERIFY(m_window->findChild<QLineEdit*>(QStringLiteral("Edit17"))->isReadOnly());
}

void TestTForm1Binds::orderOfChoice_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("line");
    QTest::newRow("key first") << QStringList{"SpeedButton48", "Vorwärts bewegen"} << "bind w \"+forward\"";
    QTest::newRow("command first") << QStringList{"Vorwärts bewegen", "SpeedButton48"}
                                   << "bind w \"+forward\"";
    // A key without a command shows an empty pair of quotation marks, whereas a command without a
    // key shows no "bind" at all.
    QTest::newRow("key alone") << QStringList{"SpeedButton48"} << "bind w \"\"";
    QTest::newRow("command alone") << QStringList{"Vorwärts bewegen"} << " \"+forward\"";
    // Key and command are kept separately, so a new choice replaces only its own half of the line.
    QTest::newRow("another key keeps the command")
        << QStringList{"SpeedButton48", "Vorwärts bewegen", "SpeedButton63"} << "bind s \"+forward\"";
    QTest::newRow("another command keeps the key")
        << QStringList{"SpeedButton26", "Vorwärts bewegen", "Soundmenü"} << "bind F2 \"togglemenu Sound\"";
}

void TestTForm1Binds::orderOfChoice() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, line);
    for (const QString& name : clicks)
        click(name);
    QCOMPARE(preview(), line);
    // The hidden Edit17 carries the same line as the strip, and the two must not drift apart.
    QCOMPARE(m_window->findChild<QLineEdit*>(QStringLiteral("Edit17"))->text(), line);
}

void TestTForm1Binds::actionButtons() {
    QAbstractButton* disabled = buttonWithText(QStringLiteral("MP Nachrichten"));
    QVERIFY(disabled && !disabled->isEnabled());
    QAbstractButton* narrow = buttonWithText(QStringLiteral("Pistole"));
    QAbstractButton* wide = buttonWithText(QStringLiteral("DM Team auswählen"));
    QVERIFY(wide->width() > narrow->width());
    QVERIFY(wide->font().pixelSize() > narrow->font().pixelSize() && wide->font().bold());
    QAbstractButton* spanning = buttonWithText(QStringLiteral("Auf immer Laufen umschalten"));
    // The button spans two columns. A quarter of a column is allowed as slack: with columns 100
    // pixels wide it has to be wider than 175.
    QVERIFY(spanning->width() > 2 * narrow->width() - narrow->width() / 4);
    QCOMPARE(button(QStringLiteral("Button2"))->text(), QStringLiteral("Weitere Mohaasounds"));

    const std::pair<const char*, const char*> samples[] = {
        {"SeitenschrittlLinks", "+moveleft"}, {"Schnell speichern", "savegame quick"},
        {"MP", "useweaponclass smg"},         {"Ziele / Punkte", "+scores"},
        {"DM Quick-Message", "say"},          {"Nachrichten im Spiel", "messagemode"},
    };
    for (const auto& [caption, command] : samples) {
        // Each click replaces the command before it. No key is chosen here, so the editor is asked
        // directly.
        click(QString::fromUtf8(caption));
        QCOMPARE(m_window->bindEditor().ActionCommand(), std::string(command));
    }
    QVERIFY(m_fakes->cues.played.empty());
    // Without the voice dialogs wired in, the button does nothing.
    click(QStringLiteral("Button2"));
}

void TestTForm1Binds::voiceButtonPlaysItsCueThenChoosesItsCommand_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("line");
    QTest::newRow("Deckung") << "Gebt mir Deckung"
                             << "Deckung.wav"
                             << "bind w \"say *31\"";
    // The blank in front belongs to the caption on the button, and the lookup compares it exactly.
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

void TestTForm1Binds::voiceButtonPlaysItsCueThenChoosesItsCommand() {
    QFETCH(QString, caption);
    QFETCH(QString, cue);
    QFETCH(QString, line);
    // The key comes first, so the voice button's command completes a whole line that can be
    // compared.
    click(QStringLiteral("SpeedButton48"));
    QAbstractButton* voice = buttonWithText(caption);
    QVERIFY(voice);
    QTest::mouseClick(voice, Qt::LeftButton);
    // Exactly one cue is expected, the button's own; no yes or no cue joins it, because nothing is
    // written yet.
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\" + cue.toStdString()});
    QCOMPARE(preview(), line);
}

void TestTForm1Binds::customCommandsPassTheirTextUnchanged() {
    const std::pair<const char*, const char*> presets[] = {
        {"Edit9", "say Sorry M8"}, {"Edit10", "+moveleft;+leanleft"}, {"Edit11", "run"}};
    for (const auto& [name, text] : presets) {
        auto* edit = m_window->findChild<QLineEdit*>(QString::fromLatin1(name));
        QCOMPARE(edit->text(), QString::fromLatin1(text));
        QVERIFY(edit->isReadOnly());
        // The grey background marks the presets, which cannot be edited.
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(192, 192, 192));
    }
    for (const char* name : {"Edit12", "Edit13", "Edit14", "Edit15", "Edit16"}) {
        auto* edit = m_window->findChild<QLineEdit*>(QString::fromLatin1(name));
        QVERIFY(edit->text().isEmpty() && !edit->isReadOnly());
        // Free fields use the code page validator, so their text can always be turned into the
        // bytes of the document.
        QVERIFY(dynamic_cast<const Cp1252LineValidator*>(edit->validator()));
    }

    click(QStringLiteral("SpeedButton48"));
    click(QStringLiteral("SpeedButton109"));  // beside Edit10
    QCOMPARE(preview(), QStringLiteral("bind w \"+moveleft;+leanleft\""));

    auto* free = m_window->findChild<QLineEdit*>(QStringLiteral("Edit14"));
    // Outer blanks and inner quotation marks are typed on purpose: neither may be trimmed or
    // escaped on the way into the line.
    type(free, QStringLiteral("  say \"Grüße\"  "));
    click(QStringLiteral("SpeedButton113"));
    QCOMPARE(preview(), QStringLiteral("bind w \"  say \"Grüße\"  \""));
    // The editor holds Windows-1252 bytes, ü as 0xFC and ß as 0xDF. The literal is split so that
    // the "e" does not become part of the escape.
    QCOMPARE(m_window->bindEditor().ActionCommand(), std::string("  say \"Gr\xFC\xDF"
                                                                 "e\"  "));

    // An empty edit sets an empty command, which cannot be written.
    click(QStringLiteral("SpeedButton115"));
    QCOMPARE(preview(), QStringLiteral("bind w \"\""));
    // Taken immediately before the write, so the later comparison concerns that click alone.
    const QStringList before = bindLines();
    click(QStringLiteral("BitBtn9"));
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kNein});
    QCOMPARE(bindLines(), before);
    // A refused write leaves the choice standing, and the user can still add a command.
    QCOMPARE(preview(), QStringLiteral("bind w \"\""));
    QVERIFY(m_fakes->cues.played.size() == 1);
}

void TestTForm1Binds::writeBindWritesTheKeysLineAndClears() {
    // Starts from the lines the document has before the bind and changes a single entry, so the
    // comparison also proves that no other line moved.
    QStringList expected = bindLines();
    click(QStringLiteral("SpeedButton48"));
    click(QStringLiteral("Vorwärts bewegen"));
    click(QStringLiteral("BitBtn9"));
    expected[49] = QStringLiteral("bind w \"+forward\"");
    QCOMPARE(bindLines(), expected);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kJa});
    // A successful write clears key and command, unlike a refused one.
    QCOMPARE(preview(), QString());
    QCoreApplication::processEvents();  // the preview follows once per pass of the event loop
    // The text widget separates lines with \n, not \r\n. The breaks on both sides make sure that
    // the bind stands on a line of its own.
    QVERIFY(m_window->findChild<QPlainTextEdit*>(QStringLiteral("Memo4"))
                ->toPlainText()
                .contains(QStringLiteral("\nbind w \"+forward\"\n")));

    // Pressing again right away has nothing to write. The no cue shows that the editor itself was
    // emptied and not just the strip.
    click(QStringLiteral("BitBtn9"));
    QCOMPARE(m_fakes->cues.played, (std::vector<std::string>{kJa, kNein}));
    QCOMPARE(bindLines(), expected);
}

void TestTForm1Binds::sharedKeysWriteOneLine_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("Po1 then pad 7") << "SpeedButton19"
                                    << "SpeedButton65" << 72 << "bind HOME \"reload\"";
    QTest::newRow("Rol then End") << "SpeedButton40"
                                  << "SpeedButton44" << 71 << "bind END \"reload\"";
    QTest::newRow("End then pad 1") << "SpeedButton44"
                                    << "SpeedButton67" << 71 << "bind END \"reload\"";
    // The counterexample: PAUSE and KP_EQUALS have lines of their own, 55 and 92, so both binds
    // must survive.
    QTest::newRow("Pau then ´") << "SpeedButton41"
                                << "SpeedButton36" << 92 << "bind KP_EQUALS \"reload\"";
}

void TestTForm1Binds::sharedKeysWriteOneLine() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, line);
    QFETCH(QString, text);
    QStringList expected = bindLines();
    click(first);
    click(QStringLiteral("Verwenden"));
    click(QStringLiteral("BitBtn9"));
    click(second);
    click(QStringLiteral("Waffe Nachladen"));
    click(QStringLiteral("BitBtn9"));
    // Only in this row does the first bind remain. In the others it was overwritten by the second
    // and must not be expected.
    if (first == QLatin1String("SpeedButton41"))
        expected[55] = QStringLiteral("bind PAUSE \"+use\"");
    expected[line] = text;
    QCOMPARE(bindLines(), expected);
    // Overwriting an existing bind is an ordinary success, so both writes give the yes cue.
    QCOMPARE(m_fakes->cues.played, (std::vector<std::string>{kJa, kJa}));
}

void TestTForm1Binds::writeBindRefusesIncompleteBinds_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing chosen") << QStringList{} << "";
    QTest::newRow("key only") << QStringList{"SpeedButton48"} << "bind w \"\"";
    QTest::newRow("command only") << QStringList{"Vorwärts bewegen"} << " \"+forward\"";
    // The refused key leaves no key behind, which makes this case the same as a command alone.
    QTest::newRow("refused key") << QStringList{"SpeedButton1", "Vorwärts bewegen"} << " \"+forward\"";
}

void TestTForm1Binds::writeBindRefusesIncompleteBinds() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, shown);
    for (const QString& name : clicks)
        click(name);
    // Read after the choices were made, so the comparison shows that the refused write touched
    // nothing.
    const QStringList before = bindLines();
    click(QStringLiteral("BitBtn9"));
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kNein});
    QCOMPARE(bindLines(), before);
    QCOMPARE(preview(), shown);
}

// Ü, Ö and the right Windows key have no line: the bind cannot be kept, so the
// write is refused like an incomplete one and the choice stays for a change.
void TestTForm1Binds::keysWithoutASlotAreRefused_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Ü") << "SpeedButton57"
                       << "bind ü \"+use\"";
    QTest::newRow("Ö") << "SpeedButton90"
                       << "bind ö \"+use\"";
    QTest::newRow("right Windows") << "SpeedButton126"
                                   << "bind RWIN_KEY \"+use\"";
}

void TestTForm1Binds::keysWithoutASlotAreRefused() {
    QFETCH(QString, key);
    QFETCH(QString, shown);
    // Compares the complete composed file, so a change in any section would be noticed, not just
    // one among the binds.
    const std::string composed = m_window->document().ComposedCfg();
    click(key);
    click(QStringLiteral("Verwenden"));
    click(QStringLiteral("BitBtn9"));
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kNein});
    QCOMPARE(m_window->document().ComposedCfg(), composed);
    QCOMPARE(preview(), shown);

    click(QStringLiteral("SpeedButton48"));
    click(QStringLiteral("BitBtn9"));
    QCOMPARE(bindLines()[49], QStringLiteral("bind w \"+use\""));
}

void TestTForm1Binds::defaultSetWritesExactlyItsLines() {
    // The answer must be in place before the click, because the question is asked and answered
    // while the click is handled.
    m_fakes->dialogs.answer = true;
    // K with "Ducken" is chosen but not written, so that the test can see later whether the
    // default set disturbs a bind in the making.
    click(QStringLiteral("SpeedButton88"));
    click(QStringLiteral("Ducken"));
    const QStringList before = bindLines();
    const QStringList cvars = sectionLines(*m_window, CfgSection::CvarSection);
    const QStringList aliases = sectionLines(*m_window, CfgSection::AliasSection);

    click(QStringLiteral("BitBtn10"));
    QCOMPARE(m_fakes->dialogs.questions,
             QStringList{QStringLiteral(
                 "Warnung| Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?")});
    const QStringList after = bindLines();
    QCOMPARE(after.size(), before.size());
    const std::set<int> written = {8,  9,  17, 18, 19, 20, 21, 22, 27, 29, 30, 31, 34, 42, 43, 44, 45, 46, 47,
                                   48, 49, 51, 52, 55, 63, 74, 75, 76, 77, 78, 79, 82, 93, 94, 95, 96, 97};
    // A set drops duplicates, so a number entered twice in the list above would show up as a wrong
    // size.
    QCOMPARE(written.size(), std::size_t(37));
    for (int n = 0; n < after.size(); ++n) {
        // Lines in the set must at least have the form of a bind, and a few are compared in full
        // below. Lines outside it must be unchanged to the letter.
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
    // The default set concerns binds alone; the other two sections have to stay as they were.
    QCOMPARE(sectionLines(*m_window, CfgSection::CvarSection), cvars);
    QCOMPARE(sectionLines(*m_window, CfgSection::AliasSection), aliases);

    // No cue, and the bind being put together is still there to be written.
    QVERIFY(m_fakes->cues.played.empty());
    QCOMPARE(preview(), QStringLiteral("bind k \"+movedown\""));
    click(QStringLiteral("BitBtn9"));
    QCOMPARE(bindLines()[37], QStringLiteral("bind k \"+movedown\""));
}

void TestTForm1Binds::defaultSetAnsweredNoChangesNothing() {
    m_fakes->dialogs.answer = false;
    const std::string composed = m_window->document().ComposedCfg();
    click(QStringLiteral("BitBtn10"));
    QCOMPARE(m_fakes->dialogs.questions.size(), 1);
    // The whole composed file must be identical, since an answer of no may not change any section.
    QCOMPARE(m_window->document().ComposedCfg(), composed);
    QVERIFY(m_fakes->cues.played.empty());
}

void TestTForm1Binds::defaultSetKeepsUserBindsOutsideTheSet() {
    m_fakes->dialogs.answer = true;
    // One key outside the default set and one inside it, both first bound to "+speed".
    for (const char* key : {"SpeedButton88", "SpeedButton48"}) {  // K, W
        click(QString::fromLatin1(key));
        click(QStringLiteral("Laufen / Gehen"));
        click(QStringLiteral("BitBtn9"));
    }
    click(QStringLiteral("BitBtn10"));
    QCOMPARE(bindLines()[37], QStringLiteral("bind k \"+speed\""));
    QCOMPARE(bindLines()[49], QStringLiteral("bind w \"+forward\""));
}

void TestTForm1Binds::aliasesAreWrittenAsTyped() {
    auto* preset = m_window->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    QCOMPARE(preset->text(), QStringLiteral("alias run \"+forward\""));
    QVERIFY(preset->isReadOnly());
    QCOMPARE(preset->palette().color(QPalette::Base), QColor(192, 192, 192));
    QCOMPARE(sectionLines(*m_window, CfgSection::AliasSection)[3], QStringLiteral(" "));

    // Key W with the preset command "run", then the preset alias.
    click(QStringLiteral("SpeedButton48"));
    // Stands beside Edit11, whose preset text "run" becomes the command; the alias of that name is
    // written by the second button below.
    click(QStringLiteral("SpeedButton110"));
    click(QStringLiteral("BitBtn9"));
    click(QStringLiteral("SpeedButton116"));
    const QString composed = fromCp1252(m_window->document().ComposedCfg());
    QVERIFY(composed.contains(QStringLiteral("\r\nbind w \"run\"\r\n")));
    // The preset alias takes the first of 13 alias lines, and the other 12 still hold their blank.
    // Each line, the last included, ends with a line break.
    QVERIFY(composed.endsWith(QStringLiteral("//   Aliase\r\n//\r\nalias run \"+forward\"\r\n") +
                              QStringLiteral(" \r\n").repeated(12)));

    auto* edit5 = m_window->findChild<QLineEdit*>(QStringLiteral("Edit5"));
    QVERIFY(dynamic_cast<const Cp1252LineValidator*>(edit5->validator()));
    // Blanks at both ends are typed to show that an alias reaches the document exactly as entered.
    type(edit5, QStringLiteral("  alias ä \"+use\"  "));
    click(QStringLiteral("SpeedButton119"));
    click(QStringLiteral("SpeedButton123"));  // beside the empty Edit18
    const QStringList aliases = sectionLines(*m_window, CfgSection::AliasSection);
    QCOMPARE(aliases[6], QStringLiteral("  alias ä \"+use\"  "));
    QCOMPARE(aliases[10], QString());
    QCOMPARE(aliases[11], QStringLiteral(" "));
    // Three heading lines, 13 alias lines and the empty entry behind the final line break make 17.
    // Writing an alias never adds a line.
    QCOMPARE(aliases.size(), 17);
    QCoreApplication::processEvents();  // the preview follows once per pass of the event loop
    QVERIFY(m_window->findChild<QPlainTextEdit*>(QStringLiteral("Memo4"))
                ->toPlainText()
                .contains(QStringLiteral("\n  alias ä \"+use\"  \n")));
    // The single cue comes from the bind written earlier; the alias buttons play none.
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{kJa});
}

// The panel's own back button is made elsewhere; its place stays free, and
// everything shows in the part of the panel that lies inside the window.
void TestTForm1Binds::panelLeavesTheBackButtonFree() {
    QWidget* panel = m_window->bindPanel();
    // Covers x from 976 to 1144 and y from 784 to 840, and so lies inside the visible part below.
    const QRect backButton(976, 784, 169, 57);
    const QRect visible(0, 104, 1185, 761);
    // Only direct children are compared, because a widget's geometry is relative to its own parent
    // and deeper ones would use other coordinates.
    for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Hidden widgets cover nothing, and the button that owns the reserved place may of course
        // lie in it.
        if (child->isHidden() || child->objectName() == QLatin1String("BitBtn16"))
            continue;
        QVERIFY2(!child->geometry().intersects(backButton), qPrintable(child->objectName()));
        QVERIFY2(visible.contains(child->geometry()), qPrintable(child->objectName()));
    }
}

KORNBLITZ_WINDOW_TEST(TestTForm1Binds);

#include "tst_binds.moc"
