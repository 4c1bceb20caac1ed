// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installation_layout.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"
#include "support/main_window_test.h"
#include "support/standard_files.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace kornblitz;

namespace {

// The two game roots the saves go to. The saved config is looked up with forward slashes under the
// first and with backslashes under the second, and a path in the wrong style would just name
// another, empty entry of the fake file map.
const std::string kHome = testing::kOpenMohaaHome;
const std::string kWineRoot = testing::testRoot(InstallationKind::WinePrefix);

// The lines only an OpenMoHAA installation writes.
const char* const kEngineCvars[] = {"seta cg_fov", "seta r_fullscreen", "seta r_noborder", "seta r_mode -2"};

}  // namespace

// OpenMoHAA's own settings: the field of view, the desktop resolution and the
// display mode, offered only in an OpenMoHAA installation.
class TestEngineSettings : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void init();

    void shownOnceTheInstallationIsChosenReachableAndNamed();
    void keysAndClicksWriteTheirLinesIntoTheSave();
    void desktopAndAListedResolutionReplaceEachOther();
    void resetAndALoadedBackupAreFollowed();
    void aWineInstallationKeepsItsWindowAndFile();
    void theResetSavesTheStandardFile_data();
    void theResetSavesTheStandardFile();

private:
    // The installation chosen once the windows are built, as at a real start.
    void build(InstallationKind kind);
    // The window has to be active, not merely visible: tabStops() follows
    // QApplication::focusWidget(), which is null while no window of the application is active.
    void showMain() { showWindow(Shown::Active); }
    // Tab from the preview once round the window: the widgets that took the focus.
    QList<QWidget*> tabStops();
    void saveAlliedAssault(const std::string& root);
    // Returns a reference into the fake file map, so tests both seed and read files through it.
    // Looking up a path nothing was written to adds an empty entry and yields an empty string
    // instead of failing.
    std::string& file(const std::string& path) { return m_fakes->files.files[path]; }
    std::string omconfig() { return file(kHome + "/main/configs/omconfig.cfg"); }
    // Slots count from 0: the original game's 46 cvar lines fill slots 0 to 45, and the engine's
    // field of view starts at 46. An empty slot reads as "(none)", so a failed comparison still
    // prints something. The view into the document is copied, so the result stays valid when the
    // document changes afterwards.
    std::string cvarSlot(std::size_t slot) const {
        return std::string(
            m_windows->main.document().slotText(CfgSection::CvarSection, slot).value_or("(none)"));
    }
};

// Built over a Wine prefix, the layout until one is chosen.
void TestEngineSettings::init() { openAllWindows(InstallationKind::WinePrefix); }

// The layout is exchanged before the window is shown, because init() has already built the windows
// over the Wine layout and the engine's controls only appear between that point and the end of
// this call. Tests of the Wine layout skip this and call showMain() themselves.
void TestEngineSettings::build(InstallationKind kind) {
    m_fakes->layout = testing::testLayout(kind);
    showMain();
}

// Presses Tab on whichever widget has the focus and records where it lands. The round ends when
// the focus is back at the preview or nowhere; the limit of 1000 stops a chain that circles
// without meeting the preview again. If Tab never left the preview, the list would hold the
// preview alone.
QList<QWidget*> TestEngineSettings::tabStops() {
    QList<QWidget*> stops;
    auto* preview = control("previewEdit");
    preview->setFocus(Qt::TabFocusReason);
    for (QWidget* current = preview; current && stops.size() < 1000;) {
        stops.append(current);
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == preview)
            break;
    }
    return stops;
}

// The root and the mod folder go into the session before the click, so that the save works with
// them. A failing check in here returns from this helper only: the test is marked as failed, but
// the caller carries on with its next line.
void TestEngineSettings::saveAlliedAssault(const std::string& root) {
    m_windows->main.session().setGameRoot(root);
    m_windows->main.session().setModFolder(GameEdition::AlliedAssault, root + "/main");
    QTest::mouseClick(control<QPushButton>("saveAlliedAssaultButton"), Qt::LeftButton);
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
}

