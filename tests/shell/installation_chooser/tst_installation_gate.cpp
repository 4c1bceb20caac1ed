// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window/main_window.h"
#include "shell/start/application_flow.h"
#include "shell/start/installation_chooser.h"
#include "shell/start/installation_gate.h"
#include "shell/start/splash_window.h"
#include "shell/windows/finder_window.h"
#include "support/fake_services.h"
#include "support/show_script.h"
#include "support/window_test_main.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <condition_variable>
#include <mutex>

using namespace kornblitz;

namespace {

// Answers with a fixed list, on whatever thread asks; can be held until
// the test lets it go.
class FakeSearch final : public InstallationSearch {
public:
    // Called on the search's own thread while the test runs on the user interface thread. The
    // mutex covers the wait, the noted thread and the copy of the list that is returned.
    std::vector<FoundInstallation> findInstallations() override {
        std::unique_lock<std::mutex> lock(m_mutex);
        searchThread = QThread::currentThread();
        // The predicate is checked before sleeping and after each wake-up, so a search that was
        // never held, or was released before it got here, returns at once.
        m_released.wait(lock, [this] { return !held; });
        return found;
    }
    std::string placesSearched() const override { return "~/.wine, Lutris"; }

    // Clears the flag under the lock and wakes the waiting search after the lock is gone, so the
    // woken thread does not run straight into it.
    void release() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            held = false;
        }
        m_released.notify_all();
    }

    // Set this and held before startSearch(): the tests write them without the lock, which is fine
    // only while no search is running.
    std::vector<FoundInstallation> found;
    bool held = false;
    // For comparing addresses only; the thread may have ended by the time a test looks at it.
    QThread* searchThread = nullptr;

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
};

const FoundInstallation kLutris{
    "/home/u/Games/mohaa", "Lutris", {GameEdition::AlliedAssault, GameEdition::Spearhead}};
const FoundInstallation kSteam{
    "/home/u/.steam/steam/steamapps/compatdata/2620/pfx", "Steam", {GameEdition::Breakthrough}};
const std::string kFallback = "/home/u/.wine";

// Runs `action` on the chooser once it is up in its own modal loop; looks
// for it from the event loop for as long as the script lives.
class ChooserScript final : public QObject {
public:
    // Must exist before beforeMainWindow() is called, because that call blocks in the chooser's
    // modal loop and only a timer can act from inside it. The zero interval polls whenever the
    // event loop turns.
    explicit ChooserScript(std::function<void(InstallationChooser&)> action) : m_action(std::move(action)) {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* chooser = qobject_cast<InstallationChooser*>(QApplication::activeModalWidget())) {
                // Stopped before the action runs: clicks and keys can process events, and a second
                // timeout would count and drive the same chooser twice.
                m_timer.stop();
                ++shown;
                m_action(*chooser);
            }
        });
        m_timer.start();
    }

    // Either 0 or 1, since the timer is stopped at the first chooser found. A test that expects no
    // question checks for 0.
    int shown = 0;

private:
    std::function<void(InstallationChooser&)> m_action;
    QTimer m_timer;
};

