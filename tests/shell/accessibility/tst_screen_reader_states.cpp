// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/player_model.h"
#include "support/accessible_text.h"
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

using namespace kornblitz;

// What a screen reader is told of a control's state: which portrait is
// chosen, and that an empty label is empty.
class TestScreenReaderStates : public QObject {
    Q_OBJECT

private slots:
    void theChosenPortraitOfEachSideIsSelected();
    void anEmptyLabelReadsAsEmptyNotAsItsGroup();
};

namespace {

QAccessible::State stateOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->state(); }

// The portraits of one side, by name.
QStringList portraitsOf(ModelSide side) {
    QStringList names;
    for (const PlayerModel& model : kPlayerModels) {
        if (model.side == side)
            names << QString::fromLatin1(model.image);
    }
    return names;
}

}  // namespace

void TestScreenReaderStates::theChosenPortraitOfEachSideIsSelected() {
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    all.chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&all.chooser));
    const QStringList allied = portraitsOf(ModelSide::Allied);
    const QStringList axis = portraitsOf(ModelSide::Axis);
    QVERIFY(allied.size() > 2 && axis.size() > 2);

    // Chosen by double-click, then by Enter on the focused portrait.
    auto choose = [&all](const QString& name, bool byKey) {
        auto* portrait = all.chooser.findChild<QWidget*>(name);
        QVERIFY(portrait);
        if (byKey) {
            portrait->setFocusPolicy(Qt::TabFocus);
            portrait->setFocus();
            QTest::keyClick(portrait, Qt::Key_Return);
        } else {
            QTest::mouseDClick(portrait, Qt::LeftButton);
        }
    };
    auto selected = [&all](const QStringList& names) {
        QStringList chosen;
        for (const QString& name : names) {
            const QAccessible::State state = stateOf(all.chooser.findChild<QWidget*>(name));
            if (!state.selectable)
                return QStringList{QStringLiteral("not selectable: ") + name};
            if (state.selected)
                chosen << name;
        }
        return chosen;
    };
    QCOMPARE(selected(allied), QStringList());
    QCOMPARE(selected(axis), QStringList());

    choose(allied[1], false);
    QCOMPARE(selected(allied), QStringList{allied[1]});
    QCOMPARE(selected(axis), QStringList());
    choose(axis[2], true);
    choose(allied[0], true);
    QCOMPARE(selected(allied), QStringList{allied[0]});
    QCOMPARE(selected(axis), QStringList{axis[2]});
    choose(allied[0], false);
    QCOMPARE(selected(allied), QStringList{allied[0]});
}

// Qt names a label without text after the group box it stands in; a value
// display that shows nothing yet would be read as its setting's title.
void TestScreenReaderStates::anEmptyLabelReadsAsEmptyNotAsItsGroup() {
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    // Before the main window's first activation, its value displays are empty.
    for (const char* name : {"maxFpsDisplayLabel", "gammaDisplayLabel"}) {
        auto* label = all.main.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(label && label->text().isEmpty(), name);
        QVERIFY(qobject_cast<QGroupBox*>(label->parentWidget()));
        QCOMPARE(testing::spokenName(label), QString());
    }
    int empty = 0;
    for (QWidget* window : all.list()) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->accessibleName().isEmpty())
                continue;
            if (label->text().isEmpty()) {
                ++empty;
                QVERIFY2(testing::spokenName(label).isEmpty(), qPrintable(label->objectName()));
            }
        }
    }
    QVERIFY(empty >= 2);

    // Once it shows a value, it reads as that.
    auto* speakers = all.main.findChild<QLabel*>(QStringLiteral("speakersDisplayLabel"));
    QTest::keyClick(all.main.findChild<QWidget*>(QStringLiteral("speakersScrollBar")), Qt::Key_Right);
    QVERIFY(!speakers->text().isEmpty());
    QCOMPARE(testing::spokenName(speakers), speakers->text());
}

KORNBLITZ_WINDOW_TEST(TestScreenReaderStates);

#include "tst_screen_reader_states.moc"