void TestEngineSettings::shownOnceTheInstallationIsChosenReachableAndNamed() {
    // Built while the installation is not known yet, as at a real start.
    QVERIFY(!hasControl(QStringLiteral("fieldOfViewGroup")));
    build(InstallationKind::OpenMoHAA);

    for (const char* name :
         {"fieldOfViewGroup", "fieldOfViewScrollBar", "fieldOfViewStandardButton", "fieldOfViewDisplayLabel",
          "displayModeGroup", "displayModeFullScreenButton", "displayModeWindowButton",
          "displayModeBorderlessButton", "displayModeStandardButton", "resolutionDesktopButton"})
        QVERIFY2(control(name)->isVisible(), name);
    // The placeholder is hidden rather than removed, which is why its geometry can still be
    // compared with that of the button that covers its cell.
    QVERIFY(!control("resolutionPlaceholder1Button")->isVisible());
    // The desktop resolution takes the free cell of the grid.
    QCOMPARE(control("resolutionDesktopButton")->geometry(),
             control("resolutionPlaceholder1Button")->geometry());
    // The window grew by the row, which lies inside it.
    QWidget* content = windowContent(&m_windows->main);
    // 770 is the exact content height the Wine test expects, so anything above it is the added
    // row.
    QVERIFY(content->height() > 770);
    for (const char* box : {"fieldOfViewGroup", "displayModeGroup"})
        QVERIFY(content->rect().contains(control(box)->geometry()));

    const QList<QWidget*> stops = tabStops();
    for (const char* name :
         {"fieldOfViewScrollBar", "fieldOfViewStandardButton", "displayModeStandardButton"})
        QVERIFY2(stops.contains(control(name)), name);
    // An exclusive group is one Tab stop; the arrows move within it.
    QVERIFY(stops.contains(control("displayModeFullScreenButton")) ||
            stops.contains(control("displayModeWindowButton")) ||
            stops.contains(control("displayModeBorderlessButton")));

    // Reads the name from the accessible interface, as a screen reader would, and not from the
    // widget's own text, which can differ from it.
    const auto name = [this](const char* named) {
        return QAccessible::queryAccessibleInterface(control(named))->text(QAccessible::Name);
    };
    QCOMPARE(name("fieldOfViewGroup"), QStringLiteral("Sichtfeld"));
    QCOMPARE(name("fieldOfViewScrollBar"), QStringLiteral("Regler Sichtfeld"));
    QCOMPARE(name("displayModeGroup"), QStringLiteral("Anzeigemodus"));
    QCOMPARE(name("displayModeFullScreenButton"), QStringLiteral("Vollbild"));
    QCOMPARE(name("displayModeWindowButton"), QStringLiteral("Fenster"));
    QCOMPARE(name("displayModeBorderlessButton"), QStringLiteral("Randlos"));
    QCOMPARE(name("resolutionDesktopButton"), QStringLiteral("Desktop"));
    // More than one setting has a "Standard" button, so the spoken name has to add which setting
    // this one belongs to.
    QCOMPARE(name("displayModeStandardButton"), QStringLiteral("Standard Anzeigemodus"));
    // The display label is read by the number it shows.
    QCOMPARE(control<QLabel>("fieldOfViewDisplayLabel")->text(), QStringLiteral("80"));
}

