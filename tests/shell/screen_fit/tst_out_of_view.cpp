// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace kornblitz;

// A screen reader is told that a control scrolled out of the window's view
// is not showing (AT-SPI reads "showing" from Qt's invisible and offscreen),
// also after the view moved.
class TestOutOfView : public QObject {
    Q_OBJECT

private slots:
    void controlsOutOfViewAreOffscreenAlsoAfterScrolling();
};

namespace {

// The visible widgets of the content offered to screen readers, with whether
// their interface reports them offscreen and whether any part of them is in
// view.
struct Seen {
    QWidget* widget;
    bool offscreen;
    bool inView;
};

QList<Seen> look(QScrollArea* area) {
    QList<Seen> seen;
    for (QWidget* widget : area->widget()->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const QRect inViewport(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
        const QAccessible::State state = QAccessible::queryAccessibleInterface(widget)->state();
        if (state.invisible)
            continue;
        seen.append({widget, bool(state.offscreen), area->viewport()->rect().intersects(inViewport)});
    }
    return seen;
}

}  // namespace

void TestOutOfView::controlsOutOfViewAreOffscreenAlsoAfterScrolling() {
    testing::FakeServices fakes;
    MainWindow main(fakes.services);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QScrollArea* area = windowScrollArea(&main);
    QVERIFY(area);
    const bool scrolls =
        area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);

    const QList<Seen> atStart = look(area);
    int offscreen = 0;
    for (const Seen& seen : atStart) {
        QVERIFY2(seen.offscreen == !seen.inView, qPrintable(seen.widget->objectName()));
        offscreen += seen.offscreen;
    }
    // Where the window scrolls, some controls at its right or bottom edge are out of view.
    QCOMPARE(offscreen > 0, scrolls);

    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());

    const QList<Seen> atEnd = look(area);
    QCOMPARE(atEnd.size(), atStart.size());
    int changed = 0;
    for (qsizetype i = 0; i < atEnd.size(); ++i) {
        const Seen& seen = atEnd[i];
        QVERIFY2(seen.offscreen == !seen.inView, qPrintable(seen.widget->objectName()));
        changed += seen.offscreen != atStart[i].offscreen;
    }
    QCOMPARE(changed > 0, scrolls);
}

KORNBLITZ_WINDOW_TEST(TestOutOfView);

#include "tst_out_of_view.moc"
