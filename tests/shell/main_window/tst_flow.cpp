// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"
#include "shell/windows/finder_window.h"
#include "shell/windows/model_chooser.h"
#include "support/main_window_test.h"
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

// Expected path of a cue file. Tests that fetch a column named cue hide this function and have to
// call it as ::cue.
std::string cue(const char* file) { return std::string("C:\\Windows\\SOUNDS\\") + file; }

// A failing QVERIFY returns from this helper only: the test is marked as failed, but its caller
// goes on.
void fire(QTimer* timer) { QVERIFY(testing::fireTimer(timer)); }

// In the order of the slideshow. Index i here belongs to index i in kCaptions, so both lists need
// the same twelve places in the same order.
const char* const kSlideNames[] = {"southernFranceMapPicture", "destroyedVillageMapPicture",
                                   "remagenMapPicture",        "bridgeMapPicture",
                                   "stalingradMapPicture",     "algiersMapPicture",
                                   "cityMapPicture",           "brestMapPicture",
                                   "snowyMapPicture",          "renanMapPicture",
                                   "stloMapPicture",           "stationMapPicture"};
// These hold umlauts and are therefore read as UTF-8, while the plain ASCII object names above go
// through Latin-1.
const char* const kCaptions[] = {"Südfrankreich", "Zerstörtest Dorf", "Remagen", "Die Brücke", "Stalingrad",
                                 "Algier",        "Die Stadt",        "Brest",   "Verschneit", "Renan",
                                 "Stlo",          "Bahnhof"};

}  // namespace

// Checks what the main window does apart from its settings: fixed controls, the sliding
// key-binding panel, the model chooser, closing, the slideshow, links, the finder and the tray
// icon. The tests click real controls and then read positions and the cues, waits, links and
// dialogs recorded in m_fakes. Timers are fired by hand through fire() instead of being waited
// for, and windows that open modally are driven by a ShowScript that runs when they appear and
// hides them or lets them finish, so that the blocked call can return.
class TestMainWindowFlow : public testing::MainWindowTest {
    Q_OBJECT

private slots:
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
    int visibleSlide() const;
};

// Gives the index of the one slide that is not hidden, -1 if there is none and -2 if there are
// several. Neither negative value can equal an expected index, so both cases fail a comparison and
// tell which it was.
int TestMainWindowFlow::visibleSlide() const {
    int visible = -1;
    for (int i = 0; i < 12; ++i) {
        // isHidden() looks at the label's own state, while isVisible() would also depend on its
        // parents.
        if (!control<QLabel>(QString::fromLatin1(kSlideNames[i]))->isHidden()) {
            if (visible != -1)
                return -2;  // more than one
            visible = i;
        }
    }
    return visible;
}

void TestMainWindowFlow::shellControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("onPanel");
    QTest::newRow("showBindPanelButton") << "showBindPanelButton"
                                         << "Tastatur Binds Maker" << QRect(952, 728, 169, 25) << false;
    QTest::newRow("modelChooserButton") << "modelChooserButton"
                                        << "Spielerskins Auswahl" << QRect(952, 696, 169, 25) << false;
    // The leading spaces belong to the caption and are compared too.
    QTest::newRow("quitButton") << "quitButton"
                                << "    Beenden" << QRect(1320, 696, 169, 25) << false;
    // The one row on the panel, so its place is relative to the panel: with the panel shown at
    // (312, -104) the button lies at (1288, 680) in the content, and with the panel at y -865 it
    // is above the upper edge.
    QTest::newRow("hideBindPanelButton") << "hideBindPanelButton"
                                         << "     zurück" << QRect(976, 784, 169, 57) << true;
    QTest::newRow("modsAndSkinsLinkButton") << "modsAndSkinsLinkButton"
                                            << " Mods / Skins" << QRect(1064, 488, 137, 41) << false;
    QTest::newRow("hlswHomeLinkButton") << "hlswHomeLinkButton"
                                        << "  HLSW Home" << QRect(1064, 536, 137, 41) << false;
}

