// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cp1252_text.h"
#include "shell/main_window.h"
#include "shell/settings_places.h"
#include "shell/window_fit.h"
#include "support/main_window_test.h"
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

struct OneSlotGroupRow {
    const char* group;
    const char* standard;
    int slot;
    std::vector<std::pair<const char*, const char*>> choices;
    const char* standardLine;
};

const OneSlotGroupRow kOneSlotGroups[] = {
    {"Mausfilter",
     "mouseFilterStandardButton",
     11,
     {{"An", "seta m_filter 1"}, {"Aus", "seta m_filter 0"}},
     "seta m_filter 0"},
    {"Console",
     "consoleStandardButton",
     12,
     {{"An", "seta ui_console 1"}, {"Aus", "seta ui_console 0"}},
     "seta ui_console 0"},
    {"Regen",
     "rainStandardButton",
     13,
     {{"An", "seta cg_rain 1"}, {"Aus", "seta cg_rain 0"}},
     "seta cg_rain 1"},
    {"Waffenleiste",
     "weaponBarStandardButton",
     14,
     {{"An", "seta ui_weaponsbar 1"}, {"Aus", "seta ui_weaponsbar 0"}},
     "seta ui_weaponsbar 1"},
    {"Kompass",
     "compassStandardButton",
     15,
     {{"An", "seta ui_compass_scale 1"}, {"Aus", "seta ui_compass_scale 0"}},
     "seta ui_compass_scale 1"},
    {"Fast Sky",
     "fastSkyStandardButton",
     16,
     {{"An", "seta r_fastsky 1"}, {"Aus", "seta r_fastsky 0"}},
     "seta r_fastsky 0"},
    {"Lagometer",
     "lagometerStandardButton",
     17,
     {{"An", "seta cg_lagometer 1"}, {"Aus", "seta cg_lagometer 0"}},
     "seta cg_lagometer 0"},
    {"FPS Anzeige",
     "fpsCounterStandardButton",
     18,
     {{"An", "seta fps 1"}, {"Aus", "seta fps 0"}},
     "seta fps 0"},
    {"V Synk",
     "vsyncStandardButton",
     19,
     {{"An", "seta r_swapinterval 1"}, {"Aus", "seta r_swapinterval 0"}},
     "seta r_swapinterval 0"},
    {"Laufen (immer)",
     "alwaysRunStandardButton",
     20,
     {{"An", "seta cl_run 1"}, {"Aus", "seta cl_run 0"}},
     "seta cl_run 1"},
    {"Wandtexturen",
     "wallMarksStandardButton",
     21,
     {{"An", "seta cg_marks_add 1"}, {"Aus", "seta cg_marks_add 0"}},
     "seta cg_marks_add 1"},
    {"Texturfilter",
     "textureFilterStandardButton",
     22,
     {{"Hoch", "seta r_picmip 0"}, {"Mittel", "seta r_picmip 1"}},
     "seta r_picmip 1"},
    {"Farbtiefe",
     "colorDepthStandardButton",
     23,
     {{"32 Bit", "seta r_colorbits 32"}, {"16 Bit", "seta r_colorbits 16"}},
     "seta r_colorbits 32"},
    {"Texturenfarbtiefe",
     "textureDepthStandardButton",
     24,
     {{"32 Bit", "seta r_texturebits 32"}, {"16 Bit", "seta r_texturebits 16"}},
     "seta r_texturebits 32"},
    {"Dyna. Licht",
     "dynamicLightStandardButton",
     25,
     {{"An", "seta r_fastentlight 0"}, {"Aus", "seta r_fastentlight 1"}},
     "seta r_fastentlight 0"},
    {"Komplettes Licht",
     "fullLightStandardButton",
     26,
     {{"An", "seta r_fastdlights 0"}, {"Aus", "seta r_fastdlights 1"}},
     "seta r_fastdlights 0"},
    {"Volumetrischer Rauch",
     "volumetricSmokeStandardButton",
     38,
     {{"An", "seta r_forceClampToEdge 1"}, {"Aus", "seta r_forceClampToEdge 0"}},
     "seta r_forceClampToEdge 1"},
    {"Spielersicht",
     "viewModelStandardButton",
     27,
     {{"Keine", "seta cg_drawviewmodel 0"},
      {"Nur Waffe", "seta cg_drawviewmodel 1"},
      {"Vollständig", "seta cg_drawviewmodel 2"}},
     "seta cg_drawviewmodel 2"},
    {"Schatten",
     "shadowsStandardButton",
     28,
     {{"Keine", "seta cg_shadows 0"}, {"Einfach", "seta cg_shadows 1"}, {"Komplex", "seta cg_shadows 2"}},
     "seta cg_shadows 1"},
    {"Effektdetails",
     "effectDetailStandardButton",
     35,
     {{"Mittel", "seta cg_effectdetail 0.7"},
      {"Hoch", "seta cg_effectdetail 0.8"},
      {"Maximal", "seta cg_effectdetail 1.0"}},
     "seta cg_effectdetail 0.7"},
    {"Soundqualität",
     "soundQualityStandardButton",
     36,
     {{"Niedrig", "seta s_khz 11"}, {"Mittel", "seta s_khz 22"}, {"Hoch", "seta s_khz 44"}},
     "seta s_khz 22"},
    {"Kurvendetails",
     "curveDetailStandardButton",
     37,
     {{"Niedrig", "seta r_subdivisions 10"},
      {"Mittel", "seta r_subdivisions 4"},
      {"Maximal", "seta r_subdivisions 3"}},
     "seta r_subdivisions 4"},
};

