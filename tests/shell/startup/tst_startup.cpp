// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window/main_window.h"
#include "shell/start/application_flow.h"
#include "shell/start/splash_window.h"
#include "shell/windows/finder_window.h"
#include "shell/windows/model_chooser.h"
#include "shell/windows/voice_dialogs.h"
#include "support/fake_services.h"
#include "support/show_script.h"
#include "support/window_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace kornblitz;

namespace {

// Builds the full path that the fake cue player records, so cue("hit2.wav") stands for
// C:\Windows\SOUNDS\hit2.wav. The recorded lists are compared as exact strings, which makes upper
// and lower case count.
std::string cue(const char* file) { return std::string("C:\\Windows\\SOUNDS\\") + file; }

// Sets off the timer's handler at once instead of waiting for its interval. QVERIFY returns only
// from this helper when it fails; the caller carries on with its next statement.
void fire(QTimer* timer) { QVERIFY(testing::fireTimer(timer)); }

// Looks the timer up by object name among all descendants of the window. The result is null when
// no timer has that name, and callers use it without a check, so the names passed here must match
// those the windows give their timers.
QTimer* timerOf(QObject* window, const char* name) {
    return window->findChild<QTimer*>(QString::fromLatin1(name));
}

// Stores a value under the same root, key path and value name that the row of kFinderLookups
// holds, so the fake answers a read of that row. The row number is not checked and must lie inside
// the table.
void setRegistry(testing::FakeServices& fakes, int lookup, const char* text) {
    const FinderLookup& row = kFinderLookups[lookup];
    fakes.registry.values[{row.root, row.keyPath, row.valueName}] = text;
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void windowsAreCreatedOnceInOrder();
    void companionWindowIsBuiltOnceWhenFirstOpened();
    // Qt Test calls the _data slot first and then runs the slot of the same name once for each
    // row.
    void errorWhileStartingShowsTheBoxAndEndsWithZero_data();
    void errorWhileStartingShowsTheBoxAndEndsWithZero();
    void wholeRunFromSplashToClosing();
    void runEndsAfterTheFinderFoundNothing();
};

// What the windows look like when the event loop starts.
static void checkWindowsBeforeTheLoop() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kornblitz"));
    // topLevelWidgets() also returns hidden windows and widgets that belong to Qt itself, hence
    // the filter on the class name before anything is checked.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString kind = QString::fromLatin1(window->metaObject()->className());
        if (!kind.startsWith(QLatin1String("kornblitz::")))
            continue;
        if (auto* splash = qobject_cast<SplashWindow*>(window)) {
            QVERIFY(splash->isVisible());
            QCOMPARE(splash->size(), QSize(497, 211));
            QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(timerOf(splash, "splashTimer")->isActive());
            // The splash stays up for 6000 ms. The timer is already running here but cannot fire,
            // because no event loop processes it yet.
            QCOMPARE(timerOf(splash, "splashTimer")->interval(), 6000);
            QVERIFY(!splash->findChild<QLabel*>(QStringLiteral("splashScreenPicture"))->pixmap().isNull());
            continue;
        }
        // Apart from the splash, each window of the program must exist but still be hidden at this
        // point.
        QVERIFY2(!window->isVisible(), qPrintable(kind));
        if (auto* main = qobject_cast<MainWindow*>(window)) {
            // The slide timer runs from the start although the main window is hidden, while the
            // finder timer must stay idle until later.
            QVERIFY(timerOf(main, "slideTimer")->isActive());
            QVERIFY(!timerOf(main, "finderTimer")->isActive());
        }
    }
}

void TestStartup::windowsAreCreatedOnceInOrder() {
    testing::FakeServices fakes;
    QStringList created;
    bool loopRan = false;
    const int code = runKornblitz(
        fakes.services,
        [&] {
            loopRan = true;
            checkWindowsBeforeTheLoop();
            // An arbitrary value that must come back as the result of runKornblitz, which shows
            // that the loop's own code is passed through.
            return 7;
        },
        [] {}, [&](QWidget& window) { created << QString::fromLatin1(window.metaObject()->className()); });
    QVERIFY(loopRan);
    QCOMPARE(code, 7);
    // The companion windows wait until they are first opened.
    QCOMPARE(created,
             (QStringList{"kornblitz::SplashWindow", "kornblitz::MainWindow", "kornblitz::FinderWindow"}));
    QVERIFY(fakes.dialogs.errors.isEmpty());
}

