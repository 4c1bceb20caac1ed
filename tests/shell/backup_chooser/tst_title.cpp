// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window/main_window.h"
#include "shell/windows/backup_chooser.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QWindow>
#include <QtTest>

using namespace kornblitz;

// The backup chooser's title says what it is for, in the title bar and to
// a screen reader, each time it is shown.
class TestBackupChooserTitle : public QObject {
    Q_OBJECT

private slots:
    void titleBarNamesTheWindow();
    void screenReadersHearAName();
};

void TestBackupChooserTitle::titleBarNamesTheWindow() {
    // Declared in order of dependency, so that the chooser is destroyed first and the fakes last.
    testing::FakeServices fakes;
    MainWindow main(fakes.services);
    BackupChooser chooser(fakes.services, main.document());
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // Reads the title from the native window, which is what the title bar gets. The handle exists
    // only once the chooser has been shown.
    QCOMPARE(chooser.windowHandle()->title(), QStringLiteral("CFG Sicherung laden"));
    // Hiding and showing again must not lose the title.
    chooser.hide();
    chooser.show();
    QCOMPARE(chooser.windowHandle()->title(), QStringLiteral("CFG Sicherung laden"));
}

void TestBackupChooserTitle::screenReadersHearAName() {
    testing::FakeServices fakes;
    MainWindow main(fakes.services);
    BackupChooser chooser(fakes.services, main.document());
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // Qt keeps ownership of the interface, so it is not deleted here. Its name is the text that
    // assistive tools ask for.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&chooser);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("CFG Sicherung laden"));
}

KORNBLITZ_WINDOW_TEST(TestBackupChooserTitle);

#include "tst_title.moc"
