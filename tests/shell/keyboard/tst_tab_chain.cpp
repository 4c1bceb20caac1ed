// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/installation_chooser.h"
#include "support/main_window_test.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <vector>

using namespace kornblitz;

// Tab reaches exactly what is shown: every stop is a visible, enabled
// control inside the window, and every visible control that takes the
// focus is reached.
class TestTabChain : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void init();

    void everyDialogIsWalkedThroughWhatItShows();
    void mainWindowWithThePanelOutOfView();
    void mainWindowWithThePanelInView();
    void thePanelTakesTheFocusAndGivesItBack();
    void theArrowsMoveWithinAGroupOfThePanel();
    void coveredControlsAreNotShowing();
    void mainWindowReadsGroupByGroup();

private:
    // Presses Tab from the window's focus until the focus comes back to where
    // it started; each stop is checked as it gets the focus.
    QList<QWidget*> walk(QWidget* window);
    void checkEveryShownControlIsReached(QWidget* window, const QList<QWidget*>& stops);
    static QString describe(const QWidget* widget) {
        return QString::fromLatin1(widget->window()->metaObject()->className()) + QLatin1Char(' ') +
               widget->objectName() + QLatin1Char(' ') +
               QString::fromLatin1(widget->metaObject()->className());
    }
    void pressWithSpace(const char* button);
};

// All windows, none shown: each test shows the ones it walks.
void TestTabChain::init() { openAllWindows(); }

QList<QWidget*> TestTabChain::walk(QWidget* window) {
    QList<QWidget*> stops;
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return stops;
    QWidget* first = QApplication::focusWidget();
    if (!first) {
        QTest::keyClick(window, Qt::Key_Tab);
        first = QApplication::focusWidget();
    }
    for (QWidget* current = first; current && stops.size() < 1000;) {
        stops.append(current);
        const QString where = describe(current);
        // The window's scroll area (on a small screen) brings the focus into view.
        const QRect place(current->mapTo(window, QPoint(0, 0)), current->size());
        [&] {
            QVERIFY2(current->window() == window, qPrintable(where));
            QVERIFY2(current->isVisible(), qPrintable(where));
            QVERIFY2(current->isEnabled(), qPrintable(where));
            if (place.width() <= window->width() && place.height() <= window->height())
                QVERIFY2(window->rect().contains(place), qPrintable(where));
            else
                QVERIFY2(window->rect().intersects(place), qPrintable(where));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(current);
            QVERIFY2(accessible && !accessible->state().invisible, qPrintable(where));
        }();
        if (QTest::currentTestFailed())
            return stops;
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == first)
            break;
    }
    return stops;
}

void TestTabChain::checkEveryShownControlIsReached(QWidget* window, const QList<QWidget*>& stops) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy())
            QVERIFY2(stops.contains(widget), qPrintable(describe(widget)));
    }
}

void TestTabChain::pressWithSpace(const char* button) {
    m_windows->main.show();
    m_windows->main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->main));
    auto* pressed = control<QPushButton>(QString::fromLatin1(button));
    pressed->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), pressed);
    QTest::keyClick(pressed, Qt::Key_Space);
}