void clickButton(QWidget& window, const char* name) {
    QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

// The gate on a fake search, with what it did recorded.
struct GateRun {
    // The settings file lies in the run's own temporary folder, so nothing touches the user's
    // settings and no run sees the choice of another.
    GateRun() : settings(dir.path() + QStringLiteral("/Kornblitz.conf"), QSettings::IniFormat) {}

    // Builds the gate on the first call and returns the same one afterwards. raiseRunning is
    // handed over as it stands at that moment, so a test has to set it before its first gate()
    // call. The lambdas instead go through this and read lockFree and claim each time they are
    // called.
    InstallationGate& gate() {
        if (!m_gate)
            m_gate = std::make_unique<InstallationGate>(
                search, kFallback, dialogs, settings, QStringLiteral("/home/u"),
                InstallationGate::Hooks{[this](const FoundInstallation& installation) {
                                            used.push_back(installation.folder);
                                            usedKinds.push_back(installation.kind);
                                        },
                                        [this](const std::string& p) {
                                            claimed.push_back(p);
                                            // lockFree wins over claim: with it false the answer
                                            // is RunningElsewhere, whatever claim says.
                                            return lockFree ? claim : InstallationClaim::RunningElsewhere;
                                        },
                                        raiseRunning,
                                        {},
                                        {},
                                        {}});
        return *m_gate;
    }
    // Looks on disk instead of asking the QSettings object. The folder starts empty and
    // constructing QSettings creates no file, so an existing file means that something was stored.
    bool settingsWritten() const { return QFile::exists(settings.fileName()); }

    // Has to stay above settings: members are built in this order, and the settings path comes
    // from this folder. On the way out settings goes first, while the folder still exists.
    QTemporaryDir dir;
    QSettings settings;
    FakeSearch search;
    testing::FakeDialogs dialogs;
    bool lockFree = true;
    InstallationClaim claim = InstallationClaim::Claimed;  // when lockFree
    std::function<bool(const std::string&)> raiseRunning;
    // Folders in the order the gate reported them for use; usedKinds runs parallel to it. There
    // can be more entries than claims, as the list may hold a folder read ahead of the choice.
    std::vector<std::string> used;
    std::vector<InstallationKind> usedKinds;
    std::vector<std::string> claimed;

private:
    // Declared last and so destroyed first, while the search, dialogs and settings it was given
    // are still alive.
    std::unique_ptr<InstallationGate> m_gate;
};

}  // namespace

class TestInstallationGate : public QObject {
    Q_OBJECT

private slots:
    void oneOrNoPrefixIsUsedWithoutAsking_data();
    void oneOrNoPrefixIsUsedWithoutAsking();
    void severalAreOfferedAndTheChoiceRemembered();
    void aPrefixAndAnOpenMohaaHomeAreBothOffered();
    void cancellingEndsWritingNothing();
    void anotherProgramOnThePrefixEndsWithTheBoxWritingNothing_data();
    void anotherProgramOnThePrefixEndsWithTheBoxWritingNothing();
    void noLockAtAllEndsWithAnErrorBoxWritingNothing();
    void anotherProgramOnThePrefixIsRaisedOrTheBoxSaysIt_data();
    void anotherProgramOnThePrefixIsRaisedOrTheBoxSaysIt();
    void theSearchRunsOffTheUserInterfaceThreadAndIsWaitedFor();
    void nothingFoundHintSaysWhereAndHow();
    void aHomeWithoutModFolderIsNamedWithTheFoldersLookedFor();
    void flowEndsWithoutTheMainWindowWhenTheGateSaysSo();
    void flowAddsTheHintAfterTheFinderFoundNothing();
    void flowSearchesAgainAfterAFolderWasChosen();
};

void TestInstallationGate::oneOrNoPrefixIsUsedWithoutAsking_data() {
    QTest::addColumn<bool>("one");
    QTest::newRow("one prefix holds the game") << true;
    QTest::newRow("none does: ~/.wine") << false;
}

// With at most one folder there is nothing to ask: Lutris is taken if it was found, otherwise the
// fallback. The folder is claimed exactly once, and no choice is stored because none was made.
void TestInstallationGate::oneOrNoPrefixIsUsedWithoutAsking() {
    QFETCH(bool, one);
    GateRun run;
    if (one)
        run.search.found = {kLutris};
    const std::string expected = one ? kLutris.folder : kFallback;
    run.gate().startSearch();
    // Should not fire. If a chooser did appear, rejecting it lets the call below return, so the
    // test fails instead of hanging.
    ChooserScript script([](InstallationChooser& chooser) { chooser.reject(); });
    QVERIFY(run.gate().beforeMainWindow());
    QCOMPARE(script.shown, 0);
    QCOMPARE(run.used.back(), expected);
    QCOMPARE(run.claimed, std::vector<std::string>{expected});
    QVERIFY(!run.settingsWritten());
    QVERIFY(run.dialogs.informations.isEmpty());
}