void TestEngineSettings::keysAndClicksWriteTheirLinesIntoTheSave() {
    build(InstallationKind::OpenMoHAA);
    // The seeded values differ from the ones chosen below, in number and in quoting, so the
    // searches after the save can tell a leftover line from a new one.
    file(kHome + "/main/configs/omconfig.cfg") = "seta cg_fov \"90\"\nseta r_fullscreen \"1\"\n";

    auto* fov = control<QScrollBar>("fieldOfViewScrollBar");
    fov->setFocus(Qt::TabFocusReason);
    // The bar starts at the standard 80 and each press moves it by one: 80 + 5 = 85. End and Home
    // below then jump to the limits of the range, 120 and 65, and 65 is the value the save must
    // contain.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(fov, Qt::Key_Right);
    QCOMPARE(fov->value(), 85);
    QCOMPARE(control<QLabel>("fieldOfViewDisplayLabel")->text(), QStringLiteral("85"));
    QCOMPARE(cvarSlot(46), std::string("seta cg_fov 85"));
    QTest::keyClick(fov, Qt::Key_End);
    QCOMPARE(cvarSlot(46), std::string("seta cg_fov 120"));
    QTest::keyClick(fov, Qt::Key_Home);
    QCOMPARE(cvarSlot(46), std::string("seta cg_fov 65"));

    // Borderless comes first so that r_noborder has been 1; choosing the window afterwards must
    // bring it back to 0, which the saved lines below confirm.
    QTest::mouseClick(control<QPushButton>("displayModeBorderlessButton"), Qt::LeftButton);
    QVERIFY(control<QPushButton>("displayModeBorderlessButton")->isChecked());
    auto* window = control<QPushButton>("displayModeWindowButton");
    window->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(window->isChecked());
    QVERIFY(!control<QPushButton>("displayModeBorderlessButton")->isChecked());
    auto* desktop = control<QPushButton>("resolutionDesktopButton");
    desktop->setFocus(Qt::TabFocusReason);
    // The mode above was chosen with Space; Return has to choose just as well.
    QTest::keyClick(desktop, Qt::Key_Return);
    QVERIFY(desktop->isChecked());

    saveAlliedAssault(kHome);
    const std::string config = omconfig();
    // The player's lines of the same cvars give way to the window's.
    QVERIFY(config.find("seta cg_fov \"90\"") == std::string::npos);
    QVERIFY(config.find("seta r_fullscreen \"1\"") == std::string::npos);
    // The first string joins three lines to prove that slots 46 to 48 are written directly after
    // one another and in that order. The r_mode line is searched for separately because it lives
    // in slot 41, among the original game's lines.
    for (const char* line :
         {"seta cg_fov 65\r\nseta r_fullscreen 0\r\nseta r_noborder 0\r\n", "seta r_mode -2\r\n"})
        QVERIFY2(config.find(line) != std::string::npos, line);
    QCOMPARE(file(m_fakes->layout.backupPath(GameEdition::AlliedAssault, 2)),
             m_windows->main.document().sectionText(CfgSection::CvarSection));
}

// Both kinds of resolution write r_mode into slot 41, -1 for a listed one and -2 for the desktop,
// so choosing either overwrites the other's line. The test goes listed, desktop, listed to see the
// replacement in both directions.
void TestEngineSettings::desktopAndAListedResolutionReplaceEachOther() {
    build(InstallationKind::OpenMoHAA);
    auto* desktop = control<QPushButton>("resolutionDesktopButton");
    auto* listed = control<QPushButton>("resolution1920x1080Button");
    QTest::mouseClick(listed, Qt::LeftButton);
    QCOMPARE(cvarSlot(41), std::string("seta r_mode -1"));
    QTest::mouseClick(desktop, Qt::LeftButton);
    QCOMPARE(cvarSlot(41), std::string("seta r_mode -2"));
    QVERIFY(desktop->isChecked());
    QVERIFY(!listed->isChecked());
    QTest::mouseClick(listed, Qt::LeftButton);
    QCOMPARE(cvarSlot(41), std::string("seta r_mode -1"));
    QVERIFY(listed->isChecked());
    QVERIFY(!desktop->isChecked());
    // The arrows go from a listed resolution to "Desktop" too.
    listed = control<QPushButton>("resolution1440x900Button");
    QTest::mouseClick(listed, Qt::LeftButton);
    listed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(listed, Qt::Key_Right);
    QVERIFY(desktop->isChecked());
    QCOMPARE(cvarSlot(41), std::string("seta r_mode -2"));
    QTest::mouseClick(control<QPushButton>("resolutionStandardButton"), Qt::LeftButton);
    QVERIFY(control<QPushButton>("resolution1280x1024Button")->isChecked());
    QVERIFY(!desktop->isChecked());
}

