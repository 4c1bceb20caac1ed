// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cp1252_text.h"
#include "shell/tform1.h"
#include "shell/window_fit.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace kornblitz;

namespace {

// The cvar lines after "CFG Standardwerte", slots 3 to 44.
const QStringList kStandardLines = {
    "seta com_maxfps 60",
    "seta cl_maxpackets 30",
    "seta rate 25000",
    "seta sensitivity 5.000000",
    "seta snaps 20",
    "seta cl_packetdup 1",
    "seta s_speaker_type 0",
    "seta r_gamma 1.300000",
    "seta m_filter 0",
    "seta ui_console 0",
    "seta cg_rain 1",
    "seta ui_weaponsbar 1",
    "seta ui_compass_scale 1",
    "seta r_fastsky 0",
    "seta cg_lagometer 0",
    "seta fps 0",
    "seta r_swapinterval 0",
    "seta cl_run 1",
    "seta cg_marks_add 1",
    "seta r_picmip 1",
    "seta r_colorbits 32",
    "seta r_texturebits 32",
    "seta r_fastentlight 0",
    "seta r_fastdlights 0",
    "seta cg_drawviewmodel 2",
    "seta cg_shadows 1",
    "seta ter_maxtris 16384",
    "seta ter_maxlod 4",
    "seta ter_error 9",
    "seta r_lodviewmodelcap 0.45",
    "seta r_lodcap 0.35",
    "seta r_lodscale 0.45",
    "seta cg_effectdetail 0.7",
    "seta s_khz 22",
    "seta r_subdivisions 4",
    "seta r_forceClampToEdge 1",
    "seta r_customwidth 1280",
    "seta r_customheight 1024",
    "seta r_mode -1",
    "seta name 0815_NOOB",
    "seta dm_playermodel american_us - soldier",
    "seta dm_playergermanmodel german_wehrmacht_soldier",
};

// Describes a group box in which a click writes one line only. The slot is the zero-based line
// index in the cvar section, choices pair a button's caption with its line, and standard is the
// object name of the button without a caption. standardLine repeats one of the choices.
struct OneSlotGroupRow {
    const char* group;
    const char* standard;
    int slot;
    std::vector<std::pair<const char*, const char*>> choices;
    const char* standardLine;
};

// The numbers do not always rise with the caption: both light groups write 0 for "An", and "Hoch"
// in the texture filter writes 0. The rows are not in slot order either, as slot 38 stands before
// slot 27. Each standardLine must agree with the entry for the same slot in kStandardLines, or the
// reset test and the button test would expect different values.
const OneSlotGroupRow kOneSlotGroups[] = {
    {"Mausfilter", "BitBtn24", 11, {{"An", "seta m_filter 1"}, {"Aus", "seta m_filter 0"}}, "seta m_filter 0"},
    {"Console", "BitBtn27", 12, {{"An", "seta ui_console 1"}, {"Aus", "seta ui_console 0"}}, "seta ui_console 0"},
    {"Regen", "BitBtn30", 13, {{"An", "seta cg_rain 1"}, {"Aus", "seta cg_rain 0"}}, "seta cg_rain 1"},
    {"Waffenleiste", "BitBtn33", 14, {{"An", "seta ui_weaponsbar 1"}, {"Aus", "seta ui_weaponsbar 0"}},
     "seta ui_weaponsbar 1"},
    {"Kompass", "BitBtn36", 15, {{"An", "seta ui_compass_scale 1"}, {"Aus", "seta ui_compass_scale 0"}},
     "seta ui_compass_scale 1"},
    {"Fast Sky", "BitBtn39", 16, {{"An", "seta r_fastsky 1"}, {"Aus", "seta r_fastsky 0"}}, "seta r_fastsky 0"},
    {"Lagometer", "BitBtn45", 17, {{"An", "seta cg_lagometer 1"}, {"Aus", "seta cg_lagometer 0"}},
     "seta cg_lagometer 0"},
    {"FPS Anzeige", "BitBtn42", 18, {{"An", "seta fps 1"}, {"Aus", "seta fps 0"}}, "seta fps 0"},
    {"V Synk", "BitBtn48", 19, {{"An", "seta r_swapinterval 1"}, {"Aus", "seta r_swapinterval 0"}},
     "seta r_swapinterval 0"},
    {"Laufen (immer)", "BitBtn51", 20, {{"An", "seta cl_run 1"}, {"Aus", "seta cl_run 0"}}, "seta cl_run 1"},
    {"Wandtexturen", "BitBtn54", 21, {{"An", "seta cg_marks_add 1"}, {"Aus", "seta cg_marks_add 0"}},
     "seta cg_marks_add 1"},
    {"Texturfilter", "BitBtn57", 22, {{"Hoch", "seta r_picmip 0"}, {"Mittel", "seta r_picmip 1"}},
     "seta r_picmip 1"},
    {"Farbtiefe", "BitBtn60", 23, {{"32 Bit", "seta r_colorbits 32"}, {"16 Bit", "seta r_colorbits 16"}},
     "seta r_colorbits 32"},
    {"Texturenfarbtiefe", "BitBtn63", 24,
     {{"32 Bit", "seta r_texturebits 32"}, {"16 Bit", "seta r_texturebits 16"}}, "seta r_texturebits 32"},
    {"Dyna. Licht", "BitBtn66", 25, {{"An", "seta r_fastentlight 0"}, {"Aus", "seta r_fastentlight 1"}},
     "seta r_fastentlight 0"},
    {"Komplettes Licht", "BitBtn69", 26, {{"An", "seta r_fastdlights 0"}, {"Aus", "seta r_fastdlights 1"}},
     "seta r_fastdlights 0"},
    {"Volumärischer Rauch", "BitBtn99", 38,
     {{"An", "seta r_forceClampToEdge 1"}, {"Aus", "seta r_forceClampToEdge 0"}}, "seta r_forceClampToEdge 1"},
    {"Spielersicht", "BitBtn72", 27,
     {{"Keine", "seta cg_drawviewmodel 0"}, {"Nur Waffe", "seta cg_drawviewmodel 1"},
      {"Vollständig", "seta cg_drawviewmodel 2"}},
     "seta cg_drawviewmodel 2"},
    {"Schatten", "BitBtn75", 28,
     {{"Keine", "seta cg_shadows 0"}, {"Einfach", "seta cg_shadows 1"}, {"Komplex", "seta cg_shadows 2"}},
     "seta cg_shadows 1"},
    {"Effektdetails", "BitBtn88", 35,
     {{"Mittel", "seta cg_effectdetail 0.7"}, {"Hoch", "seta cg_effectdetail 0.8"},
      {"Maximal", "seta cg_effectdetail 1.0"}},
     "seta cg_effectdetail 0.7"},
    {"Soundqualität", "BitBtn91", 36,
     {{"Niedrig", "seta s_khz 11"}, {"Mittel", "seta s_khz 22"}, {"Hoch", "seta s_khz 44"}}, "seta s_khz 22"},
    {"Kurvendetails", "BitBtn96", 37,
     {{"Niedrig", "seta r_subdivisions 10"}, {"Mittel", "seta r_subdivisions 4"},
      {"Maximal", "seta r_subdivisions 3"}},
     "seta r_subdivisions 4"},
};

// Serves both as the button captions to look for and as the source of the expected width and
// height, so a change of spacing here affects both.
const char* const kResolutions[] = {
    "800 x 600 [4:3]",   "1152 x 864 [4:3]",   "1280 x 1024 [5:4]", "1600 x 1200 [4:3]",  "1920 x 1080 [16:9]",
    "1024 x 768 [4:3]",  "1280 x 720 [16:9]",  "1360 x 1024 [4:3]", "1680 x 1050 [16:10]", "1920 x 1200 [16:10]",
    "1152 x 648 [16:9]", "1280 x 800 [16:10]", "1440 x 900 [16:10]",
};

// The captions hold umlauts in UTF-8, which a Latin-1 conversion would turn into two characters
// each.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Packs consecutive slots into one string list that fits a test data column. With first = 29 and
// three lines it gives "29|...", "30|..." and "31|...", which the test splits again at the first
// bar.
QStringList slotLines(int first, const QStringList& lines) {
    QStringList pairs;
    for (int i = 0; i < lines.size(); ++i)
        pairs << QString::number(first + i) + QLatin1Char('|') + lines[i];
    return pairs;
}

}  // namespace

