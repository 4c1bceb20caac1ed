// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installation_finder.h"
#include "shell/main_window/main_window.h"
#include "shell/windows/finder_window.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace kornblitz;

namespace {

// Steps the finder window through its search timeline by hand and checks what each step shows,
// plays, reads and hands to the main window. Registry values go into the fake registry first, then
// the finder is shown, which starts its timer, and tickTo() fires that timer until the bar reaches
// a given value. The results arrive in the main window through the session both windows share. The
// timeline ends at 100, either with paths filled in or with a wait and a request to end the
// program.
const std::string kShotgun = "C:\\Windows\\SOUNDS\\ShotgunFire1.wav";

}  // namespace

// Each test gets its own fakes, main window and finder. init() leaves the finder hidden so that a
// test can set up the registry before the search starts.
class TestFinder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFrame();
    void activationStartsTheTimeline();
    void statusCuesAndBarFollowTheTimeline();
    void outcomes_data();
    void outcomes();
    void nothingFoundWaitsAndEndsTheProgram();
    void valueThatIsNotTextShowsTheErrorAndSkipsTheRestOfTheTick_data();
    void valueThatIsNotTextShowsTheErrorAndSkipsTheRestOfTheTick();
    void theUserCannotEndTheSearchEarly();

private:
    // One tick of the step timer, through its real connection.
    void tick();
    void tickTo(int progress);
    // Stores a text value where the given lookup will find it. The lookup is an index from 0 to 4
    // into kFinderLookups, which is in the order of reading.
    void setRegistry(int lookup, const char* text);
    QString status() const { return m_finder->findChild<QLabel*>(QStringLiteral("statusLabel"))->text(); }
    int progress() const {
        return m_finder->findChild<QProgressBar*>(QStringLiteral("searchProgressBar"))->value();
    }
    // Asks for isHidden() and not isVisible(), because the finder has closed by the time the
    // results are checked, and a child of a hidden window never counts as visible.
    bool indicatorShown(const char* name) const {
        return !m_finder->findChild<QLabel*>(QString::fromLatin1(name))->isHidden();
    }
    QString display(const char* name) const {
        return m_main->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }

    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<FinderWindow> m_finder;
    // Belongs to m_finder and dies with it; init() looks it up again for each test.
    QTimer* m_timer = nullptr;
};

void TestFinder::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_main = std::make_unique<MainWindow>(m_fakes->services);
    m_finder = std::make_unique<FinderWindow>(m_fakes->services, m_main->session());
    m_timer = m_finder->findChild<QTimer*>(QStringLiteral("searchStepTimer"));
    QVERIFY(m_timer);
}

void TestFinder::cleanup() {
    // The finder works on the session inside m_main, and both windows on the services inside
    // m_fakes, so the order runs from user to used.
    m_finder.reset();
    m_main.reset();
    m_fakes.reset();
}

// Outside code cannot emit QTimer's private timeout signal, so it is invoked by name. The
// connected slot runs before the call returns, and no test has to wait for the 150 ms interval.
void TestFinder::tick() { QVERIFY(QMetaObject::invokeMethod(m_timer, "timeout")); }

// Does nothing while the finder is hidden, so show() has to come first. The visibility check also
// ends the loop if the finder closes before the target is reached.
void TestFinder::tickTo(int target) {
    while (progress() < target && m_finder->isVisible())
        tick();
}

void TestFinder::setRegistry(int lookup, const char* text) {
    const FinderLookup& row = kFinderLookups[lookup];
    // The fake registry is keyed by root, key path and value name together.
    m_fakes->registry.values[{row.root, row.keyPath, row.valueName}] = text;
}

