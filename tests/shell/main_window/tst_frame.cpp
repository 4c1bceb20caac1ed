// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/cp1252_text.h"
#include "shell/desktop/desktop.h"
#include "shell/main_window/main_window.h"
#include "support/accessible_text.h"
#include "support/main_window_test.h"
#include "support/show_script.h"
#include "support/window_test_main.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

using namespace kornblitz;

// Checks the main window from the outside: its fixed look, the preview of the composed config, the
// three save buttons with their path displays, and accessible names. The tests write to the
// window's document or session, or send clicks and keys to controls found by object name, then
// compare what the widgets show with what the document holds. Files, dialogs and sounds are read
// from m_fakes, where a test can also block a file or preset an answer. The preview lags behind
// the document until events are processed, so checks on it go through previewText() or process
// events first.
class TestMainWindowFrame : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void windowFrame();
    void previewShowsTheStartupDocument();
    void previewFollowsEveryChangeAndKeepsItsScrollPosition();
    void manyWritesInOneHandlerUpdateThePreviewOnce();
    void aChangeOutOfViewIsScrolledToAndMarkedForAMoment();
    void aChangeInViewIsMarkedWithoutScrolling();
    void aResetBringsItsFirstChangeIntoView();
    void clickIntoThePreviewPlaysACue();
    void saveButtonsFollowTheirPathDisplays();
    // Qt Test pairs this slot by name with the one lacking the _data suffix and runs that test
    // once for every row added here. Renaming one of the two means renaming the other.
    void saveWritesTheEditionFiles_data();
    void saveWritesTheEditionFiles();
    void failedSaveShowsTheErrorAndTheWindowStaysUsable();
    void saveIsConfirmedOnItsPathFieldForAMoment_data();
    void saveIsConfirmedOnItsPathFieldForAMoment();
    void aSaveKeepsThePlayersConfigOnce_data();
    void aSaveKeepsThePlayersConfigOnce();
    void aConfigThatCannotBeKeptStopsTheSaveUnconfirmed_data();
    void aConfigThatCannotBeKeptStopsTheSaveUnconfirmed();
    void everyControlHasAnAccessibleName();

private:
    QString previewText() const;
};

// The preview follows the document once per pass of the event loop.
QString TestMainWindowFrame::previewText() const {
    // Lets a pending update reach the widget before its text is read. Several tests call this
    // function for that pass alone and drop the text.
    QCoreApplication::processEvents();
    return control<QPlainTextEdit>(QStringLiteral("previewEdit"))->toPlainText();
}

