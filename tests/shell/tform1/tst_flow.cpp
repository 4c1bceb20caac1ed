// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tform1.h"
#include "shell/window_fit.h"
#include "shell/tform3.h"
#include "shell/tpfaddialog1.h"
#include "support/fake_services.h"
#include "support/show_script.h"
#include "support/window_test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kornblitz;

namespace {

// Drives the TForm1 window with faked services and checks control placement, the moving panel,
// modal windows, closing, the slideshow, links and the tray icon. Before a test runs, init()
// builds new fakes and a shown window; the test then clicks real buttons or fires timers by hand
// and compares the window's state with what the fakes recorded. cleanup() destroys the window
// before the fakes it was built on. Sound cues are recorded as full paths, so this helper puts the
// directory in front of a bare file name to form the expected value.
std::string cue(const char* file) { return std::string("C:\\Windows\\SOUNDS\\") + file; }

// Lets a test step a timer without sitting out its interval. QVERIFY needs a void function, and on
// failure it returns from this helper only: the test is marked as failed, but the caller runs on.
void fire(QTimer* timer) { QVERIFY(testing::fireTimer(timer)); }

// In the order of the slideshow, which is not plain numbering: Image11 is not a slide. The index
// here is what visibleSlide() returns.
const char* const kSlideNames[] = {"Image2", "Image3", "Image4",  "Image5",  "Image6",  "Image7",
                                   "Image8", "Image9", "Image10", "Image12", "Image13", "Image14"};
// Parallel to kSlideNames: entry i is the caption shown with slide i. The text is UTF-8 and
// compared letter by letter, so it must match the window's spelling exactly.
const char* const kCaptions[] = {"Südfrankreich", "Zerstörtest Dorf", "Remagen", "Die Brücke", "Stalingrad",
                                 "Algier",        "Die Stadt",        "Brest",   "Verschneit", "Renan",
                                 "Stlo",          "Bahnhof"};

}  // namespace

class TestTForm1Flow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shellControls_data();
    void shellControls();
    void panelMovesAreAbsolute();
    void modelChooserOpensModallyAtItsPlace();
    void closing_data();
    void closing();
    void escapeDoesNotClose();
    void slideshowCyclesWithoutPause();
    void links_data();
    void links();
    void linkWithoutABrowserShowsItsAddress_data();
    void linkWithoutABrowserShowsItsAddress();
    void finderOpensOnceAfterTheFirstActivation();
    void trayIconOnlyWhereTheDesktopHasOne();

private:
    QPushButton* button(const char* name) const {
        return m_window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Gives the index into kSlideNames of the one slide not hidden, -1 if there is none, or -2 if
    // several are showing at once.
    int visibleSlide() const;

    // Declared before the window so that, even without cleanup(), members are destroyed in reverse
    // order and the window goes first.
    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<TForm1> m_window;
};

void TestTForm1Flow::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_window = std::make_unique<TForm1>(m_fakes->services);
    m_window->show();
    // If the window never gets on screen, this fails and QtTest leaves out the test function
    // itself.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTForm1Flow::cleanup() {
    m_window.reset();
    m_fakes.reset();
}

int TestTForm1Flow::visibleSlide() const {
    int visible = -1;
    for (int i = 0; i < 12; ++i) {
        // isHidden() reports the slide's own hide state, not whether it can be seen, so a slide
        // covered by the panel still counts.
        if (!m_window->findChild<QLabel*>(QString::fromLatin1(kSlideNames[i]))->isHidden()) {
            if (visible != -1)
                return -2;  // more than one
            visible = i;
        }
    }
    return visible;
}