void TestMainWindowFlow::shellControls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, onPanel);
    auto* button = control<QPushButton>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    // A widget's geometry is relative to its parent, so the rectangle means something only
    // together with this check.
    QCOMPARE(button->parentWidget(), onPanel ? m_window->bindPanel() : windowContent(m_window.get()));
    QVERIFY(!button->icon().isNull());

    // The logo does not depend on the row and is simply checked again with each. Picture and label
    // have the same size, so nothing is scaled or cut off.
    auto* logo = control<QLabel>(QStringLiteral("kornblitzLogoPicture"));
    QCOMPARE(logo->geometry(), QRect(8, 8, 297, 81));
    QCOMPARE(logo->pixmap().size(), QSize(297, 81));
}

// The panel has two fixed places, both at x 312: y -865 when put away and y -104 when shown.
void TestMainWindowFlow::panelMovesAreAbsolute() {
    QWidget* panel = m_window->bindPanel();
    QCOMPARE(panel->pos(), QPoint(312, -865));
    QTest::mouseClick(control<QPushButton>("showBindPanelButton"), Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(312, -104));
    // A second click must not move it further. A relative move of 761 down would take it from -104
    // to 657.
    QTest::mouseClick(control<QPushButton>("showBindPanelButton"), Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(312, -104));

    // Moved away by hand first, to show that hiding starts from anywhere: a relative move back
    // would end at (500, -741).
    panel->move(500, 20);
    QTest::mouseClick(control<QPushButton>("hideBindPanelButton"), Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(312, -865));
    QTest::mouseClick(control<QPushButton>("hideBindPanelButton"), Qt::LeftButton);
    QCOMPARE(panel->pos(), QPoint(312, -865));
    // A click plays its cue even when the panel is already where it should be, hence two of each.
    QCOMPARE(m_fakes->cues.played, (std::vector<std::string>{cue("hit2.wav"), cue("hit2.wav"),
                                                             cue("apply.wav"), cue("apply.wav")}));
}

void TestMainWindowFlow::modelChooserOpensModallyAtItsPlace() {
    ModelChooser chooser(m_fakes->services, m_window->document());
    m_window->setCompanions(&chooser, nullptr, nullptr, nullptr);
    QPoint seenAt;
    bool modal = false;
    // Runs when the chooser appears, inside the click that opened it. Place and modality are noted
    // while it is open, and hiding it lets the click return.
    testing::ShowScript whenShown(&chooser, [&] {
        seenAt = chooser.pos();
        // Either way of being modal will do: the window's own flag or being the active modal
        // widget.
        modal = chooser.isModal() || QApplication::activeModalWidget() == &chooser;
        chooser.hide();
    });
    // The chooser is moved elsewhere before each click, so the expected place can only come from
    // the click setting it anew.
    for (const QPoint& before : {QPoint(0, 0), QPoint(900, 50)}) {
        chooser.move(before);
        QTest::mouseClick(control<QPushButton>("modelChooserButton"), Qt::LeftButton);
        QCOMPARE(seenAt, QPoint(274, 354));
        QVERIFY(modal);
        QVERIFY(!chooser.isVisible());
    }
    QCOMPARE(whenShown.shown, 2);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>(2, cue("hit2.wav")));
}

void TestMainWindowFlow::closing_data() {
    QTest::addColumn<int>("request");
    QTest::newRow("Beenden") << 0;
    QTest::newRow("window manager") << 1;
}

void TestMainWindowFlow::closing() {
    QFETCH(int, request);
    // The spy has to exist before the window closes, or it would miss the signal.
    QSignalSpy ended(m_window.get(), &MainWindow::applicationEndRequested);
    // Both requests must lead to the same cue, the same single wait and the same single signal, so
    // the checks below are shared.
    switch (request) {
        case 0:
            QTest::mouseClick(control<QPushButton>("quitButton"), Qt::LeftButton);
            break;
        default:
            m_window->close();
            break;
    }
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{cue("Exp_Dirt_01.wav")});
    QCOMPARE(m_fakes->wait.waits, std::vector<int>{3000});
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Rejected));

    // Rejecting the closed window once more must not end the application or wait a second time.
    m_window->reject();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_fakes->wait.waits.size(), 1u);
}

