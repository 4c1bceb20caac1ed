// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/installation_chooser.h"
#include "support/window_test_main.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace kornblitz;

namespace {

// Drives the installation chooser dialog with three fixed installations and checks what it shows
// and what it hands back. A test builds a fresh chooser from the same list, a folder remembered
// from last time and a home folder; the input tests also show it and send mouse or key events. The
// outcome is then read from the dialog itself: whether it is still visible, its result code and
// the chosen installation. Where a slot has a partner ending in _data, Qt Test runs it once per
// row of that table.
const QString kHome = QStringLiteral("/home/u");

// The order here is the row order in the list, and tests use it as an index: [1] is the Bottles
// folder. Two folders lie under kHome and one does not, so both the shortened and the full path
// form appear.
std::vector<FoundInstallation> threePrefixes() {
    return {{"/home/u/Games/mohaa", "Lutris", {GameEdition::AlliedAssault, GameEdition::Spearhead}},
            {"/home/u/.local/share/bottles/bottles/Spiele", "Bottles", {GameEdition::Breakthrough}},
            {"/mnt/spiele/steamapps/compatdata/2620/pfx",
             "Steam",
             {GameEdition::AlliedAssault, GameEdition::Spearhead, GameEdition::Breakthrough}}};
}

// Found by object name, so renaming the widget in the dialog makes this return null, and the tests
// use the result unchecked.
QListWidget* listOf(QWidget& window) { return window.findChild<QListWidget*>(QStringLiteral("prefixList")); }
QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

class TestInstallationChooser : public QObject {
    Q_OBJECT

private slots:
    void rowsNameLauncherFolderAndEditions();
    void preselectsTheRowChosenLastTime_data();
    void preselectsTheRowChosenLastTime();
    void choosesARow_data();
    void choosesARow();
    void cancels_data();
    void cancels();
    void enterOnAButtonPressesIt_data();
    void enterOnAButtonPressesIt();
    void everyControlIsNamedAndTheLabelReadByItsText();
};

void TestInstallationChooser::rowsNameLauncherFolderAndEditions() {
    InstallationChooser chooser(threePrefixes(), "", kHome);
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Installation wählen"));
    QListWidget* list = listOf(chooser);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Lutris — ~/Games/mohaa — AA, SH"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Bottles — ~/.local/share/bottles/bottles/Spiele — BT"));
    QCOMPARE(list->item(2)->text(),
             QStringLiteral("Steam — /mnt/spiele/steamapps/compatdata/2620/pfx — AA, SH, BT"));
    // Only the home itself is shortened, not a folder that merely starts alike.
    QCOMPARE(InstallationChooser::rowText({"/home/u2/.wine", "Wine", {GameEdition::AlliedAssault}}, kHome),
             QStringLiteral("Wine — /home/u2/.wine — AA"));
}

// Row 1 is expected only if the remembered folder is in the list. An empty string and a folder no
// longer found both fall back to row 0.
void TestInstallationChooser::preselectsTheRowChosenLastTime_data() {
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("row");
    QTest::newRow("remembered") << "/home/u/.local/share/bottles/bottles/Spiele" << 1;
    QTest::newRow("nothing remembered") << "" << 0;
    QTest::newRow("remembered one gone") << "/home/u/.wine" << 0;
}

void TestInstallationChooser::preselectsTheRowChosenLastTime() {
    QFETCH(QString, last);
    QFETCH(int, row);
    InstallationChooser chooser(threePrefixes(), last.toStdString(), kHome);
    chooser.show();
    QCOMPARE(listOf(chooser)->currentRow(), row);
    // Current and selected are separate states in a Qt item view; the row must have both to be
    // highlighted and to take the keys.
    QVERIFY(listOf(chooser)->item(row)->isSelected());
    // Read before anything is accepted: the preselected row already counts as the chosen one.
    QCOMPARE(chooser.chosen().folder, threePrefixes()[row].folder);
}

// Ways to reach the second row and accept it. They travel through the test table as int, and the
// test casts them back.
enum class Choose { ClickRowThenOk, DoubleClickRow, ArrowDownThenEnter, ArrowDownThenKeypadEnter };

void TestInstallationChooser::choosesARow_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("click the row, then OK") << int(Choose::ClickRowThenOk);
    QTest::newRow("double-click the row") << int(Choose::DoubleClickRow);
    QTest::newRow("arrow to the row, then Enter") << int(Choose::ArrowDownThenEnter);
    QTest::newRow("arrow to the row, then keypad Enter") << int(Choose::ArrowDownThenKeypadEnter);
}

