// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"
#include "shell/backup_chooser.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QWindow>
#include <QtTest>

using namespace kornblitz;

// The backup chooser has an empty title. The window system would show the
// application's name for an empty one, so the title bar gets a blank.
class TestBackupChooserTitle : public QObject {
    Q_OBJECT

private slots:
    void titleBarShowsNoName();
    void screenReadersHearAName();
};

void TestBackupChooserTitle::titleBarShowsNoName() {
    testing::FakeServices fakes;
    MainWindow main(fakes.services);
    BackupChooser chooser(fakes.services, main);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QVERIFY(chooser.windowTitle().isEmpty());
    const QString shown = chooser.windowHandle()->title();
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.trimmed().isEmpty());
    chooser.hide();
    chooser.show();
    QCOMPARE(chooser.windowHandle()->title(), shown);
}

// The empty title would leave the window unnamed to a screen reader.
void TestBackupChooserTitle::screenReadersHearAName() {
    testing::FakeServices fakes;
    MainWindow main(fakes.services);
    BackupChooser chooser(fakes.services, main);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&chooser);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("CFG Sicherung laden"));
    QVERIFY(chooser.windowTitle().isEmpty());
    QVERIFY(chooser.windowHandle()->title().trimmed().isEmpty());
}

KORNBLITZ_WINDOW_TEST(TestBackupChooserTitle);

#include "tst_title.moc"
