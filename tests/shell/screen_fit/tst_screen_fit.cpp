// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installation_layout.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"
#include "shell/pictures/artwork.h"
#include "shell/start/splash_window.h"
#include "shell/windows/addon_prompt.h"
#include "shell/windows/backup_chooser.h"
#include "shell/windows/finder_window.h"
#include "shell/windows/model_chooser.h"
#include "shell/windows/voice_dialogs.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kornblitz;

// The windows on the screen the run was started with: a desktop screen, a
// 1366 x 768 laptop, or screens scaled to 125 %, 150 % and 200 % (see
// tests/CMakeLists.txt). Every window fits or scrolls, every control of the
// main window can be reached, and every picture is drawn at the screen's
// device pixel ratio.
class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void geometryRules_data();
    void geometryRules();
    void screenIsTheOneAskedFor();
    void windowsFitTheAvailableArea_data();
    void windowsFitTheAvailableArea();
    void everyControlOfTheMainWindowCanBeReached();
    void anOpenMohaaWindowFitsWithItsOwnRow();
    void focusAndWheelScrollTheMainWindow();
    void picturesCarryTheScreensPixelRatio();
    void iconsAreDrawnAtTheScreensPixelRatio();
};

namespace {

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

qreal screenRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

struct Shown {
    testing::FakeServices fakes;
    MainWindow main{fakes.services};
};

bool fitsWithFrame(QSize content, QMargins frame) {
    return content.grownBy(frame).width() <= available().width() &&
           content.grownBy(frame).height() <= available().height();
}

// The controls a user works with: buttons, edits, sliders, the preview.
bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// The preview's own scroll bars move with it.
bool isPartOfTheScrollingPreview(const QWidget* control, const QWidget* content) {
    for (const QWidget* parent = control->parentWidget(); parent && parent != content;
         parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    }
    return false;
}

}  // namespace

void TestScreenFit::geometryRules_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("centred");

    // A title bar of 24 and borders of 1: the frame, not the client, is centred.
    const QMargins framed(1, 24, 1, 1);
    QTest::newRow("fits, frame centred") << QSize(400, 200) << framed << QRect(0, 0, 1000, 800)
                                         << QSize(400, 200) << QPoint(299 + 1, 287 + 24);
    QTest::newRow("main window on a laptop")
        << QSize(1503, 770) << framed << QRect(0, 0, 1366, 768) << QSize(1364, 743) << QPoint(1, 24);
    QTest::newRow("laptop with a panel at the top")
        << QSize(1503, 770) << framed << QRect(0, 32, 1366, 736) << QSize(1364, 711) << QPoint(1, 56);
    QTest::newRow("chooser just fits in width")
        << QSize(1362, 417) << QMargins(2, 2, 2, 2) << QRect(0, 0, 1366, 768) << QSize(1362, 417)
        << QPoint(2, 173 + 2);
    QTest::newRow("frameless splash")
        << QSize(497, 211) << QMargins() << QRect(0, 0, 960, 540) << QSize(497, 211) << QPoint(231, 164);
    QTest::newRow("second screen") << QSize(300, 100) << framed << QRect(1920, 0, 1280, 1024)
                                   << QSize(300, 100) << QPoint(1920 + 489 + 1, 449 + 24);
}

void TestScreenFit::geometryRules() {
    QFETCH(QSize, content);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QSize, client);
    QFETCH(QPoint, centred);
    QCOMPARE(fittedClientSize(content, frame, available), client);
    QCOMPARE(centredClientPosition(client, frame, available), centred);
    const QRect outer = QRect(centred, client).marginsAdded(frame);
    QVERIFY(available.contains(outer));

    // A window placed by the code stays there where it fits, else moves in just enough.
    QCOMPARE(clientPositionInside(available.topLeft(), client, frame, available),
             available.topLeft() + QPoint(frame.left(), frame.top()));
    const QPoint far = available.bottomRight();
    const QRect pushed =
        QRect(clientPositionInside(far, client, frame, available), client).marginsAdded(frame);
    QVERIFY(available.contains(pushed));
    QCOMPARE(pushed.bottomRight(), available.bottomRight());
}

void TestScreenFit::screenIsTheOneAskedFor() {
    // Each run states the screen it means, so that a run on a wrong screen
    // cannot pass unnoticed; "1366x768@1" is the logical size and the ratio.
    const QString expected = qEnvironmentVariable("KORNBLITZ_EXPECTED_SCREEN");
    if (expected.isEmpty())
        QSKIP("run without a stated screen");
    const QString actual =
        QStringLiteral("%1x%2@%3").arg(available().width()).arg(available().height()).arg(screenRatio());
    QCOMPARE(actual, expected);
}