void TestFinder::windowFrame() {
    QCOMPARE(m_finder->windowTitle(), QStringLiteral("MOHAA Pathfinder"));
    QCOMPARE(m_finder->size(), QSize(498, 196));
    QCOMPARE(m_finder->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(!(m_finder->windowFlags() & Qt::WindowCloseButtonHint));
    // The search must not run before the window is shown.
    QVERIFY(!m_timer->isActive());
    QCOMPARE(m_timer->interval(), 150);
    QCOMPARE(progress(), 0);
    auto* caption = m_finder->findChild<QLabel*>(QStringLiteral("foundEditionsLabel"));
    QCOMPARE(caption->text(), QStringLiteral("Gefundene Mohaa Versionen:"));
    // Indicators left to right: Allied Assault, Spearhead, Breakthrough; all hidden at start.
    const char* order[] = {"alliedAssaultFoundPicture", "spearheadFoundPicture", "breakthroughFoundPicture"};
    // Starting from the caption's right edge makes the first indicator lie right of the caption,
    // and each later one right of its predecessor.
    int left = caption->geometry().right();
    for (const char* name : order) {
        auto* indicator = m_finder->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY(indicator->isHidden());
        QVERIFY(indicator->x() > left);
        left = indicator->x();
    }
    m_finder->show();
    QCOMPARE(m_finder->findChild<QLabel*>(QStringLiteral("bannerPicture"))->pixmap().size(), QSize(482, 52));
}

void TestFinder::activationStartsTheTimeline() {
    m_finder->show();
    // Checked right after show() without running an event loop, so showing the window has to start
    // the timer itself.
    QVERIFY(m_timer->isActive());
    QCOMPARE(status(), QStringLiteral("Medal of Honor Pfad wird gesucht bitte warten"));
    QCOMPARE(progress(), 0);
    QCOMPARE(m_finder->findChild<QProgressBar*>(QStringLiteral("searchProgressBar"))->text(),
             QStringLiteral("0%"));
}

// Runs with an empty registry, so this is the timeline of a search that finds nothing. The cues
// play all the same.
void TestFinder::statusCuesAndBarFollowTheTimeline() {
    m_finder->show();
    // Several rows sit on both sides of a change: the status switches between 9 and 10, the first
    // cue plays between 55 and 56, the second between 68 and 69.
    const struct {
        int progress;
        const char* status;
        std::size_t cues;
    } checkpoints[] = {
        {9, "Medal of Honor Pfad wird gesucht bitte warten", 0},
        {10, "Öffnen der Registry", 0},
        {20, "Einlesen der Registry", 0},
        {35, "Registryschlüssel werden gelesen", 0},
        {55, "Medal of Honor Pfad wird gesucht", 0},
        {56, "Medal of Honor Pfad wird gesucht", 1},
        {68, "Medal of Honor Pfad wird gesucht", 1},
        {69, "Medal of Honor Pfad wird gesucht", 2},
        {75, "Medal of Honor Pfad wird geschrieben", 2},
        {81, "Medal of Honor Pfad wird geschrieben", 3},
        {86, "Registry wird geschlossen", 3},
        {99, "Registry wird geschlossen", 3},
    };
    for (const auto& checkpoint : checkpoints) {
        tickTo(checkpoint.progress);
        // Equality proves that a tick moves the bar by one step and does not jump past the
        // checkpoint.
        QCOMPARE(progress(), checkpoint.progress);
        QCOMPARE(status(), QString::fromUtf8(checkpoint.status));
        QCOMPARE(m_fakes->cues.played.size(), checkpoint.cues);
    }
    QCOMPARE(m_finder->findChild<QProgressBar*>(QStringLiteral("searchProgressBar"))->text(),
             QStringLiteral("99%"));
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>(3, kShotgun));
    // With no value present, all five lookups are made, the per-user one for Spearhead included.
    QCOMPARE(m_fakes->registry.reads.size(), 5u);
    QVERIFY(m_finder->isVisible());

    // The single step from 99 to 100 sets the final status, hides the window and stops the timer.
    tick();
    QCOMPARE(progress(), 100);
    QCOMPARE(status(), QStringLiteral("Kein Allied Assault --- Spearhead --- Breakthrough gefunden"));
    QVERIFY(!m_finder->isVisible());
    QVERIFY(!m_timer->isActive());
}