// Checks that the setting controls write the right lines into the window's document. Most tests
// compare the whole cvar section, so a stray write to another slot fails too. Many put "x" into a
// slot first: if it survives, the control wrote nothing.
class TestTForm1Settings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupsStandWhereTheyBelong_data();
    void groupsStandWhereTheyBelong();
    void everyChoiceAndStandardButtonWritesItsLines_data();
    void everyChoiceAndStandardButtonWritesItsLines();
    void captionlessButtonsAreDisabled();

    void scrollBarsWriteOnRealChangesOnly_data();
    void scrollBarsWriteOnRealChangesOnly();
    void scrollBarFollowsMouseAndKeys();
    void speakerDisplayShowsTheCaption_data();
    void speakerDisplayShowsTheCaption();
    void steppersWalkTheirListsWithoutWrapping_data();
    void steppersWalkTheirListsWithoutWrapping();
    void stepperValueFieldsLookReadOnly_data();
    void stepperValueFieldsLookReadOnly();
    void stepperStandardAlwaysWrites_data();
    void stepperStandardAlwaysWrites();
    void nameFieldWritesEveryChange();
    void firstActivationRefreshesSixDisplays();

    void resetFromStartupWritesTheStandardValues();
    void resetRewritesSettingsAlreadyAtStandard();
    void resetAnsweredNoChangesNothing();
    void resetAfterShorterCvarSectionLeavesMissingSlotsUnwritten();

    void objectNamesAreUniqueInTheWindow();

private:
    // Ends the program with the missing name instead of returning null, so callers use the result
    // without a check. QVERIFY cannot be used here because it returns no value.
    template <class Control>
    Control* find(const QString& name) const {
        auto* control = m_window->findChild<Control*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    QGroupBox* groupBox(const QString& caption) const;
    // Reads the document and not the controls. The list index is the slot number.
    QStringList cvarLines() const;
    // value() gives an empty string for a slot past the end, so a short section leads to a failed
    // comparison and not to an index error.
    QString cvar(int slot) const { return cvarLines().value(slot); }
    void answerReset(bool yes);

    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<TForm1> m_window;
    // The cvar section as it was after construction and show(); the baseline from which expected
    // results are built.
    QStringList m_startup;
};

void TestTForm1Settings::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_window = std::make_unique<TForm1>(m_fakes->services);
    // Shown but not waited for: the tests send their events straight to the controls.
    m_window->show();
    // Must come after show(), so that anything written while the window opens belongs to the
    // baseline.
    m_startup = cvarLines();
}

void TestTForm1Settings::cleanup() {
    // The window was built on the services inside the fakes, so it has to go first.
    m_window.reset();
    m_fakes.reset();
}

