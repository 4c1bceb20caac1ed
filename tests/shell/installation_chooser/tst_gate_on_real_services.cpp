// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/installation_wiring.h"
#include "host/blocking_wait.h"
#include "platform/openmohaa/openmohaa_home.h"
#include "platform/program/installation_lock.h"
#include "platform/program/installation_services.h"
#include "platform/program/running_program.h"
#include "platform/wine/prefix_search.h"
#include "shell/start/installation_chooser.h"
#include "shell/start/installation_gate.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using namespace kornblitz;

namespace {

class SilentCues final : public CuePlayer {
public:
    void playCue(const std::string&) override {}
};

// A player's home with two OpenMoHAA homes and a Wine prefix holding the
// game, searched, chosen from and claimed by the program's own services.
class PlayerMachine {
public:
    enum class Game { Found, Elsewhere };

    explicit PlayerMachine(Game game = Game::Found) {
        QDir().mkpath(home());
        if (game == Game::Elsewhere) {
            // Where no search looks: an OpenMoHAA home kept among other
            // games, a Wine prefix without the game, a folder of nothing.
            QDir().mkpath(at(QStringLiteral("Spiele/openmohaa-home/mainta")));
            put(QStringLiteral("Spiele/anderes-präfix/system.reg"), "WINE REGISTRY Version 2\n\n");
            QDir().mkpath(at(QStringLiteral("Spiele/anderes-präfix/drive_c")));
            QDir().mkpath(at(QStringLiteral("Spiele/leer")));
            return;
        }
        for (const char* mod : {".config/openmohaa/main", ".openmohaa/main", ".openmohaa/mainta"})
            QDir().mkpath(at(QLatin1String(mod)));
        put(QStringLiteral(".openmohaa/main/configs/omconfig.cfg"), "seta sensitivity 2\n");
        put(QStringLiteral(".wine/user.reg"),
            "WINE REGISTRY Version 2\n\n[Software\\\\2015\\\\MOHAA] 1\n\"basepath\"=\"C:\\\\MOHAA\"\n\n");
        QDir().mkpath(at(QStringLiteral(".wine/drive_c/MOHAA/main")));
        QDir().mkpath(at(QStringLiteral(".wine/dosdevices")));
        QFile::link(QStringLiteral("../drive_c"), at(QStringLiteral(".wine/dosdevices/c:")));
    }

    QString root() const { return QFileInfo(m_dir.path()).canonicalFilePath(); }
    QString home() const { return root() + QStringLiteral("/home"); }
    QString at(const QString& path) const { return home() + QLatin1Char('/') + path; }
    SearchRoots roots() const {
        return {home(), home() + QStringLiteral("/.config"), home() + QStringLiteral("/.local/share")};
    }