// A stray Escape, in a text field or on the window, must not end the program.
void TestMainWindowFlow::escapeDoesNotClose() {
    QSignalSpy ended(m_window.get(), &MainWindow::applicationEndRequested);
    // A QDialog rejects itself on Escape by default, and a line edit passes the key on to its
    // parent, so the key is tried from both places.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    auto* name = control<QLineEdit>(QStringLiteral("alliedAssaultPathEdit"));
    QVERIFY(name);
    QTest::keyClick(name, Qt::Key_Escape);
    // Cue, wait, signal and disappearance are the traces that closing() finds after a real close;
    // none of them may show up here.
    QVERIFY(m_fakes->cues.played.empty());
    QVERIFY(m_fakes->wait.waits.empty());
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_window->isVisible());
}

void TestMainWindowFlow::slideshowCyclesWithoutPause() {
    auto* timer = control<QTimer>(QStringLiteral("slideTimer"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10000);
    QVERIFY(!timer->isSingleShot());
    auto* caption = control<QLabel>(QStringLiteral("mapCaptionLabel"));
    QCOMPARE(caption->geometry(), QRect(651, 735, 166, 14));
    // The slides lie on top of one another in one frame, which is why exactly one may be shown at
    // a time.
    for (const char* name : kSlideNames)
        QCOMPARE(control<QLabel>(QString::fromLatin1(name))->geometry(), QRect(648, 592, 273, 161));
    QCOMPARE(visibleSlide(), 0);
    QCOMPARE(caption->text(), QStringLiteral("Südfrankreich"));

    // Tick 11 shows the last slide, "Bahnhof", and tick 12 wraps round to index 0.
    for (int tick = 1; tick <= 12; ++tick) {
        // From here to the end of the loop the slides go on changing behind the panel.
        if (tick == 5)
            QTest::mouseClick(control<QPushButton>("showBindPanelButton"),
                              Qt::LeftButton);  // the panel covers the frame
        fire(timer);
        QCOMPARE(visibleSlide(), tick % 12);
        // A picture of the frame's exact size also shows that one was loaded for this slide.
        QCOMPARE(control<QLabel>(QString::fromLatin1(kSlideNames[tick % 12]))->pixmap().size(),
                 QSize(273, 161));
        QCOMPARE(caption->text(), QString::fromUtf8(kCaptions[tick % 12]));
    }
    QTest::mouseClick(control<QPushButton>("hideBindPanelButton"), Qt::LeftButton);
    // The thirteenth tick gives index 1: putting the panel away neither restarts the show nor
    // skips a slide.
    fire(timer);
    QCOMPARE(visibleSlide(), 1);
    QCOMPARE(caption->text(), QStringLiteral("Zerstörtest Dorf"));
    QVERIFY(timer->isActive());
}

void TestMainWindowFlow::links_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cue");
    QTest::newRow("Mods / Skins") << "modsAndSkinsLinkButton"
                                  << "alert.wav";
    QTest::newRow("HLSW Home") << "hlswHomeLinkButton"
                               << "launch.wav";
}

void TestMainWindowFlow::links() {
    QFETCH(QString, button);
    QFETCH(QString, cue);
    auto* link = control<QPushButton>(button);
    QTest::mouseClick(link, Qt::LeftButton);
    // The second click has to do the same as the first: play the cue again and open the same
    // address.
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>(2, ::cue(cue.toLatin1().constData())));
    QCOMPARE(m_fakes->browser.opened.size(), 2u);
    QCOMPARE(m_fakes->browser.opened[0], m_fakes->browser.opened[1]);
    // Strict mode turns down a malformed address, where the default mode would try to correct it.
    const QUrl url(QString::fromStdString(m_fakes->browser.opened[0]), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QVERIFY(m_fakes->dialogs.unopenedLinks.isEmpty());
}

// The same buttons and cues apply whether or not a browser opens.
void TestMainWindowFlow::linkWithoutABrowserShowsItsAddress_data() { links_data(); }

