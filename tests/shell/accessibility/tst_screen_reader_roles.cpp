// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

using namespace kornblitz;

// What a screen reader is told beyond the names: the main window's role,
// what each "Standard" button resets, and no empty placeholder offered.
class TestScreenReaderRoles : public QObject {
    Q_OBJECT

private slots:
    void theMainWindowIsAWindowAndTheOthersDialogs();
    void everyStandardButtonSaysWhichSettingItResets();
    void emptyPlaceholdersAreNotOffered();
};

void TestScreenReaderRoles::theMainWindowIsAWindowAndTheOthersDialogs() {
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    QCOMPARE(QAccessible::queryAccessibleInterface(&all.main)->role(), QAccessible::Window);
    // The casts give the list a single element type; the three windows are of different classes
    // and could not be deduced together.
    for (QWidget* window : {static_cast<QWidget*>(&all.chooser), static_cast<QWidget*>(&all.backups),
                            static_cast<QWidget*>(&all.addons)})
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Dialog);
}

void TestScreenReaderRoles::everyStandardButtonSaysWhichSettingItResets() {
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    QStringList descriptions;
    for (QPushButton* button : all.main.findChildren<QPushButton*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        // Buttons are chosen by what is spoken, not by object name. The size check at the end
        // keeps the test from passing when nothing matches.
        if (!accessible->text(QAccessible::Name).startsWith(QStringLiteral("Standard")))
            continue;
        const QString description = accessible->text(QAccessible::Description);
        QVERIFY2(description.endsWith(QStringLiteral(" auf den Standardwert setzen")),
                 qPrintable(button->objectName() + QStringLiteral(": ") + description));
        // Two buttons with the same description could not be told apart by ear.
        QVERIFY2(!descriptions.contains(description), qPrintable(description));
        descriptions << description;
    }
    QVERIFY(descriptions.contains(QStringLiteral("Com_maxfps auf den Standardwert setzen")));
    // A lower bound of 34, so further buttons may be added without touching this line.
    QVERIFY(descriptions.size() >= 9 + 25);
}

void TestScreenReaderRoles::emptyPlaceholdersAreNotOffered() {
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    // In a window that is not shown every child counts as invisible, and the check below would
    // prove nothing.
    all.main.show();
    int placeholders = 0;
    for (QPushButton* button : all.main.findChildren<QPushButton*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        // A placeholder has neither text nor icon and is disedabled. An enabled button without
        // either is passed over.
        const bool empty = button->text().isEmpty() && button->icon().isNull();
        if (!empty || button->isEnabled())
            continue;
        ++placeholders;
        QVERIFY2(accessible->state().invisible, qPrintable(button->objectName()));
        QVERIFY(!accessible->state().focusable);
    }
    // The exact count fails when a placeholder is added, or when one gains a text, an icon or the
    // enabled state.
    QCOMPARE(placeholders, 3);
}

KORNBLITZ_WINDOW_TEST(TestScreenReaderRoles);

#include "tst_screen_reader_roles.moc"
