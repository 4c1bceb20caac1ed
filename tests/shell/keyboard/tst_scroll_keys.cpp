// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include "shell/main_window/main_window.h"

#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace kornblitz;

// The keys of a setting's scroll bar go the way its arrows do, and write the
// line as the mouse does.
class TestScrollKeys : public QObject {
    Q_OBJECT

private slots:
    void keysMoveTheValueAndWriteTheLine_data();
    void keysMoveTheValueAndWriteTheLine();
    void pageKeysStepATenthOfEveryRange_data();
    void pageKeysStepATenthOfEveryRange();
    void rightKeyAndRightArrowAgree();
    void trackClickStillMovesByOne();
};

namespace {

// A slot without text becomes an empty string, so a missing line shows as a failed comparison
// instead of an access to an empty optional.
std::string cvarLine(const MainWindow& window, std::size_t slot) {
    return std::string(window.document().slotText(CfgSection::CvarSection, slot).value_or(""));
}

// Where the style draws `part` of `bar` as it stands.
QPoint centreOf(const QScrollBar* bar, QStyle::SubControl part) {
    // QScrollBar's own initStyleOption is protected, so the option is filled from the public
    // getters. The style places the slider, and with it the track parts, from range, value and
    // page step. The point is in the bar's own coordinates, as mouseClick expects.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

}  // namespace

void TestScrollKeys::keysMoveTheValueAndWriteTheLine_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // Com_maxfps: 60 to 999, starts at 85.
    QTest::newRow("Right raises") << int(Qt::Key_Right) << 86;
    QTest::newRow("Up raises") << int(Qt::Key_Up) << 86;
    QTest::newRow("Left lowers") << int(Qt::Key_Left) << 84;
    QTest::newRow("Down lowers") << int(Qt::Key_Down) << 84;
    // A tenth of the range is (999 - 60) / 10 = 93.9, rounded to 94, so the value goes from 85 to
    // 179.
    QTest::newRow("PageUp a tenth up") << int(Qt::Key_PageUp) << 85 + 94;
    // 85 - 94 would be -9, so the bar stops at its minimum of 60.
    QTest::newRow("PageDown a tenth down, held at the end") << int(Qt::Key_PageDown) << 60;
    QTest::newRow("Home to the lowest") << int(Qt::Key_Home) << 60;
    QTest::newRow("End to the highest") << int(Qt::Key_End) << 999;
}

void TestScrollKeys::keysMoveTheValueAndWriteTheLine() {
    QFETCH(int, key);
    QFETCH(int, expected);
    testing::FakeServices fakes;
    MainWindow window(fakes.services);
    window.show();
    auto* bar = window.findChild<QScrollBar*>(QStringLiteral("maxFpsScrollBar"));
    QVERIFY(bar);
    // Every expected value in the table is reckoned from 85, so another start value should fail
    // here and not as a wrong step.
    QCOMPARE(bar->value(), 85);
    bar->setFocus();

    QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(bar->value(), expected);
    // The config line must follow the value at once: after Right it reads "seta com_maxfps 86".
    QCOMPARE(cvarLine(window, 3), "seta com_maxfps " + std::to_string(expected));
}

// The step is a tenth of the range, rounded: 90 / 10 = 9 and 40 / 10 = 4. For the two short ranges
// 0.4 and 0.3 would round to 0 and the key would do nothing, hence the least step of 1.
void TestScrollKeys::pageKeysStepATenthOfEveryRange_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("step");
    QTest::newRow("Com_maxfps 60-999") << "maxFpsScrollBar" << 94;
    QTest::newRow("Maxpackets 10-100") << "maxPacketsScrollBar" << 9;
    QTest::newRow("Snaps 20-60") << "snapsScrollBar" << 4;
    QTest::newRow("Packetdup 0-4, at least 1") << "packetDupScrollBar" << 1;
    QTest::newRow("Lautsprecher 0-3, at least 1") << "speakersScrollBar" << 1;
}

void TestScrollKeys::pageKeysStepATenthOfEveryRange() {
    QFETCH(QString, bar);
    QFETCH(int, step);
    testing::FakeServices fakes;
    MainWindow window(fakes.services);
    window.show();
    auto* control = window.findChild<QScrollBar*>(bar);
    QVERIFY(control);
    control->setFocus();
    // From the minimum a whole step fits into each of these ranges, so neither key is cut short at
    // an end and PageDown must undo PageUp exactly.
    control->setValue(control->minimum());

    QTest::keyClick(control, Qt::Key_PageUp);
    QCOMPARE(control->value(), control->minimum() + step);
    QTest::keyClick(control, Qt::Key_PageDown);
    QCOMPARE(control->value(), control->minimum());
}

void TestScrollKeys::rightKeyAndRightArrowAgree() {
    testing::FakeServices fakes;
    MainWindow window(fakes.services);
    window.show();
    auto* bar = window.findChild<QScrollBar*>(QStringLiteral("snapsScrollBar"));
    QVERIFY(bar);

    // The click lands on the arrow at the raising end and takes the value from 20, the lowest, to
    // 21. The key then adds the same single step.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, centreOf(bar, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(bar->value(), 21);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 22);
    QCOMPARE(cvarLine(window, 7), std::string("seta snaps 22"));
}

void TestScrollKeys::trackClickStillMovesByOne() {
    testing::FakeServices fakes;
    MainWindow window(fakes.services);
    window.show();
    auto* bar = window.findChild<QScrollBar*>(QStringLiteral("maxFpsScrollBar"));
    QVERIFY(bar);
    // This hits the track between the slider and the raising arrow. A page step there would give
    // 179, so 86 shows that the larger step belongs to the page keys and not to the mouse.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, centreOf(bar, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(bar->value(), 86);
}

KORNBLITZ_WINDOW_TEST(TestScrollKeys);

#include "tst_scroll_keys.moc"