// Compares the full title, including blanks at its end: the box for the player's name is found
// only as "Spielername " with the trailing space.
QGroupBox* TestTForm1Settings::groupBox(const QString& caption) const {
    const auto boxes = m_window->findChildren<QGroupBox*>();
    for (QGroupBox* box : boxes) {
        if (box->title() == caption)
            return box;
    }
    qFatal("no group box %s", qPrintable(caption));
    return nullptr;
}

QStringList TestTForm1Settings::cvarLines() const {
    // The document keeps Windows-1252 bytes and CR LF line ends. They are decoded before the split
    // so that names with special characters compare as text.
    return fromCp1252(m_window->document().SectionText(CfgSection::CvarSection)).split(QStringLiteral("\r\n"));
}

void TestTForm1Settings::answerReset(bool yes) {
    // The question is asked while the click is being handled, so the answer must be in place
    // before it.
    m_fakes->dialogs.answer = yes;
    QTest::mouseClick(find<QPushButton>("BitBtn3"), Qt::LeftButton);
}

void TestTForm1Settings::groupsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("buttons");

    // These boxes share one size, 289 by 81, and hold one push button each, the one for the
    // standard value.
    const struct {
        const char* caption;
        int x, y;
        const char* hint;
    } numeric[] = {
        {"Com_maxfps", 312, 8, "FPS im Spiel muß man ausprobieren"},
        {"Maxpackets", 608, 8, "Netzwerkpakete (Tipp auf 100 stellen)"},
        {"Rate", 912, 8, "Internet Parameter am besten auf Standard "},
        {"Sensitivity", 1208, 8, "Mausempfindlichkeit im Spiel"},
        {"Snaps", 312, 96, ""},
        {"Packetdup", 608, 96, "Paketempfangswiederholung"},
        {"Lautsprecher", 912, 96, ""},
        {"Gammawert", 1208, 96, "Gammawert im Spiel"},
    };
    for (const auto& row : numeric)
        QTest::newRow(row.caption) << u(row.caption) << QRect(row.x, row.y, 289, 81) << u(row.hint) << 1;
    QTest::newRow("Spielername") << u("Spielername ") << QRect(1216, 480, 281, 97) << QString() << 1;

    // The gaps are uneven, 152 or 144 pixels, so the positions are listed and not computed.
    const int columns[] = {312, 464, 608, 760, 912, 1064, 1216, 1360};
    const struct {
        // The counts include the standard button: three means two choices plus standard. The last
        // box of the third row has only two choices and reaches four through a button without a
        // caption.
        int y, height, buttons;
        const char* captions[8];
    } rows[] = {
        {184, 81, 3, {"Mausfilter", "Console", "Regen", "Waffenleiste", "Kompass", "Fast Sky", "Lagometer",
                      "FPS Anzeige"}},
        {280, 81, 3, {"V Synk", "Laufen (immer)", "Wandtexturen", "Texturfilter", "Farbtiefe", "Texturenfarbtiefe",
                      "Dyna. Licht", "Komplettes Licht"}},
        {376, 97, 4, {"Spielersicht", "Schatten", "Gelänedetails", "Modelldetails", "Effektdetails",
                      "Soundqualität", "Kurvendetails", "Volumärischer Rauch"}},
    };
    for (const auto& row : rows) {
        for (int c = 0; c < 8; ++c) {
            const QString caption = u(row.captions[c]);
            // One box is eight pixels wider than the rest. In column 608 it ends at 753, still
            // short of its neighbour at 760.
            const int width = caption == QLatin1String("Regen") ? 145 : 137;
            QTest::newRow(row.captions[c]) << caption << QRect(columns[c], row.y, width, row.height) << QString()
                                           << row.buttons;
        }
    }
    // Sixteen is the 13 resolutions, two buttons without a caption and the standard button.
    QTest::newRow("Auflösungen") << u("Auflösungen") << QRect(312, 481, 737, 96) << QString() << 16;
}