void TestTabChain::everyDialogIsWalkedThroughWhatItShows() {
    InstallationChooser installations(
        {{"/home/u/Games/mohaa", "Lutris", {GameEdition::AlliedAssault}},
         {"/home/u/.wine", "Wine", {GameEdition::Spearhead, GameEdition::Breakthrough}}},
        "", QStringLiteral("/home/u"));
    const std::vector<std::pair<QWidget*, int>> dialogs = {
        // The chooser: one stop per grid (the arrows move within it), then its button.
        {&m_windows->chooser, 3},
        // An exclusive group is one stop, its checked item; the arrows choose.
        {&m_windows->backups, 2},
        {&m_windows->voices, 20},
        {&m_windows->addons, 3},
        {&installations, 3},
    };
    for (const auto& [dialog, expected] : dialogs) {
        const QList<QWidget*> stops = walk(dialog);
        if (QTest::currentTestFailed())
            return;
        checkEveryShownControlIsReached(dialog, stops);
        QStringList names;
        for (QWidget* stop : stops)
            names.append(stop->objectName());
        QVERIFY2(stops.size() == expected, qPrintable(describe(dialog) + names.join(QLatin1Char(' '))));
        dialog->hide();
    }
    // Only pictures and a gauge: nothing takes the focus.
    for (QWidget* window :
         {static_cast<QWidget*>(&m_windows->splash), static_cast<QWidget*>(&m_windows->finder)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        checkEveryShownControlIsReached(window, {});
        window->hide();
    }
}

void TestTabChain::mainWindowWithThePanelOutOfView() {
    const QList<QWidget*> stops = walk(&m_windows->main);
    if (QTest::currentTestFailed())
        return;
    checkEveryShownControlIsReached(&m_windows->main, stops);
    QWidget* panel = m_windows->main.bindPanel();
    for (QWidget* stop : stops)
        QVERIFY2(!panel->isAncestorOf(stop), qPrintable(describe(stop)));
    QVERIFY(!panel->isVisible());
}

void TestTabChain::mainWindowWithThePanelInView() {
    m_windows->main.show();
    pressWithSpace("showBindPanelButton");
    const QList<QWidget*> stops = walk(&m_windows->main);
    if (QTest::currentTestFailed())
        return;
    checkEveryShownControlIsReached(&m_windows->main, stops);
    QWidget* panel = m_windows->main.bindPanel();
    for (QWidget* stop : stops) {
        // The preview at the left stays in view beside the panel.
        QVERIFY2(panel->isAncestorOf(stop) || stop->objectName() == QLatin1String("previewEdit"),
                 qPrintable(describe(stop)));
    }
    // The actions, the voices, the keyboard and the mouse are one stop each,
    // right after one another, before the buttons and the fields.
    QStringList names;
    for (QWidget* stop : stops)
        names.append(stop->objectName());
    const qsizetype actions = names.indexOf(QStringLiteral("forwardButton"));
    QVERIFY2(actions >= 0, qPrintable(names.join(' ')));
    QCOMPARE(names.mid(actions, 4),
             (QStringList{QStringLiteral("forwardButton"), QStringLiteral("voiceMessage37Button"),
                          QStringLiteral("keyEscape"), QStringLiteral("mouseButtonLeft")}));
    QVERIFY2(stops.size() < 45, qPrintable(names.join(' ')));
}

// Within the actions, the voices, the keyboard and the mouse the arrows move
// to the neighbour in their direction; Tab leaves the group from wherever
// the focus is, and comes back to the member last focused.
void TestTabChain::theArrowsMoveWithinAGroupOfThePanel() {
    m_windows->main.show();
    pressWithSpace("showBindPanelButton");
    auto focusName = [] { return QApplication::focusWidget()->objectName(); };
    QCOMPARE(focusName(), QStringLiteral("forwardButton"));
    struct Move {
        Qt::Key key;
        const char* to;
    };
    const Move moves[] = {
        {Qt::Key_Right, "backButton"},      // the next column
        {Qt::Key_Down, "moverightButton"},  // the row below, same column
        {Qt::Key_Left, "moveleftButton"},
        {Qt::Key_Up, "forwardButton"},
        {Qt::Key_Up, "forwardButton"},  // the edge: the focus stays
        {Qt::Key_Down, "moveleftButton"},
        {Qt::Key_Tab, "voiceMessage37Button"},
        {Qt::Key_Tab, "keyEscape"},
        {Qt::Key_Right, "keyF1"},
        {Qt::Key_Down, "key2"},  // below F1 lies the 2
        {Qt::Key_Down, "keyQ"},
        {Qt::Key_Tab, "mouseButtonLeft"},
        {Qt::Key_Backtab, "keyQ"},  // back to the key left last
        {Qt::Key_Backtab, "voiceMessage37Button"},
        {Qt::Key_Backtab, "moveleftButton"},
    };
    for (const Move& move : moves) {
        QTest::keyClick(QApplication::focusWidget(), move.key);
        QCOMPARE(focusName(), QString::fromLatin1(move.to));
    }
}

void TestTabChain::thePanelTakesTheFocusAndGivesItBack() {
    m_windows->main.show();
    m_windows->main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->main));
    QWidget* panel = m_windows->main.bindPanel();
    for (int round = 0; round < 2; ++round) {
        pressWithSpace("showBindPanelButton");
        QVERIFY(panel->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && panel->isAncestorOf(focus));
        QCOMPARE(focus->objectName(), QStringLiteral("forwardButton"));
        pressWithSpace("hideBindPanelButton");
        QVERIFY(!panel->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("showBindPanelButton"));
    }
}