// Two runs. The first starts with empty settings, moves from row 0 to row 1 and must store the
// Steam folder. The second starts with that folder stored and presses OK without moving, so it
// ends on Steam only if row 1 was preselected.
void TestInstallationGate::severalAreOfferedAndTheChoiceRemembered() {
    GateRun run;
    run.search.found = {kLutris, kSteam};
    run.gate().startSearch();
    QString title;
    int preselected = -1;
    ChooserScript script([&](InstallationChooser& chooser) {
        title = chooser.windowTitle();
        auto* list = chooser.findChild<QListWidget*>(QStringLiteral("prefixList"));
        preselected = list->currentRow();
        QTest::keyClick(list, Qt::Key_Down);
        clickButton(chooser, "okButton");
    });
    QVERIFY(run.gate().beforeMainWindow());
    QCOMPARE(script.shown, 1);
    QCOMPARE(title, QStringLiteral("Installation wählen"));
    QCOMPARE(preselected, 0);
    QCOMPARE(run.used.back(), kSteam.folder);
    // The claim comes after the choice: Lutris, though first in the list, must not appear here.
    QCOMPARE(run.claimed, std::vector<std::string>{kSteam.folder});
    QCOMPARE(run.settings.value(InstallationGate::lastChoiceKey()).toString().toStdString(), kSteam.folder);

    // The next start offers the same row first.
    GateRun next;
    QFile::remove(next.settings.fileName());
    // The second run has its own temporary folder, so the stored choice is put there by hand
    // instead of carried over from the first.
    next.settings.setValue(InstallationGate::lastChoiceKey(), QString::fromStdString(kSteam.folder));
    next.search.found = {kLutris, kSteam};
    next.gate().startSearch();
    ChooserScript again([&](InstallationChooser& chooser) {
        preselected = chooser.findChild<QListWidget*>(QStringLiteral("prefixList"))->currentRow();
        clickButton(chooser, "okButton");
    });
    QVERIFY(next.gate().beforeMainWindow());
    QCOMPARE(preselected, 1);
    QCOMPARE(next.used.back(), kSteam.folder);
}

void TestInstallationGate::aPrefixAndAnOpenMohaaHomeAreBothOffered() {
    // The fourth field sets the kind explicitly; the entries without it are expected to come
    // through as WinePrefix.
    const FoundInstallation home{
        "/home/u/.config/openmohaa", "OpenMoHAA", {GameEdition::AlliedAssault}, InstallationKind::OpenMoHAA};
    GateRun run;
    run.search.found = {kLutris, home};
    run.gate().startSearch();
    QStringList rows;
    ChooserScript script([&](InstallationChooser& chooser) {
        auto* list = chooser.findChild<QListWidget*>(QStringLiteral("prefixList"));
        for (int row = 0; row < list->count(); ++row)
            rows.append(list->item(row)->text());
        QTest::keyClick(list, Qt::Key_Down);
        clickButton(chooser, "okButton");
    });
    QVERIFY(run.gate().beforeMainWindow());
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[1].contains(QStringLiteral("OpenMoHAA")));
    // The first found is read while the chooser is up; the one chosen comes
    // with its kind.
    QCOMPARE(run.used, (std::vector<std::string>{kLutris.folder, home.folder}));
    QCOMPARE(run.usedKinds,
             (std::vector<InstallationKind>{InstallationKind::WinePrefix, InstallationKind::OpenMoHAA}));
    // Reading ahead takes no claim: used holds both folders, but only the chosen one is claimed.
    QCOMPARE(run.claimed, std::vector<std::string>{home.folder});
}

// Cancelling makes beforeMainWindow() return false, which ends the start. Nothing may be left
// behind: no claim, no settings file and no message box.
void TestInstallationGate::cancellingEndsWritingNothing() {
    GateRun run;
    run.search.found = {kLutris, kSteam};
    run.gate().startSearch();
    ChooserScript script([](InstallationChooser& chooser) { clickButton(chooser, "cancelButton"); });
    QVERIFY(!run.gate().beforeMainWindow());
    QCOMPARE(script.shown, 1);
    QVERIFY(run.claimed.empty());
    QVERIFY(!run.settingsWritten());
    QVERIFY(run.dialogs.informations.isEmpty());
}

void TestInstallationGate::anotherProgramOnThePrefixEndsWithTheBoxWritingNothing_data() {
    QTest::addColumn<bool>("several");
    QTest::newRow("one prefix") << false;
    QTest::newRow("chosen in the chooser") << true;
}