void TestTForm1Settings::groupsStandWhereTheyBelong() {
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, hint);
    QFETCH(int, buttons);
    QGroupBox* box = groupBox(caption);
    QCOMPARE(box->parentWidget(), windowContent(m_window.get()));
    QCOMPARE(box->geometry(), geometry);
    QCOMPARE(box->toolTip(), hint);
    // The search goes through all levels but finds push buttons only. The arrows of the steppers
    // are tool buttons and so do not add to the count.
    QCOMPARE(box->findChildren<QPushButton*>().size(), buttons);
    // Only direct children are taken, because a widget's geometry is relative to its own parent
    // and would mean nothing against this box if it were nested deeper.
    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(box->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

// A row names its button in one of two ways: by caption inside the group, or by object name for a
// standard button. Exactly one of the two columns is filled, and the test chooses its lookup by
// that.
void TestTForm1Settings::everyChoiceAndStandardButtonWritesItsLines_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("standard");  // object name of a "Standard" button, else empty
    QTest::addColumn<QStringList>("lines");  // "slot|line", in the order written

    for (const OneSlotGroupRow& row : kOneSlotGroups) {
        for (const auto& [caption, line] : row.choices) {
            QTest::addRow("%s / %s", row.group, caption)
                << u(row.group) << u(caption) << QString() << slotLines(row.slot, {u(line)});
        }
        QTest::addRow("%s / Standard", row.group)
            << u(row.group) << QString() << u(row.standard) << slotLines(row.slot, {u(row.standardLine)});
    }

    // The three values fill slots 29 to 31 together. The same list is used for the "Mittel" row
    // and the standard row, since both must write the same.
    const QStringList terrainMedium = {"seta ter_maxtris 16384", "seta ter_maxlod 4", "seta ter_error 9"};
    QTest::newRow("Gelänedetails / Mittel") << u("Gelänedetails") << u("Mittel") << QString()
                                            << slotLines(29, terrainMedium);
    QTest::newRow("Gelänedetails / Hoch")
        << u("Gelänedetails") << u("Hoch") << QString()
        << slotLines(29, {"seta ter_maxtris 16384", "seta ter_maxlod 5", "seta ter_error 7"});
    QTest::newRow("Gelänedetails / Maximal") << u("Gelänedetails") << u("Maximal") << QString()
                                             << slotLines(29, {"//Maximal", "//Maximal", "//Maximal"});
    QTest::newRow("Gelänedetails / Standard") << u("Gelänedetails") << QString() << u("BitBtn80")
                                              << slotLines(29, terrainMedium);

    // Slots 32 to 34, again shared by "Mittel" and standard.
    const QStringList modelMedium = {"seta r_lodviewmodelcap 0.45", "seta r_lodcap 0.35", "seta r_lodscale 0.45"};
    QTest::newRow("Modelldetails / Mittel") << u("Modelldetails") << u("Mittel") << QString()
                                            << slotLines(32, modelMedium);
    QTest::newRow("Modelldetails / Hoch")
        << u("Modelldetails") << u("Hoch") << QString()
        << slotLines(32, {"seta r_lodviewmodelcap 0.55", "seta r_lodcap 0.5", "seta r_lodscale 0.55"});
    QTest::newRow("Modelldetails / Maximal")
        << u("Modelldetails") << u("Maximal") << QString()
        << slotLines(32, {"seta r_lodviewmodelcap 1.0", "seta r_lodcap 1.0", "seta r_lodscale 1.1"});
    QTest::newRow("Modelldetails / Standard") << u("Modelldetails") << QString() << u("BitBtn83")
                                              << slotLines(32, modelMedium);

    // Takes both numbers from the caption and needs the blank after the second. "1280 x 1024
    // [5:4]" gives 1280 for slot 39 and 1024 for slot 40; the ratio in brackets is written
    // nowhere, and slot 41 gets the same mode line for every resolution.
    const QRegularExpression size(QStringLiteral("^(\\d+) x (\\d+) "));
    for (const char* resolution : kResolutions) {
        const QRegularExpressionMatch match = size.match(u(resolution));
        QTest::addRow("Auflösungen / %s", resolution)
            << u("Auflösungen") << u(resolution) << QString()
            << slotLines(39, {"seta r_customwidth " + match.captured(1), "seta r_customheight " + match.captured(2),
                              "seta r_mode -1"});
    }
    QTest::newRow("Auflösungen / Standard")
        << u("Auflösungen") << QString() << u("BitBtn104")
        << slotLines(39, {"seta r_customwidth 1280", "seta r_customheight 1024", "seta r_mode -1"});
}

void TestTForm1Settings::everyChoiceAndStandardButtonWritesItsLines() {
    QFETCH(QString, group);
    QFETCH(QString, caption);
    QFETCH(QString, standard);
    QFETCH(QStringList, lines);
    QGroupBox* box = groupBox(group);
    // The resolution box has its own button sizes, so the fixed sizes below are checked for the
    // other groups only.
    const bool resolutions = group == u("Auflösungen");

    QPushButton* button = nullptr;
    if (standard.isEmpty()) {
        const auto buttons = box->findChildren<QPushButton*>();
        for (QPushButton* candidate : buttons) {
            if (candidate->text() == caption) {
                // Without this check a second button with the same caption would silently replace
                // the first, and the test would click whichever came last.
                QVERIFY2(!button, "two buttons with one caption");
                button = candidate;
            }
        }
        QVERIFY(button);
        if (!resolutions)
            QCOMPARE(button->size(), QSize(73, 17));
    } else {
        button = find<QPushButton>(standard);
        QCOMPARE(button->parentWidget(), box);
        // A standard button shows an icon only, so its meaning has to come from the tooltip and,
        // for screen readers, from a name that includes the group.
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->toolTip(), QStringLiteral("Standard"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Standard ") + group);
        if (resolutions)
            QVERIFY(button->width() > 41 && button->height() > 41);
        else
            QCOMPARE(button->size(), QSize(41, 41));
    }
    QVERIFY(button->isEnabled());

    // Starts from the baseline and replaces only the listed slots, so the comparison also fails if
    // the click touches another line. The pair "11|seta m_filter 1" sets entry 11; the second
    // section() call runs to the end of the string and would keep further bars in the line.
    QStringList expected = m_startup;
    for (const QString& pair : lines)
        expected[pair.section(QLatin1Char('|'), 0, 0).toInt()] = pair.section(QLatin1Char('|'), 1);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cvarLines(), expected);

    // The buttons keep no state: a second click writes the same again.
    m_window->document().SetSlot(CfgSection::CvarSection, lines.first().section(QLatin1Char('|'), 0, 0).toInt(), "x");
    // The first slot of the row holds "x" at this point. A button that skipped the write because
    // nothing seemed to have changed would leave it there.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cvarLines(), expected);
    // Unlike the full reset, these buttons act without a sound and without asking.
    QVERIFY(m_fakes->cues.played.empty());
    QVERIFY(m_fakes->dialogs.questions.isEmpty());
}