// What the panel covers is hidden from screen readers and Tab, and comes back
// as it was when the panel goes: a disabled save button stays disabled.
void TestTabChain::coveredControlsAreNotShowing() {
    MainWindow& main = m_windows->main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QWidget* panel = main.bindPanel();
    const QStringList covered = {"quitButton",
                                 "loadBackupButton",
                                 "resetAllButton",
                                 "maxFpsGroup",
                                 "maxFpsScrollBar",
                                 "mouseFilterOnButton",
                                 "saveAlliedAssaultButton",
                                 "alliedAssaultPathEdit",
                                 "kar98AddonButton",
                                 "stloAddonButton",
                                 "mapFrame",
                                 "hlswHomeLinkButton"};
    const auto widget = [&](const QString& name) { return main.findChild<QWidget*>(name); };
    for (const QString& name : covered)
        QVERIFY2(widget(name)->isVisible(), qPrintable(name));
    QVERIFY(!widget(QStringLiteral("saveAlliedAssaultButton"))->isEnabled());

    QTest::mouseClick(control<QPushButton>(QStringLiteral("showBindPanelButton")), Qt::LeftButton);
    for (const QString& name : covered) {
        QVERIFY2(!widget(name)->isVisible(), qPrintable(name));
        QVERIFY2(QAccessible::queryAccessibleInterface(widget(name))->state().invisible, qPrintable(name));
    }
    QVERIFY(widget(QStringLiteral("previewEdit"))->isVisible());
    QVERIFY(widget(QStringLiteral("kornblitzLogoPicture"))->isVisible());
    // The add-on box shows its lower edge below the panel; its buttons are covered.
    QVERIFY(widget(QStringLiteral("addonBox"))->isVisible());
    // The slideshow goes on under the panel, unseen and unheard.
    for (const QString& name :
         {QStringLiteral("southernFranceMapPicture"), QStringLiteral("mapCaptionLabel")}) {
        QVERIFY2(!widget(name)->isHidden(), qPrintable(name));
        QVERIFY2(QAccessible::queryAccessibleInterface(widget(name))->state().invisible, qPrintable(name));
    }
    QVERIFY(!QAccessible::queryAccessibleInterface(panel)->state().invisible);

    QTest::mouseClick(control<QPushButton>(QStringLiteral("hideBindPanelButton")), Qt::LeftButton);
    for (const QString& name : covered)
        QVERIFY2(widget(name)->isVisible(), qPrintable(name));
    QVERIFY(!widget(QStringLiteral("saveAlliedAssaultButton"))->isEnabled());
    for (const QString& name :
         {QStringLiteral("southernFranceMapPicture"), QStringLiteral("mapCaptionLabel")})
        QVERIFY2(!QAccessible::queryAccessibleInterface(widget(name))->state().invisible, qPrintable(name));
    QAccessibleInterface* caption =
        QAccessible::queryAccessibleInterface(widget(QStringLiteral("mapCaptionLabel")));
    QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("Südfrankreich"));
    QVERIFY(QAccessible::queryAccessibleInterface(panel)->state().invisible);
    for (QWidget* child : panel->findChildren<QWidget*>())
        QVERIFY2(QAccessible::queryAccessibleInterface(child)->state().invisible,
                 qPrintable(describe(child)));
}

// Line by line, left to right, a group's controls together: each pair is
// met in this order, the second right after the first where `adjacent`.
void TestTabChain::mainWindowReadsGroupByGroup() {
    m_windows->main.session().setModFolder(GameEdition::AlliedAssault, "C:\\MOHAA");
    QVERIFY(control<QPushButton>(QStringLiteral("saveAlliedAssaultButton"))->isEnabled());
    const QList<QWidget*> stops = walk(&m_windows->main);
    if (QTest::currentTestFailed())
        return;
    QStringList names;
    for (QWidget* stop : stops)
        names.append(stop->objectName());
    // Read from the top of the chain, wherever the window put the focus.
    const qsizetype top = names.indexOf(QStringLiteral("previewEdit"));
    QVERIFY(top >= 0);
    names = names.mid(top) + names.mid(0, top);
    struct Pair {
        const char* first;
        const char* second;
        bool adjacent;
    };
    const Pair pairs[] = {
        {"previewEdit", "maxFpsScrollBar", true},           // the preview, then the first box of the top line
        {"maxFpsScrollBar", "maxFpsStandardButton", true},  // its slider, then its "Standard"
        {"maxFpsStandardButton", "maxPacketsScrollBar", true},     // the next box to the right
        {"sensitivityValueEdit", "sensitivityStepperDown", true},  // a value field before its stepper
        {"sensitivityStepperDown", "sensitivityStepperUp", true},
        {"mouseFilterOnButton", "mouseFilterStandardButton",
         true},  // "An" (the arrows reach "Aus"), then "Standard"
        {"fpsCounterOnButton", "fpsCounterStandardButton", true},  // the last box of a line
        {"fpsCounterStandardButton", "vsyncOnButton", true},       // the first of the next line
        {"resolution800x600Button", "resolutionStandardButton",
         true},  // the resolutions, then their "Standard"
        {"resolutionStandardButton", "modsAndSkinsLinkButton", true},  // the links beside them, top to bottom
        {"modsAndSkinsLinkButton", "hlswHomeLinkButton", true},
        {"hlswHomeLinkButton", "playerNameEdit", true},           // then the player name
        {"playerNameStandardButton", "kar98AddonButton", true},   // the add-on packs below
        {"stloAddonButton", "saveAlliedAssaultButton", true},     // the save buttons beside them
        {"saveAlliedAssaultButton", "modelChooserButton", true},  // the column of buttons under them
        {"modelChooserButton", "showBindPanelButton", true},
        {"showBindPanelButton", "resetAllButton", true},
        {"resetAllButton", "loadBackupButton", true},
        {"loadBackupButton", "quitButton", true},
        {"quitButton", "loadCurrentConfigButton", true},  // the column under "Beenden" last
    };
    for (const Pair& pair : pairs) {
        const qsizetype first = names.indexOf(QString::fromLatin1(pair.first));
        const qsizetype second = names.indexOf(QString::fromLatin1(pair.second));
        QVERIFY2(first >= 0 && second > first,
                 qPrintable(QString::fromLatin1(pair.second) + QLatin1Char(' ') + names.join(' ')));
        if (pair.adjacent)
            QVERIFY2(second == first + 1, pair.second);
    }
    QCOMPARE(names.last(), QStringLiteral("loadCurrentConfigButton"));
}

KORNBLITZ_WINDOW_TEST(TestTabChain);

#include "tst_tab_chain.moc"