const char* const kResolutions[] = {
    "800 x 600 [4:3]",     "1152 x 864 [4:3]",    "1280 x 1024 [5:4]", "1600 x 1200 [4:3]",
    "1920 x 1080 [16:9]",  "1024 x 768 [4:3]",    "1280 x 720 [16:9]", "1360 x 1024 [4:3]",
    "1680 x 1050 [16:10]", "1920 x 1200 [16:10]", "1152 x 648 [16:9]", "1280 x 800 [16:10]",
    "1440 x 900 [16:10]",
};

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QStringList slotLines(int first, const QStringList& lines) {
    QStringList pairs;
    for (int i = 0; i < lines.size(); ++i)
        pairs << QString::number(first + i) + QLatin1Char('|') + lines[i];
    return pairs;
}

}  // namespace

class TestMainWindowSettings : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void init();

    void groupsStandWhereTheyBelong_data();
    void groupsStandWhereTheyBelong();
    void placesOverlapNeitherEachOtherNorTheRestOfTheWindow();
    void everyChoiceAndStandardButtonWritesItsLines_data();
    void everyChoiceAndStandardButtonWritesItsLines();
    void captionlessButtonsAreDisabled();

    void scrollBarsWriteOnRealChangesOnly_data();
    void scrollBarsWriteOnRealChangesOnly();
    void scrollBarFollowsMouseAndKeys();
    void speakerDisplayShowsTheCaption_data();
    void speakerDisplayShowsTheCaption();
    void speakerCaptionOnTheFirstSight();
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
    QGroupBox* groupBox(const QString& caption) const;
    QStringList cvarLines() const;
    QString cvar(int slot) const { return cvarLines().value(slot); }
    void answerReset(bool yes);

    QStringList m_startup;
};

void TestMainWindowSettings::init() {
    // Shown but not waited for: the tests send their events straight to the controls.
    openWindow(InstallationKind::WinePrefix, Shown::Shown);
    m_startup = cvarLines();
}

QGroupBox* TestMainWindowSettings::groupBox(const QString& caption) const {
    const auto boxes = m_window->findChildren<QGroupBox*>();
    for (QGroupBox* box : boxes) {
        if (box->title() == caption)
            return box;
    }
    return missing<QGroupBox>(QStringLiteral("no group box titled \"%1\"").arg(caption));
}

QStringList TestMainWindowSettings::cvarLines() const {
    return fromCp1252(m_window->document().sectionText(CfgSection::CvarSection))
        .split(QStringLiteral("\r\n"));
}

void TestMainWindowSettings::answerReset(bool yes) {
    m_fakes->dialogs.answer = yes;
    QTest::mouseClick(control<QPushButton>("resetAllButton"), Qt::LeftButton);
}

void TestMainWindowSettings::groupsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("buttons");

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

    const int columns[] = {312, 464, 608, 760, 912, 1064, 1216, 1360};
    const struct {
        int y, height, buttons;
        const char* captions[8];
    } rows[] = {
        {184,
         81,
         3,
         {"Mausfilter", "Console", "Regen", "Waffenleiste", "Kompass", "Fast Sky", "Lagometer",
          "FPS Anzeige"}},
        {280,
         81,
         3,
         {"V Synk", "Laufen (immer)", "Wandtexturen", "Texturfilter", "Farbtiefe", "Texturenfarbtiefe",
          "Dyna. Licht", "Komplettes Licht"}},
        {376,
         97,
         4,
         {"Spielersicht", "Schatten", "Geländedetails", "Modelldetails", "Effektdetails", "Soundqualität",
          "Kurvendetails", "Volumetrischer Rauch"}},
    };
    for (const auto& row : rows) {
        for (int c = 0; c < 8; ++c) {
            const QString caption = u(row.captions[c]);
            const int width = caption == QLatin1String("Regen") ? 145 : 137;
            QTest::newRow(row.captions[c])
                << caption << QRect(columns[c], row.y, width, row.height) << QString() << row.buttons;
        }
    }
    QTest::newRow("Auflösungen") << u("Auflösungen") << QRect(312, 481, 737, 96) << QString() << 16;
}

