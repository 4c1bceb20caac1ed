// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pictures/artwork.h"
#include "shell/start/splash_picture.h"
#include "shell/start/splash_window.h"
#include "support/fake_services.h"
#include "support/show_script.h"
#include "support/window_test_main.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

using namespace kornblitz;

// Compares the splash picture from its file with a freshly drawn one, pixel by pixel, checks its
// size at a ratio between the usual steps, and follows the window's picture from construction to
// closing.
class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void prerenderedPictureIsTheDrawnOne_data();
    void prerenderedPictureIsTheDrawnOne();
    void otherRatiosAreDrawnSharp();
    void pictureIsFreedWhenTheSplashCloses();
};

void TestSplash::prerenderedPictureIsTheDrawnOne_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : kPrerenderedSplashRatios)
        QTest::newRow(qPrintable(prerenderedSplashFileName(ratio))) << ratio;
}

// The build renders with the same code and fonts as this test: the picture
// installed with the program is the one the program would draw.
void TestSplash::prerenderedPictureIsTheDrawnOne() {
    QFETCH(qreal, ratio);
    // Checked on its own, since equal pixels further down would not prove that the file is there.
    QVERIFY(QFile::exists(prerenderedSplashPath(ratio)));
    const QPixmap carried = splashPicture(ratio);
    QCOMPARE(carried.devicePixelRatio(), ratio);
    // The logical size is 497 x 211, and toSize() rounds to the nearest pixel: a ratio of 1.5
    // gives 745.5 x 316.5, so 746 x 317.
    QCOMPARE(carried.size(), (QSizeF(497, 211) * ratio).toSize());
    // Both go to one format without alpha, so that only colours are compared.
    const QImage drawn = drawSplashPicture(ratio).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage image = carried.toImage().convertToFormat(QImage::Format_RGB32);
    // Must come before the loop, which reads both images at the same coordinates.
    QCOMPARE(image.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != drawn.pixel(x, y))
                ++differing;
    QCOMPARE(differing, 0);
}

void TestSplash::otherRatiosAreDrawnSharp() {
    const QPixmap picture = splashPicture(1.75);
    QCOMPARE(picture.devicePixelRatio(), 1.75);
    // 497 * 1.75 = 869.75 and 211 * 1.75 = 369.25, each rounded to the nearest pixel.
    QCOMPARE(picture.size(), QSize(870, 369));
}

void TestSplash::pictureIsFreedWhenTheSplashCloses() {
    testing::FakeServices fakes;
    SplashWindow splash(fakes.services);
    auto* picture = splash.findChild<QLabel*>(QStringLiteral("splashScreenPicture"));
    // Already set before the window is shown; without this check, a label that never had a picture
    // would pass the last line.
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(!picture->hasScaledContents());
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // Fires the timer directly instead of waiting for it to run out.
    QVERIFY(testing::fireTimer(splash.findChild<QTimer*>(QStringLiteral("splashTimer"))));
    QVERIFY(!splash.isVisible());
    // The window and its label still exist here, so the pixmap was cleared by closing, not by
    // destruction.
    QVERIFY(picture->pixmap().isNull());
}

KORNBLITZ_WINDOW_TEST(TestSplash);

#include "tst_splash.moc"