void TestMainWindowFrame::windowFrame() {
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kornblitz V 1.23        Medal of Honor AA | SH | BT"));
    QCOMPARE(m_window->size(), QSize(1503, 770));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(88, 88, 88));
    // The window asks for no close button in its frame, so the flag has to be absent.
    QVERIFY(!(m_window->windowFlags() & Qt::WindowCloseButtonHint));
    auto* preview = control<QPlainTextEdit>(QStringLiteral("previewEdit"));
    QVERIFY(preview);
    QCOMPARE(preview->geometry(), QRect(8, 96, 297, 665));
    QVERIFY(preview->isReadOnly());
    QCOMPARE(preview->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(preview->palette().color(QPalette::Text), QColor(Qt::yellow));
    QCOMPARE(preview->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(preview->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(preview->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void TestMainWindowFrame::previewShowsTheStartupDocument() {
    const QStringList lines = previewText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 160);  // 159 lines and the empty one behind the last line end
    QCOMPARE(lines[2], QStringLiteral("//---Bitte nicht verändern") + QString(60, QLatin1Char('-')));
    // Indexes count from 0: 158 is the last line with text, a lone space, and 159 is the empty
    // string that split() yields behind the final line end.
    QCOMPARE(lines[143], QStringLiteral(" //"));
    QCOMPARE(lines[158], QStringLiteral(" "));
}

void TestMainWindowFrame::previewFollowsEveryChangeAndKeepsItsScrollPosition() {
    auto* preview = control<QPlainTextEdit>(QStringLiteral("previewEdit"));
    QScrollBar* vertical = preview->verticalScrollBar();
    // A scroll bar clamps values above its maximum, so without this check the later comparisons
    // with 100 could fail for want of lines rather than because the view moved.
    QVERIFY(vertical->maximum() > 100);
    vertical->setValue(100);

    m_window->document().setSlot(CfgSection::CvarSection, 3, "seta com_maxfps 86");
    QCOMPARE(previewText().split(QLatin1Char('\n'))[101], QStringLiteral("seta com_maxfps 86"));
    QCOMPARE(vertical->value(), 100);

    // The document holds Windows-1252 bytes, in which 0xFC is ü and 0x80 is the euro sign. Reading
    // them as Latin-1 would get the first right and the second wrong, so the pair checks the
    // conversion.
    m_window->document().setSlot(CfgSection::CvarSection, 42, "seta name M\xFCller \x80");
    QCOMPARE(previewText().split(QLatin1Char('\n'))[140], QStringLiteral("seta name Müller €"));
    QCOMPARE(vertical->value(), 100);

    m_window->document().replaceSectionText(CfgSection::AliasSection, "a\nb");
    // The leading space in the expected text is the one the startup document ends its last line
    // with: the alias text continues that line and adds no line end of its own.
    QVERIFY(previewText().endsWith(QStringLiteral(" a\nb")));
    // The composed config ends its lines with CR LF, while the widget's plain text separates them
    // with a bare line feed, so the line ends are evened out before comparing.
    QCOMPARE(
        previewText(),
        fromCp1252(m_window->document().composedCfg()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The document changes at once; the preview follows once per pass of the
// event loop, however many lines a handler wrote.
void TestMainWindowFrame::manyWritesInOneHandlerUpdateThePreviewOnce() {
    auto* preview = control<QPlainTextEdit>(QStringLiteral("previewEdit"));
    int updates = 0;
    // Counts signals, not updates: replacing the text may emit textChanged more than once. The
    // first, single write therefore measures what one update costs, and the reset is held to that
    // number.
    connect(preview, &QPlainTextEdit::textChanged, this, [&updates] { ++updates; });

    m_window->document().setSlot(CfgSection::CvarSection, 3, "seta com_maxfps 86");
    QCOMPARE(updates, 0);
    QCoreApplication::processEvents();
    const int perUpdate = updates;
    QVERIFY(perUpdate > 0);

    updates = 0;
    // Set before the click, because mouseClick() delivers its events directly and the handler has
    // run by the time it returns. For the same reason the count can still be 0 after the click.
    m_fakes->dialogs.answer = true;
    QTest::mouseClick(control<QPushButton>(QStringLiteral("resetAllButton")), Qt::LeftButton);
    QVERIFY(m_window->document().sectionText(CfgSection::CvarSection).find("seta com_maxfps 86") ==
            std::string::npos);  // the reset wrote its lines at once
    QCOMPARE(updates, 0);
    QCoreApplication::processEvents();
    // Equality is the point: the reset writes many lines, yet it costs no more signals than the
    // one slot written above. One update per line would give a multiple of perUpdate.
    QCOMPARE(updates, perUpdate);
    const QString composed = fromCp1252(m_window->document().composedCfg());
    QCOMPARE(previewText(), QString(composed).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

namespace {

// The preview's lines shown whole in its viewport, by number.
std::pair<int, int> wholeLinesInView(const QPlainTextEdit* preview) {
    // Tests the cursor rectangle at the start of every block against the viewport, both in
    // viewport coordinates. A line cut off at the upper or lower edge is not contained and does
    // not count. With wrapping off a block is one line, so the numbers match the indexes of
    // lineOf(). If no line fits, both stay -1.
    const QRect view = preview->viewport()->rect();
    int first = -1;
    int last = -1;
    for (QTextBlock block = preview->document()->begin(); block.isValid(); block = block.next()) {
        if (view.contains(preview->cursorRect(QTextCursor(block)))) {
            if (first < 0)
                first = block.blockNumber();
            last = block.blockNumber();
        }
    }
    return {first, last};
}

int lineOf(const QPlainTextEdit* preview, const QString& line) {
    // Matches whole lines only and gives the first match, counted from 0, or -1 if there is none.
    // It does not process events, so after a change previewText() has to run first.
    return preview->toPlainText().split(QLatin1Char('\n')).indexOf(line);
}

QList<int> markedLines(const QPlainTextEdit* preview) {
    // Keeps the order in which the widget holds its marks and reads their positions from the
    // cursors, so the numbers compare directly with those of lineOf().
    QList<int> lines;
    for (const QTextEdit::ExtraSelection& mark : preview->extraSelections())
        lines.append(mark.cursor.blockNumber());
    return lines;
}

}  // namespace

// The start shows the top of the document, unmarked.
void TestMainWindowFrame::aChangeOutOfViewIsScrolledToAndMarkedForAMoment() {
    auto* preview = control<QPlainTextEdit>(QStringLiteral("previewEdit"));
    auto* timer = controlIn<QTimer>(*preview, QStringLiteral("previewMarkTimer"));
    QVERIFY(timer);
    QCOMPARE(preview->verticalScrollBar()->value(), 0);
    QVERIFY(preview->extraSelections().isEmpty());
    const QString line = QStringLiteral("seta r_swapinterval 0");
    // The line must be missing at first; otherwise finding it after the click would not show that
    // the click wrote it.
    QCOMPARE(lineOf(preview, line), -1);

    QTest::mouseClick(control<QAbstractButton>(QStringLiteral("vsyncOffButton")), Qt::LeftButton);
    const QString shown = previewText();
    const int changed = lineOf(preview, line);
    QVERIFY(changed > 0);
    const auto [first, last] = wholeLinesInView(preview);
    // first > 0 shows that the view has left the top, where it started; the rest places the
    // changed line between the first and last lines shown whole.
    QVERIFY2(first > 0 && first <= changed && changed <= last,
             qPrintable(QStringLiteral("line %1 not in %2..%3").arg(changed).arg(first).arg(last)));
    QCOMPARE(markedLines(preview), QList<int>{changed});
    QCOMPARE(preview->extraSelections().first().format.background().color(), QColor(0, 90, 180));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1500);
    // The mark is drawn over the text, not written into it.
    QCOMPARE(
        shown,
        fromCp1252(m_window->document().composedCfg()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // When the time is up only the mark goes. Text and view stay as they were, so the view does
    // not jump back to where it stood before the change.
    QVERIFY(testing::fireTimer(timer));
    QVERIFY(preview->extraSelections().isEmpty());
    QVERIFY(!timer->isActive());
    QCOMPARE(previewText(), shown);
    QCOMPARE(wholeLinesInView(preview), std::make_pair(first, last));
}

void TestMainWindowFrame::aChangeInViewIsMarkedWithoutScrolling() {
    auto* preview = control<QPlainTextEdit>(QStringLiteral("previewEdit"));
    QScrollBar* vertical = preview->verticalScrollBar();
    // The closing previewText() is there for its event pass: without it the scroll position and
    // marks would still be those from before the click.
    auto click = [this](const char* button) {
        QTest::mouseClick(control<QAbstractButton>(QLatin1String(button)), Qt::LeftButton);
        previewText();
    };
    // The first click brings the line into the preview. Later clicks on the two buttons change it
    // in place, so its number holds for the rest of the test.
    click("vsyncOffButton");
    const int changed = lineOf(preview, QStringLiteral("seta r_swapinterval 0"));
    // The view where the line is the last one shown whole.
    int top = -1;
    // Scrolls down one line at a time until the wanted line is the last whole one. The search need
    // not go past `changed`, since at that value the line already stands at the top of the view.
    for (int value = 0; value <= changed && top < 0; ++value) {
        vertical->setValue(value);
        if (wholeLinesInView(preview).second == changed)
            top = value;
    }
    // The test goes on to scroll to top - 1, which has to be a valid position, so a line already
    // last in view at 0 would not do.
    QVERIFY(top > 0);

    click("vsyncOnButton");
    QCOMPARE(lineOf(preview, QStringLiteral("seta r_swapinterval 1")), changed);
    // Even at the very edge the line counts as in view, so the scroll position must not change by
    // a single line.
    QCOMPARE(vertical->value(), top);
    QCOMPARE(markedLines(preview), QList<int>{changed});

    // Just out of view, below or above: the view moves only as far as needed.
    vertical->setValue(top - 1);
    // From top - 1 the line lies just below the last whole one. Going back to exactly `top` shows
    // a move of one line, not one that centres the change.
    click("vsyncOffButton");
    QCOMPARE(vertical->value(), top);
    QCOMPARE(wholeLinesInView(preview).second, changed);
    auto* maxFpsBar = control<QScrollBar>(QStringLiteral("maxFpsScrollBar"));
    // Each Right key raises the value by one, to 86 here and to 87 below. The first press only
    // serves to find the line's number.
    QTest::keyClick(maxFpsBar, Qt::Key_Right);
    previewText();
    const int maxFps = lineOf(preview, QStringLiteral("seta com_maxfps 86"));
    // The line must lie above the view once that is scrolled to the end, and its number must be a
    // scroll value the bar can reach.
    QVERIFY(maxFps > 0 && maxFps < vertical->maximum());
    vertical->setValue(vertical->maximum());
    QTest::keyClick(maxFpsBar, Qt::Key_Right);
    previewText();
    QCOMPARE(lineOf(preview, QStringLiteral("seta com_maxfps 87")), maxFps);
    // With wrapping off, the scroll value is the number of the top line. Coming from below, the
    // view therefore stops as soon as the line is its first one.
    QCOMPARE(vertical->value(), maxFps);
    QCOMPARE(wholeLinesInView(preview).first, maxFps);
    QCOMPARE(markedLines(preview), QList<int>{maxFps});
}

// A reset changes lines all over: each is marked, and the first of them is
// brought into view.
void TestMainWindowFrame::aResetBringsItsFirstChangeIntoView() {
    auto* preview = control<QPlainTextEdit>(QStringLiteral("previewEdit"));
    m_window->document().setSlot(CfgSection::CvarSection, 3, "seta com_maxfps 86");
    m_window->document().setSlot(CfgSection::CvarSection, 42, "seta name Ein Name");
    previewText();
    const int maxFps = lineOf(preview, QStringLiteral("seta com_maxfps 86"));
    const int name = lineOf(preview, QStringLiteral("seta name Ein Name"));
    // Both writes fall into one update, which marks both lines, the upper one first. A mark for
    // the last write only would lose the first.
    QCOMPARE(markedLines(preview), (QList<int>{maxFps, name}));
    // Puts the view back at the top, since the writes above may have moved it.
    preview->verticalScrollBar()->setValue(0);

    m_fakes->dialogs.answer = true;
    QTest::mouseClick(control<QPushButton>(QStringLiteral("resetAllButton")), Qt::LeftButton);
    previewText();
    const QList<int> marked = markedLines(preview);
    // The reset may change further lines, so the two known ones are looked for rather than the
    // whole list compared. Both keep their numbers, as the reset rewrites them in place.
    QVERIFY(marked.contains(maxFps) && marked.contains(name));
    const auto [first, last] = wholeLinesInView(preview);
    QVERIFY(first <= marked.first() && marked.first() <= last);
    const QStringList lines = previewText().split(QLatin1Char('\n'));
    for (const int line : marked)
        QVERIFY2(line >= 0 && line < lines.size(), qPrintable(QString::number(line)));
}

void TestMainWindowFrame::clickIntoThePreviewPlaysACue() {
    auto* preview = control<QPlainTextEdit>(QStringLiteral("previewEdit"));
    const QString before = previewText();
    // A scroll area receives its mouse events through its viewport, so the clicks go there, with
    // positions counted from its corner. Two different spots give two cues, so the sound is
    // neither tied to one place nor played just once.
    QTest::mouseClick(preview->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(preview->viewport(), Qt::LeftButton, {}, QPoint(40, 200));
    QCOMPARE(m_fakes->cues.played,
             (std::vector<std::string>{"C:\\Windows\\SOUNDS\\load1.wav", "C:\\Windows\\SOUNDS\\load1.wav"}));
    QCOMPARE(previewText(), before);
}

void TestMainWindowFrame::saveButtonsFollowTheirPathDisplays() {
    // The two arrays run in parallel: the same index names the button and the display of one
    // edition.
    const char* buttons[] = {"saveAlliedAssaultButton", "saveSpearheadButton", "saveBreakthroughButton"};
    const char* displays[] = {"alliedAssaultPathEdit", "spearheadPathEdit", "breakthroughPathEdit"};
    for (int i = 0; i < 3; ++i) {
        auto* button = control<QPushButton>(QString::fromLatin1(buttons[i]));
        auto* display = control<QLineEdit>(QString::fromLatin1(displays[i]));
        QVERIFY(button && display);
        QVERIFY(!button->isEnabled());
        QVERIFY(display->isReadOnly());
    }
    auto* spearhead = control<QPushButton>(QStringLiteral("saveSpearheadButton"));
    QCOMPARE(spearhead->text(), QStringLiteral("Spearhead cfg speichern"));
    // Only this edition gets a folder. Its display and button follow at once, without an event
    // pass, while Allied Assault stays unavailable.
    m_window->session().setModFolder(GameEdition::Spearhead, "C:\\MOHAA\\mainta");
    QCOMPARE(control<QLineEdit>(QStringLiteral("spearheadPathEdit"))->text(),
             QStringLiteral("C:\\MOHAA\\mainta"));
    QVERIFY(spearhead->isEnabled());
    QVERIFY(m_window->editionAvailable(GameEdition::Spearhead));
    QVERIFY(!m_window->editionAvailable(GameEdition::AlliedAssault));
    QVERIFY(!control<QPushButton>(QStringLiteral("saveAlliedAssaultButton"))->isEnabled());
}

// The edition whose mod folder the path display named `display` shows.
static GameEdition editionShownIn(const QString& display) {
    if (display.startsWith(QLatin1String("allied")))
        return GameEdition::AlliedAssault;
    // Whatever starts with neither prefix counts as Breakthrough, a mistyped name included, so new
    // rows have to keep to these display names.
    return display.startsWith(QLatin1String("spearhead")) ? GameEdition::Spearhead
                                                          : GameEdition::Breakthrough;
}

void TestMainWindowFrame::saveWritesTheEditionFiles_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("target");
    // A file outside the game folder which the save leaves behind marked read-only.
    QTest::addColumn<QString>("backup");
    QTest::newRow("Allied Assault") << "saveAlliedAssaultButton"
                                    << "alliedAssaultPathEdit"
                                    << "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"
                                    << "C:\\Windows\\unnamedsoldierAA3.cfg";
    QTest::newRow("Spearhead") << "saveSpearheadButton"
                               << "spearheadPathEdit"
                               << "C:\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg"
                               << "C:\\Windows\\unnamedsoldierSH3.cfg";
    QTest::newRow("Breakthrough") << "saveBreakthroughButton"
                                  << "breakthroughPathEdit"
                                  << "C:\\MOHAA\\maintt\\configs\\unnamedsoldier.cfg"
                                  << "C:\\Windows\\unnamedsoldierBT3.cfg";
}

void TestMainWindowFrame::saveWritesTheEditionFiles() {
    QFETCH(QString, button);
    QFETCH(QString, display);
    QFETCH(QString, target);
    QFETCH(QString, backup);
    m_window->session().setGameRoot("C:\\MOHAA");
    // The folder x occurs in none of the expected targets. They consist of the game root, the
    // edition's own folder and configs, as in C:\MOHAA + main\configs, so the save does not take
    // its target from the mod folder.
    m_window->session().setModFolder(editionShownIn(display), "C:\\MOHAA\\x");
    QCOMPARE(control<QLineEdit>(display)->text(), QStringLiteral("C:\\MOHAA\\x"));
    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);

    QCOMPARE(m_fakes->files.files.at(target.toStdString()), m_window->document().composedCfg());
    QVERIFY(m_fakes->files.readOnlyFiles.count(backup.toStdString()));
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\ja.wav"});
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
}

void TestMainWindowFrame::failedSaveShowsTheErrorAndTheWindowStaysUsable() {
    m_window->session().setGameRoot("C:\\MOHAA");
    // Blocks one file outside the game folder; the message has to name exactly this file.
    m_fakes->files.unwritable.insert("C:\\Windows\\unnamedsoldierAA1.cfg");
    m_window->session().setModFolder(GameEdition::AlliedAssault, "C:\\MOHAA\\main");
    auto* save = control<QPushButton>(QStringLiteral("saveAlliedAssaultButton"));
    QTest::mouseClick(save, Qt::LeftButton);
    // The fake file system knows no reason.
    QCOMPARE(m_fakes->dialogs.errors,
             QStringList{QStringLiteral(
                 "Kornblitz konnte die Datei nicht schreiben.\n\nDatei: "
                 "C:\\Windows\\unnamedsoldierAA1.cfg\n\nGrund: Der Grund ist nicht bekannt.\nWas tun: Prüfen "
                 "Sie Ordner und Datei und versuchen Sie es noch einmal.")});

    m_fakes->files.unwritable.clear();
    QTest::mouseClick(save, Qt::LeftButton);
    // The fake collects errors over the whole test, so a size of 1 after the second click means
    // that the retry added none.
    QCOMPARE(m_fakes->dialogs.errors.size(), 1);
    QVERIFY(m_fakes->files.files.count("C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"));
}

void TestMainWindowFrame::saveIsConfirmedOnItsPathFieldForAMoment_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("display");
    QTest::newRow("Allied Assault") << "saveAlliedAssaultButton"
                                    << "alliedAssaultPathEdit";
    QTest::newRow("Spearhead") << "saveSpearheadButton"
                               << "spearheadPathEdit";
    QTest::newRow("Breakthrough") << "saveBreakthroughButton"
                                  << "breakthroughPathEdit";
}

void TestMainWindowFrame::saveIsConfirmedOnItsPathFieldForAMoment() {
    QFETCH(QString, button);
    QFETCH(QString, display);
    const QString path = QStringLiteral("C:\\MOHAA\\x");
    auto* field = control<QLineEdit>(display);
    // The timer's name is built from that of the display, for example
    // alliedAssaultPathEditConfirmation.
    auto* timer = control<QTimer>(display + QStringLiteral("Confirmation"));
    // Looked up by type alone, so this relies on the tick being the first label inside the field.
    auto* mark = field->findChild<QLabel*>();
    QVERIFY(timer && mark);
    m_window->session().setGameRoot("C:\\MOHAA");
    m_window->session().setModFolder(editionShownIn(display), path.toStdString());
    const QColor grey(192, 192, 192);
    QCOMPARE(field->palette().color(QPalette::Base), grey);
    QVERIFY(!mark->isVisible());

    // The second round saves while the first confirmation still shows, as the timer has not been
    // fired. Colour, tick and descriptions must come out the same, not doubled or switched off.
    for (int save = 0; save < 2; ++save) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
        QVERIFY(timer->isActive());
        QVERIFY(timer->interval() >= 1500 && timer->interval() <= 3000);
        QCOMPARE(field->palette().color(QPalette::Base), QColor(144, 238, 144));
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QStringLiteral("\u2713"));
        // The tick has to lie wholly inside the field and in its right half, clear of where the
        // path begins.
        QVERIFY(mark->geometry().right() < field->width() && mark->x() > field->width() / 2);
        // The confirmation never replaces the path: the text and the accessible value keep it, and
        // the news goes into the description alone.
        QCOMPARE(field->text(), path);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(accessible->text(QAccessible::Value), path);
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Gespeichert"));
        // Said where the focus is, too: on the save button pressed.
        QCOMPARE(control<QPushButton>(button)->accessibleDescription(), QStringLiteral("Gespeichert"));
    }

    QVERIFY(testing::fireTimer(timer));
    QCOMPARE(field->palette().color(QPalette::Base), grey);
    QVERIFY(!mark->isVisible());
    QVERIFY(!timer->isActive());
    QCOMPARE(field->text(), path);
    // No margin may be left behind once the tick is gone, or the path would stay shifted or cut
    // short.
    QCOMPARE(field->textMargins(), QMargins());
    QVERIFY(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description).isEmpty());
    QVERIFY(control<QPushButton>(button)->accessibleDescription().isEmpty());
}

// The player's config is the first thing a save finds in the configs
// folder: it is kept under a name of its own before the save writes there,
// and kept once, so that a second save leaves the copy alone.
void TestMainWindowFrame::aSaveKeepsThePlayersConfigOnce_data() {
    testing::addLayoutColumn();
    QTest::addColumn<QString>("target");
    // The copy lies beside the config, with .vor-kornblitz put before the extension:
    // unnamedsoldier.cfg is kept as unnamedsoldier.vor-kornblitz.cfg.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("merged");  // the player's lines stay in the config itself
    QTest::newRow("Wine prefix") << InstallationKind::WinePrefix
                                 << "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"
                                 << "C:\\MOHAA\\main\\configs\\unnamedsoldier.vor-kornblitz.cfg" << false;
    QTest::newRow("OpenMoHAA home") << InstallationKind::OpenMoHAA
                                    << "/home/spieler/.openmohaa/main/configs/omconfig.cfg"
                                    << "/home/spieler/.openmohaa/main/configs/omconfig.vor-kornblitz.cfg"
                                    << true;
}

void TestMainWindowFrame::aSaveKeepsThePlayersConfigOnce() {
    QFETCH(InstallationKind, kind);
    QFETCH(QString, target);
    QFETCH(QString, kept);
    QFETCH(bool, merged);
    openWindow(kind);
    const std::string players = "// the player's own\r\nseta cl_yawspeed \"140\"\r\n";
    // A reference to the fake's own map, so the lookups after each click see what the save wrote.
    std::map<std::string, std::string>& files = m_fakes->files.files;
    files[target.toStdString()] = players;
    findEdition(GameEdition::AlliedAssault);
    auto* save = control<QPushButton>(QStringLiteral("saveAlliedAssaultButton"));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(m_fakes->dialogs.errors, QStringList());
    QCOMPARE(files[kept.toStdString()], players);
    const std::string config = files[target.toStdString()];
    // Searched for rather than compared as a whole, because in the merged layout the player's own
    // lines stand in the same file.
    QVERIFY(config.find(m_window->document().sectionText(CfgSection::CvarSection)) != std::string::npos);
    // Checks both directions: the player's line must survive in the OpenMoHAA config and must be
    // gone from the Wine one, where only the copy still has it.
    QCOMPARE(config.find("seta cl_yawspeed \"140\"") != std::string::npos, merged);

    // Makes the second save differ from the first. If it took a copy again, the kept file would
    // hold Kornblitz's own config, and the comparison at the end would fail.
    m_window->document().setSlot(CfgSection::CvarSection, 3, "seta com_maxfps 86");
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(m_fakes->dialogs.errors, QStringList());
    QVERIFY(files[target.toStdString()].find("seta com_maxfps 86\r\n") != std::string::npos);
    QCOMPARE(files[kept.toStdString()], players);
}

void TestMainWindowFrame::aConfigThatCannotBeKeptStopsTheSaveUnconfirmed_data() {
    testing::addLayoutColumn();
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Wine prefix") << InstallationKind::WinePrefix
                                 << "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"
                                 << "C:\\MOHAA\\main\\configs\\unnamedsoldier.vor-kornblitz.cfg";
    QTest::newRow("OpenMoHAA home") << InstallationKind::OpenMoHAA
                                    << "/home/spieler/.openmohaa/main/configs/omconfig.cfg"
                                    << "/home/spieler/.openmohaa/main/configs/omconfig.vor-kornblitz.cfg";
}

void TestMainWindowFrame::aConfigThatCannotBeKeptStopsTheSaveUnconfirmed() {
    QFETCH(InstallationKind, kind);
    QFETCH(QString, target);
    QFETCH(QString, kept);
    openWindow(kind);
    m_fakes->files.files[target.toStdString()] = "// the player's own\r\n";
    // Only the copy is blocked; the config itself stays writable. That it is still unchanged below
    // therefore shows that the save stopped before reaching it.
    m_fakes->files.unwritable.insert(kept.toStdString());
    findEdition(GameEdition::AlliedAssault);
    auto* field = control<QLineEdit>(QStringLiteral("alliedAssaultPathEdit"));
    QTest::mouseClick(control<QPushButton>(QStringLiteral("saveAlliedAssaultButton")), Qt::LeftButton);

    QCOMPARE(m_fakes->dialogs.errors,
             QStringList{QStringLiteral("Kornblitz konnte die Datei nicht schreiben.\n\nDatei: ") + kept +
                         QStringLiteral("\n\nGrund: Der Grund ist nicht bekannt.\nWas tun: Prüfen Sie Ordner "
                                        "und Datei und versuchen Sie es noch einmal.")});
    QCOMPARE(m_fakes->files.files.at(target.toStdString()), std::string("// the player's own\r\n"));
    // Neither tick nor green field may appear: a save that stopped early must not look like one
    // that went through.
    QVERIFY(!field->findChild<QLabel*>()->isVisible());
    QCOMPARE(field->palette().color(QPalette::Base), QColor(192, 192, 192));
}

// Every control a user or a screen reader can reach says what it is.
void TestMainWindowFrame::everyControlHasAnAccessibleName() {
    const auto widgets = m_window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Passes over widgets without an object name and Qt's own inner parts, whose names begin
        // with qt_. A new control is therefore covered only once it has an object name.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Ends the test at the first control that fails and prints its name, so further ones come
        // to light only in the next run.
        QVERIFY2(testing::saysWhatItIs(widget), qPrintable(widget->objectName()));
    }
}

KORNBLITZ_WINDOW_TEST(TestMainWindowFrame);

#include "tst_frame.moc"