void TestMainWindowSettings::groupsStandWhereTheyBelong() {
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, hint);
    QFETCH(int, buttons);
    QGroupBox* box = groupBox(caption);
    QCOMPARE(box->parentWidget(), windowContent(m_window.get()));
    QCOMPARE(box->geometry(), geometry);
    QCOMPARE(box->toolTip(), hint);
    QCOMPARE(box->findChildren<QPushButton*>().size(), buttons);
    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(box->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

// The table of places, checked whole: the boxes of the original game's
// settings lie in the window and cover neither each other nor the rest of it;
// OpenMoHAA's row lies below, where the window grows.
void TestMainWindowSettings::placesOverlapNeitherEachOtherNorTheRestOfTheWindow() {
    std::vector<std::pair<QString, QRect>> boxes;
    std::vector<std::pair<QString, QRect>> engineRow;
    for (const NumericPlace& place : kNumericPlaces)
        (place.id == NumericId::FieldOfView ? engineRow : boxes).emplace_back(place.boxName(), place.box);
    for (const SwitchPlace& place : kSwitchPlaces)
        (place.id == SwitchId::DisplayMode ? engineRow : boxes).emplace_back(place.boxName(), place.box);
    const std::pair<const char*, QRect> others[] = {
        {"logo", {8, 8, 297, 81}},
        {"preview", {8, 96, 297, 665}},
        {"save buttons", {952, 592, 209, 89}},
        {"path displays", {1168, 592, 321, 89}},
        {"add-on box", {312, 584, 321, 179}},
        {"links", {1064, 488, 137, 89}},
        {"map frame", {640, 584, 289, 177}},
        {"showBindPanelButton and modelChooserButton", {952, 696, 169, 57}},
        {"Beenden", {1320, 696, 169, 57}},
        {"resetAllButton and loadBackupButton", {1136, 696, 169, 57}},
    };
    const QRect window(0, 0, 1503, 770);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        QVERIFY2(window.contains(box), qPrintable(name));
        for (std::size_t k = i + 1; k < boxes.size(); ++k)
            QVERIFY2(!box.intersects(boxes[k].second), qPrintable(name + " / " + boxes[k].first));
        for (const auto& [other, area] : others)
            QVERIFY2(!box.intersects(area), qPrintable(name + " / " + other));
    }
    QCOMPARE(engineRow.size(), std::size_t(2));
    QVERIFY(!engineRow[0].second.intersects(engineRow[1].second));
    for (const auto& [name, box] : engineRow)
        QVERIFY2(box.top() >= window.bottom(), qPrintable(name));
}