void TestTForm1Settings::captionlessButtonsAreDisabled() {
    // findChildren() follows the object tree and not the layout, so the buttons are sorted by row
    // and then by column before they are picked by index.
    auto byPosition = [](QList<QPushButton*> buttons) {
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
            return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
        });
        return buttons;
    };
    QList<QPushButton*> placeholders;
    // With the standard button taken out, three remain in order: "An", "Aus" and the one without a
    // caption at index 2.
    QList<QPushButton*> smoke = groupBox(u("Volumärischer Rauch"))->findChildren<QPushButton*>();
    smoke.removeOne(find<QPushButton>("BitBtn99"));
    smoke = byPosition(smoke);
    placeholders << smoke[2];  // below "Aus"
    QCOMPARE(smoke[1]->text(), QStringLiteral("Aus"));
    QList<QPushButton*> grid = groupBox(u("Auflösungen"))->findChildren<QPushButton*>();
    grid.removeOne(find<QPushButton>("BitBtn104"));
    grid = byPosition(grid);
    // Fixes the place of the last captioned button, so that indices 13 and 14 are sure to be the
    // two empty ones behind it.
    QCOMPARE(grid[12]->text(), QStringLiteral("1440 x 900 [16:10]"));
    placeholders << grid[13] << grid[14];

    for (QPushButton* button : placeholders) {
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->isEnabled());
        // Nothing is printed on the button, so assistive tools still need a name to announce.
        QVERIFY(!button->accessibleName().isEmpty());
        // A disabled widget drops the click; the unchanged section afterwards shows that no line
        // was written.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(cvarLines(), m_startup);
}

// Only com_maxfps starts away from its standard, at 85 against 60. The other bars start on it,
// which lets the test cover both outcomes of the first click.
void TestTForm1Settings::scrollBarsWriteOnRealChangesOnly_data() {
    QTest::addColumn<QString>("scrollBar");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("standardValue");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("cvar");
    QTest::newRow("Com_maxfps") << "ScrollBar1" << "Button1" << "Label1" << 85 << 60 << 3 << "com_maxfps";
    QTest::newRow("Maxpackets") << "ScrollBar2" << "Button3" << "Label2" << 30 << 30 << 4 << "cl_maxpackets";
    QTest::newRow("Snaps") << "ScrollBar5" << "Button11" << "Label5" << 20 << 20 << 7 << "snaps";
    QTest::newRow("Packetdup") << "ScrollBar6" << "Button13" << "Label13" << 1 << 1 << 8 << "cl_packetdup";
    QTest::newRow("Lautsprecher") << "ScrollBar7" << "Button10" << "Label14" << 0 << 0 << 9 << "s_speaker_type";
}

void TestTForm1Settings::scrollBarsWriteOnRealChangesOnly() {
    QFETCH(QString, scrollBar);
    QFETCH(QString, standard);
    QFETCH(QString, display);
    QFETCH(int, start);
    QFETCH(int, standardValue);
    QFETCH(int, slot);
    QFETCH(QString, cvar);
    auto* bar = find<QScrollBar>(scrollBar);
    auto* button = find<QPushButton>(standard);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->value(), start);
    QCOMPARE(button->text(), QStringLiteral("Standard"));

    // The standard button moves the bar, and writing follows from the bar's change. A QScrollBar
    // set to the value it already has sends no signal, so nothing is written when start and
    // standard are equal.
    QTest::mouseClick(button, Qt::LeftButton);
    if (start == standardValue) {
        QCOMPARE(cvarLines(), m_startup);
    } else {
        QCOMPARE(this->cvar(slot), QStringLiteral("seta %1 %2").arg(cvar).arg(standardValue));
        QCOMPARE(bar->value(), standardValue);
    }

    // Picks a neighbour that is still in range: 60 becomes 61, and the step goes down only where
    // the standard is the maximum. Otherwise setValue() would clamp and change nothing.
    const int other = standardValue == bar->maximum() ? standardValue - 1 : standardValue + 1;
    bar->setValue(other);
    // The fetched name hides the member function, hence the explicit this.
    QCOMPARE(this->cvar(slot), QStringLiteral("seta %1 %2").arg(cvar).arg(other));
    m_window->document().SetSlot(CfgSection::CvarSection, slot, "x");
    // The same value again is no change, so the "x" placed in the slot has to survive.
    bar->setValue(other);
    QCOMPARE(this->cvar(slot), QStringLiteral("x"));

    // The bar now stands beside its standard, so this click is a real change for every row and
    // must write.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(bar->value(), standardValue);
    QCOMPARE(this->cvar(slot), QStringLiteral("seta %1 %2").arg(cvar).arg(standardValue));
    // Only checked for some text, because the speaker bar shows a caption where the others show a
    // number.
    QVERIFY(!find<QLabel>(display)->text().isEmpty());
}

void TestTForm1Settings::scrollBarFollowsMouseAndKeys() {
    auto* bar = find<QScrollBar>("ScrollBar1");
    // Four pixels from the right end the click lands on the arrow and not on the track, so the bar
    // moves one single step from 85 to 86.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    QCOMPARE(bar->value(), 86);
    QCOMPARE(cvar(3), QStringLiteral("seta com_maxfps 86"));
    QCOMPARE(find<QLabel>("Label1")->text(), QStringLiteral("86"));

    // End and Home lead to the limits of the range, 999 and 60. The lower limit is also the
    // standard value.
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(cvar(3), QStringLiteral("seta com_maxfps 999"));
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(cvar(3), QStringLiteral("seta com_maxfps 60"));
    QCOMPARE(find<QLabel>("Label1")->text(), QStringLiteral("60"));
}

void TestTForm1Settings::speakerDisplayShowsTheCaption_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Kopfhörer") << 1 << u("Kopfhörer");
    QTest::newRow("Surround") << 2 << u("Surround Lautsprecher");
    QTest::newRow("4 Lautsprecher") << 3 << u("4 Lautsprecher");
    QTest::newRow("2 Lautsprecher") << 0 << u("2 Lautsprecher");
}