void TestStartup::companionWindowIsBuiltOnceWhenFirstOpened() {
    testing::FakeServices fakes;
    QStringList created;
    // Declared before the flow, so it is destroyed after it and the callback's references stay
    // valid for as long as the flow exists.
    std::unique_ptr<testing::ShowScript> closeVoices;
    ApplicationFlow flow(
        fakes.services, [] {},
        [&](QWidget& window) {
            created << QString::fromLatin1(window.metaObject()->className());
            // The script is attached while the dialog is being announced, before its first show,
            // and rejects it each time it appears. Without that the click below would leave the
            // dialog open.
            if (auto* voices = qobject_cast<VoiceDialogs*>(&window))
                closeVoices = std::make_unique<testing::ShowScript>(voices, [voices] { voices->reject(); });
        });
    flow.start();
    QCOMPARE(created.size(), 3);
    // The main window's "Sounddialoge" builds it and opens it.
    QTest::mouseClick(flow.mainWindow().findChild<QPushButton*>(QStringLiteral("voiceDialogsButton")),
                      Qt::LeftButton);
    QCOMPARE(created.last(), QStringLiteral("kornblitz::VoiceDialogs"));
    QCOMPARE(closeVoices->shown, 1);
    QTest::mouseClick(flow.mainWindow().findChild<QPushButton*>(QStringLiteral("voiceDialogsButton")),
                      Qt::LeftButton);
    // The same script object counts the second opening, and the class name still occurs once in
    // the list: the dialog is reused and not built again.
    QCOMPARE(closeVoices->shown, 2);
    QCOMPARE(created.count(QStringLiteral("kornblitz::VoiceDialogs")), 1);
    flow.splash().hide();
}

void TestStartup::errorWhileStartingShowsTheBoxAndEndsWithZero_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("message") << "Fenster nicht erstellt"
                             << "Fenster nicht erstellt.";
    // An exception without text still opens a box. The expected list then holds one empty string,
    // which is not the same as an empty list.
    QTest::newRow("no message") << ""
                                << "";
}

void TestStartup::errorWhileStartingShowsTheBoxAndEndsWithZero() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    testing::FakeServices fakes;
    bool loopRan = false;
    // The comma expression sets the flag and then yields 3, so a loop that ran by mistake would
    // show in the flag and in the exit code.
    const int code = runKornblitz(
        fakes.services, [&] { return loopRan = true, 3; }, [] {},
        [&](QWidget& window) {
            // The finder is the third window to be created, so the exception comes when the splash
            // and the main window already exist and have to be taken down again.
            if (qobject_cast<FinderWindow*>(&window))
                throw std::runtime_error(message.toStdString());
        });
    QCOMPARE(code, 0);
    QVERIFY(!loopRan);
    QCOMPARE(fakes.dialogs.errors, QStringList{shown});
    // No window of the program may be left over, not even a hidden one, since topLevelWidgets()
    // lists those too.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(
            !QString::fromLatin1(window->metaObject()->className()).startsWith(QLatin1String("kornblitz::")));
}