void TestMainWindowSettings::everyChoiceAndStandardButtonWritesItsLines_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("standard");   // object name of a "Standard" button, else empty
    QTest::addColumn<QStringList>("lines");  // "slot|line", in the order written

    for (const OneSlotGroupRow& row : kOneSlotGroups) {
        for (const auto& [caption, line] : row.choices) {
            QTest::addRow("%s / %s", row.group, caption)
                << u(row.group) << u(caption) << QString() << slotLines(row.slot, {u(line)});
        }
        QTest::addRow("%s / Standard", row.group)
            << u(row.group) << QString() << u(row.standard) << slotLines(row.slot, {u(row.standardLine)});
    }

    const QStringList terrainMedium = {"seta ter_maxtris 16384", "seta ter_maxlod 4", "seta ter_error 9"};
    QTest::newRow("Geländedetails / Mittel")
        << u("Geländedetails") << u("Mittel") << QString() << slotLines(29, terrainMedium);
    QTest::newRow("Geländedetails / Hoch")
        << u("Geländedetails") << u("Hoch") << QString()
        << slotLines(29, {"seta ter_maxtris 16384", "seta ter_maxlod 5", "seta ter_error 7"});
    QTest::newRow("Geländedetails / Maximal") << u("Geländedetails") << u("Maximal") << QString()
                                              << slotLines(29, {"//Maximal", "//Maximal", "//Maximal"});
    QTest::newRow("Geländedetails / Standard")
        << u("Geländedetails") << QString() << u("terrainDetailStandardButton")
        << slotLines(29, terrainMedium);

    const QStringList modelMedium = {"seta r_lodviewmodelcap 0.45", "seta r_lodcap 0.35",
                                     "seta r_lodscale 0.45"};
    QTest::newRow("Modelldetails / Mittel")
        << u("Modelldetails") << u("Mittel") << QString() << slotLines(32, modelMedium);
    QTest::newRow("Modelldetails / Hoch")
        << u("Modelldetails") << u("Hoch") << QString()
        << slotLines(32, {"seta r_lodviewmodelcap 0.55", "seta r_lodcap 0.5", "seta r_lodscale 0.55"});
    QTest::newRow("Modelldetails / Maximal")
        << u("Modelldetails") << u("Maximal") << QString()
        << slotLines(32, {"seta r_lodviewmodelcap 1.0", "seta r_lodcap 1.0", "seta r_lodscale 1.1"});
    QTest::newRow("Modelldetails / Standard")
        << u("Modelldetails") << QString() << u("modelDetailStandardButton") << slotLines(32, modelMedium);

    const QRegularExpression size(QStringLiteral("^(\\d+) x (\\d+) "));
    for (const char* resolution : kResolutions) {
        const QRegularExpressionMatch match = size.match(u(resolution));
        QTest::addRow("Auflösungen / %s", resolution)
            << u("Auflösungen") << u(resolution) << QString()
            << slotLines(39, {"seta r_customwidth " + match.captured(1),
                              "seta r_customheight " + match.captured(2), "seta r_mode -1"});
    }
    QTest::newRow("Auflösungen / Standard")
        << u("Auflösungen") << QString() << u("resolutionStandardButton")
        << slotLines(39, {"seta r_customwidth 1280", "seta r_customheight 1024", "seta r_mode -1"});
}

void TestMainWindowSettings::everyChoiceAndStandardButtonWritesItsLines() {
    QFETCH(QString, group);
    QFETCH(QString, caption);
    QFETCH(QString, standard);
    QFETCH(QStringList, lines);
    QGroupBox* box = groupBox(group);
    const bool resolutions = group == u("Auflösungen");

    QPushButton* button = nullptr;
    if (standard.isEmpty()) {
        const auto buttons = box->findChildren<QPushButton*>();
        for (QPushButton* candidate : buttons) {
            if (candidate->text() == caption) {
                QVERIFY2(!button, "two buttons with one caption");
                button = candidate;
            }
        }
        QVERIFY(button);
        if (!resolutions)
            QCOMPARE(button->size(), QSize(73, 17));
    } else {
        button = control<QPushButton>(standard);
        QCOMPARE(button->parentWidget(), box);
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

    QStringList expected = m_startup;
    for (const QString& pair : lines)
        expected[pair.section(QLatin1Char('|'), 0, 0).toInt()] = pair.section(QLatin1Char('|'), 1);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cvarLines(), expected);

    // The buttons keep no state: a second click writes the same again.
    m_window->document().setSlot(CfgSection::CvarSection,
                                 lines.first().section(QLatin1Char('|'), 0, 0).toInt(), "x");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cvarLines(), expected);
    QVERIFY(m_fakes->cues.played.empty());
    QVERIFY(m_fakes->dialogs.questions.isEmpty());
}

void TestMainWindowSettings::captionlessButtonsAreDisabled() {
    auto byPosition = [](QList<QPushButton*> buttons) {
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
            return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
        });
        return buttons;
    };
    QList<QPushButton*> placeholders;
    QList<QPushButton*> smoke = groupBox(u("Volumetrischer Rauch"))->findChildren<QPushButton*>();
    smoke.removeOne(control<QPushButton>("volumetricSmokeStandardButton"));
    smoke = byPosition(smoke);
    placeholders << smoke[2];  // below "Aus"
    QCOMPARE(smoke[1]->text(), QStringLiteral("Aus"));
    QList<QPushButton*> grid = groupBox(u("Auflösungen"))->findChildren<QPushButton*>();
    grid.removeOne(control<QPushButton>("resolutionStandardButton"));
    grid = byPosition(grid);
    QCOMPARE(grid[12]->text(), QStringLiteral("1440 x 900 [16:10]"));
    placeholders << grid[13] << grid[14];

    for (QPushButton* button : placeholders) {
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->isEnabled());
        QVERIFY(!button->accessibleName().isEmpty());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(cvarLines(), m_startup);
}