void TestTForm1Settings::speakerDisplayShowsTheCaption() {
    QFETCH(int, position);
    QFETCH(QString, caption);
    auto* bar = find<QScrollBar>("ScrollBar7");
    // The bar starts at 0, and setting it to 0 again would send no signal and leave the label
    // empty. Moving to 3 first makes the step to 0 a real change.
    if (position == 0)
        bar->setValue(3);
    bar->setValue(position);
    QCOMPARE(find<QLabel>("Label14")->text(), caption);
    QCOMPARE(cvar(9), QStringLiteral("seta s_speaker_type %1").arg(position));
}

void TestTForm1Settings::steppersWalkTheirListsWithoutWrapping_data() {
    QTest::addColumn<QString>("stepper");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("cvar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("oneUp");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("highest");
    QTest::newRow("Rate") << "UpDown2" << "Edit23" << "Label3" << 5 << "rate" << 40 << 90 << "25500" << "5000"
                          << "50000";
    QTest::newRow("Sensitivity") << "UpDown1" << "Edit19" << "Label4" << 6 << "sensitivity" << 16 << 76
                                 << "5.250000" << "1.000000" << "20.000000";
    QTest::newRow("Gammawert") << "UpDown3" << "Edit24" << "Label8" << 10 << "r_gamma" << 6 << 20 << "1.350000"
                               << "1.000000" << "2.000000";
}

void TestTForm1Settings::steppersWalkTheirListsWithoutWrapping() {
    QFETCH(QString, stepper);
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(int, slot);
    QFETCH(QString, cvar);
    QFETCH(int, start);
    QFETCH(int, maximum);
    QFETCH(QString, oneUp);
    QFETCH(QString, lowest);
    QFETCH(QString, highest);
    QWidget* upDown = find<QWidget>(stepper);
    // The arrows are found through the stepper's name with "Down" or "Up" added, so renaming a
    // stepper means renaming its arrows as well.
    auto* down = find<QToolButton>(stepper + "Down");
    auto* up = find<QToolButton>(stepper + "Up");
    QCOMPARE(down->parentWidget(), upDown);
    QVERIFY(down->x() < up->x());
    QVERIFY(find<QLineEdit>(field)->isReadOnly());
    const QString line = QStringLiteral("seta ") + cvar + QLatin1Char(' ');

    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), line + oneUp);
    QCOMPARE(find<QLineEdit>(field)->text(), oneUp);
    QCOMPARE(find<QLabel>(label)->text(), oneUp);

    // One click up has moved the position to start + 1, so start + 1 clicks are needed to reach 0;
    // the loop therefore includes start. For the rate that is 41 clicks.
    for (int i = 0; i <= start; ++i)
        QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), line + lowest);
    m_window->document().SetSlot(CfgSection::CvarSection, slot, "x");
    // Already at the lowest value: the click must neither wrap to the top nor write the lowest
    // line again, so the "x" stays.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), QStringLiteral("x"));

    // From position 0 exactly maximum clicks lead to the last value. One click more is tried below
    // and must change nothing.
    for (int i = 0; i < maximum; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), line + highest);
    QCOMPARE(find<QLineEdit>(field)->text(), highest);
    m_window->document().SetSlot(CfgSection::CvarSection, slot, "x");
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), QStringLiteral("x"));
    QCOMPARE(find<QLabel>(label)->text(), highest);
}

void TestTForm1Settings::stepperValueFieldsLookReadOnly_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("Rate") << "Edit23";
    QTest::newRow("Sensitivity") << "Edit19";
    QTest::newRow("Gammawert") << "Edit24";
}

// Grey like the path fields, no text cursor, yet the value can be selected
// and copied, by mouse or keyboard.
void TestTForm1Settings::stepperValueFieldsLookReadOnly() {
    QFETCH(QString, field);
    auto* edit = find<QLineEdit>(field);
    QVERIFY(edit->isReadOnly());
    const QColor grey(192, 192, 192);
    QCOMPARE(edit->palette().color(QPalette::Base), grey);
    QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
    // The palette only says what colour was asked for. A pixel of the painted field, taken near
    // its right end at half height, shows what is really drawn.
    const QImage look = edit->grab().toImage();
    QCOMPARE(QColor(look.pixel(look.width() - 6, look.height() / 2)), grey);

    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    // A double click selects the word under the pointer. The selection is then cleared so that
    // Ctrl+A has to make its own.
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    QVERIFY(!edit->selectedText().isEmpty());
    edit->deselect();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), edit->text());
    const QString before = edit->text();
    // The whole text is still selected here, so in an editable field this key would replace it
    // with "9".
    QTest::keyClicks(edit, QStringLiteral("9"));
    QCOMPARE(edit->text(), before);
}

// lineOneUp is the line one position above the standard. It is used to find out where the stepper
// stands, as its position is not read directly.
void TestTForm1Settings::stepperStandardAlwaysWrites_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stepper");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("lineOneUp");
    QTest::newRow("Rate") << "Button5" << "UpDown2" << "Edit23" << "Label3" << 5 << "seta rate 25000"
                          << "seta rate 25500";
    QTest::newRow("Sensitivity") << "Button7" << "UpDown1" << "Edit19" << "Label4" << 6
                                 << "seta sensitivity 5.000000" << "seta sensitivity 5.250000";
    QTest::newRow("Gammawert") << "Button6" << "UpDown3" << "Edit24" << "Label8" << 10 << "seta r_gamma 1.300000"
                               << "seta r_gamma 1.350000";
}

