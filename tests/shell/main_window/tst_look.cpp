// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"
#include "support/main_window_test.h"
#include "support/window_test_main.h"

#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace kornblitz;

// How the main window looks: captions that can be read, keys that look as
// they behave.
class TestMainWindowLook : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void slideCaptionStandsOutOnEverySlide();
    void disabledKeysLookDisabled();
};

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

int redPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
        }
    return red;
}

}  // namespace

// On each of the twelve slides the white caption is ringed by its outline:
// the pixels just around the letters contrast with the letters at least
// 4.5 : 1, whatever the picture behind them.
void TestMainWindowLook::slideCaptionStandsOutOnEverySlide() {
    auto* caption = control<QLabel>(QStringLiteral("mapCaptionLabel"));
    QVERIFY(caption);
    QWidget* content = windowContent(m_window.get());
    for (int slide = 0; slide < 12; ++slide) {
        if (slide > 0)
            m_window->showNextSlide();
        const QImage shot =
            content->grab(caption->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        const int w = shot.width();
        const int h = shot.height();
        // Where the letters are: the caption over the window's grey, with the slide hidden.
        QLabel* picture = nullptr;
        for (QLabel* label : content->findChildren<QLabel*>())
            if (label != caption && label->isVisible() && label->geometry().contains(caption->geometry()))
                picture = label;
        QVERIFY(picture);
        picture->hide();
        const QImage bare =
            content->grab(caption->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        picture->show();
        const auto isText = [&](int x, int y) { return luminance(bare.pixel(x, y)) >= 0.8; };

        int letters = 0;
        int ring = 0;
        int weak = 0;
        double ringLight = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (isText(x, y)) {
                    ++letters;
                    continue;
                }
                // The ring: two pixels away from a letter, clear of the letters' soft edges.
                bool nearLetter = false;
                bool touchesLetter = false;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !isText(nx, ny))
                            continue;
                        nearLetter = true;
                        touchesLetter |= std::abs(dx) <= 1 && std::abs(dy) <= 1;
                    }
                if (!nearLetter || touchesLetter)
                    continue;
                ++ring;
                const double light = luminance(shot.pixel(x, y));
                ringLight += light;
                weak += contrast(1.0, light) < 4.5;
            }
        }
        const QString where = caption->text();
        QVERIFY2(letters > 20, qPrintable(where));
        QVERIFY2(ring > letters / 2, qPrintable(where));
        QVERIFY2(contrast(1.0, ringLight / ring) >= 4.5, qPrintable(where));
        // Only some pixels at the outline's soft outer edge, over a light patch of picture.
        QVERIFY2(weak * 5 <= ring, qPrintable(QStringLiteral("%1: %2 of %3").arg(where).arg(weak).arg(ring)));
    }
}

// "Dru" cannot be chosen: its caption is greyed like that of the pad's "5",
// not red like the working Esc.
void TestMainWindowLook::disabledKeysLookDisabled() {
    QWidget* panel = m_window->bindPanel();
    auto* print = controlIn<QToolButton>(*panel, QStringLiteral("keyPrintScreen"));
    auto* padFive = controlIn<QToolButton>(*panel, QStringLiteral("keyNumPad5"));
    auto* escape = controlIn<QToolButton>(*panel, QStringLiteral("keyEscape"));
    QVERIFY(print && padFive && escape);
    QCOMPARE(print->text(), QStringLiteral("Dru"));
    QVERIFY(!print->isEnabled() && !padFive->isEnabled() && escape->isEnabled());
    QCOMPARE(print->palette().color(QPalette::Disabled, QPalette::ButtonText),
             padFive->palette().color(QPalette::Disabled, QPalette::ButtonText));
    QCOMPARE(escape->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::red));

    QCOMPARE(redPixels(print->grab().toImage()), 0);
    QVERIFY(redPixels(escape->grab().toImage()) > 0);
}

KORNBLITZ_WINDOW_TEST(TestMainWindowLook);

#include "tst_look.moc"
