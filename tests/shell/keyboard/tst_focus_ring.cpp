// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/focus_ring.h"
#include "shell/desktop/window_fit.h"
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QApplication>
#include <QScrollArea>
#include <QtTest>

#include <functional>

using namespace kornblitz;

// The control with the focus stands in a ring of 2 + 2 px in the window's
// picture: the outer band stands out from the window behind it, the inner
// band from the control, each by a contrast of 3:1 at least.
class TestFocusRing : public QObject {
    Q_OBJECT

private slots:
    void everyKindOfControlShowsItsFocus_data();
    void everyKindOfControlShowsItsFocus();
    void theRingGoesWithTheFocusIntoThePanelAndBack();
};

namespace {

using Windows = testing::AllWindows;

QWidget* mainWindow(Windows& all) { return &all.main; }
QWidget* chooser(Windows& all) { return &all.chooser; }
QWidget* backups(Windows& all) { return &all.backups; }

// The pixels `distance` px outside `control`'s edge (0: its edge), in the
// window's picture, where the window shows them (a scrolled window shows
// part of its content).
QList<QPoint> bandAround(const QRect& control, int distance, const QRect& shown) {
    const QRect band = control.adjusted(-distance, -distance, distance, distance);
    QList<QPoint> points;
    for (int x = band.left(); x <= band.right(); ++x)
        points << QPoint(x, band.top()) << QPoint(x, band.bottom());
    for (int y = band.top() + 1; y < band.bottom(); ++y)
        points << QPoint(band.left(), y) << QPoint(band.right(), y);
    QList<QPoint> seen;
    for (const QPoint& point : points) {
        if (shown.contains(point))
            seen << point;
    }
    return seen;
}

double lowestContrast(const QColor& colour, const QImage& image, const QList<QPoint>& points) {
    double lowest = 21;
    for (const QPoint& point : points)
        lowest = std::min(lowest, contrastRatio(colour, image.pixelColor(point)));
    return lowest;
}

}  // namespace

void TestFocusRing::everyKindOfControlShowsItsFocus_data() {
    QTest::addColumn<std::function<QWidget*(Windows&)>>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("push button") << std::function(mainWindow) << "resetAllButton";
    QTest::newRow("scroll bar") << std::function(mainWindow) << "maxFpsScrollBar";
    QTest::newRow("line edit") << std::function(mainWindow) << "playerNameEdit";
    QTest::newRow("preview") << std::function(mainWindow) << "previewEdit";
    QTest::newRow("portrait") << std::function(chooser) << "ukAirborneCaptainPicture";
    QTest::newRow("button on the chooser's strip") << std::function(chooser) << "saveChoiceButton";
    QTest::newRow("backup chooser item") << std::function(backups) << "alliedAssaultBackupButton";
}