// The last column picks the expected parent, and the rectangle is relative to that parent.
// BitBtn16 sits at y 784 on the panel: with the panel at -865 it ends at -24, above the parent's
// top edge, and with the panel at -104 it starts at 680.
void TestTForm1Flow::shellControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("onPanel");
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "Tastatur Binds Maker" << QRect(952, 728, 169, 25) << false;
    QTest::newRow("BitBtn2") << "BitBtn2"
                             << "Spielerskins Auswahl" << QRect(952, 696, 169, 25) << false;
    QTest::newRow("BitBtn6") << "BitBtn6"
                             << "    Beenden" << QRect(1320, 696, 169, 57) << false;
    QTest::newRow("BitBtn16") << "BitBtn16"
                              << "     zurück" << QRect(976, 784, 169, 57) << true;
    QTest::newRow("BitBtn118") << "BitBtn118"
                               << " Mods / Skins" << QRect(1064, 488, 137, 41) << false;
    QTest::newRow("BitBtn120") << "BitBtn120"
                               << "  HLSW Home" << QRect(1064, 536, 137, 41) << false;
}

void TestTForm1Flow::shellControls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, onPanel);
    auto* control = m_window->findChild<QPushButton*>(name);
    QVERIFY(control);
    QCOMPARE(control->text(), caption);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->parentWidget(),
             onPanel ? m_window->bindPanel() : windowContent(m_window.get()));
    QVERIFY(!control->icon().isNull());

    auto* logo = m_window->findChild<QLabel*>(QStringLiteral("Image1"));
    QCOMPARE(logo->geometry(), QRect(8, 8, 297, 81));
    QCOMPARE(logo->pixmap().size(), QSize(297, 81));
}

void TestTForm1Flow::panelMovesAreAbsolute() {
    QWidget* panel = m_window->bindPanel();
    QCOMPARE(panel->pos(), QPoint(312, -865));
    QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(312, -104));
    QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(312, -104));

    // A place neither button uses. A relative move up by 761 would end at (500, -741); only a move
    // to a fixed place restores (312, -865).
    panel->move(500, 20);
    QTest::mouseClick(button("BitBtn16"), Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(312, -865));
    QTest::mouseClick(button("BitBtn16"), Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(312, -865));
    // The second click of a pair moves nothing but still plays its cue, hence two of each.
    QCOMPARE(m_fakes->cues.played, (std::vector<std::string>{cue("hit2.wav"), cue("hit2.wav"),
                                                             cue("apply.wav"), cue("apply.wav")}));
}

void TestTForm1Flow::modelChooserOpensModallyAtItsPlace() {
    TForm3 chooser(m_fakes->services, *m_window);
    m_window->setCompanions(&chooser, nullptr, nullptr, nullptr);
    QPoint seenAt;
    bool modal = false;
    // The script runs while the click that opened the chooser is still being handled. Position and
    // modality must be noted there, and hiding the chooser is what lets the modal stay end and the
    // click return.
    testing::ShowScript whenShown(&chooser, [&] {
        seenAt = chooser.pos();
        modal = chooser.isModal() || QApplication::activeModalWidget() == &chooser;
        chooser.hide();
    });
    // Two different starting places show that the position is set at every opening and not just
    // the first time.
    for (const QPoint& before : {QPoint(0, 0), QPoint(900, 50)}) {
        chooser.move(before);
        QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
        QCOMPARE(seenAt, QPoint(274, 354));
        QVERIFY(modal);
        QVERIFY(!chooser.isVisible());
    }
    QCOMPARE(whenShown.shown, 2);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>(2, cue("hit2.wav")));
}

void TestTForm1Flow::closing_data() {
    QTest::addColumn<int>("request");
    QTest::newRow("Beenden") << 0;
    QTest::newRow("window manager") << 1;
}

