// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/cp1252_text.h"
#include "shell/desktop/desktop.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/error_box.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace kornblitz;

// Checks the text rules of the shell: conversion between Windows-1252 bytes and QString, the
// validator that keeps foreign characters out of text fields, and the wording of error boxes. The
// pure functions are tested by value, the validator through a real line edit. runGuarded is tested
// with fake dialogs that record their texts. The real message boxes are modal, so the last test
// queues a zero timer before each call to inspect and close the box from inside its own event
// loop.
class TestShellText : public QObject {
    Q_OBJECT

private slots:
    void everyDefinedByteRoundTrips();
    void highRowPunctuation();
    void textOutsideTheCodePageIsRefused();
    void textFieldsRefuseLineBreaksAndForeignCharacters();
    void errorBoxText_data();
    void errorBoxText();
    void guardedHandlerShowsTheErrorAndGoesOn();
    void standardButtonsSpeakGerman();
};

void TestShellText::everyDefinedByteRoundTrips() {
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        // Windows-1252 leaves these five bytes undefined, so they have no character to go to and
        // come back from.
        if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
            continue;
        // The constructor with a count makes a string of exactly one byte, also for values above
        // 0x7F.
        const std::string bytes(1, static_cast<char>(byte));
        const QString text = fromCp1252(bytes);
        QCOMPARE(text.size(), 1);
        QCOMPARE(toCp1252(text), std::optional<std::string>(bytes));
    }
}

void TestShellText::highRowPunctuation() {
    // Bytes from 0x80 to 0x9F do not equal their code points: 0x80 is the euro sign, U+20AC. From
    // 0xA0 on they do, so 0xE4 is ä, U+00E4.
    QCOMPARE(fromCp1252("\x80\x84\x93\x94\xE4"), QStringLiteral("€„“”ä"));
    // The literal is split after \xDF because the following "e" would otherwise be read as another
    // hex digit of the escape.
    QCOMPARE(toCp1252(QStringLiteral("Grüße €")), std::optional<std::string>("Gr\xFC\xDF"
                                                                             "e \x80"));
}

void TestShellText::textOutsideTheCodePageIsRefused() {
    // The ó exists in the code page, but Ł and ź do not. One such character refuses the whole
    // text; nothing is replaced or dropped.
    QCOMPARE(toCp1252(QStringLiteral("Łódź")), std::nullopt);
    QCOMPARE(toCp1252(QString::fromUtf8("\xF0\x9F\x98\x80")), std::nullopt);
    // U+0081 has the number of an undefined byte and must not slip through as that byte.
    QCOMPARE(toCp1252(QString(QChar(0x81))), std::nullopt);
}

void TestShellText::textFieldsRefuseLineBreaksAndForeignCharacters() {
    QLineEdit edit;
    edit.setValidator(new Cp1252LineValidator(&edit));
    QTest::keyClicks(&edit, QStringLiteral("Muller"));
    // insert() validates the result as a whole, just as typing does.
    edit.insert(QStringLiteral("ü€"));
    QCOMPARE(edit.text(), QStringLiteral("Mullerü€"));
    // The refusal is complete: the harmless "a" in front of the line break is not taken over
    // either.
    edit.insert(QStringLiteral("a\nb"));
    edit.insert(QStringLiteral("Ω"));
    QCOMPARE(edit.text(), QStringLiteral("Mullerü€"));
    QVERIFY(!isCp1252Line(QStringLiteral("a\rb")));
    // Blanks at both ends and quotation marks belong to a valid line and are not trimmed.
    QVERIFY(isCp1252Line(QStringLiteral("  alias run \"+forward\"  ")));
}