// Registry entry 0 is Allied Assault, 1 and 2 are Spearhead machine-wide and per user, 3 and 4 are
// Breakthrough. An empty string means that the value is absent.
void TestFinder::outcomes_data() {
    QTest::addColumn<QStringList>("registry");  // in the order of reading
    QTest::addColumn<QStringList>(
        "displays");  // alliedAssaultPathEdit, spearheadPathEdit, breakthroughPathEdit
    QTest::addColumn<QString>("gameRoot");
    QTest::addColumn<QString>("alliedAssaultUserPath");
    QTest::addColumn<QString>("indicators");  // lit ones of alliedAssaultFoundPicture, spearheadFoundPicture,
                                              // breakthroughFoundPicture

    QTest::newRow("only Allied Assault")
        << QStringList{"C:\\MOHAA", "", "", "", ""} << QStringList{"C:\\MOHAA\\main", "", ""} << "C:\\MOHAA"
        << "C:\\MOHAA"
        << "alliedAssaultFoundPicture";
    // Spearhead alone also fills the Allied Assault display, its user path and its indicator,
    // since the main folder lies below the same root.
    QTest::newRow("only Spearhead machine-wide")
        << QStringList{"", "C:\\MOHAA", "", "", ""} << QStringList{"C:\\MOHAA\\main", "C:\\MOHAA\\mainta", ""}
        << "C:\\MOHAA"
        << "C:\\MOHAA"
        << "alliedAssaultFoundPicture spearheadFoundPicture";
    QTest::newRow("only Spearhead per user")
        << QStringList{"", "", "C:\\MOHAA", "", ""} << QStringList{"C:\\MOHAA\\main", "C:\\MOHAA\\mainta", ""}
        << "C:\\MOHAA"
        << "C:\\MOHAA"
        << "alliedAssaultFoundPicture spearheadFoundPicture";
    // The edition read last sets the game root: Breakthrough's D:\\B replaces C:\\A, so the first
    // display shows D:\\B\\main. The Allied Assault user path keeps C:\\A.
    QTest::newRow("Allied Assault and Breakthrough")
        << QStringList{"C:\\A", "", "", "D:\\B", ""} << QStringList{"D:\\B\\main", "", "D:\\B\\maintt"}
        << "D:\\B"
        << "C:\\A"
        << "alliedAssaultFoundPicture breakthroughFoundPicture";
    // Three different roots: the first display follows Breakthrough to E:\\BT, while Spearhead
    // keeps its own folder. The umlaut has to survive the way from UTF-8 text to the display.
    QTest::newRow("all three, an umlaut in the path")
        << QStringList{"C:\\Spiele\\MOHAA", "D:\\Müller", "", "", "E:\\BT"}
        << QStringList{"E:\\BT\\main", "D:\\Müller\\mainta", "E:\\BT\\maintt"} << "E:\\BT"
        << "C:\\Spiele\\MOHAA"
        << "alliedAssaultFoundPicture spearheadFoundPicture breakthroughFoundPicture";
}

void TestFinder::outcomes() {
    QFETCH(QStringList, registry);
    QFETCH(QStringList, displays);
    QFETCH(QString, gameRoot);
    QFETCH(QString, alliedAssaultUserPath);
    QFETCH(QString, indicators);
    // Empty entries are left out of the registry, not stored as empty text.
    for (int i = 0; i < 5; ++i)
        if (!registry[i].isEmpty())
            setRegistry(i, registry[i].toUtf8().constData());

    m_finder->show();
    tickTo(kFinderLastStep);

    QCOMPARE(progress(), 100);
    QVERIFY(!m_finder->isVisible());
    QCOMPARE(status(), QStringLiteral("Dialog wird geschlossen"));
    const char* displayNames[] = {"alliedAssaultPathEdit", "spearheadPathEdit", "breakthroughPathEdit"};
    const char* saveButtons[] = {"saveAlliedAssaultButton", "saveSpearheadButton", "saveBreakthroughButton"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(display(displayNames[i]), displays[i]);
        // An edition can be saved only if its path is known.
        QCOMPARE(m_main->findChild<QPushButton*>(QString::fromLatin1(saveButtons[i]))->isEnabled(),
                 !displays[i].isEmpty());
    }
    QCOMPARE(QString::fromStdString(m_main->gameRoot()), gameRoot);
    QCOMPARE(QString::fromStdString(m_main->session().foundFolder(FinderField::AlliedAssaultUser)),
             alliedAssaultUserPath);
    for (const char* name :
         {"alliedAssaultFoundPicture", "spearheadFoundPicture", "breakthroughFoundPicture"}) {
        // Splitting at the spaces compares whole names.
        const bool lit = indicators.split(QLatin1Char(' ')).contains(QString::fromLatin1(name));
        QCOMPARE(indicatorShown(name), lit);
        // An unlit indicator has no picture at all, so being hidden is not its only mark.
        QCOMPARE(m_finder->findChild<QLabel*>(QString::fromLatin1(name))->pixmap().isNull(), !lit);
    }
    // The wait belongs to the outcome where nothing is found.
    QVERIFY(m_fakes->wait.waits.empty());
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
}