// The claim fails in both rows, and the result must be the same whether the folder was the only
// one or was picked. In the one-prefix row no chooser opens and the script stays idle; in the
// other it accepts row 0, which is Lutris.
void TestInstallationGate::anotherProgramOnThePrefixEndsWithTheBoxWritingNothing() {
    QFETCH(bool, several);
    GateRun run;
    run.lockFree = false;
    run.search.found =
        several ? std::vector<FoundInstallation>{kLutris, kSteam} : std::vector<FoundInstallation>{kLutris};
    run.gate().startSearch();
    ChooserScript script([](InstallationChooser& chooser) { clickButton(chooser, "okButton"); });
    QVERIFY(!run.gate().beforeMainWindow());
    // The fake records a box as title, bar, text. It is expected in inFront, not in informations,
    // so the kind of box counts as well as its words.
    QCOMPARE(run.dialogs.inFront,
             QStringList{QStringLiteral("Hinweis|Kornblitz läuft bereits für diese Installation.")});
    // The choice is stored only once the claim has succeeded; otherwise a refused folder would be
    // preselected at the next start.
    QVERIFY(!run.settingsWritten());
}

void TestInstallationGate::noLockAtAllEndsWithAnErrorBoxWritingNothing() {
    GateRun run;
    // lockFree stays true, so the claim hook passes this value on. Unlike RunningElsewhere it
    // means that no lock could be made at all, and it is reported as an error instead of a notice.
    run.claim = InstallationClaim::NoLock;
    run.search.found = {kLutris};
    run.gate().startSearch();
    QVERIFY(!run.gate().beforeMainWindow());
    QCOMPARE(run.dialogs.errors,
             QStringList{QStringLiteral(
                 "Kornblitz kann in ~/.config/Kornblitz/locks keine Sperrdatei anlegen und wird beendet.")});
}

void TestInstallationGate::anotherProgramOnThePrefixIsRaisedOrTheBoxSaysIt_data() {
    QTest::addColumn<bool>("answers");
    QTest::newRow("it answers: raised, no box") << true;
    QTest::newRow("it does not: the box") << false;
}

void TestInstallationGate::anotherProgramOnThePrefixIsRaisedOrTheBoxSaysIt() {
    QFETCH(bool, answers);
    GateRun run;
    run.lockFree = false;
    std::vector<std::string> asked;
    // Set before the first gate() call, which hands the hook over. It records whom it was asked to
    // raise and answers as the data row says.
    run.raiseRunning = [&](const std::string& prefix) {
        asked.push_back(prefix);
        return answers;
    };
    run.search.found = {kLutris};
    run.gate().startSearch();
    QVERIFY(!run.gate().beforeMainWindow());
    QCOMPARE(asked, std::vector<std::string>{kLutris.folder});
    // An answer from the running program replaces the box: true gives 0 boxes, false gives 1. The
    // start ends either way.
    QCOMPARE(run.dialogs.inFront.size(), answers ? 0 : 1);
    QVERIFY(run.dialogs.informations.isEmpty());
    QVERIFY(!run.settingsWritten());
}

void TestInstallationGate::theSearchRunsOffTheUserInterfaceThreadAndIsWaitedFor() {
    GateRun run;
    run.search.found = {kLutris};
    // Must be set before startSearch(), or the search could finish before it is held and nothing
    // would be waited for.
    run.search.held = true;
    run.gate().startSearch();
    // The hand-over comes while the search is still held; it waits in an
    // event loop of its own, where the search is let go.
    QTimer::singleShot(0, [&] { run.search.release(); });
    QVERIFY(run.gate().beforeMainWindow());
    QVERIFY(run.search.searchThread);
    // The pointer is read after the gate has taken over the result, so the search is done writing
    // it.
    QVERIFY(run.search.searchThread != QThread::currentThread());
    QCOMPARE(run.used.back(), kLutris.folder);
}

void TestInstallationGate::nothingFoundHintSaysWhereAndHow() {
    GateRun run;
    // Works without a search having been started: the text takes its list of places from
    // placesSearched(), here "~/.wine, Lutris".
    const QString hint = QString::fromStdString(run.gate().nothingFoundHint());
    QVERIFY2(hint.contains(QStringLiteral("~/.wine, Lutris")), qPrintable(hint));
    QVERIFY(hint.contains(QStringLiteral("WINEPREFIX")));
    QVERIFY(hint.contains(QStringLiteral("--prefix")));
    QVERIFY(hint.endsWith(QLatin1Char('.')));
    // The hint has to be a single line that ends as a sentence.
    QVERIFY(!hint.contains(QLatin1Char('\n')));
}