void TestShellText::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Cannot create file C:\\x.cfg"
                            << "Cannot create file C:\\x.cfg.";
    QTest::newRow("digit") << "Fehler 7"
                           << "Fehler 7.";
    // A closing full stop is added after letters, digits and also a question mark, but not after a
    // full stop, an exclamation mark or a quote.
    QTest::newRow("question mark") << "Wirklich?"
                                   << "Wirklich?.";
    QTest::newRow("full stop") << "Schon fertig."
                               << "Schon fertig.";
    QTest::newRow("exclamation") << "Achtung!"
                                 << "Achtung!";
    QTest::newRow("quote") << "Invalid data type for 'Path'"
                           << "Invalid data type for 'Path'";
    QTest::newRow("umlaut") << "Datei für"
                            << "Datei für.";
    QTest::newRow("empty") << ""
                           << "";

    // Long paths keep their first and last 100 characters around "…".
    const QString head = QStringLiteral("C:\\") + QString(97, QLatin1Char('h'));
    // Head and tail are 100 characters each (3 + 97 and 99 + 1). The differing last letter shows
    // that the very end of the path survives.
    const QString tail = QString(99, QLatin1Char('t')) + QStringLiteral("g");
    const QString ellipsis(QChar(0x2026));
    // Shortening would give 100 + 1 + 100 = 201 characters, no fewer than the path already has, so
    // it stays whole.
    QTest::newRow("path of 201 characters stays whole")
        << "Cannot create file " + head + "m" + tail << "Cannot create file " + head + "m" + tail + ".";
    QTest::newRow("longer path is shortened")
        << "Cannot create file " + head + QString(100000, QLatin1Char('m')) + tail
        << "Cannot create file " + head + ellipsis + tail + ".";
    QTest::newRow("open error too") << "Cannot open file " + head + QString(300, QLatin1Char('m')) + tail
                                    << "Cannot open file " + head + ellipsis + tail + ".";
    // The full stop counts as the last of the 100 characters kept, so the first "t" of the tail
    // drops out and no second full stop is added.
    QTest::newRow("path ending in a full stop")
        << "Cannot open file " + head + QString(300, QLatin1Char('m')) + tail + "."
        << "Cannot open file " + head + ellipsis + tail.mid(1) + ".";
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    // The pair occupies units 100 and 101, so a cut after 100 would halve it. It is left out
    // entirely and 99 units remain, and the same happens at the tail.
    QTest::newRow("characters of two units stay whole")
        << "Cannot open file " + head.left(99) + pair + QString(300, QLatin1Char('m')) + pair + tail.left(99)
        << "Cannot open file " + head.left(99) + ellipsis + tail.left(99) + ".";
    // A message that does not name a file in this way is shortened over its full length: 300
    // characters become 100, the ellipsis and 100, then the full stop.
    QTest::newRow("another long message as a whole")
        << QString(150, QLatin1Char('a')) + QString(150, QLatin1Char('b'))
        << QString(100, QLatin1Char('a')) + ellipsis + QString(100, QLatin1Char('b')) + ".";
}

void TestShellText::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The qualification is needed because the test slot of the same name hides the free function
    // inside this class.
    QCOMPARE(kornblitz::errorBoxText(message), shown);
}

void TestShellText::guardedHandlerShowsTheErrorAndGoesOn() {
    testing::FakeDialogs dialogs;
    bool after = false;
    runGuarded(dialogs, nullptr,
               [] { throw std::runtime_error("Cannot open file C:\\Windows\\unnamedsoldierAA2.cfg"); });
    // A thrown value that is no std::exception carries no message, so the box appears with an
    // empty text.
    runGuarded(dialogs, nullptr, [] { throw 42; });
    runGuarded(dialogs, nullptr, [&] { after = true; });
    QCOMPARE(
        dialogs.errors,
        (QStringList{QStringLiteral("Cannot open file C:\\Windows\\unnamedsoldierAA2.cfg."), QString()}));
    QVERIFY(after);
}

void TestShellText::standardButtonsSpeakGerman() {
    QtDialogs dialogs;
    QStringList buttonTexts;
    QString title;
    QPushButton* defaultButton = nullptr;
    // askYesNo blocks until the box is closed. The timer has to be queued first, so that it fires
    // inside the box's event loop.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        // The ampersand only marks the shortcut letter and is removed before the captions are
        // compared.
        for (QAbstractButton* button : box->buttons())
            buttonTexts.append(button->text().remove(QLatin1Char('&')));
        defaultButton = box->defaultButton();
        // Escape counts as the answer no, which is why askYesNo must return false.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QVERIFY(!dialogs.askYesNo(nullptr, QStringLiteral("Warnung"), QStringLiteral("Sicher ?")));
    // The order of the buttons is not part of the check, so both lists are compared sorted.
    buttonTexts.sort();
    QCOMPARE(buttonTexts, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    QCOMPARE(title, QStringLiteral("Warnung"));
    QVERIFY(defaultButton);

    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().first()->text(), QStringLiteral("OK"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Kornblitz"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        // Closes the box, which lets the blocked showError call return.
        box->accept();
    });
    dialogs.showError(nullptr, QStringLiteral("Cannot create file C:\\x."));
}

KORNBLITZ_WINDOW_TEST(TestShellText);

#include "tst_shell_text.moc"