void TestTForm1Settings::stepperStandardAlwaysWrites() {
    QFETCH(QString, button);
    QFETCH(QString, stepper);
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(int, slot);
    QFETCH(QString, line);
    QFETCH(QString, lineOneUp);
    auto* standard = find<QPushButton>(button);
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(cvar(slot), line);
    // The third part of the line is the bare value: "seta rate 25000" gives "25000".
    QCOMPARE(find<QLabel>(label)->text(), line.section(QLatin1Char(' '), 2));

    // Moves away from the standard, for the rate from position 40 to 37, which is 23500, so the
    // next click has something to bring back.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(find<QToolButton>(stepper + "Down"), Qt::LeftButton);
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(cvar(slot), line);
    QCOMPARE(find<QLineEdit>(field)->text(), line.section(QLatin1Char(' '), 2));
    // The stepper itself stands at the standard position again.
    QTest::mouseClick(find<QToolButton>(stepper + "Up"), Qt::LeftButton);
    // If only the text had been restored and the position had stayed at 37, this step up would
    // write 24000 and not 25500.
    QCOMPARE(cvar(slot), lineOneUp);
}

void TestTForm1Settings::nameFieldWritesEveryChange() {
    auto* name = find<QLineEdit>("Edit1");
    QCOMPARE(name->parentWidget(), groupBox(u("Spielername ")));
    // Every typed letter rewrites slot 42, so the line is complete without leaving the field or
    // pressing Enter.
    QTest::keyClicks(name, QStringLiteral("Hans"));
    QCOMPARE(cvar(42), QStringLiteral("seta name Hans"));

    // The field takes only what Windows-1252 can hold: the euro sign and the quote get in, while
    // the Polish letter is refused and leaves no gap or question mark.
    for (const QChar c : u("€ł\"x")) {
        // keyClicks takes Latin-1 only.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(name, &press);
    }
    QCOMPARE(name->text(), u("Hans€\"x"));
    QCOMPARE(cvar(42), u("seta name Hans€\"x"));
    // Looks at the stored bytes and not at decoded text: the euro sign must be the single byte
    // 0x80. The escape ends at the following backslash, so no further digit is drawn into it.
    QVERIFY(m_window->document().SectionText(CfgSection::CvarSection).find("seta name Hans\x80\"x") !=
            std::string::npos);

    // An empty name still writes its line, with the blank after the key kept.
    name->clear();
    QCOMPARE(cvar(42), QStringLiteral("seta name "));
    // 21 letters are typed and the last is dropped, so the field holds 20 characters at most.
    QTest::keyClicks(name, QStringLiteral("abcdefghijklmnopqrstu"));
    QCOMPARE(name->text(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(cvar(42), QStringLiteral("seta name abcdefghijklmnopqrst"));

    auto* standard = find<QPushButton>("Button9");
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(name->text(), QStringLiteral("0815_NOOB"));
    QCOMPARE(cvar(42), QStringLiteral("seta name 0815_NOOB"));
    m_window->document().SetSlot(CfgSection::CvarSection, 42, "x");
    // The field already holds the standard name, so its text does not change and nothing is
    // written. In this the name differs from the steppers, whose standard button writes even then.
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(cvar(42), QStringLiteral("x"));
}

void TestTForm1Settings::firstActivationRefreshesSixDisplays() {
    // Uses its own window, never shown, because the one from init() is already on screen and may
    // have been activated before the test looks at it.
    testing::FakeServices fakes;
    TForm1 window(fakes.services);
    const std::string before = window.document().ComposedCfg();
    // The order matches the expected texts further down, with the two labels that stay empty
    // placed last.
    const char* labels[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label13", "Label8", "Label14"};
    for (const char* label : labels)
        QVERIFY(window.findChild<QLabel*>(label)->text().isEmpty());
    // The value fields are filled by construction alone; only the labels wait for the activation.
    QCOMPARE(window.findChild<QLineEdit*>("Edit23")->text(), QStringLiteral("25000"));
    QCOMPARE(window.findChild<QLineEdit*>("Edit19")->text(), QStringLiteral("5.000000"));
    QCOMPARE(window.findChild<QLineEdit*>("Edit24")->text(), QStringLiteral("1.300000"));
    QVERIFY(window.findChild<QLineEdit*>("Edit24")->isReadOnly());

    window.FormActivate();
    // Six labels get their text. The gamma and speaker labels stay empty until their own control
    // changes or a reset runs.
    const QStringList shown = {"85", "30", "25000", "5.000000", "20", "1", "", ""};
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(window.findChild<QLabel*>(labels[i])->text(), shown[i]);
    // Filling the labels must not write to the document, or merely opening the window would alter
    // the configuration.
    QCOMPARE(window.document().ComposedCfg(), before);
}

void TestTForm1Settings::resetFromStartupWritesTheStandardValues() {
    auto* reset = find<QPushButton>("BitBtn3");
    QCOMPARE(reset->text(), QStringLiteral("CFG Standardwerte"));
    QCOMPARE(reset->geometry(), QRect(1136, 696, 169, 25));
    // Copies of the other two sections, to show that the reset changes the cvar section and
    // nothing else.
    const std::string binds = m_window->document().SectionText(CfgSection::BindSection);
    const std::string aliases = m_window->document().SectionText(CfgSection::AliasSection);

    answerReset(true);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\apply.wav"});
    QCOMPARE(m_fakes->dialogs.questions,
             QStringList{u("Warnung| Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?")});
    // Slots 0 to 2 are the section's heading and stay, slots 3 to 44 become the 42 standard lines,
    // and whatever stands from slot 45 on is kept.
    const QStringList expected = m_startup.mid(0, 3) + kStandardLines + m_startup.mid(45);
    QCOMPARE(cvarLines(), expected);
    QCOMPARE(m_window->document().SectionText(CfgSection::BindSection), binds);
    QCOMPARE(m_window->document().SectionText(CfgSection::AliasSection), aliases);

    const struct {
        const char* bar;
        int value;
    } bars[] = {{"ScrollBar1", 60}, {"ScrollBar2", 30}, {"ScrollBar5", 20}, {"ScrollBar6", 1}, {"ScrollBar7", 0}};
    for (const auto& row : bars)
        QCOMPARE(find<QScrollBar>(row.bar)->value(), row.value);
    // The reset also fills the gamma and speaker labels, which a first activation leaves empty.
    const struct {
        const char* control;
        const char* text;
    } shown[] = {{"Label1", "60"},        {"Label2", "30"},       {"Label5", "20"},
                 {"Label13", "1"},        {"Label14", "2 Lautsprecher"}, {"Label3", "25000"},
                 {"Label4", "5.000000"},  {"Label8", "1.300000"}};
    for (const auto& row : shown)
        QCOMPARE(find<QLabel>(row.control)->text(), u(row.text));
    QCOMPARE(find<QLineEdit>("Edit23")->text(), QStringLiteral("25000"));
    QCOMPARE(find<QLineEdit>("Edit19")->text(), QStringLiteral("5.000000"));
    QCOMPARE(find<QLineEdit>("Edit24")->text(), QStringLiteral("1.300000"));
    // The name field was empty at startup, so this text comes from the reset.
    QCOMPARE(find<QLineEdit>("Edit1")->text(), QStringLiteral("0815_NOOB"));
}

void TestTForm1Settings::resetRewritesSettingsAlreadyAtStandard() {
    // The first reset brings all controls to their standard values, the name field included; what
    // follows then tests a second reset from there.
    answerReset(true);
    // Scroll bars already at their standard or at the neighbour the reset moves
    // them to first; steppers moved away.
    find<QScrollBar>("ScrollBar1")->setValue(61);
    find<QScrollBar>("ScrollBar6")->setValue(0);
    QTest::mouseClick(find<QToolButton>("UpDown2Up"), Qt::LeftButton);
    // Every slot the reset covers is overwritten, so any line it does not write again shows up as
    // "x". Writing straight to the document leaves the controls as they are.
    for (int slot = 3; slot <= 44; ++slot)
        m_window->document().SetSlot(CfgSection::CvarSection, static_cast<std::size_t>(slot), "x");

    answerReset(true);
    QStringList expected = m_startup.mid(0, 3) + kStandardLines + m_startup.mid(45);
    expected[42] = QStringLiteral("x");  // the name field already held "0815_NOOB": no change, no line
    QCOMPARE(cvarLines(), expected);
    // The stepper had been moved up to 25500 before the reset. Had its position not gone back to
    // 25000, this click would write 26000.
    QTest::mouseClick(find<QToolButton>("UpDown2Up"), Qt::LeftButton);
    QCOMPARE(cvar(5), QStringLiteral("seta rate 25500"));
}

void TestTForm1Settings::resetAnsweredNoChangesNothing() {
    // 100 is neither the starting value 85 nor the standard 60, so a reset or a reload of the bar
    // would both be noticed.
    find<QScrollBar>("ScrollBar1")->setValue(100);
    const std::string before = m_window->document().ComposedCfg();
    answerReset(false);
    // The cue belongs to the click and not to the answer, so it plays even when the user declines.
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\apply.wav"});
    QCOMPARE(m_fakes->dialogs.questions.size(), 1);
    QCOMPARE(m_window->document().ComposedCfg(), before);
    QCOMPARE(find<QScrollBar>("ScrollBar1")->value(), 100);
    QVERIFY(find<QLineEdit>("Edit1")->text().isEmpty());
}

void TestTForm1Settings::resetAfterShorterCvarSectionLeavesMissingSlotsUnwritten() {
    // Three heading lines and three more give slots 0 to 5 only. The reset may replace "a", "b"
    // and "c" but must not add lines for slots 6 to 44.
    m_window->document().ReplaceSectionText(CfgSection::CvarSection, "//\r\n//   CVARS\r\n//\r\na\r\nb\r\nc");
    answerReset(true);
    QCOMPARE(m_window->document().SectionText(CfgSection::CvarSection),
             std::string("//\r\n//   CVARS\r\n//\r\nseta com_maxfps 60\r\nseta cl_maxpackets 30\r\nseta rate 25000"));
}

// Several people add controls to this window; a name given twice would make
// the controls unreachable by name.
void TestTForm1Settings::objectNamesAreUniqueInTheWindow() {
    QSet<QString> seen;
    QStringList duplicates;
    // Covers every level below the window and objects that are not widgets, such as timers, since
    // they are looked up by name as well.
    const auto objects = m_window->findChildren<QObject*>();
    for (QObject* object : objects) {
        const QString name = object->objectName();
        // Unnamed objects cannot clash. Names with the qt_ prefix are given by Qt to the inner
        // parts of its own widgets and may well repeat.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (seen.contains(name))
            duplicates << name;
        seen.insert(name);
    }
    // The names are collected first, so that one run reports all duplicates and not just the
    // first.
    QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(QLatin1Char(' '))));
}

KORNBLITZ_WINDOW_TEST(TestTForm1Settings);

#include "tst_settings.moc"