void TestMainWindowFlow::linkWithoutABrowserShowsItsAddress() {
    QFETCH(QString, button);
    QFETCH(QString, cue);
    // Set before the click. The attempt is still recorded in opened, and that very address has to
    // be the one shown in the dialog.
    m_fakes->browser.opens = false;
    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{::cue(cue.toLatin1().constData())});
    QCOMPARE(m_fakes->browser.opened.size(), 1u);
    QCOMPARE(m_fakes->dialogs.unopenedLinks, QStringList{QString::fromStdString(m_fakes->browser.opened[0])});
}

void TestMainWindowFlow::finderOpensOnceAfterTheFirstActivation() {
    // Gives the finder an installation to find; the path expected in the window later is derived
    // from it.
    m_fakes->registry.values[{RegistryRoot::CurrentUser, "\\Software\\2015\\MOHAA\\", "basepath"}] =
        "C:\\MOHAA";
    FinderWindow finder(m_fakes->services, m_window->session());
    ModelChooser chooser(m_fakes->services, m_window->document());
    m_window->setCompanions(&chooser, nullptr, nullptr, nullptr);
    m_window->setFinder(&finder);
    auto* finderSteps = controlIn<QTimer>(finder, QStringLiteral("searchStepTimer"));
    bool finderModal = false;
    // Runs while the finder is open. The search advances by a timer, so firing it until the finder
    // hides takes the search to its end without waiting.
    testing::ShowScript finderShown(&finder, [&] {
        finderModal = QApplication::activeModalWidget() == &finder;
        while (finder.isVisible())
            fire(finderSteps);
    });
    testing::ShowScript chooserShown(&chooser, [&] { chooser.hide(); });

    auto* trigger = control<QTimer>(QStringLiteral("finderTimer"));
    QCOMPARE(trigger->interval(), 500);
    // The window may have been active long enough for the 500 ms to pass already, so either a
    // running timer or a finder already shown is accepted.
    QTRY_VERIFY(trigger->isActive() || finderShown.shown > 0);
    // Fired by hand only if still pending; firing it after the finder has been shown would ask for
    // a second opening.
    if (trigger->isActive())
        fire(trigger);
    QTRY_COMPARE(finderShown.shown, 1);
    QTRY_VERIFY(!finder.isVisible());
    QVERIFY(finderModal);
    QVERIFY(!trigger->isActive());
    // The registry holds C:\MOHAA, and the window shows the main folder below it.
    QCOMPARE(m_window->pathDisplay(GameEdition::AlliedAssault)->text(), QStringLiteral("C:\\MOHAA\\main"));

    // Neither a modal window of its own nor a new activation brings it back.
    QTest::mouseClick(control<QPushButton>("modelChooserButton"), Qt::LeftButton);
    QCOMPARE(chooserShown.shown, 1);
    m_window->activateWindow();
    QCoreApplication::processEvents();
    // Called directly as well, because whether activateWindow() leads to an activation event is up
    // to the platform.
    m_window->firstActivation();
    QVERIFY(!trigger->isActive());
    QCOMPARE(finderShown.shown, 1);
}

void TestMainWindowFlow::trayIconOnlyWhereTheDesktopHasOne() {
    // Looked for unchecked: a desktop without a tray has none.
    auto* tray = m_window->findChild<QSystemTrayIcon*>(QStringLiteral("trayIcon"));
    // Which branch runs depends on the desktop the test runs on, so each states its own
    // expectation.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        QVERIFY(!tray);
    } else {
        QVERIFY(tray);
        QCOMPARE(tray->toolTip(), QStringLiteral("Kornblitz"));
        QVERIFY(tray->isVisible());
        QVERIFY(!tray->contextMenu());
    }
    // A desktop without a tray must not be reported to the player as an error.
    QVERIFY(m_fakes->dialogs.errors.isEmpty());
}

// The class is declared in a .cpp file, so the output of moc for its Q_OBJECT has to be included
// below; without it the meta-object is undefined when linking.
KORNBLITZ_WINDOW_TEST(TestMainWindowFlow);

#include "tst_flow.moc"
