// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/engine_config.h"
#include "files/installation_layout.h"
#include "shell/main_window.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>

using namespace kornblitz;

namespace {

const std::string kHome = "/home/spieler/.openmohaa";
const std::string kConfig = kHome + "/main/configs/omconfig.cfg";
const QString kQuestion =
    QString::fromUtf8(kRunningGameTitle) + QLatin1Char('|') + QString::fromUtf8(kRunningGameQuestion);

}  // namespace

// A save into a home while the engine runs asks first: the running game
// writes its config itself and would overwrite the save.
class TestRunningGame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void yesSavesNoWritesNothing_data();
    void yesSavesNoWritesNothing();
    void aWinePrefixIsNeverAsked();

private:
    void build(const InstallationLayout& layout, const std::string& root);
    void save() {
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("saveAlliedAssaultButton")),
                          Qt::LeftButton);
    }

    InstallationLayout m_layout;
    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<MainWindow> m_window;
};

void TestRunningGame::init() { m_fakes = std::make_unique<testing::FakeServices>(); }

void TestRunningGame::cleanup() {
    m_window.reset();
    m_services.reset();
    m_fakes.reset();
}

void TestRunningGame::build(const InstallationLayout& layout, const std::string& root) {
    m_layout = layout;
    m_services = std::make_unique<Services>(Services{m_fakes->files, m_fakes->cues, m_fakes->wait,
                                                     m_fakes->pump, m_fakes->dialogs, m_fakes->editions,
                                                     m_fakes->browser, m_layout, m_fakes->games});
    m_window = std::make_unique<MainWindow>(*m_services);
    m_window->session().setGameRoot(root);
    m_window->session().setModFolder(GameEdition::AlliedAssault, "main");
}

void TestRunningGame::yesSavesNoWritesNothing_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no game: saved without a question") << false << false << false << true;
    QTest::newRow("game runs, Ja: saved") << true << true << true << true;
    QTest::newRow("game runs, Nein: nothing written") << true << false << true << false;
}

void TestRunningGame::yesSavesNoWritesNothing() {
    QFETCH(bool, running);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    build(InstallationLayout::openMoHAA(kHome, "/home/spieler/.local/share/Kornblitz"), kHome);
    m_fakes->files.files[kConfig] = "seta name \"Spieler\"\n";
    m_fakes->games.running = running;
    m_fakes->dialogs.answer = answer;
    save();
    QCOMPARE(m_fakes->dialogs.questions, asked ? QStringList{kQuestion} : QStringList{});
    QCOMPARE(m_fakes->games.asked, 1);
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
    if (saved) {
        QVERIFY(m_fakes->files.files[kConfig].find("// Mohaa cfg by Quarzfeder") != std::string::npos);
        QVERIFY(m_fakes->files.files.count(m_layout.backupPath(GameEdition::AlliedAssault, 1)));
        QVERIFY(!m_fakes->cues.played.empty());
    } else {
        // Not a byte, not a cue: as if the button had not been pressed.
        QCOMPARE(m_fakes->files.files.size(), std::size_t(1));
        QCOMPARE(m_fakes->files.files[kConfig], std::string("seta name \"Spieler\"\n"));
        QVERIFY(m_fakes->files.log.empty());
        QVERIFY(m_fakes->cues.played.empty());
    }
}

// The original game reads its config once and never writes it: a save there
// asks nothing, and nothing looks for running games.
void TestRunningGame::aWinePrefixIsNeverAsked() {
    build(InstallationLayout::winePrefix(), "C:\\MOHAA");
    m_fakes->games.running = true;
    save();
    QVERIFY(m_fakes->dialogs.questions.isEmpty());
    QCOMPARE(m_fakes->games.asked, 0);
    QVERIFY(m_fakes->files.files.count("C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"));
}

KORNBLITZ_WINDOW_TEST(TestRunningGame);

#include "tst_running_game.moc"