// The real event loop and the real end of it; the test plays the timers and
// the user, so nothing waits for the clock.
void TestStartup::wholeRunFromSplashToClosing() {
    testing::FakeServices fakes;
    // Rows 0, 1 and 3 get a path and row 2 is not set here, so the finder meets both kinds of
    // answer.
    setRegistry(fakes, 0, "C:\\MOHAA");
    setRegistry(fakes, 1, "C:\\MOHAA");
    setRegistry(fakes, 3, "C:\\MOHAA");
    QStringList steps;
    std::vector<std::unique_ptr<testing::ShowScript>> scripts;
    // Filled in by the window callback before the loop function runs; the lambdas hold a reference
    // to the variable and therefore see the later value.
    SplashWindow* splash = nullptr;

    const int code = runKornblitz(
        fakes.services,
        [&] {
            QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });  // never reached when all goes well
            // A zero timer waits for exec(), so the splash handler runs inside the real event loop
            // as it would for a user.
            QTimer::singleShot(0, [&] {
                steps << QStringLiteral("splash");
                fire(timerOf(splash, "splashTimer"));
                // Reached only when the splash handler is finished. Its place at the end of the
                // expected steps shows that the main window's whole life is nested inside that
                // handler.
                steps << QStringLiteral("splash handler returned");
            });
            return QApplication::exec();
        },
        [] { QCoreApplication::exit(0); },
        [&](QWidget& window) {
            if (auto* form4 = qobject_cast<SplashWindow*>(&window)) {
                splash = form4;
            } else if (auto* main = qobject_cast<MainWindow*>(&window)) {
                scripts.push_back(std::make_unique<testing::ShowScript>(main, [&steps, &splash, main] {
                    steps << QStringLiteral("main");
                    QVERIFY(!splash->isVisible());
                    QCOMPARE(QApplication::activeModalWidget(), main);
                    // Waiting processes events, so the finder timer may go off by itself in the
                    // meantime. Either it is still active and is fired by hand below, or the path
                    // it was to find is already displayed.
                    QTRY_VERIFY(timerOf(main, "finderTimer")->isActive() ||
                                !main->pathDisplay(GameEdition::Spearhead)->text().isEmpty());
                    if (timerOf(main, "finderTimer")->isActive())
                        fire(timerOf(main, "finderTimer"));
                    steps << QStringLiteral("finder done");
                    QVERIFY(!timerOf(main, "finderTimer")->isActive());
                    // The click returns only after the chooser's script has hidden it again, so
                    // the quit button is pressed with the main window back in front.
                    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("modelChooserButton")),
                                      Qt::LeftButton);
                    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("quitButton")),
                                      Qt::LeftButton);
                }));
            } else if (auto* finder = qobject_cast<FinderWindow*>(&window)) {
                scripts.push_back(std::make_unique<testing::ShowScript>(finder, [&steps, finder] {
                    steps << QStringLiteral("finder");
                    QCOMPARE(QApplication::activeModalWidget(), finder);
                    // Each shot advances the search by one step; the loop ends when the finder
                    // closes itself.
                    while (finder->isVisible())
                        fire(timerOf(finder, "searchStepTimer"));
                }));
            } else if (auto* chooser = qobject_cast<ModelChooser*>(&window)) {
                scripts.push_back(std::make_unique<testing::ShowScript>(chooser, [&steps, chooser] {
                    steps << QStringLiteral("chooser");
                    chooser->hide();
                }));
            }
        });

    QCOMPARE(code, 0);
    QCOMPARE(steps,
             (QStringList{"splash", "main", "finder", "finder done", "chooser", "splash handler returned"}));
    // The first four cues also occur in the run that finds nothing; the last two belong to this
    // run alone.
    QCOMPARE(fakes.cues.played,
             (std::vector<std::string>{cue("ostfront.wav"), cue("ShotgunFire1.wav"), cue("ShotgunFire1.wav"),
                                       cue("ShotgunFire1.wav"), cue("hit2.wav"), cue("Exp_Dirt_01.wav")}));
    // The fake wait notes the requested 3000 ms without sleeping.
    QCOMPARE(fakes.wait.waits, std::vector<int>{3000});
    QCOMPARE(fakes.pump.count, 1);
    QCOMPARE(fakes.registry.reads.size(), 5u);
    QVERIFY(fakes.dialogs.errors.isEmpty());
}

void TestStartup::runEndsAfterTheFinderFoundNothing() {
    testing::FakeServices fakes;
    int mainShown = 0;
    int finderShown = 0;
    std::vector<std::unique_ptr<testing::ShowScript>> scripts;
    SplashWindow* splash = nullptr;
    const int code = runKornblitz(
        fakes.services,
        [&] {
            // Ends a run that got stuck with code 1, so the comparison with 0 fails instead of the
            // test hanging.
            QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
            QTimer::singleShot(0, [&] { fire(timerOf(splash, "splashTimer")); });
            return QApplication::exec();
        },
        [] { QCoreApplication::exit(0); },
        [&](QWidget& window) {
            if (auto* form4 = qobject_cast<SplashWindow*>(&window))
                splash = form4;
            else if (auto* main = qobject_cast<MainWindow*>(&window))
                scripts.push_back(
                    std::make_unique<testing::ShowScript>(main, [&mainShown, &finderShown, main] {
                        ++mainShown;
                        // With an empty registry no path is ever displayed, so a finder that has
                        // been shown is the sign that the timer already went off.
                        QTRY_VERIFY(timerOf(main, "finderTimer")->isActive() || finderShown > 0);
                        if (timerOf(main, "finderTimer")->isActive())
                            fire(timerOf(main, "finderTimer"));
                    }));
            else if (auto* finder = qobject_cast<FinderWindow*>(&window))
                scripts.push_back(std::make_unique<testing::ShowScript>(finder, [&finderShown, finder] {
                    ++finderShown;
                    while (finder->isVisible())
                        fire(timerOf(finder, "searchStepTimer"));
                }));
        });

    // The script never presses the quit button here, so the run has to reach its end by itself
    // after the search.
    QCOMPARE(code, 0);
    QCOMPARE(mainShown, 1);
    QCOMPARE(finderShown, 1);
    // No closing cue and no closing wait: only the 6 s of the message.
    QCOMPARE(fakes.cues.played, (std::vector<std::string>{cue("ostfront.wav"), cue("ShotgunFire1.wav"),
                                                          cue("ShotgunFire1.wav"), cue("ShotgunFire1.wav")}));
    QCOMPARE(fakes.wait.waits, std::vector<int>{6000});
}

KORNBLITZ_WINDOW_TEST(TestStartup);

#include "tst_startup.moc"