void TestInstallationGate::aHomeWithoutModFolderIsNamedWithTheFoldersLookedFor() {
    const QString text = QString::fromStdString(noModFolderText("/home/spieler/Spiele/moh"));
    for (const char* part : {"„/home/spieler/Spiele/moh“", "„main“", "„mainta“", "„maintt“",
                             "--openmohaa <Ordner>", "--prefix <Ordner>", "WINEPREFIX="})
        QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text));
    QVERIFY(text.endsWith(QLatin1Char('.')));
    // Straight quotes must not be mixed in with the German ones.
    QVERIFY(!text.contains(QLatin1Char('"')));
}

// Runs the whole start with a gate that refuses. The flow must ask it once, after the splash is
// gone, then return 0 without showing the main window.
void TestInstallationGate::flowEndsWithoutTheMainWindowWhenTheGateSaysSo() {
    testing::FakeServices fakes;
    SplashWindow* splash = nullptr;
    int mainShown = 0;
    int gateAsked = 0;
    bool splashGone = false;
    std::vector<std::unique_ptr<testing::ShowScript>> scripts;
    StartHooks hooks;
    hooks.beforeMainWindow = [&] {
        ++gateAsked;
        // Taken inside the hook because the order matters here: a chooser or box opened by the
        // gate must not sit behind the splash.
        splashGone = !splash->isVisible();
        return false;
    };
    const int code = runKornblitz(
        fakes.services,
        [&] {
            // Bounds the test: a flow that never quits leaves the loop with 1 after 20 seconds,
            // and the comparison with 0 fails.
            QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
            // Queued so that it runs once the loop below is turning; firing the splash's timer by
            // hand saves waiting for its real interval.
            QTimer::singleShot(0, [&] {
                QVERIFY(testing::fireTimer(splash->findChild<QTimer*>(QStringLiteral("splashTimer"))));
            });
            return QApplication::exec();
        },
        [] { QCoreApplication::exit(0); },
        [&](QWidget& window) {
            // Windows are handed in here one by one. The splash is only remembered, while a main
            // window gets a script that counts its showing and hides it again.
            if (auto* form4 = qobject_cast<SplashWindow*>(&window))
                splash = form4;
            else if (auto* main = qobject_cast<MainWindow*>(&window))
                scripts.push_back(std::make_unique<testing::ShowScript>(main, [&mainShown, main] {
                    ++mainShown;
                    main->hide();
                }));
        },
        hooks);
    QCOMPARE(code, 0);
    QCOMPARE(gateAsked, 1);
    QVERIFY(splashGone);
    QCOMPARE(mainShown, 0);
}

// Records the steps of the start in one list, so their order is checked along with their presence:
// gate, main window, hint, end of the loop.
void TestInstallationGate::flowAddsTheHintAfterTheFinderFoundNothing() {
    testing::FakeServices fakes;
    SplashWindow* splash = nullptr;
    QStringList steps;
    std::vector<std::unique_ptr<testing::ShowScript>> scripts;
    StartHooks hooks;
    // The comma operator appends the step first and then returns true, which lets the start go on.
    hooks.beforeMainWindow = [&] { return steps << QStringLiteral("gate"), true; };
    hooks.afterNothingFound = [&] {
        // Puts the number of waits so far into the step itself. The expected "hint after waits: 1"
        // shows that the finder's own message had been waited on before the hint came.
        steps << QStringLiteral("hint after waits: ") + QString::number(fakes.wait.waits.size());
        showNothingFound(fakes.dialogs, nothingFoundText("~/.wine", InstallationLayout::winePrefix()));
        // No folder was chosen, so there is no second search and the run ends.
        return false;
    };
    const int code = runKornblitz(
        fakes.services,
        [&] {
            QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
            QTimer::singleShot(0, [&] {
                QVERIFY(testing::fireTimer(splash->findChild<QTimer*>(QStringLiteral("splashTimer"))));
            });
            const int result = QApplication::exec();
            steps << QStringLiteral("loop ended");
            return result;
        },
        [] { QCoreApplication::exit(0); },
        [&](QWidget& window) {
            if (auto* form4 = qobject_cast<SplashWindow*>(&window))
                splash = form4;
            else if (auto* main = qobject_cast<MainWindow*>(&window))
                scripts.push_back(std::make_unique<testing::ShowScript>(main, [&steps, main] {
                    steps << QStringLiteral("main");
                    auto* timer2 = main->findChild<QTimer*>(QStringLiteral("finderTimer"));
                    // The timer may not be running yet when the main window is shown; this keeps
                    // processing events until it is, and firing comes after that.
                    QTRY_VERIFY(timer2->isActive());
                    testing::fireTimer(timer2);
                }));
            else if (auto* finder = qobject_cast<FinderWindow*>(&window))
                scripts.push_back(std::make_unique<testing::ShowScript>(finder, [finder] {
                    // Steps the search by hand until the finder closes itself, so the test does
                    // not depend on the timer's interval.
                    while (finder->isVisible())
                        testing::fireTimer(finder->findChild<QTimer*>(QStringLiteral("searchStepTimer")));
                }));
        },
        hooks);
    QCOMPARE(code, 0);
    QCOMPARE(steps, (QStringList{"gate", "main", "hint after waits: 1", "loop ended"}));
    // Seen by a player who started the program from the menu, too.
    QCOMPARE(fakes.dialogs.informations,
             QStringList{QStringLiteral("Hinweis|") + QString::fromStdString(nothingFoundText(
                                                          "~/.wine", InstallationLayout::winePrefix()))});
}