void TestTForm1Flow::closing() {
    QFETCH(int, request);
    QSignalSpy ended(m_window.get(), &TForm1::applicationEndRequested);
    switch (request) {
        case 0:
            QTest::mouseClick(button("BitBtn6"), Qt::LeftButton);
            break;
        default:
            m_window->close();
            break;
    }
    // Both ways of closing must give the same result: one cue, one requested wait of 3000, one end
    // signal and a rejected, hidden dialog.
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{cue("Exp_Dirt_01.wav")});
    QCOMPARE(m_fakes->wait.waits, std::vector<int>{3000});
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Rejected));

    // Once closing has run, a further reject() must not start it over, or the end signal and the
    // wait would be counted twice.
    m_window->reject();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_fakes->wait.waits.size(), 1u);
}

// A stray Escape, in a text field or on the window, must not end the program.
void TestTForm1Flow::escapeDoesNotClose() {
    QSignalSpy ended(m_window.get(), &TForm1::applicationEndRequested);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    // A line edit passes Escape on to its parent, and a plain QDialog answers that key with
    // reject(), so the key is tried from inside a field as well.
    auto* name = m_window->findChild<QLineEdit*>(QStringLiteral("Edit22"));
    QVERIFY(name);
    QTest::keyClick(name, Qt::Key_Escape);
    QVERIFY(m_fakes->cues.played.empty());
    QVERIFY(m_fakes->wait.waits.empty());
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_window->isVisible());
}

void TestTForm1Flow::slideshowCyclesWithoutPause() {
    auto* timer = m_window->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10000);
    QVERIFY(!timer->isSingleShot());
    auto* caption = m_window->findChild<QLabel*>(QStringLiteral("Label15"));
    QCOMPARE(caption->geometry(), QRect(651, 735, 166, 14));
    // The frames lie exactly on top of one another, which is why no more than one may be shown at
    // a time.
    for (const char* name : kSlideNames)
        QCOMPARE(m_window->findChild<QLabel*>(QString::fromLatin1(name))->geometry(),
                 QRect(648, 592, 273, 161));
    QCOMPARE(visibleSlide(), 0);
    QCOMPARE(caption->text(), QStringLiteral("Südfrankreich"));

    // Slide 0 stands before the first tick, so tick n must show slide n % 12: tick 5 gives 5 and
    // tick 12 wraps to 0. The panel comes down before tick 5 and must not hold up the sequence.
    for (int tick = 1; tick <= 12; ++tick) {
        if (tick == 5)
            QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);  // the panel covers the frame
        fire(timer);
        QCOMPARE(visibleSlide(), tick % 12);
        QCOMPARE(m_window->findChild<QLabel*>(QString::fromLatin1(kSlideNames[tick % 12]))->pixmap().size(),
                 QSize(273, 161));
        QCOMPARE(caption->text(), QString::fromUtf8(kCaptions[tick % 12]));
    }
    QTest::mouseClick(button("BitBtn16"), Qt::LeftButton);
    // The thirteenth tick has to give slide 1; moving the panel back up neither restarts nor skips
    // the sequence.
    fire(timer);
    QCOMPARE(visibleSlide(), 1);
    QCOMPARE(caption->text(), QStringLiteral("Zerstörtest Dorf"));
    QVERIFY(timer->isActive());
}

void TestTForm1Flow::links_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cue");
    QTest::newRow("Mods / Skins") << "BitBtn118"
                                  << "alert.wav";
    QTest::newRow("HLSW Home") << "BitBtn120"
                               << "launch.wav";
}

void TestTForm1Flow::links() {
    QFETCH(QString, button);
    QFETCH(QString, cue);
    auto* link = m_window->findChild<QPushButton*>(button);
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    // The fetched names hide the class's button() and the file's cue(), so the helper is reached
    // with the leading colons and the button is looked up directly.
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>(2, ::cue(cue.toLatin1().constData())));
    QCOMPARE(m_fakes->browser.opened.size(), 2u);
    QCOMPARE(m_fakes->browser.opened[0], m_fakes->browser.opened[1]);
    // Strict mode rejects a malformed address instead of repairing it, so isValid() tests the text
    // as the window passed it.
    const QUrl url(QString::fromStdString(m_fakes->browser.opened[0]), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QVERIFY(m_fakes->dialogs.unopenedLinks.isEmpty());
}

