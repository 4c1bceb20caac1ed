// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using namespace kornblitz;

// Enter belongs to the text field it is typed into; only Space presses a
// focused button.
class TestEnterKey : public QObject {
    Q_OBJECT

private slots:
    void noButtonOfAnyWindowIsADefault();
    void enterInAnyLineEditWritesNothingAndPlaysNothing();
    void spaceOnAFocusedButtonStillPressesIt_data();
    void spaceOnAFocusedButtonStillPressesIt();
};

namespace {

QString describe(const QWidget* window, const QWidget* control) {
    return QString::fromLatin1(window->metaObject()->className()) + QLatin1Char(' ') + control->objectName();
}

// Everything that a pressed save, restore or install button would do is
// ready to happen: all three editions found, the game root known.
void makeEverySaveButtonLive(MainWindow& main) {
    main.setGameRoot("C:\\MOHAA");
    for (GameEdition edition : kAllEditions)
        main.pathDisplay(edition)->setText(QStringLiteral("C:\\MOHAA"));
}

int fileWrites(const testing::FakeFileSystem& files) {
    return static_cast<int>(std::count_if(files.log.begin(), files.log.end(), [](const std::string& entry) {
        return entry.rfind("read ", 0) != 0;
    }));
}

}  // namespace

void TestEnterKey::noButtonOfAnyWindowIsADefault() {
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    makeEverySaveButtonLive(windows.main);
    for (QWidget* window : windows.list()) {
        window->show();
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            QVERIFY2(!button->isDefault(), qPrintable(describe(window, button)));
            QVERIFY2(!button->autoDefault(), qPrintable(describe(window, button)));
        }
        window->hide();
    }
}

// Every line edit of every window, shown or hidden, editable or not: a
// default button would be pressed through any of them.
void TestEnterKey::enterInAnyLineEditWritesNothingAndPlaysNothing() {
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    makeEverySaveButtonLive(windows.main);
    fakes.dialogs.answer = true;
    int edits = 0;
    for (QWidget* window : windows.list()) {
        window->show();
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            ++edits;
            fakes.files.log.clear();
            fakes.cues.played.clear();
            if (edit->isVisible() && edit->focusPolicy() != Qt::NoFocus)
                edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY2(fileWrites(fakes.files) == 0, qPrintable(describe(window, edit)));
            QVERIFY2(fakes.cues.played.empty(), qPrintable(describe(window, edit)));
            QVERIFY2(fakes.dialogs.questions.isEmpty(), qPrintable(describe(window, edit)));
            QVERIFY2(window->isVisible(), qPrintable(describe(window, edit)));
        }
        window->hide();
    }
    QVERIFY(edits >= 3 + 1 + 10);  // the main window's paths, name and panel fields at least
}

void TestEnterKey::spaceOnAFocusedButtonStillPressesIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::newRow("Allied Assault") << "saveAlliedAssaultButton"
                                    << "C:\\MOHAA\\main\\configs\\unnamedsoldier.cfg";
    QTest::newRow("Spearhead") << "saveSpearheadButton" << "C:\\MOHAA\\mainta\\configs\\unnamedsoldier.cfg";
    QTest::newRow("Breakthrough") << "saveBreakthroughButton"
                                  << "C:\\MOHAA\\maintt\\configs\\unnamedsoldier.cfg";
}

void TestEnterKey::spaceOnAFocusedButtonStillPressesIt() {
    QFETCH(QString, button);
    QFETCH(QString, target);
    testing::FakeServices fakes;
    testing::AllWindows windows(fakes.services);
    makeEverySaveButtonLive(windows.main);
    windows.main.show();
    auto* save = windows.main.findChild<QPushButton*>(button);
    QVERIFY(save);
    save->setFocus();

    QTest::keyClick(save, Qt::Key_Return);
    QCOMPARE(fakes.files.files.count(target.toStdString()), 0u);

    QTest::keyClick(save, Qt::Key_Space);
    QCOMPARE(fakes.files.files.count(target.toStdString()), 1u);
    QCOMPARE(fakes.cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\ja.wav"});
}

KORNBLITZ_WINDOW_TEST(TestEnterKey);

#include "tst_enter_key.moc"