void TestInstallationChooser::choosesARow() {
    QFETCH(int, how);
    InstallationChooser chooser(threePrefixes(), "", kHome);
    chooser.show();
    // The mouse events and the row rectangle below need a window that is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QListWidget* list = listOf(chooser);
    // In viewport coordinates, which is why the clicks below go to the viewport and not to the
    // list.
    const QPoint second = list->visualItemRect(list->item(1)).center();
    switch (Choose(how)) {
        case Choose::ClickRowThenOk:
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
            // A single click may only select; the dialog has to stay open until OK is pressed.
            QVERIFY(chooser.isVisible());
            QTest::mouseClick(button(chooser, "okButton"), Qt::LeftButton);
            break;
        case Choose::DoubleClickRow:
            // A real double-click starts with a plain click, which lands on the same row first.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
            break;
        case Choose::ArrowDownThenEnter:
            QTest::keyClick(list, Qt::Key_Down);
            // Sent to the list, not to a button: the list itself has to turn Enter into accepting
            // the row.
            QTest::keyClick(list, Qt::Key_Return);
            break;
        case Choose::ArrowDownThenKeypadEnter:
            QTest::keyClick(list, Qt::Key_Down);
            // Qt tells the two keys apart: Key_Return is the main one, Key_Enter with the keypad
            // modifier the one on the number pad.
            QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
            break;
    }
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    // With nothing remembered the chooser starts on row 0, so one step down, or a click on the
    // second row, ends at index 1.
    QCOMPARE(chooser.chosen().folder, threePrefixes()[1].folder);
}

enum class Cancel { CancelButton, Escape, CloseWindow };

void TestInstallationChooser::cancels_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Abbrechen") << int(Cancel::CancelButton);
    QTest::newRow("Escape") << int(Cancel::Escape);
    QTest::newRow("closing the window") << int(Cancel::CloseWindow);
}

void TestInstallationChooser::cancels() {
    QFETCH(int, how);
    InstallationChooser chooser(threePrefixes(), "", kHome);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    switch (Cancel(how)) {
        case Cancel::CancelButton:
            QTest::mouseClick(button(chooser, "cancelButton"), Qt::LeftButton);
            break;
        case Cancel::Escape:
            QTest::keyClick(listOf(chooser), Qt::Key_Escape);
            break;
        case Cancel::CloseWindow:
            chooser.close();
            break;
    }
    // Checked along with the result because Rejected is 0, which is also the result of a QDialog
    // that has not been closed yet.
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.result(), int(QDialog::Rejected));
}

void TestInstallationChooser::enterOnAButtonPressesIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Return on OK") << "okButton" << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Enter on OK") << "okButton" << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Return on Abbrechen") << "cancelButton" << int(Qt::Key_Return) << int(QDialog::Rejected);
}

// Neither button is a default (Enter in the list is no OK); on a focused
// button Enter presses that one, as Space does.
void TestInstallationChooser::enterOnAButtonPressesIt() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(int, result);
    InstallationChooser chooser(threePrefixes(), "", kHome);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QPushButton* pushButton = button(chooser, name.toLatin1().constData());
    QVERIFY(!pushButton->isDefault());
    // Push buttons in a QDialog are autoDefault unless told otherwise, and an autoDefault button
    // may take an Enter meant for another widget.
    QVERIFY(!pushButton->autoDefault());
    pushButton->setFocus();
    // The keypad modifier goes with Key_Enter alone, so the event looks like the one a keyboard
    // sends.
    QTest::keyClick(pushButton, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.result(), result);
}

void TestInstallationChooser::everyControlIsNamedAndTheLabelReadByItsText() {
    InstallationChooser chooser(threePrefixes(), "", kHome);
    QCOMPARE(listOf(chooser)->accessibleName(), QStringLiteral("Installationen"));
    QCOMPARE(button(chooser, "okButton")->accessibleName(), QStringLiteral("OK"));
    QCOMPARE(button(chooser, "cancelButton")->accessibleName(), QStringLiteral("Abbrechen"));
    // Covers whatever buttons the dialog has, so one added later without a matching accessible
    // name fails here.
    for (QAbstractButton* control : chooser.findChildren<QAbstractButton*>())
        QCOMPARE(control->accessibleName(), control->text());
    auto* prompt = chooser.findChild<QLabel*>(QStringLiteral("promptLabel"));
    QVERIFY(prompt);
    QVERIFY(!prompt->text().isEmpty());
    // An accessible name would replace the label's text for a screen reader; left empty, the text
    // itself is read.
    QVERIFY(prompt->accessibleName().isEmpty());
}

KORNBLITZ_WINDOW_TEST(TestInstallationChooser);

#include "tst_installation_chooser.moc"
