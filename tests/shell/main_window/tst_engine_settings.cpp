// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installation_layout.h"
#include "shell/main_window.h"
#include "shell/window_fit.h"
#include "support/all_windows.h"
#include "support/fake_services.h"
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
#include <optional>
#include <memory>
#include <string>

using namespace kornblitz;

namespace {

const std::string kHome = "/home/spieler/.openmohaa";
const std::string kData = "/home/spieler/.local/share/Kornblitz";
const std::string kWineRoot = "C:\\MOHAA";

// The lines only an OpenMoHAA installation writes.
const char* const kEngineCvars[] = {"seta cg_fov", "seta r_fullscreen", "seta r_noborder", "seta r_mode -2"};

}  // namespace

// OpenMoHAA's own settings: the field of view, the desktop resolution and the
// display mode, offered only in an OpenMoHAA installation.
class TestEngineSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownOnceTheInstallationIsChosenReachableAndNamed();
    void keysAndClicksWriteTheirLinesIntoTheSave();
    void desktopAndAListedResolutionReplaceEachOther();
    void resetAndALoadedBackupAreFollowed();
    void aWineInstallationKeepsItsWindowAndFile();
    void theResetSavesTheStandardFile_data();
    void theResetSavesTheStandardFile();

private:
    void build(const InstallationLayout& layout);
    void showMain();
    template <class Widget = QWidget>
    Widget* child(const char* name) const {
        return m_windows->main.findChild<Widget*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    // Tab from the preview once round the window: the widgets that took the focus.
    QList<QWidget*> tabStops();
    void saveAlliedAssault(const std::string& root);
    std::string& file(const std::string& path) { return m_fakes->files.files[path]; }
    std::string omconfig() { return file(kHome + "/main/configs/omconfig.cfg"); }
    std::string cvarSlot(std::size_t slot) const {
        return std::string(
            m_windows->main.document().slotText(CfgSection::CvarSection, slot).value_or("(none)"));
    }

    // The window's layout, as main() hands it in: chosen after the window is built.
    InstallationLayout m_layout = InstallationLayout::winePrefix();
    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<testing::AllWindows> m_windows;
};

void TestEngineSettings::init() {
    m_layout = InstallationLayout::winePrefix();
    m_fakes = std::make_unique<testing::FakeServices>();
    m_services =
        std::make_unique<Services>(Services{m_fakes->files, m_fakes->cues, m_fakes->wait, m_fakes->pump,
                                            m_fakes->dialogs, m_fakes->editions, m_fakes->browser, m_layout});
    m_windows = std::make_unique<testing::AllWindows>(*m_services);
}

void TestEngineSettings::cleanup() {
    m_windows.reset();
    m_services.reset();
    m_fakes.reset();
}

void TestEngineSettings::build(const InstallationLayout& layout) {
    m_layout = layout;
    showMain();
}

void TestEngineSettings::showMain() {
    m_windows->main.show();
    m_windows->main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->main));
}