void TestEngineSettings::resetAndALoadedBackupAreFollowed() {
    build(InstallationKind::OpenMoHAA);
    QTest::mouseClick(control<QPushButton>("displayModeBorderlessButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("resolutionDesktopButton"), Qt::LeftButton);
    // Moves the field of view off its standard of 80; otherwise the reset would have nothing to
    // change and the check for 80 would prove little.
    control<QScrollBar>("fieldOfViewScrollBar")->setValue(100);

    // The fake dialogs' answer has to be in place before the click, since the reset asks while the
    // click is still being handled.
    m_fakes->dialogs.answer = true;
    QTest::mouseClick(control<QPushButton>("resetAllButton"), Qt::LeftButton);
    QCOMPARE(cvarSlot(46), std::string("seta cg_fov 80"));
    QCOMPARE(cvarSlot(47), std::string("seta r_fullscreen 1"));
    QCOMPARE(cvarSlot(48), std::string("seta r_noborder 0"));
    QCOMPARE(control<QScrollBar>("fieldOfViewScrollBar")->value(), 80);
    QVERIFY(control<QPushButton>("displayModeFullScreenButton")->isChecked());
    QVERIFY(!control<QPushButton>("resolutionDesktopButton")->isChecked());
    QVERIFY(control<QPushButton>("resolution1280x1024Button")->isChecked());

    // A backup holds the lines the save wrote; loaded, the choices follow it.
    QTest::mouseClick(control<QPushButton>("displayModeWindowButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("resolutionDesktopButton"), Qt::LeftButton);
    saveAlliedAssault(kHome);
    // These two choices differ from the saved ones, so the checks after loading can only pass if
    // the backup itself brings back the window mode and the desktop resolution.
    QTest::mouseClick(control<QPushButton>("displayModeFullScreenButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("resolution800x600Button"), Qt::LeftButton);
    bool opened = false;
    // The chooser is modal, so the click on the load button does not return until it is closed.
    // The timer is therefore queued before that click and fires in the chooser's own event loop,
    // where it picks the backup and confirms. If no chooser came up, "opened" stays false and the
    // check after the click fails.
    QTimer::singleShot(0, this, [&] {
        QWidget* chooser = QApplication::activeModalWidget();
        opened = chooser != nullptr;
        if (!chooser)
            return;
        auto* item = controlIn<QRadioButton>(*chooser, QStringLiteral("alliedAssaultBackupButton"));
        // A radio button reacts only on its indicator and label. The click goes near the left edge
        // at half height because the default, the centre of the widget, may lie beyond the label.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        QTest::mouseClick(controlIn<QPushButton>(*chooser, QStringLiteral("okButton")), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>("loadBackupButton"), Qt::LeftButton);
    QVERIFY(opened);
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
    QVERIFY(control<QPushButton>("displayModeWindowButton")->isChecked());
    QVERIFY(control<QPushButton>("resolutionDesktopButton")->isChecked());
    QCOMPARE(cvarSlot(47), std::string("seta r_fullscreen 0"));

    // A backup of the original game's slots holds none of them: none is
    // shown chosen, and a choice adds its lines again.
    file(m_fakes->layout.backupPath(GameEdition::AlliedAssault, 2)) =
        "//\r\n//   CVARS\r\n//\r\nseta r_mode -1\r\n";
    QTimer::singleShot(0, this, [&] {
        QWidget* chooser = QApplication::activeModalWidget();
        auto* item = controlIn<QRadioButton>(*chooser, QStringLiteral("alliedAssaultBackupButton"));
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        QTest::mouseClick(controlIn<QPushButton>(*chooser, QStringLiteral("okButton")), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>("loadBackupButton"), Qt::LeftButton);
    for (const char* name : {"displayModeFullScreenButton", "displayModeWindowButton",
                             "displayModeBorderlessButton", "resolutionDesktopButton"})
        QVERIFY2(!control<QPushButton>(name)->isChecked(), name);
    QTest::mouseClick(control<QPushButton>("displayModeBorderlessButton"), Qt::LeftButton);
    QCOMPARE(cvarSlot(48), std::string("seta r_noborder 1"));
    // Loaded lines take their slots by position: the three comment lines fill slots 0 to 2 and
    // r_mode lands in slot 3, not in 41. The new choice leaves it there, and its own line still
    // goes to slot 48, far behind the four loaded lines.
    QCOMPARE(cvarSlot(3), std::string("seta r_mode -1"));
}

void TestEngineSettings::aWineInstallationKeepsItsWindowAndFile() {
    showMain();
    // The controls must not exist at all here; being hidden would not be enough.
    for (const char* name : {"fieldOfViewGroup", "fieldOfViewScrollBar", "displayModeGroup",
                             "displayModeFullScreenButton", "resolutionDesktopButton"})
        QVERIFY2(!hasControl(QString::fromLatin1(name)), name);
    QVERIFY(control("resolutionPlaceholder1Button")->isVisible());
    QVERIFY(!control("resolutionPlaceholder1Button")->isEnabled());
    QCOMPARE(windowContent(&m_windows->main)->size(), QSize(1503, 770));

    m_fakes->dialogs.answer = true;
    // The reset comes first because it writes the standard resolution too and would undo the
    // choice made on the next line.
    QTest::mouseClick(control<QPushButton>("resetAllButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("resolution1920x1080Button"), Qt::LeftButton);
    const std::string cvars = m_windows->main.document().sectionText(CfgSection::CvarSection);
    saveAlliedAssault(kWineRoot);
    const std::string config = file(kWineRoot + "\\main\\configs\\unnamedsoldier.cfg");
    QCOMPARE(config, m_windows->main.document().composedCfg());
    // Three of the entries stop after the cvar's name, so they match whatever value follows. The
    // r_mode entry includes its -2, because the original game writes r_mode as well, with -1.
    for (const char* line : kEngineCvars)
        QVERIFY2(config.find(line) == std::string::npos, line);
    // The original game's 46 cvar lines, the last one sharing its line with
    // the aliases' first.
    QCOMPARE(std::count(cvars.begin(), cvars.end(), '\n'), 45);
    QVERIFY(config.find(" //\r\n//   Aliase\r\n") != std::string::npos);
    QCOMPARE(m_windows->main.document().slotText(CfgSection::CvarSection, 41),
             std::optional<std::string_view>("seta r_mode -1"));
}

void TestEngineSettings::theResetSavesTheStandardFile_data() {
    QTest::addColumn<bool>("openMohaa");
    QTest::addColumn<QString>("standard");
    QTest::newRow("Wine prefix") << false << QString::fromLatin1(testing::kStandardWineConfig);
    QTest::newRow("OpenMoHAA") << true << QString::fromLatin1(testing::kStandardOpenMohaaConfig);
}

// The file a save writes after "CFG Standardwerte", byte for byte: each
// setting's standard line in its slot, the engine's own behind the original
// game's where the installation offers them.
void TestEngineSettings::theResetSavesTheStandardFile() {
    QFETCH(bool, openMohaa);
    QFETCH(QString, standard);
    if (openMohaa)
        build(InstallationKind::OpenMoHAA);
    else
        showMain();
    m_fakes->dialogs.answer = true;
    QTest::mouseClick(control<QPushButton>("resetAllButton"), Qt::LeftButton);
    const std::string root = openMohaa ? kHome : kWineRoot;
    saveAlliedAssault(root);
    const std::string saved =
        openMohaa ? omconfig() : file(kWineRoot + "\\main\\configs\\unnamedsoldier.cfg");
    const std::string expected = testing::standardFile(qPrintable(standard));
    // Without this check, an empty standard text and a save that wrote nothing would compare as
    // equal, since file() yields an empty string for an unwritten path.
    QVERIFY(!expected.empty());
    // Line by line first, so that a failure names the line.
    const auto lines = [](const std::string& text) {
        // Latin-1 turns each byte into exactly one character, so no byte is lost or merged before
        // the comparison. A lone line feed does not split a line and shows up as a difference
        // within it.
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
            .split(QStringLiteral("\r\n"));
    };
    QCOMPARE(lines(saved), lines(expected));
    QVERIFY(saved == expected);
}

KORNBLITZ_WINDOW_TEST(TestEngineSettings);

#include "tst_engine_settings.moc"