void TestFinder::nothingFoundWaitsAndEndsTheProgram() {
    // Connected before the search starts, so that an early request would be counted as well.
    QSignalSpy ended(m_finder.get(), &FinderWindow::applicationEndRequested);
    m_finder->show();
    tickTo(99);
    // At 99 neither the wait nor the request to end may have happened; both belong to the last
    // step.
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_fakes->wait.waits.empty());
    tick();
    QCOMPARE(status(), QStringLiteral("Kein Allied Assault --- Spearhead --- Breakthrough gefunden"));
    // The fake notes the requested milliseconds and does not sleep, so the six seconds cost the
    // test no time.
    QCOMPARE(m_fakes->wait.waits, std::vector<int>{6000});
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_finder->isVisible());
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>(3, kShotgun));
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
}

void TestFinder::valueThatIsNotTextShowsTheErrorAndSkipsTheRestOfTheTick_data() {
    QTest::addColumn<int>("lookup");
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("cues");
    QTest::addColumn<QStringList>("displays");
    // The error at step 56 skips the cue of that same step, leaving two of the three. The later
    // lookups go on, and the per-user Spearhead value E:\\SH wins over D:\\SH.
    QTest::newRow("Allied Assault: its cue is skipped")
        << 0 << 56 << "Invalid data type for 'basepath'" << 2
        << QStringList{"F:\\BT\\main", "E:\\SH\\mainta", "F:\\BT\\maintt"};
    // The error comes at step 68 and the second cue at step 69, so all three cues play. The
    // per-user lookup shares the failing step and is skipped, which leaves the Spearhead display
    // empty although E:\\SH is present.
    QTest::newRow("Spearhead machine-wide: the per-user value is not read")
        << 1 << 68 << "Invalid data type for 'Path'" << 3
        << QStringList{"F:\\BT\\main", "", "F:\\BT\\maintt"};
}

// Every value is present; one of them is not text.
void TestFinder::valueThatIsNotTextShowsTheErrorAndSkipsTheRestOfTheTick() {
    QFETCH(int, lookup);
    // Hides the member function tick() in this body; only tickTo() can step the timeline here.
    QFETCH(int, tick);
    QFETCH(QString, message);
    QFETCH(int, cues);
    QFETCH(QStringList, displays);
    const char* texts[] = {"C:\\AA", "D:\\SH", "E:\\SH", "", "F:\\BT"};
    for (int i = 0; i < 5; ++i)
        if (*texts[i])
            setRegistry(i, texts[i]);
    const FinderLookup& broken = kFinderLookups[lookup];
    // The text stored above stays in place; the same key is marked here as holding something other
    // than text.
    m_fakes->registry.notText.insert({broken.root, broken.keyPath, broken.valueName});

    m_finder->show();
    tickTo(tick);
    // The box appends no full stop after a quote.
    QCOMPARE(m_fakes->dialogs.errors, QStringList{message});
    // The bar has already moved when the lookup fails, so the next tick goes on with the following
    // step and does not repeat the failing one.
    QCOMPARE(progress(), tick);
    QVERIFY(m_timer->isActive());
    tickTo(kFinderLastStep);

    // Running to the end brings no second message: the broken value is read once.
    QCOMPARE(m_fakes->dialogs.errors.size(), 1);
    QCOMPARE(int(m_fakes->cues.played.size()), cues);
    QCOMPARE(display("alliedAssaultPathEdit"), displays[0]);
    QCOMPARE(display("spearheadPathEdit"), displays[1]);
    QCOMPARE(display("breakthroughPathEdit"), displays[2]);
    QVERIFY(!m_finder->isVisible());
    // The editions that were read are enough for a normal end, without the wait for an empty
    // result.
    QVERIFY(m_fakes->wait.waits.empty());
}

// Both Escape and a close request are refused in the middle of the search, and neither disturbs
// the timer or the bar.
void TestFinder::theUserCannotEndTheSearchEarly() {
    m_finder->show();
    tickTo(30);
    QTest::keyClick(m_finder.get(), Qt::Key_Escape);
    QVERIFY(m_finder->isVisible());
    m_finder->close();
    QVERIFY(m_finder->isVisible());
    QVERIFY(m_timer->isActive());
    QCOMPARE(progress(), 30);
}

KORNBLITZ_WINDOW_TEST(TestFinder);

#include "tst_finder.moc"
