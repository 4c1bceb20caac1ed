// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/application_flow.h"
#include "shell/tform1.h"
#include "shell/tform3.h"
#include "shell/tform4.h"
#include "shell/tform6.h"
#include "shell/tpfaddialog1.h"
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

std::string cue(const char* file) { return std::string("C:\\Windows\\SOUNDS\\") + file; }

void fire(QTimer* timer) { QVERIFY(testing::fireTimer(timer)); }

QTimer* timerOf(QObject* window, const char* name) {
    return window->findChild<QTimer*>(QString::fromLatin1(name));
}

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
    void errorWhileStartingShowsTheBoxAndEndsWithZero_data();
    void errorWhileStartingShowsTheBoxAndEndsWithZero();
    void wholeRunFromSplashToClosing();
    void runEndsAfterTheFinderFoundNothing();
};

// What the windows look like when the event loop starts.
static void checkWindowsBeforeTheLoop() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kornblitz"));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString kind = QString::fromLatin1(window->metaObject()->className());
        if (!kind.startsWith(QLatin1String("kornblitz::")))
            continue;
        if (auto* splash = qobject_cast<TForm4*>(window)) {
            QVERIFY(splash->isVisible());
            QCOMPARE(splash->size(), QSize(497, 211));
            QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(timerOf(splash, "Timer1")->isActive());
            QCOMPARE(timerOf(splash, "Timer1")->interval(), 6000);
            QVERIFY(!splash->findChild<QLabel*>(QStringLiteral("Image2"))->pixmap().isNull());
            continue;
        }
        QVERIFY2(!window->isVisible(), qPrintable(kind));
        if (auto* main = qobject_cast<TForm1*>(window)) {
            QVERIFY(timerOf(main, "Timer1")->isActive());
            QVERIFY(!timerOf(main, "Timer2")->isActive());
        }
    }
}

void TestStartup::windowsAreCreatedOnceInOrder() {
    testing::FakeServices fakes;
    QStringList created;
    bool loopRan = false;
    const int code = RunKornblitz(
        fakes.services,
        [&] {
            loopRan = true;
            checkWindowsBeforeTheLoop();
            return 7;
        },
        [] {}, [&](QWidget& window) { created << QString::fromLatin1(window.metaObject()->className()); });
    QVERIFY(loopRan);
    QCOMPARE(code, 7);
    // The companion windows wait until they are first opened.
    QCOMPARE(created, (QStringList{"kornblitz::TForm4", "kornblitz::TForm1", "kornblitz::TPfadDialog1"}));
    QVERIFY(fakes.dialogs.errors.isEmpty());
}

void TestStartup::companionWindowIsBuiltOnceWhenFirstOpened() {
    testing::FakeServices fakes;
    QStringList created;
    std::unique_ptr<testing::ShowScript> closeVoices;
    ApplicationFlow flow(fakes.services, [] {}, [&](QWidget& window) {
        created << QString::fromLatin1(window.metaObject()->className());
        if (auto* voices = qobject_cast<TForm6*>(&window))
            closeVoices = std::make_unique<testing::ShowScript>(voices, [voices] { voices->reject(); });
    });
    flow.start();
    QCOMPARE(created.size(), 3);
    // The main window's "Sounddialoge" builds it and opens it.
    QTest::mouseClick(flow.mainWindow().findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    QCOMPARE(created.last(), QStringLiteral("kornblitz::TForm6"));
    QCOMPARE(closeVoices->shown, 1);
    QTest::mouseClick(flow.mainWindow().findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    QCOMPARE(closeVoices->shown, 2);
    QCOMPARE(created.count(QStringLiteral("kornblitz::TForm6")), 1);
    flow.splash().hide();
}

void TestStartup::errorWhileStartingShowsTheBoxAndEndsWithZero_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("message") << "Fenster nicht erstellt"
                             << "Fenster nicht erstellt.";
    QTest::newRow("no message") << ""
                                << "";
}

void TestStartup::errorWhileStartingShowsTheBoxAndEndsWithZero() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    testing::FakeServices fakes;
    bool loopRan = false;
    const int code = RunKornblitz(
        fakes.services, [&] { return loopRan = true, 3; }, [] {},
        [&](QWidget& window) {
            if (qobject_cast<TPfadDialog1*>(&window))
                throw std::runtime_error(message.toStdString());
        });
    QCOMPARE(code, 0);
    QVERIFY(!loopRan);
    QCOMPARE(fakes.dialogs.errors, QStringList{shown});
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(
            !QString::fromLatin1(window->metaObject()->className()).startsWith(QLatin1String("kornblitz::")));
}