void TestMainWindowSettings::scrollBarsWriteOnRealChangesOnly_data() {
    QTest::addColumn<QString>("scrollBar");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("standardValue");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("cvar");
    QTest::newRow("Com_maxfps") << "maxFpsScrollBar"
                                << "maxFpsStandardButton"
                                << "maxFpsDisplayLabel" << 85 << 60 << 3 << "com_maxfps";
    QTest::newRow("Maxpackets") << "maxPacketsScrollBar"
                                << "maxPacketsStandardButton"
                                << "maxPacketsDisplayLabel" << 30 << 30 << 4 << "cl_maxpackets";
    QTest::newRow("Snaps") << "snapsScrollBar"
                           << "snapsStandardButton"
                           << "snapsDisplayLabel" << 20 << 20 << 7 << "snaps";
    QTest::newRow("Packetdup") << "packetDupScrollBar"
                               << "packetDupStandardButton"
                               << "packetDupDisplayLabel" << 1 << 1 << 8 << "cl_packetdup";
    QTest::newRow("Lautsprecher") << "speakersScrollBar"
                                  << "speakersStandardButton"
                                  << "speakersDisplayLabel" << 0 << 0 << 9 << "s_speaker_type";
}

void TestMainWindowSettings::scrollBarsWriteOnRealChangesOnly() {
    QFETCH(QString, scrollBar);
    QFETCH(QString, standard);
    QFETCH(QString, display);
    QFETCH(int, start);
    QFETCH(int, standardValue);
    QFETCH(int, slot);
    QFETCH(QString, cvar);
    auto* bar = control<QScrollBar>(scrollBar);
    auto* button = control<QPushButton>(standard);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->value(), start);
    QCOMPARE(button->text(), QStringLiteral("Standard"));

    QTest::mouseClick(button, Qt::LeftButton);
    if (start == standardValue) {
        QCOMPARE(cvarLines(), m_startup);
    } else {
        QCOMPARE(this->cvar(slot), QStringLiteral("seta %1 %2").arg(cvar).arg(standardValue));
        QCOMPARE(bar->value(), standardValue);
    }

    const int other = standardValue == bar->maximum() ? standardValue - 1 : standardValue + 1;
    bar->setValue(other);
    QCOMPARE(this->cvar(slot), QStringLiteral("seta %1 %2").arg(cvar).arg(other));
    m_window->document().setSlot(CfgSection::CvarSection, slot, "x");
    bar->setValue(other);
    QCOMPARE(this->cvar(slot), QStringLiteral("x"));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(bar->value(), standardValue);
    QCOMPARE(this->cvar(slot), QStringLiteral("seta %1 %2").arg(cvar).arg(standardValue));
    QVERIFY(!control<QLabel>(display)->text().isEmpty());
}

void TestMainWindowSettings::scrollBarFollowsMouseAndKeys() {
    auto* bar = control<QScrollBar>("maxFpsScrollBar");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    QCOMPARE(bar->value(), 86);
    QCOMPARE(cvar(3), QStringLiteral("seta com_maxfps 86"));
    QCOMPARE(control<QLabel>("maxFpsDisplayLabel")->text(), QStringLiteral("86"));

    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(cvar(3), QStringLiteral("seta com_maxfps 999"));
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(cvar(3), QStringLiteral("seta com_maxfps 60"));
    QCOMPARE(control<QLabel>("maxFpsDisplayLabel")->text(), QStringLiteral("60"));
}

void TestMainWindowSettings::speakerDisplayShowsTheCaption_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Kopfhörer") << 1 << u("Kopfhörer");
    QTest::newRow("Surround") << 2 << u("Surround Lautsprecher");
    QTest::newRow("4 Lautsprecher") << 3 << u("4 Lautsprecher");
    QTest::newRow("2 Lautsprecher") << 0 << u("2 Lautsprecher");
}

void TestMainWindowSettings::speakerDisplayShowsTheCaption() {
    QFETCH(int, position);
    QFETCH(QString, caption);
    auto* bar = control<QScrollBar>("speakersScrollBar");
    if (position == 0)
        bar->setValue(3);
    bar->setValue(position);
    QCOMPARE(control<QLabel>("speakersDisplayLabel")->text(), caption);
    QCOMPARE(cvar(9), QStringLiteral("seta s_speaker_type %1").arg(position));
}

// Not only once the bar is moved: the window's first sight shows it, with
// the bar where it starts.
void TestMainWindowSettings::speakerCaptionOnTheFirstSight() {
    openWindow(InstallationKind::WinePrefix, Shown::No);
    m_window->firstActivation();
    QCOMPARE(control<QLabel>("speakersDisplayLabel")->text(), u("2 Lautsprecher"));
    QCOMPARE(control<QScrollBar>("speakersScrollBar")->value(), 0);
}