QList<QWidget*> TestEngineSettings::tabStops() {
    QList<QWidget*> stops;
    auto* preview = child("previewEdit");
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

void TestEngineSettings::saveAlliedAssault(const std::string& root) {
    m_windows->main.session().setGameRoot(root);
    m_windows->main.session().setModFolder(GameEdition::AlliedAssault, root + "/main");
    QTest::mouseClick(button("saveAlliedAssaultButton"), Qt::LeftButton);
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
}

void TestEngineSettings::shownOnceTheInstallationIsChosenReachableAndNamed() {
    // Built while the installation is not known yet, as at a real start.
    QVERIFY(!child("fieldOfViewGroup"));
    build(InstallationLayout::openMoHAA(kHome, kData));

    for (const char* name :
         {"fieldOfViewGroup", "fieldOfViewScrollBar", "fieldOfViewStandardButton", "fieldOfViewDisplayLabel",
          "displayModeGroup", "displayModeFullScreenButton", "displayModeWindowButton",
          "displayModeBorderlessButton", "displayModeStandardButton", "resolutionDesktopButton"})
        QVERIFY2(child(name)->isVisible(), name);
    QVERIFY(!child("resolutionPlaceholder1Button")->isVisible());
    // The desktop resolution takes the free cell of the grid.
    QCOMPARE(child("resolutionDesktopButton")->geometry(), child("resolutionPlaceholder1Button")->geometry());
    // The window grew by the row, which lies inside it.
    QWidget* content = windowContent(&m_windows->main);
    QVERIFY(content->height() > 770);
    for (const char* box : {"fieldOfViewGroup", "displayModeGroup"})
        QVERIFY(content->rect().contains(child(box)->geometry()));

    const QList<QWidget*> stops = tabStops();
    for (const char* name :
         {"fieldOfViewScrollBar", "fieldOfViewStandardButton", "displayModeStandardButton"})
        QVERIFY2(stops.contains(child(name)), name);
    // An exclusive group is one Tab stop; the arrows move within it.
    QVERIFY(stops.contains(child("displayModeFullScreenButton")) ||
            stops.contains(child("displayModeWindowButton")) ||
            stops.contains(child("displayModeBorderlessButton")));

    const auto name = [this](const char* control) {
        return QAccessible::queryAccessibleInterface(child(control))->text(QAccessible::Name);
    };
    QCOMPARE(name("fieldOfViewGroup"), QStringLiteral("Sichtfeld"));
    QCOMPARE(name("fieldOfViewScrollBar"), QStringLiteral("Regler Sichtfeld"));
    QCOMPARE(name("displayModeGroup"), QStringLiteral("Anzeigemodus"));
    QCOMPARE(name("displayModeFullScreenButton"), QStringLiteral("Vollbild"));
    QCOMPARE(name("displayModeWindowButton"), QStringLiteral("Fenster"));
    QCOMPARE(name("displayModeBorderlessButton"), QStringLiteral("Randlos"));
    QCOMPARE(name("resolutionDesktopButton"), QStringLiteral("Desktop"));
    QCOMPARE(name("displayModeStandardButton"), QStringLiteral("Standard Anzeigemodus"));
    // The display label is read by the number it shows.
    QCOMPARE(child<QLabel>("fieldOfViewDisplayLabel")->text(), QStringLiteral("80"));
}

void TestEngineSettings::keysAndClicksWriteTheirLinesIntoTheSave() {
    build(InstallationLayout::openMoHAA(kHome, kData));
    file(kHome + "/main/configs/omconfig.cfg") = "seta cg_fov \"90\"\nseta r_fullscreen \"1\"\n";

    auto* fov = child<QScrollBar>("fieldOfViewScrollBar");
    fov->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(fov, Qt::Key_Right);
    QCOMPARE(fov->value(), 85);
    QCOMPARE(child<QLabel>("fieldOfViewDisplayLabel")->text(), QStringLiteral("85"));
    QCOMPARE(cvarSlot(46), std::string("seta cg_fov 85"));
    QTest::keyClick(fov, Qt::Key_End);
    QCOMPARE(cvarSlot(46), std::string("seta cg_fov 120"));
    QTest::keyClick(fov, Qt::Key_Home);
    QCOMPARE(cvarSlot(46), std::string("seta cg_fov 65"));

    QTest::mouseClick(button("displayModeBorderlessButton"), Qt::LeftButton);
    QVERIFY(button("displayModeBorderlessButton")->isChecked());
    auto* window = button("displayModeWindowButton");
    window->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(window->isChecked());
    QVERIFY(!button("displayModeBorderlessButton")->isChecked());
    auto* desktop = button("resolutionDesktopButton");
    desktop->setFocus(Qt::TabFocusReason);
    QTest::keyClick(desktop, Qt::Key_Return);
    QVERIFY(desktop->isChecked());

    saveAlliedAssault(kHome);
    const std::string config = omconfig();
    // The player's lines of the same cvars give way to the window's.
    QVERIFY(config.find("seta cg_fov \"90\"") == std::string::npos);
    QVERIFY(config.find("seta r_fullscreen \"1\"") == std::string::npos);
    for (const char* line :
         {"seta cg_fov 65\r\nseta r_fullscreen 0\r\nseta r_noborder 0\r\n", "seta r_mode -2\r\n"})
        QVERIFY2(config.find(line) != std::string::npos, line);
    QCOMPARE(file(m_layout.backupPath(GameEdition::AlliedAssault, 2)),
             m_windows->main.document().sectionText(CfgSection::CvarSection));
}

void TestEngineSettings::desktopAndAListedResolutionReplaceEachOther() {
    build(InstallationLayout::openMoHAA(kHome, kData));
    auto* desktop = button("resolutionDesktopButton");
    auto* listed = button("resolution1920x1080Button");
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
    listed = button("resolution1440x900Button");
    QTest::mouseClick(listed, Qt::LeftButton);
    listed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(listed, Qt::Key_Right);
    QVERIFY(desktop->isChecked());
    QCOMPARE(cvarSlot(41), std::string("seta r_mode -2"));
    QTest::mouseClick(button("resolutionStandardButton"), Qt::LeftButton);
    QVERIFY(button("resolution1280x1024Button")->isChecked());
    QVERIFY(!desktop->isChecked());
}

void TestEngineSettings::resetAndALoadedBackupAreFollowed() {
    build(InstallationLayout::openMoHAA(kHome, kData));
    QTest::mouseClick(button("displayModeBorderlessButton"), Qt::LeftButton);
    QTest::mouseClick(button("resolutionDesktopButton"), Qt::LeftButton);
    child<QScrollBar>("fieldOfViewScrollBar")->setValue(100);

    m_fakes->dialogs.answer = true;
    QTest::mouseClick(button("resetAllButton"), Qt::LeftButton);
    QCOMPARE(cvarSlot(46), std::string("seta cg_fov 80"));
    QCOMPARE(cvarSlot(47), std::string("seta r_fullscreen 1"));
    QCOMPARE(cvarSlot(48), std::string("seta r_noborder 0"));
    QCOMPARE(child<QScrollBar>("fieldOfViewScrollBar")->value(), 80);
    QVERIFY(button("displayModeFullScreenButton")->isChecked());
    QVERIFY(!button("resolutionDesktopButton")->isChecked());
    QVERIFY(button("resolution1280x1024Button")->isChecked());

    // A backup holds the lines the save wrote; loaded, the choices follow it.
    QTest::mouseClick(button("displayModeWindowButton"), Qt::LeftButton);
    QTest::mouseClick(button("resolutionDesktopButton"), Qt::LeftButton);
    saveAlliedAssault(kHome);
    QTest::mouseClick(button("displayModeFullScreenButton"), Qt::LeftButton);
    QTest::mouseClick(button("resolution800x600Button"), Qt::LeftButton);
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* chooser = QApplication::activeModalWidget();
        opened = chooser != nullptr;
        if (!chooser)
            return;
        auto* item = chooser->findChild<QRadioButton*>(QStringLiteral("alliedAssaultBackupButton"));
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    QTest::mouseClick(button("loadBackupButton"), Qt::LeftButton);
    QVERIFY(opened);
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
    QVERIFY(button("displayModeWindowButton")->isChecked());
    QVERIFY(button("resolutionDesktopButton")->isChecked());
    QCOMPARE(cvarSlot(47), std::string("seta r_fullscreen 0"));

    // A backup of the original game's slots holds none of them: none is
    // shown chosen, and a choice adds its lines again.
    file(m_layout.backupPath(GameEdition::AlliedAssault, 2)) = "//\r\n//   CVARS\r\n//\r\nseta r_mode -1\r\n";
    QTimer::singleShot(0, this, [&] {
        QWidget* chooser = QApplication::activeModalWidget();
        auto* item = chooser->findChild<QRadioButton*>(QStringLiteral("alliedAssaultBackupButton"));
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    QTest::mouseClick(button("loadBackupButton"), Qt::LeftButton);
    for (const char* name : {"displayModeFullScreenButton", "displayModeWindowButton",
                             "displayModeBorderlessButton", "resolutionDesktopButton"})
        QVERIFY2(!button(name)->isChecked(), name);
    QTest::mouseClick(button("displayModeBorderlessButton"), Qt::LeftButton);
    QCOMPARE(cvarSlot(48), std::string("seta r_noborder 1"));
    QCOMPARE(cvarSlot(3), std::string("seta r_mode -1"));
}

void TestEngineSettings::aWineInstallationKeepsItsWindowAndFile() {
    showMain();
    for (const char* name : {"fieldOfViewGroup", "fieldOfViewScrollBar", "displayModeGroup",
                             "displayModeFullScreenButton", "resolutionDesktopButton"})
        QVERIFY2(!child(name), name);
    QVERIFY(child("resolutionPlaceholder1Button")->isVisible());
    QVERIFY(!child("resolutionPlaceholder1Button")->isEnabled());
    QCOMPARE(windowContent(&m_windows->main)->size(), QSize(1503, 770));

    m_fakes->dialogs.answer = true;
    QTest::mouseClick(button("resetAllButton"), Qt::LeftButton);
    QTest::mouseClick(button("resolution1920x1080Button"), Qt::LeftButton);
    const std::string cvars = m_windows->main.document().sectionText(CfgSection::CvarSection);
    saveAlliedAssault(kWineRoot);
    const std::string config = file(kWineRoot + "\\main\\configs\\unnamedsoldier.cfg");
    QCOMPARE(config, m_windows->main.document().composedCfg());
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
        build(InstallationLayout::openMoHAA(kHome, kData));
    else
        showMain();
    m_fakes->dialogs.answer = true;
    QTest::mouseClick(button("resetAllButton"), Qt::LeftButton);
    const std::string root = openMohaa ? kHome : kWineRoot;
    saveAlliedAssault(root);
    const std::string saved =
        openMohaa ? omconfig() : file(kWineRoot + "\\main\\configs\\unnamedsoldier.cfg");
    const std::string expected = testing::standardFile(qPrintable(standard));
    QVERIFY(!expected.empty());
    // Line by line first, so that a failure names the line.
    const auto lines = [](const std::string& text) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
            .split(QStringLiteral("\r\n"));
    };
    QCOMPARE(lines(saved), lines(expected));
    QVERIFY(saved == expected);
}

KORNBLITZ_WINDOW_TEST(TestEngineSettings);

#include "tst_engine_settings.moc"