// A folder chosen in the nothing-found box: the finder looks again, in the
// window that stayed open; nothing found there either, the run ends.
void TestInstallationGate::flowSearchesAgainAfterAFolderWasChosen() {
    testing::FakeServices fakes;
    SplashWindow* splash = nullptr;
    MainWindow* mainWindow = nullptr;
    FinderWindow* finderWindow = nullptr;
    QStringList steps;
    std::vector<std::unique_ptr<testing::ShowScript>> scripts;
    StartHooks hooks;
    hooks.beforeMainWindow = [] { return true; };
    int asked = 0;
    hooks.afterNothingFound = [&] {
        steps << QStringLiteral("nothing found %1").arg(++asked);
        // True asks for another search, false ends the run. The counter has just been raised, so
        // the first call returns true and the second false.
        return asked == 1;
    };
    const int code = runKornblitz(
        fakes.services,
        [&] {
            QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
            QTimer::singleShot(0, [&] {
                QVERIFY(testing::fireTimer(splash->findChild<QTimer*>(QStringLiteral("splashTimer"))));
            });
            // The finder's timer of the main window, fired by the test once it runs.
            QTimer driver;
            // Fires on each turn of the loop but acts only while the main window's timer is active
            // and the finder is known and hidden. That lets it start the second search as well as
            // the first, and keeps it out of a search in progress.
            QObject::connect(&driver, &QTimer::timeout, [&] {
                auto* timer =
                    mainWindow ? mainWindow->findChild<QTimer*>(QStringLiteral("finderTimer")) : nullptr;
                if (timer && timer->isActive() && finderWindow && !finderWindow->isVisible())
                    testing::fireTimer(timer);
            });
            // The driver lives in this function, so it stops when the loop returns.
            driver.start(0);
            return QApplication::exec();
        },
        [] { QCoreApplication::exit(0); },
        [&](QWidget& window) {
            if (auto* form4 = qobject_cast<SplashWindow*>(&window))
                splash = form4;
            else if (auto* main = qobject_cast<MainWindow*>(&window))
                mainWindow = main;
            else if (auto* finder = qobject_cast<FinderWindow*>(&window)) {
                finderWindow = finder;
                scripts.push_back(std::make_unique<testing::ShowScript>(finder, [&steps, finder] {
                    steps << QStringLiteral("finder");
                    while (finder->isVisible())
                        testing::fireTimer(finder->findChild<QTimer*>(QStringLiteral("searchStepTimer")));
                }));
            }
        },
        hooks);
    QCOMPARE(code, 0);
    // Two full rounds: the first answer leads back to the finder, the second ends the run with
    // code 0.
    QCOMPARE(steps, (QStringList{"finder", "nothing found 1", "finder", "nothing found 2"}));
    // Each search waited on its nothing-found message.
    QCOMPARE(fakes.wait.waits.size(), std::size_t{2});
}

KORNBLITZ_WINDOW_TEST(TestInstallationGate);

#include "tst_installation_gate.moc"