void TestMainWindowSettings::steppersWalkTheirListsWithoutWrapping_data() {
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
    QTest::newRow("Rate") << "rateStepper"
                          << "rateValueEdit"
                          << "rateDisplayLabel" << 5 << "rate" << 40 << 90 << "25500"
                          << "5000"
                          << "50000";
    QTest::newRow("Sensitivity") << "sensitivityStepper"
                                 << "sensitivityValueEdit"
                                 << "sensitivityDisplayLabel" << 6 << "sensitivity" << 16 << 76 << "5.250000"
                                 << "1.000000"
                                 << "20.000000";
    QTest::newRow("Gammawert") << "gammaStepper"
                               << "gammaValueEdit"
                               << "gammaDisplayLabel" << 10 << "r_gamma" << 6 << 20 << "1.350000"
                               << "1.000000"
                               << "2.000000";
}

void TestMainWindowSettings::steppersWalkTheirListsWithoutWrapping() {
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
    QWidget* upDown = control<QWidget>(stepper);
    auto* down = control<QToolButton>(stepper + "Down");
    auto* up = control<QToolButton>(stepper + "Up");
    QCOMPARE(down->parentWidget(), upDown);
    QVERIFY(down->x() < up->x());
    QVERIFY(control<QLineEdit>(field)->isReadOnly());
    const QString line = QStringLiteral("seta ") + cvar + QLatin1Char(' ');

    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), line + oneUp);
    QCOMPARE(control<QLineEdit>(field)->text(), oneUp);
    QCOMPARE(control<QLabel>(label)->text(), oneUp);

    for (int i = 0; i <= start; ++i)
        QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), line + lowest);
    m_window->document().setSlot(CfgSection::CvarSection, slot, "x");
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), QStringLiteral("x"));

    for (int i = 0; i < maximum; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), line + highest);
    QCOMPARE(control<QLineEdit>(field)->text(), highest);
    m_window->document().setSlot(CfgSection::CvarSection, slot, "x");
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), QStringLiteral("x"));
    // The value fields show what the slot holds: no value of this setting.
    QCOMPARE(control<QLabel>(label)->text(), QString());
}

void TestMainWindowSettings::stepperValueFieldsLookReadOnly_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("Rate") << "rateValueEdit";
    QTest::newRow("Sensitivity") << "sensitivityValueEdit";
    QTest::newRow("Gammawert") << "gammaValueEdit";
}

// Grey like the path fields, no text cursor, yet the value can be selected
// and copied, by mouse or keyboard.
void TestMainWindowSettings::stepperValueFieldsLookReadOnly() {
    QFETCH(QString, field);
    auto* edit = control<QLineEdit>(field);
    QVERIFY(edit->isReadOnly());
    const QColor grey(192, 192, 192);
    QCOMPARE(edit->palette().color(QPalette::Base), grey);
    QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
    const QImage look = edit->grab().toImage();
    QCOMPARE(QColor(look.pixel(look.width() - 6, look.height() / 2)), grey);

    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    QVERIFY(!edit->selectedText().isEmpty());
    edit->deselect();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), edit->text());
    const QString before = edit->text();
    QTest::keyClicks(edit, QStringLiteral("9"));
    QCOMPARE(edit->text(), before);
}

void TestMainWindowSettings::stepperStandardAlwaysWrites_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stepper");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("lineOneUp");
    QTest::newRow("Rate") << "rateStandardButton"
                          << "rateStepper"
                          << "rateValueEdit"
                          << "rateDisplayLabel" << 5 << "seta rate 25000"
                          << "seta rate 25500";
    QTest::newRow("Sensitivity") << "sensitivityStandardButton"
                                 << "sensitivityStepper"
                                 << "sensitivityValueEdit"
                                 << "sensitivityDisplayLabel" << 6 << "seta sensitivity 5.000000"
                                 << "seta sensitivity 5.250000";
    QTest::newRow("Gammawert") << "gammaStandardButton"
                               << "gammaStepper"
                               << "gammaValueEdit"
                               << "gammaDisplayLabel" << 10 << "seta r_gamma 1.300000"
                               << "seta r_gamma 1.350000";
}