void TestTForm1Flow::linkWithoutABrowserShowsItsAddress_data() { links_data(); }

void TestTForm1Flow::linkWithoutABrowserShowsItsAddress() {
    QFETCH(QString, button);
    QFETCH(QString, cue);
    // The fake now reports that opening failed. The attempt is still recorded, which gives the
    // address the dialog is expected to show.
    m_fakes->browser.opens = false;
    QTest::mouseClick(m_window->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{::cue(cue.toLatin1().constData())});
    QCOMPARE(m_fakes->browser.opened.size(), 1u);
    QCOMPARE(m_fakes->dialogs.unopenedLinks, QStringList{QString::fromStdString(m_fakes->browser.opened[0])});
}

void TestTForm1Flow::finderOpensOnceAfterTheFirstActivation() {
    // The finder's source for the path. The window is later expected to show this value with \main
    // added.
    m_fakes->registry.values[{RegistryRoot::CurrentUser, "\\Software\\2015\\MOHAA\\", "basepath"}] =
        "C:\\MOHAA";
    TPfadDialog1 finder(m_fakes->services, *m_window);
    TForm3 chooser(m_fakes->services, *m_window);
    m_window->setCompanions(&chooser, nullptr, nullptr, nullptr);
    m_window->setFinder(&finder);
    auto* finderSteps = finder.findChild<QTimer*>(QStringLiteral("Timer1"));
    bool finderModal = false;
    // Runs inside the finder's modal stay and fires its step timer until it closes itself; nothing
    // else here would end that stay.
    testing::ShowScript finderShown(&finder, [&] {
        finderModal = QApplication::activeModalWidget() == &finder;
        while (finder.isVisible())
            fire(finderSteps);
    });
    testing::ShowScript chooserShown(&chooser, [&] { chooser.hide(); });

    auto* trigger = m_window->findChild<QTimer*>(QStringLiteral("Timer2"));
    QCOMPARE(trigger->interval(), 500);
    // Activation starts the trigger, but it may already have run out by itself while events were
    // processed. Both cases are accepted, and it is fired by hand only if it is still running.
    QTRY_VERIFY(trigger->isActive() || finderShown.shown > 0);
    if (trigger->isActive())
        fire(trigger);
    QTRY_COMPARE(finderShown.shown, 1);
    QTRY_VERIFY(!finder.isVisible());
    QVERIFY(finderModal);
    QVERIFY(!trigger->isActive());
    QCOMPARE(m_window->pathDisplay(GameEdition::AlliedAssault)->text(), QStringLiteral("C:\\MOHAA\\main"));

    // Neither a modal window of its own nor a new activation brings it back.
    QTest::mouseClick(button("BitBtn2"), Qt::LeftButton);
    QCOMPARE(chooserShown.shown, 1);
    m_window->activateWindow();
    QCoreApplication::processEvents();
    // Called directly because a platform may not deliver an activation event for activateWindow().
    // The trigger must stay idle even then.
    m_window->FormActivate();
    QVERIFY(!trigger->isActive());
    QCOMPARE(finderShown.shown, 1);
}

void TestTForm1Flow::trayIconOnlyWhereTheDesktopHasOne() {
    auto* tray = m_window->findChild<QSystemTrayIcon*>(QStringLiteral("TrayIcon1"));
    // Depends on the desktop running the test: without a tray the icon object must not exist at
    // all, and in neither case may an error dialog appear.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        QVERIFY(!tray);
    } else {
        QVERIFY(tray);
        QCOMPARE(tray->toolTip(), QStringLiteral("Kornblitz"));
        QVERIFY(tray->isVisible());
        QVERIFY(!tray->contextMenu());
    }
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
}

KORNBLITZ_WINDOW_TEST(TestTForm1Flow);

#include "tst_flow.moc"