    // Every folder, file and link below the root with what it holds.
    std::map<QString, QByteArray> snapshot() const {
        std::map<QString, QByteArray> tree;
        QDirIterator it(root(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            QByteArray what;
            if (info.isSymLink()) {
                what = "link " + QFile::encodeName(info.symLinkTarget());
            } else if (info.isDir()) {
                what = "folder";
            } else {
                QFile file(path);
                what = file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : "unreadable";
            }
            tree[path.mid(root().size())] = what;
        }
        return tree;
    }

private:
    void put(const QString& path, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(at(path)).path());
        QFile file(at(path));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

// The program's start between the splash and the main window, on the real
// search, services, lock and socket, all inside the machine's root.
struct RealStart {
    explicit RealStart(const PlayerMachine& machine)
        : settings(machine.root() + QStringLiteral("/settings/Kornblitz.conf"), QSettings::IniFormat),
          launchers(machine.roots()),
          homes(machine.roots()),
          everywhere({&launchers, &homes}),
          services(
              machine.at(QStringLiteral(".wine")),
              [](const PathMapper&, const InstallationLayout&) { return std::make_unique<SilentCues>(); },
              false),
          lock(machine.home() + QStringLiteral("/.config/Kornblitz/locks")),
          raiseServer([] {}, machine.home() + QStringLiteral("/.config/Kornblitz/sockets")),
          gate(everywhere, machine.at(QStringLiteral(".wine")).toStdString(), dialogs, settings,
               machine.home(), installationGateHooks(services, lock, raiseServer, wait)) {
        services.setProgramData(machine.home() + QStringLiteral("/.local/share/Kornblitz"));
    }

    QSettings settings;
    LauncherPrefixSearch launchers;
    OpenMohaaHomeSearch homes;
    CombinedSearch everywhere;
    testing::FakeDialogs dialogs;
    InstallationServices services;
    InstallationLock lock;
    RaiseServer raiseServer;
    // Runs `onWait` at each of its waits, in place of the time.
    struct Wait final : BlockingWait {
        void wait(int milliseconds) override {
            waited += milliseconds;
            if (onWait)
                onWait();
        }
        int waited = 0;
        std::function<void()> onWait;
    } wait;
    InstallationGate gate;
};

// Runs `action` on the chooser once it is up in its own modal loop.
void atTheChooser(QObject* context, std::function<void(InstallationChooser&)> action) {
    auto* timer = new QTimer(context);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, context, [timer, action] {
        if (auto* chooser = qobject_cast<InstallationChooser*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(*chooser);
        }
    });
    timer->start();
}

// Picks the row of `folder` (as the chooser shows it) and says OK.
void choose(QObject* context, const QString& folder) {
    atTheChooser(context, [folder](InstallationChooser& chooser) {
        auto* list = chooser.findChild<QListWidget*>(QStringLiteral("prefixList"));
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().contains(QStringLiteral(" — ") + folder + QStringLiteral(" — ")))
                list->setCurrentRow(row);
        }
        QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
}

}  // namespace

// Finding and offering installations only reads: until the player has
// chosen one and the program holds its lock, no file or folder appears or
// changes anywhere, in the installations or in the program's own folders.
class TestGateOnRealServices : public QObject {
    Q_OBJECT

private slots:
    void nothingIsWrittenBeforeTheChoice();
    void theChosenHomeGetsItsFoldersOnceChosen();
    void aStartWhileTheProgramIsEndingWaitsForItsEnd();
    void aProgramThatGoesOnRunningIsSaidToRunAfterFiveSeconds();
    void nothingFoundAndTheBoxEndsTheProgram();
    void nothingFoundAndAChosenFolderHoldsTheGame();
};

void TestGateOnRealServices::nothingIsWrittenBeforeTheChoice() {
    PlayerMachine machine;
    const auto before = machine.snapshot();
    RealStart start(machine);
    start.gate.startSearch();
    // A cue asked for while the search runs, as the splash's would be.
    start.services.cues().playCue(start.services.layout().soundCuePath("ja.wav"));

    int rows = 0;
    std::map<QString, QByteArray> atChooser;
    atTheChooser(this, [&](InstallationChooser& chooser) {
        rows = chooser.findChild<QListWidget*>(QStringLiteral("prefixList"))->count();
        // What a kill at this moment would leave behind.
        atChooser = machine.snapshot();
        QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    QVERIFY(!start.gate.beforeMainWindow());
    QCOMPARE(rows, 3);
    QVERIFY(atChooser == before);
    QVERIFY(machine.snapshot() == before);
    QVERIFY(!QFile::exists(start.settings.fileName()));
}

void TestGateOnRealServices::theChosenHomeGetsItsFoldersOnceChosen() {
    PlayerMachine machine;
    RealStart start(machine);
    start.gate.startSearch();
    choose(this, QStringLiteral("~/.openmohaa"));
    QVERIFY(start.gate.beforeMainWindow());
    QCOMPARE(start.services.folder(), machine.at(QStringLiteral(".openmohaa")));
    for (const char* made : {".openmohaa/main/configs", ".openmohaa/mainta/configs", ".local/share/Kornblitz",
                             ".config/Kornblitz/locks"})
        QVERIFY2(QFileInfo(machine.at(QLatin1String(made))).isDir(), made);
    // The homes not chosen are as they were.
    QVERIFY(!QFileInfo::exists(machine.at(QStringLiteral(".config/openmohaa/main/configs"))));
    QCOMPARE(QFile(machine.at(QStringLiteral(".openmohaa/main/configs/omconfig.cfg"))).size(), 19);
}

// The program holding the installation is in its closing sequence: it
// answers no raise, and ends a few waits later. This start then runs.
void TestGateOnRealServices::aStartWhileTheProgramIsEndingWaitsForItsEnd() {
    PlayerMachine machine;
    auto ending =
        std::make_unique<InstallationLock>(machine.home() + QStringLiteral("/.config/Kornblitz/locks"));
    QCOMPARE(ending->tryLock(machine.at(QStringLiteral(".openmohaa"))), InstallationLock::Outcome::Taken);
    RealStart start(machine);
    int waits = 0;
    start.wait.onWait = [&] {
        if (++waits == 20)
            ending.reset();  // the closing sequence is over
    };
    start.gate.startSearch();
    choose(this, QStringLiteral("~/.openmohaa"));
    QVERIFY(start.gate.beforeMainWindow());
    QCOMPARE(waits, 20);
    QVERIFY(start.dialogs.inFront.isEmpty());
    QCOMPARE(start.services.folder(), machine.at(QStringLiteral(".openmohaa")));
}

void TestGateOnRealServices::aProgramThatGoesOnRunningIsSaidToRunAfterFiveSeconds() {
    PlayerMachine machine;
    InstallationLock running(machine.home() + QStringLiteral("/.config/Kornblitz/locks"));
    QCOMPARE(running.tryLock(machine.at(QStringLiteral(".openmohaa"))), InstallationLock::Outcome::Taken);
    RealStart start(machine);
    start.gate.startSearch();
    choose(this, QStringLiteral("~/.openmohaa"));
    QVERIFY(!start.gate.beforeMainWindow());
    QCOMPARE(start.wait.waited, kEndingMilliseconds);
    QCOMPARE(start.dialogs.inFront,
             QStringList{QStringLiteral("Hinweis|Kornblitz läuft bereits für diese Installation.")});
}

// The search finds nothing; the player ends at the box: nothing is written
// beyond the fallback's lock, nothing remembered.
void TestGateOnRealServices::nothingFoundAndTheBoxEndsTheProgram() {
    PlayerMachine machine(PlayerMachine::Game::Elsewhere);
    RealStart start(machine);
    start.gate.startSearch();
    QVERIFY(start.gate.beforeMainWindow());
    const auto before = machine.snapshot();
    start.dialogs.choiceAnswers = {1};
    const QString box = nothingFoundBoxText(start.launchers.placesSearched(), start.homes.placesSearched());
    QVERIFY(!start.gate.chooseFolderInstead(box));
    QCOMPARE(start.dialogs.choices, QStringList{"Nichts gefunden|" + box + "|Ordner wählen …/Beenden"});
    QVERIFY(start.dialogs.folderDialogs.isEmpty());
    QVERIFY(machine.snapshot() == before);
    QVERIFY(!QFile::exists(start.settings.fileName()));
    QCOMPARE(start.services.folder(), machine.at(QStringLiteral(".wine")));
}

// The folder button: a cancelled dialog, a folder of nothing and a prefix
// without the game are explained and offered again; the OpenMoHAA home is
// then claimed, used as --openmohaa would, and remembered.
void TestGateOnRealServices::nothingFoundAndAChosenFolderHoldsTheGame() {
    PlayerMachine machine(PlayerMachine::Game::Elsewhere);
    RealStart start(machine);
    start.gate.startSearch();
    QVERIFY(start.gate.beforeMainWindow());
    const QString empty = machine.at(QStringLiteral("Spiele/leer"));
    const QString otherPrefix = machine.at(QStringLiteral("Spiele/anderes-präfix"));
    const QString home = machine.at(QStringLiteral("Spiele/openmohaa-home"));
    start.dialogs.choiceAnswers = {0, 0, 0, 0};
    start.dialogs.folders = {QString(), empty, otherPrefix, home};
    QVERIFY(start.gate.chooseFolderInstead(QStringLiteral("nichts")));

    const QString again = QStringLiteral("\n\nWählen Sie einen anderen Ordner oder beenden Sie Kornblitz.");
    const QString buttons = QStringLiteral("|Ordner wählen …/Beenden");
    QCOMPARE(
        start.dialogs.choices,
        (QStringList{
            "Nichts gefunden|nichts" + buttons, "Nichts gefunden|nichts" + buttons,
            "Nichts gefunden|„" + empty +
                "“ ist weder ein Wine-Präfix mit dem Spiel (ein Ordner mit drive_c und system.reg) noch "
                "ein OpenMoHAA-Ordner (ein Ordner mit main, mainta oder maintt)." +
                again + buttons,
            "Nichts gefunden|In „" + otherPrefix +
                "“ ist kein Allied Assault, Spearhead oder Breakthrough installiert: Die Registry dieses "
                "Wine-Präfixes nennt keins davon." +
                again + buttons}));
    QCOMPARE(start.dialogs.folderDialogs.size(), 4);
    QCOMPARE(start.dialogs.folderDialogs.front(), QStringLiteral("Ordner des Spiels wählen"));
    QCOMPARE(start.services.folder(), home);
    QCOMPARE(start.services.layout().kind, InstallationKind::OpenMoHAA);
    QVERIFY(QFileInfo(home + QStringLiteral("/mainta/configs")).isDir());
    // Remembered as a choice in the chooser is, and held by this program.
    QCOMPARE(start.settings.value(InstallationGate::lastChoiceKey()).toString(), home);
    InstallationLock other(machine.home() + QStringLiteral("/.config/Kornblitz/locks"));
    QCOMPARE(other.tryLock(home), InstallationLock::Outcome::HeldByAnother);
}

KORNBLITZ_WINDOW_TEST(TestGateOnRealServices);

#include "tst_gate_on_real_services.moc"