void TestFocusRing::everyKindOfControlShowsItsFocus() {
    QFETCH(std::function<QWidget*(Windows&)>, window);
    QFETCH(QString, control);
    showFocusRings();
    testing::FakeServices fakes;
    Windows all(fakes.services);
    QWidget* shownWindow = window(all);
    shownWindow->show();
    QApplication::setActiveWindow(shownWindow);
    QVERIFY(QTest::qWaitForWindowActive(shownWindow));
    auto* focused = shownWindow->findChild<QWidget*>(control);
    QVERIFY(focused);
    const auto noFocus = [] {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
    };

    // Where the window shows the control, before and with the focus.
    noFocus();
    if (QScrollArea* area = windowScrollArea(shownWindow))
        area->ensureWidgetVisible(focused);
    const QImage before = shownWindow->grab().toImage();
    focused->setFocusPolicy(Qt::FocusPolicy(focused->focusPolicy() | Qt::TabFocus));
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());
    const QImage with = shownWindow->grab().toImage();
    QCOMPARE(with.devicePixelRatio(), 1.0);

    QRect shown = shownWindow->rect();
    if (QScrollArea* area = windowScrollArea(shownWindow))
        shown = QRect(area->viewport()->mapTo(shownWindow, QPoint(0, 0)), area->viewport()->size());
    const QRect place(focused->mapTo(shownWindow, QPoint(0, 0)), focused->size());
    QVERIFY2(shown.intersects(place), "scrolled into view");
    QList<QPoint> inner = bandAround(place, 1, shown) + bandAround(place, 2, shown);
    QList<QPoint> outer = bandAround(place, 3, shown) + bandAround(place, 4, shown);
    QVERIFY(inner.size() >= place.width() + place.height());
    QVERIFY(outer.size() >= place.width() + place.height());

    const QColor innerColour = with.pixelColor(inner.first());
    for (const QPoint& point : std::as_const(inner))
        QCOMPARE(with.pixelColor(point), innerColour);
    for (const QPoint& point : std::as_const(outer))
        QCOMPARE(with.pixelColor(point), kFocusRingColour);
    QVERIFY(innerColour == kFocusRingColour || innerColour == kFocusRingInnerDark);

    // The control's own colour just inside its edge, the mean of that band.
    const QRect face = place.adjusted(3, 3, -4, -4);
    const QList<QPoint> facePoints = bandAround(face, 0, shown);
    double red = 0, green = 0, blue = 0;
    for (const QPoint& point : std::as_const(facePoints)) {
        const QColor pixel = with.pixelColor(point);
        red += pixel.redF();
        green += pixel.greenF();
        blue += pixel.blueF();
    }
    const auto count = double(facePoints.size());
    const QColor faceColour = QColor::fromRgbF(red / count, green / count, blue / count);
    const double againstControl = contrastRatio(innerColour, faceColour);
    // Against the window: the same pixels of the outer band without the focus.
    const double againstWindow = lowestContrast(kFocusRingColour, before, outer);
    qInfo("%s: inner band %s, control %s: %.1f:1; outer band against the window behind it: %.1f:1 or more",
          qPrintable(control), qPrintable(innerColour.name()), qPrintable(faceColour.name()), againstControl,
          againstWindow);
    QVERIFY2(againstControl >= 3, qPrintable(QString::number(againstControl)));
    QVERIFY2(againstWindow >= 3, qPrintable(QString::number(againstWindow)));

    // Gone with the focus.
    noFocus();
    const QImage after = shownWindow->grab().toImage();
    for (const QPoint& point : std::as_const(outer))
        QCOMPARE(after.pixelColor(point), before.pixelColor(point));
}

// Opening the key-binding panel moves the focus onto it, and the opener,
// then covered, loses it; closing brings it back. The ring is where the
// focus is, both ways, by key and by mouse.
void TestFocusRing::theRingGoesWithTheFocusIntoThePanelAndBack() {
    showFocusRings();
    testing::FakeServices fakes;
    Windows all(fakes.services);
    all.main.show();
    QApplication::setActiveWindow(&all.main);
    QVERIFY(QTest::qWaitForWindowActive(&all.main));
    auto* opener = all.main.findChild<QWidget*>(QStringLiteral("showBindPanelButton"));
    auto* back = all.main.findChild<QWidget*>(QStringLiteral("hideBindPanelButton"));
    const auto ringIsAroundTheFocus = [&all] {
        QWidget* focus = QApplication::focusWidget();
        auto* ring = all.main.findChild<QWidget*>(QStringLiteral("focusRing"));
        QVERIFY(focus);
        QVERIFY(ring);
        QVERIFY2(ring->isVisible(), qPrintable(focus->objectName()));
        const QRect place(focus->mapTo(ring->parentWidget(), QPoint(0, 0)), focus->size());
        QCOMPARE(ring->geometry(), place.adjusted(-4, -4, 4, 4));
    };
    for (bool byMouse : {false, true}) {
        opener->setFocus(Qt::TabFocusReason);
        if (byMouse)
            QTest::mouseClick(opener, Qt::LeftButton);
        else
            QTest::keyClick(opener, Qt::Key_Return);
        QVERIFY(back->isVisible());
        ringIsAroundTheFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(opener->hasFocus());
        ringIsAroundTheFocus();
    }
}

KORNBLITZ_WINDOW_TEST(TestFocusRing);

#include "tst_focus_ring.moc"
