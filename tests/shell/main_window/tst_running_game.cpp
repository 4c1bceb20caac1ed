// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/engine_config.h"
#include "files/installation_layout.h"
#include "shell/main_window/main_window.h"
#include "support/main_window_test.h"
#include "support/window_test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>

using namespace kornblitz;

namespace {

const std::string kHome = testing::kOpenMohaaHome;
const std::string kConfig = kHome + "/main/configs/omconfig.cfg";
const QString kQuestion =
    QString::fromUtf8(kRunningGameTitle) + QLatin1Char('|') + QString::fromUtf8(kRunningGameQuestion);

}  // namespace

// A save into a home while the engine runs asks first: the running game
// writes its config itself and would overwrite the save.
class TestRunningGame : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void yesSavesNoWritesNothing_data();
    void yesSavesNoWritesNothing();
    void aWinePrefixIsNeverAsked();

private:
    void build(InstallationKind kind);
    void save() {
        QTest::mouseClick(control<QPushButton>(QStringLiteral("saveAlliedAssaultButton")), Qt::LeftButton);
    }
};

// Built, not shown: the save button is pressed straight away.
void TestRunningGame::build(InstallationKind kind) {
    openWindow(kind, Shown::No);
    m_window->session().setGameRoot(testing::testRoot(kind));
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
    build(InstallationKind::OpenMoHAA);
    m_fakes->files.files[kConfig] = "seta name \"Spieler\"\n";
    m_fakes->games.running = running;
    m_fakes->dialogs.answer = answer;
    save();
    QCOMPARE(m_fakes->dialogs.questions, asked ? QStringList{kQuestion} : QStringList{});
    QCOMPARE(m_fakes->games.asked, 1);
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
    if (saved) {
        QVERIFY(m_fakes->files.files[kConfig].find("// Mohaa cfg by Quarzfeder") != std::string::npos);
        QVERIFY(m_fakes->files.files.count(m_fakes->layout.backupPath(GameEdition::AlliedAssault, 1)));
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
    build(InstallationKind::WinePrefix);
    m_fakes->games.running = true;
    save();
    QVERIFY(m_fakes->dialogs.questions.isEmpty());
    QCOMPARE(m_fakes->games.asked, 0);
    QVERIFY(m_fakes->files.files.count("C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg"));
}

KORNBLITZ_WINDOW_TEST(TestRunningGame);

#include "tst_running_game.moc"
