// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/player_model.h"
#include "support/accessible_text.h"
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/show_script.h"
#include "support/window_test_main.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace kornblitz;

// Every label, panel and mark the program writes into is heard by a screen
// reader as what it shows, after the program changed it.
class TestLabelTexts : public QObject {
    Q_OBJECT

private slots:
    // One slot walks the whole table in order, because some rows read what an earlier row left in
    // the same windows.
    void everyChangedLabelIsReadByWhatItShows();
};

namespace {

using Windows = testing::AllWindows;

// The button is found by object name at any depth below the window. If it is missing, the test
// fails with the name as its message and nothing is clicked.
void click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// For buttons that are known by their visible text: the caption must match exactly, and the first
// match is clicked.
void clickCaption(QWidget* parent, const QString& caption) {
    for (QAbstractButton* button : parent->findChildren<QAbstractButton*>()) {
        if (button->text() == caption)
            return QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    QFAIL(qPrintable(caption));
}

// Moves the bar by one page step without a mouse or key event. The bar must stand below its
// maximum, or its value stays put and the label has no change to show.
void moveScrollBar(Windows& all, const char* name) {
    auto* bar = all.main.findChild<QScrollBar*>(QString::fromLatin1(name));
    QVERIFY2(bar, name);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

// The stepper's "erhöhen" arrow.
void stepUp(Windows& all, const char* name) {
    auto* stepper = all.main.findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(stepper, name);
    for (QToolButton* arrow : stepper->findChildren<QToolButton*>()) {
        // The arrow is picked by the end of its accessible name, so the words before it may differ
        // from one stepper to the next.
        if (arrow->accessibleName().endsWith(QStringLiteral("erhöhen")))
            return QTest::mouseClick(arrow, Qt::LeftButton);
    }
    QFAIL(name);
}

// Gives the row in kPlayerModels, not the model itself, as chooseModel takes a row. If the first
// two entries were of another side and the third matched, the result would be 2. With no match it
// is 0.
std::size_t firstModelOf(ModelSide side) {
    for (std::size_t row = 0; row < std::size(kPlayerModels); ++row) {
        if (kPlayerModels[row].side == side)
            return row;
    }
    return 0;
}

// A row without a change shows what the row before it changed.
struct LabelChange {
    // Object name of a QLabel, looked up below the window that the row names.
    const char* label;
    // A function rather than a pointer to the window, since this table exists before the test has
    // built its windows.
    QWidget* (*window)(Windows&);
    // A nullptr in the table makes this empty, which the test loop reads as "nothing to do".
    std::function<void(Windows&)> change;
};

QWidget* mainWindow(Windows& all) { return &all.main; }
QWidget* finder(Windows& all) { return &all.finder; }
QWidget* chooser(Windows& all) { return &all.chooser; }
QWidget* addonPrompt(Windows& all) { return &all.addons; }

// The rows run from top to bottom on one set of windows, so a row with nullptr must stay behind
// the rows whose result it reads. bindPreviewLabel, for instance, needs both the key and the
// command chosen before it.
const LabelChange kChanges[] = {
    {"maxFpsDisplayLabel", mainWindow, [](Windows& all) { moveScrollBar(all, "maxFpsScrollBar"); }},
    {"maxPacketsDisplayLabel", mainWindow, [](Windows& all) { moveScrollBar(all, "maxPacketsScrollBar"); }},
    {"snapsDisplayLabel", mainWindow, [](Windows& all) { moveScrollBar(all, "snapsScrollBar"); }},
    {"packetDupDisplayLabel", mainWindow, [](Windows& all) { moveScrollBar(all, "packetDupScrollBar"); }},
    {"speakersDisplayLabel", mainWindow, [](Windows& all) { moveScrollBar(all, "speakersScrollBar"); }},
    {"rateDisplayLabel", mainWindow, [](Windows& all) { stepUp(all, "rateStepper"); }},
    {"sensitivityDisplayLabel", mainWindow, [](Windows& all) { stepUp(all, "sensitivityStepper"); }},
    {"gammaDisplayLabel", mainWindow, [](Windows& all) { stepUp(all, "gammaStepper"); }},
    {"mapCaptionLabel", mainWindow,
     [](Windows& all) {
         QVERIFY(testing::fireTimer(all.main.findChild<QTimer*>(QStringLiteral("slideTimer"))));
     }},
    {"bindKeyLabel", mainWindow, [](Windows& all) { click(all.main.bindPanel(), "keyF6"); }},
    {"bindCommandLabel", mainWindow,
     [](Windows& all) { clickCaption(all.main.bindPanel(), QStringLiteral("Vorwärts bewegen")); }},
    {"bindPreviewLabel", mainWindow, nullptr},  // the line of the two above
    {"alliedAssaultPathEditSaved", mainWindow,
     [](Windows& all) { click(&all.main, "saveAlliedAssaultButton"); }},
    {"statusLabel", finder,
     [](Windows& all) {
         // The finder stays shown until the end of the test. Unlike the slideTimer row, the result
         // of fireTimer is not checked here; the row is judged by the label alone.
         all.finder.show();
         for (int step = 0; step < 30; ++step)
             testing::fireTimer(all.finder.findChild<QTimer*>(QStringLiteral("searchStepTimer")));
     }},
    {"alliedChoiceLabel", chooser,
     [](Windows& all) { all.chooser.chooseModel(firstModelOf(ModelSide::Allied)); }},
    {"alliedTagLabel", chooser, nullptr},  // the tag of the same choice
    {"axisChoiceLabel", chooser,
     [](Windows& all) { all.chooser.chooseModel(firstModelOf(ModelSide::Axis)); }},
    {"axisTagLabel", chooser, nullptr},
    {"promptLabel", addonPrompt,
     [](Windows& all) {
         // The prompt is modal: it is cancelled from inside its own loop.
         testing::ShowScript cancel(&all.addons, [&all] { click(&all.addons, "cancelButton"); });
         // The script must be in place before this click, which comes back only once the prompt's
         // own loop has ended. The count of 1 then shows that the prompt came up exactly once.
         click(&all.main, "kar98AddonButton");
         QCOMPARE(cancel.shown, 1);
     }},
};

}  // namespace

// For each row the label is found, the change is made and seen to have had an effect, and then the
// spoken name is compared with the text on show.
void TestLabelTexts::everyChangedLabelIsReadByWhatItShows() {
    testing::FakeServices fakes;
    Windows all(fakes.services);
    all.main.session().setGameRoot("C:\\MOHAA");
    all.main.session().setModFolder(GameEdition::AlliedAssault, "C:\\MOHAA\\main");
    all.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&all.main));

    for (const LabelChange& row : kChanges) {
        QWidget* window = row.window(all);
        auto* label = window->findChild<QLabel*>(QString::fromLatin1(row.label));
        const QString where = window->metaObject()->className() + QStringLiteral(" ") + row.label;
        QVERIFY2(label, qPrintable(where));
        if (row.change) {
            const QString before = label->text();
            const bool wasVisible = label->isVisible();
            row.change(all);
            // A failed check inside a change only leaves that helper or lambda. Without this
            // question the loop would carry on with a label that was never changed.
            if (QTest::currentTestFailed())
                return;
            // The check mark always shows the same text: it appears.
            QVERIFY2(label->text() != before || label->isVisible() != wasVisible, qPrintable(where));
        }
        // Two empty strings would pass the comparison that follows, so an empty label is ruled out
        // first.
        QVERIFY2(!label->text().isEmpty(), qPrintable(where));
        QCOMPARE(testing::spokenName(label), label->text());
        // The name carries only the value, so a description is required as well.
        QVERIFY2(!label->accessibleDescription().isEmpty(), qPrintable(where));
    }
    all.finder.hide();
}

KORNBLITZ_WINDOW_TEST(TestLabelTexts);

#include "tst_label_texts.moc"