// The real event loop and the real end of it; the test plays the timers and
// the user, so nothing waits for the clock.
void TestStartup::wholeRunFromSplashToClosing() {
    testing::FakeServices fakes;
    setRegistry(fakes, 0, "C:\\MOHAA");
    setRegistry(fakes, 1, "C:\\MOHAA");
    setRegistry(fakes, 3, "C:\\MOHAA");
    QStringList steps;
    std::vector<std::unique_ptr<testing::ShowScript>> scripts;
    TForm4* splash = nullptr;

    const int code = RunKornblitz(
        fakes.services,
        [&] {
            QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });  // never reached when all goes well
            QTimer::singleShot(0, [&] {
                steps << QStringLiteral("splash");
                fire(timerOf(splash, "Timer1"));
                steps << QStringLiteral("splash handler returned");
            });
            return QApplication::exec();
        },
        [] { QCoreApplication::exit(0); },
        [&](QWidget& window) {
            if (auto* form4 = qobject_cast<TForm4*>(&window)) {
                splash = form4;
            } else if (auto* main = qobject_cast<TForm1*>(&window)) {
                scripts.push_back(std::make_unique<testing::ShowScript>(main, [&steps, &splash, main] {
                    steps << QStringLiteral("main");
                    QVERIFY(!splash->isVisible());
                    QCOMPARE(QApplication::activeModalWidget(), main);
                    QTRY_VERIFY(timerOf(main, "Timer2")->isActive() ||
                                !main->pathDisplay(GameEdition::Spearhead)->text().isEmpty());
                    if (timerOf(main, "Timer2")->isActive())
                        fire(timerOf(main, "Timer2"));
                    steps << QStringLiteral("finder done");
                    QVERIFY(!timerOf(main, "Timer2")->isActive());
                    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("BitBtn2")),
                                      Qt::LeftButton);
                    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("BitBtn6")),
                                      Qt::LeftButton);
                }));
            } else if (auto* finder = qobject_cast<TPfadDialog1*>(&window)) {
                scripts.push_back(std::make_unique<testing::ShowScript>(finder, [&steps, finder] {
                    steps << QStringLiteral("finder");
                    QCOMPARE(QApplication::activeModalWidget(), finder);
                    while (finder->isVisible())
                        fire(timerOf(finder, "Timer1"));
                }));
            } else if (auto* chooser = qobject_cast<TForm3*>(&window)) {
                scripts.push_back(std::make_unique<testing::ShowScript>(chooser, [&steps, chooser] {
                    steps << QStringLiteral("chooser");
                    chooser->hide();
                }));
            }
        });

    QCOMPARE(code, 0);
    QCOMPARE(steps,
             (QStringList{"splash", "main", "finder", "finder done", "chooser", "splash handler returned"}));
    QCOMPARE(fakes.cues.played,
             (std::vector<std::string>{cue("ostfront.wav"), cue("ShotgunFire1.wav"), cue("ShotgunFire1.wav"),
                                       cue("ShotgunFire1.wav"), cue("hit2.wav"), cue("Exp_Dirt_01.wav")}));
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
    TForm4* splash = nullptr;
    const int code = RunKornblitz(
        fakes.services,
        [&] {
            QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
            QTimer::singleShot(0, [&] { fire(timerOf(splash, "Timer1")); });
            return QApplication::exec();
        },
        [] { QCoreApplication::exit(0); },
        [&](QWidget& window) {
            if (auto* form4 = qobject_cast<TForm4*>(&window))
                splash = form4;
            else if (auto* main = qobject_cast<TForm1*>(&window))
                scripts.push_back(
                    std::make_unique<testing::ShowScript>(main, [&mainShown, &finderShown, main] {
                        ++mainShown;
                        QTRY_VERIFY(timerOf(main, "Timer2")->isActive() || finderShown > 0);
                        if (timerOf(main, "Timer2")->isActive())
                            fire(timerOf(main, "Timer2"));
                    }));
            else if (auto* finder = qobject_cast<TPfadDialog1*>(&window))
                scripts.push_back(std::make_unique<testing::ShowScript>(finder, [&finderShown, finder] {
                    ++finderShown;
                    while (finder->isVisible())
                        fire(timerOf(finder, "Timer1"));
                }));
        });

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