void TestMainWindowSettings::stepperStandardAlwaysWrites() {
    QFETCH(QString, button);
    QFETCH(QString, stepper);
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(int, slot);
    QFETCH(QString, line);
    QFETCH(QString, lineOneUp);
    auto* standard = control<QPushButton>(button);
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(cvar(slot), line);
    QCOMPARE(control<QLabel>(label)->text(), line.section(QLatin1Char(' '), 2));

    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(control<QToolButton>(stepper + "Down"), Qt::LeftButton);
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(cvar(slot), line);
    QCOMPARE(control<QLineEdit>(field)->text(), line.section(QLatin1Char(' '), 2));
    // The stepper itself stands at the standard position again.
    QTest::mouseClick(control<QToolButton>(stepper + "Up"), Qt::LeftButton);
    QCOMPARE(cvar(slot), lineOneUp);
}

void TestMainWindowSettings::nameFieldWritesEveryChange() {
    auto* name = control<QLineEdit>("playerNameEdit");
    QCOMPARE(name->parentWidget(), groupBox(u("Spielername ")));
    QTest::keyClicks(name, QStringLiteral("Hans"));
    QCOMPARE(cvar(42), QStringLiteral("seta name Hans"));

    for (const QChar c : u("€ł\"x")) {
        // keyClicks takes Latin-1 only.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(name, &press);
    }
    QCOMPARE(name->text(), u("Hans€\"x"));
    QCOMPARE(cvar(42), u("seta name Hans€\"x"));
    QVERIFY(m_window->document().sectionText(CfgSection::CvarSection).find("seta name Hans\x80\"x") !=
            std::string::npos);

    name->clear();
    QCOMPARE(cvar(42), QStringLiteral("seta name "));
    QTest::keyClicks(name, QStringLiteral("abcdefghijklmnopqrstu"));
    QCOMPARE(name->text(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(cvar(42), QStringLiteral("seta name abcdefghijklmnopqrst"));

    auto* standard = control<QPushButton>("playerNameStandardButton");
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(name->text(), QStringLiteral("0815_NOOB"));
    QCOMPARE(cvar(42), QStringLiteral("seta name 0815_NOOB"));
    // A line that is no name shows as none; "Standard" from there is a real
    // change of the field, which writes.
    m_window->document().setSlot(CfgSection::CvarSection, 42, "x");
    QCOMPARE(name->text(), QString());
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(cvar(42), QStringLiteral("seta name 0815_NOOB"));
}

void TestMainWindowSettings::firstActivationRefreshesSixDisplays() {
    openWindow(InstallationKind::WinePrefix, Shown::No);
    MainWindow& window = *m_window;
    const std::string before = window.document().composedCfg();
    // The speaker type is shown from the start (words, not a number to refresh).
    const char* labels[] = {"maxFpsDisplayLabel",      "maxPacketsDisplayLabel", "rateDisplayLabel",
                            "sensitivityDisplayLabel", "snapsDisplayLabel",      "packetDupDisplayLabel",
                            "gammaDisplayLabel"};
    for (const char* label : labels)
        QVERIFY(control<QLabel>(label)->text().isEmpty());
    QCOMPARE(control<QLineEdit>("rateValueEdit")->text(), QStringLiteral("25000"));
    QCOMPARE(control<QLineEdit>("sensitivityValueEdit")->text(), QStringLiteral("5.000000"));
    QCOMPARE(control<QLineEdit>("gammaValueEdit")->text(), QStringLiteral("1.300000"));
    QVERIFY(control<QLineEdit>("gammaValueEdit")->isReadOnly());

    window.firstActivation();
    const QStringList shown = {"85", "30", "25000", "5.000000", "20", "1", ""};
    QCOMPARE(shown.size(), static_cast<qsizetype>(std::size(labels)));
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(control<QLabel>(labels[i])->text(), shown[i]);
    QCOMPARE(control<QLabel>("speakersDisplayLabel")->text(), u("2 Lautsprecher"));
    QCOMPARE(window.document().composedCfg(), before);
}

void TestMainWindowSettings::resetFromStartupWritesTheStandardValues() {
    auto* reset = control<QPushButton>("resetAllButton");
    QCOMPARE(reset->text(), QStringLiteral("CFG Standardwerte"));
    QCOMPARE(reset->geometry(), QRect(1136, 696, 169, 25));
    const std::string binds = m_window->document().sectionText(CfgSection::BindSection);
    const std::string aliases = m_window->document().sectionText(CfgSection::AliasSection);

    answerReset(true);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\apply.wav"});
    QCOMPARE(m_fakes->dialogs.questions,
             QStringList{u("Warnung| Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?")});
    const QStringList expected = m_startup.mid(0, 3) + kStandardLines + m_startup.mid(45);
    QCOMPARE(cvarLines(), expected);
    QCOMPARE(m_window->document().sectionText(CfgSection::BindSection), binds);
    QCOMPARE(m_window->document().sectionText(CfgSection::AliasSection), aliases);

    const struct {
        const char* bar;
        int value;
    } bars[] = {{"maxFpsScrollBar", 60},
                {"maxPacketsScrollBar", 30},
                {"snapsScrollBar", 20},
                {"packetDupScrollBar", 1},
                {"speakersScrollBar", 0}};
    for (const auto& row : bars)
        QCOMPARE(control<QScrollBar>(row.bar)->value(), row.value);
    const struct {
        const char* control;
        const char* text;
    } shown[] = {{"maxFpsDisplayLabel", "60"},
                 {"maxPacketsDisplayLabel", "30"},
                 {"snapsDisplayLabel", "20"},
                 {"packetDupDisplayLabel", "1"},
                 {"speakersDisplayLabel", "2 Lautsprecher"},
                 {"rateDisplayLabel", "25000"},
                 {"sensitivityDisplayLabel", "5.000000"},
                 {"gammaDisplayLabel", "1.300000"}};
    for (const auto& row : shown)
        QCOMPARE(control<QLabel>(row.control)->text(), u(row.text));
    QCOMPARE(control<QLineEdit>("rateValueEdit")->text(), QStringLiteral("25000"));
    QCOMPARE(control<QLineEdit>("sensitivityValueEdit")->text(), QStringLiteral("5.000000"));
    QCOMPARE(control<QLineEdit>("gammaValueEdit")->text(), QStringLiteral("1.300000"));
    QCOMPARE(control<QLineEdit>("playerNameEdit")->text(), QStringLiteral("0815_NOOB"));
}

void TestMainWindowSettings::resetRewritesSettingsAlreadyAtStandard() {
    answerReset(true);
    // Scroll bars already at their standard or at the neighbour the reset moves
    // them to first; steppers moved away.
    control<QScrollBar>("maxFpsScrollBar")->setValue(61);
    control<QScrollBar>("packetDupScrollBar")->setValue(0);
    QTest::mouseClick(control<QToolButton>("rateStepperUp"), Qt::LeftButton);
    for (int slot = 3; slot <= 44; ++slot)
        m_window->document().setSlot(CfgSection::CvarSection, static_cast<std::size_t>(slot), "x");

    answerReset(true);
    QStringList expected = m_startup.mid(0, 3) + kStandardLines + m_startup.mid(45);
    // The name field showed no name for "x", so the reset's "0815_NOOB" is a real change.
    expected[42] = QStringLiteral("seta name 0815_NOOB");
    QCOMPARE(cvarLines(), expected);
    QTest::mouseClick(control<QToolButton>("rateStepperUp"), Qt::LeftButton);
    QCOMPARE(cvar(5), QStringLiteral("seta rate 25500"));
}

void TestMainWindowSettings::resetAnsweredNoChangesNothing() {
    control<QScrollBar>("maxFpsScrollBar")->setValue(100);
    const std::string before = m_window->document().composedCfg();
    answerReset(false);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\apply.wav"});
    QCOMPARE(m_fakes->dialogs.questions.size(), 1);
    QCOMPARE(m_window->document().composedCfg(), before);
    QCOMPARE(control<QScrollBar>("maxFpsScrollBar")->value(), 100);
    QVERIFY(control<QLineEdit>("playerNameEdit")->text().isEmpty());
}

void TestMainWindowSettings::resetAfterShorterCvarSectionLeavesMissingSlotsUnwritten() {
    m_window->document().replaceSectionText(CfgSection::CvarSection, "//\r\n//   CVARS\r\n//\r\na\r\nb\r\nc");
    answerReset(true);
    QCOMPARE(m_window->document().sectionText(CfgSection::CvarSection),
             std::string(
                 "//\r\n//   CVARS\r\n//\r\nseta com_maxfps 60\r\nseta cl_maxpackets 30\r\nseta rate 25000"));
}

// Several people add controls to this window; a name given twice would make
// the controls unreachable by name.
void TestMainWindowSettings::objectNamesAreUniqueInTheWindow() {
    QSet<QString> seen;
    QStringList duplicates;
    const auto objects = m_window->findChildren<QObject*>();
    for (QObject* object : objects) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (seen.contains(name))
            duplicates << name;
        seen.insert(name);
    }
    QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(QLatin1Char(' '))));
}

KORNBLITZ_WINDOW_TEST(TestMainWindowSettings);

#include "tst_settings.moc"