void TestScreenFit::windowsFitTheAvailableArea_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"MainWindow", "ModelChooser", "SplashWindow", "VoiceDialogs", "FinderWindow",
                             "BackupChooser", "AddonPrompt"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestScreenFit::windowsFitTheAvailableArea() {
    QFETCH(QString, window);
    Shown shown;
    std::unique_ptr<QWidget> made;
    if (window == QLatin1String("MainWindow")) {
        shown.main.show();
    } else {
        if (window == QLatin1String("ModelChooser"))
            made = std::make_unique<ModelChooser>(shown.fakes.services, shown.main.document());
        else if (window == QLatin1String("SplashWindow"))
            made = std::make_unique<SplashWindow>(shown.fakes.services);
        else if (window == QLatin1String("VoiceDialogs"))
            made = std::make_unique<VoiceDialogs>(
                shown.fakes.services,
                [&main = shown.main](const VoiceMessage& voice) { main.chooseVoiceMessage(voice); });
        else if (window == QLatin1String("FinderWindow"))
            made = std::make_unique<FinderWindow>(shown.fakes.services, shown.main.session());
        else if (window == QLatin1String("BackupChooser"))
            made = std::make_unique<BackupChooser>(shown.fakes.services, shown.main.document());
        else
            made = std::make_unique<AddonPrompt>(shown.fakes.services, shown.main.session());
        // Where the main window puts them.
        if (window == QLatin1String("ModelChooser"))
            made->move(274, 354);
        if (window == QLatin1String("VoiceDialogs"))
            made->move(710, 260);
        made->show();
    }
    QWidget* shownWindow = made ? made.get() : &shown.main;
    QVERIFY(QTest::qWaitForWindowExposed(shownWindow));

    const QMargins frame = shownWindow->windowHandle()->frameMargins();
    QVERIFY2(available().contains(shownWindow->frameGeometry()),
             qPrintable(QStringLiteral("%1 frame %2,%3 %4x%5")
                            .arg(window)
                            .arg(shownWindow->frameGeometry().x())
                            .arg(shownWindow->frameGeometry().y())
                            .arg(shownWindow->frameGeometry().width())
                            .arg(shownWindow->frameGeometry().height())));

    QScrollArea* area = windowScrollArea(shownWindow);
    if (!area)
        return;  // the small dialogs fit every screen
    const QSize content = area->widget()->size();
    if (fitsWithFrame(content, frame)) {
        QCOMPARE(shownWindow->size(), content);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
    } else {
        // The largest size that fits, the content unchanged inside.
        QCOMPARE(shownWindow->size(), fittedClientSize(content, frame, available()));
        QCOMPARE(area->horizontalScrollBar()->isVisible(), content.width() > area->width());
        QVERIFY(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible());
    }
    // Centred windows stand in the middle of the available area.
    if (window != QLatin1String("ModelChooser") && window != QLatin1String("VoiceDialogs")) {
        const QPoint offCentre = shownWindow->frameGeometry().center() - available().center();
        QVERIFY2(std::abs(offCentre.x()) <= 1 || shownWindow->frameGeometry().left() == available().left(),
                 qPrintable(window));
        QVERIFY2(std::abs(offCentre.y()) <= 1 || shownWindow->frameGeometry().top() == available().top(),
                 qPrintable(window));
    }
}

// The installation is chosen once the window is built; shown, it grows by the
// row of the engine's own settings, fits the screen or scrolls, and every
// control of that row can be brought into view.
void TestScreenFit::anOpenMohaaWindowFitsWithItsOwnRow() {
    testing::FakeServices fakes;
    MainWindow main(fakes.services);
    fakes.layout = InstallationLayout::openMoHAA("/home/s/.openmohaa", "/home/s/.local/share/Kornblitz");
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QScrollArea* area = windowScrollArea(&main);
    const QSize content = area->widget()->size();
    QCOMPARE(content.width(), 1503);
    QVERIFY(content.height() > 770);
    QVERIFY(available().contains(main.frameGeometry()));
    const QMargins frame = main.windowHandle()->frameMargins();
    QCOMPARE(main.size(),
             fitsWithFrame(content, frame) ? content : fittedClientSize(content, frame, available()));
    for (const char* name :
         {"fieldOfViewScrollBar", "fieldOfViewStandardButton", "displayModeFullScreenButton",
          "displayModeBorderlessButton", "displayModeStandardButton", "resolutionDesktopButton"}) {
        auto* control = area->widget()->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(control && control->isVisible(), name);
        area->ensureWidgetVisible(control);
        const QRect inViewport(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(area->viewport()->rect().contains(inViewport), name);
    }
}

void TestScreenFit::everyControlOfTheMainWindowCanBeReached() {
    Shown shown;
    shown.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.main));
    QScrollArea* area = windowScrollArea(&shown.main);
    QVERIFY(area);
    QWidget* content = area->widget();
    QCOMPARE(content->size(), QSize(1503, 770));

    // Once with the key-binding panel away, once with it shown over the right part.
    for (bool panelShown : {false, true}) {
        if (panelShown)
            shown.main.showBindPanel();
        int reached = 0;
        for (QWidget* control : content->findChildren<QWidget*>()) {
            if (!isControl(control) || !control->isVisibleTo(content) ||
                isPartOfTheScrollingPreview(control, content))
                continue;
            const QRect inContent(control->mapTo(content, QPoint(0, 0)), control->size());
            // The panel's upper rows stay above the window, as they always did.
            if (!content->rect().contains(inContent))
                continue;
            area->ensureWidgetVisible(control);  // as a focus change does
            const QRect seen = area->viewport()->rect();
            const QRect inViewport(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            const bool edit = qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control);
            if (edit) {
                // Edits are brought into view at their text cursor, as Qt does: a good part shows.
                const QRect part = seen.intersected(inViewport);
                QVERIFY2(part.width() >= std::min(inViewport.width(), 20) &&
                             part.height() >= std::min(inViewport.height(), 20),
                         qPrintable(control->objectName()));
            } else {
                QVERIFY2(seen.contains(inViewport), qPrintable(control->objectName()));
            }
            ++reached;
        }
        // With the panel in view, the controls it covers are hidden: its own
        // 200 and more, and the preview beside it.
        QVERIFY(reached > (panelShown ? 200 : 100));
    }
}

