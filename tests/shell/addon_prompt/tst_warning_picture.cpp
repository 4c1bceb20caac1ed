// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pictures/chooser_pictures.h"
#include "support/window_test_main.h"

#include <QImage>
#include <QtTest>

using namespace kornblitz;

// The add-on prompt's warning: a skull over crossed bones inside a yellow border.
class TestWarningPicture : public QObject {
    Q_OBJECT

private slots:
    void bonesStayInsideTheBorder_data();
    void bonesStayInsideTheBorder();
};

namespace {

bool isBone(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 170; }
bool isYellow(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 170 && qBlue(pixel) < 80; }

}  // namespace

void TestWarningPicture::bonesStayInsideTheBorder_data() {
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

// The border is a 3 pixel line along 2.5 from each edge (1 to 4): no bone
// colour on it or outside it, and the line shows yellow all along the bottom.
void TestWarningPicture::bonesStayInsideTheBorder() {
    QFETCH(qreal, ratio);
    const QPixmap picture = skullWarningPicture(ratio);
    QCOMPARE(picture.size(), (QSizeF(105, 105) * ratio).toSize());
    QCOMPARE(picture.devicePixelRatio(), ratio);
    const QImage image = picture.toImage();
    const int inner = qCeil(4 * ratio);
    const int innerEnd = qFloor(101 * ratio);
    int bones = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isBone(image.pixel(x, y)))
                continue;
            ++bones;
            QVERIFY2(x >= inner && x < innerEnd && y >= inner && y < innerEnd,
                     qPrintable(QStringLiteral("bone at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(bones > 500 * ratio * ratio);
    // The bottom line, away from the rounded corners.
    const int line = qRound(102.5 * ratio) - 1;
    for (int x = qRound(15 * ratio); x < qRound(90 * ratio); ++x)
        QVERIFY2(isYellow(image.pixel(x, line)), qPrintable(QString::number(x)));
}

KORNBLITZ_WINDOW_TEST(TestWarningPicture);

#include "tst_warning_picture.moc"