void TestScreenFit::focusAndWheelScrollTheMainWindow() {
    Shown shown;
    shown.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.main));
    QApplication::setActiveWindow(&shown.main);
    QScrollArea* area = windowScrollArea(&shown.main);
    auto* quit = area->widget()->findChild<QPushButton*>(QStringLiteral("quitButton"));
    QVERIFY(quit);
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);

    // From the preview at the top left to "Beenden" at the bottom right: the
    // focus move brings it into view.
    area->widget()->findChild<QPlainTextEdit*>(QStringLiteral("previewEdit"))->setFocus(Qt::TabFocusReason);
    quit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(
        area->viewport()->rect().contains(QRect(quit->mapTo(area->viewport(), QPoint(0, 0)), quit->size())));

    const bool scrolls = area->verticalScrollBar()->maximum() > 0;
    area->verticalScrollBar()->setValue(0);
    // The wheel over a picture or a label, which pass it on to the area.
    const QPoint at = area->viewport()->rect().center();
    QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    QCOMPARE(area->verticalScrollBar()->value() > 0, scrolls);
}

void TestScreenFit::picturesCarryTheScreensPixelRatio() {
    Shown shown;
    ModelChooser chooser(shown.fakes.services, shown.main.document());
    SplashWindow splash(shown.fakes.services);
    VoiceDialogs voices(shown.fakes.services,
                        [&main = shown.main](const VoiceMessage& voice) { main.chooseVoiceMessage(voice); });
    AddonPrompt addon(shown.fakes.services, shown.main.session());
    FinderWindow finder(shown.fakes.services, shown.main.session());
    const QList<QWidget*> windows = {&shown.main, &chooser, &splash, &voices, &addon, &finder};
    for (QWidget* window : windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    finder.findChild<QLabel*>(QStringLiteral("alliedAssaultFoundPicture"))->show();
    // The mouse picture is on the key-binding panel, shown while it is in view.
    shown.main.showBindPanel();

    const qreal ratio = screenRatio();
    int pictures = 0;
    for (QWidget* window : windows) {
        QCOMPARE(window->devicePixelRatioF(), ratio);
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->pixmap().isNull() || !label->isVisible())
                continue;
            ++pictures;
            const QPixmap picture = label->pixmap();
            QVERIFY2(qFuzzyCompare(picture.devicePixelRatio(), ratio), qPrintable(label->objectName()));
            // Drawn for the label's own size, so that nothing is stretched.
            const QSizeF logical = picture.deviceIndependentSize();
            QVERIFY2(std::abs(logical.width() - label->width()) < 1.5 || !label->hasScaledContents(),
                     qPrintable(label->objectName()));
            QVERIFY2(std::abs(logical.height() - label->height()) < 1.5 || !label->hasScaledContents(),
                     qPrintable(label->objectName()));
        }
    }
    // Logo, first slide, mouse; 39 portraits and the emblem; splash; voice
    // picture; warning; banner and one indicator.
    QVERIFY(pictures >= 3 + 40 + 1 + 1 + 1 + 2);
}

void TestScreenFit::iconsAreDrawnAtTheScreensPixelRatio() {
    Shown shown;
    ModelChooser chooser(shown.fakes.services, shown.main.document());
    BackupChooser backups(shown.fakes.services, shown.main.document());
    const qreal ratio = screenRatio();
    int icons = 0;
    for (QWidget* window : QList<QWidget*>{&shown.main, &chooser, &backups}) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->icon().isNull())
                continue;
            ++icons;
            const QSize size = button->iconSize();
            const QPixmap drawn = button->icon().pixmap(size, ratio);
            QVERIFY2(qFuzzyCompare(drawn.devicePixelRatio(), ratio), qPrintable(button->objectName()));
            QCOMPARE(drawn.size(), (QSizeF(size) * ratio).toSize());
        }
    }
    QVERIFY(icons > 20);  // glyph buttons, key symbols, floppy disks, "Standard" buttons
}

KORNBLITZ_WINDOW_TEST(TestScreenFit);

#include "tst_screen_fit.moc"
