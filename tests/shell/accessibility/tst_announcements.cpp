// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/announcer.h"
#include "support/main_window_test.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace kornblitz;

// What a screen reader is sent when an action has a result: the window's
// notification shows (Orca 43 reads a notification as it shows), named by
// the text. Offscreen Qt drops accessibility events, so they are caught
// before they reach it.
class TestAnnouncements : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theSameTextTwiceIsSentTwice();
    void aPressThatSetsAValueAnnouncesTheNewValue_data();
    void aPressThatSetsAValueAnnouncesTheNewValue();
    void aKeyAnActionAndTheWriteAreAnnounced();
    void aFieldAndThePreviewAreReadLineByLine();
    void aFieldIsOneRunOfFormat_data();
    void aFieldIsOneRunOfFormat();
    void openingThePanelFocusesNothingItCovers_data();
    void openingThePanelFocusesNothingItCovers();

private:
    void pressWithSpace(QWidget* control);
};

namespace {

// The texts of the notifications shown since the recorder started.
QStringList& sent() {
    static QStringList texts;
    return texts;
}

void recordNotifications(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* shown = event->accessibleInterface();
    if (shown && shown->role() == QAccessible::Notification)
        sent().append(shown->text(QAccessible::Name));
}

}  // namespace

void TestAnnouncements::init() {
    sent().clear();
    setAnnouncementSink(recordNotifications);
    openAllWindows(InstallationKind::WinePrefix, Shown::Active);
}

void TestAnnouncements::cleanup() {
    closeWindow();
    setAnnouncementSink(nullptr);
}

void TestAnnouncements::pressWithSpace(QWidget* control) {
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Space);
    // The value is announced once every handler of the press has run.
    QCoreApplication::processEvents();
}

void TestAnnouncements::theSameTextTwiceIsSentTwice() {
    announce(&m_windows->main, QStringLiteral("Gespeichert"));
    announce(control<QPushButton>(QStringLiteral("quitButton")), QStringLiteral("Gespeichert"));
    QCOMPARE(sent(), (QStringList{QStringLiteral("Gespeichert"), QStringLiteral("Gespeichert")}));
    QCOMPARE(lastAnnouncement(&m_windows->main), QStringLiteral("Gespeichert"));
    // Nothing to say, nothing sent.
    announce(&m_windows->main, QString());
    QCOMPARE(sent().size(), 2);
}

void TestAnnouncements::aPressThatSetsAValueAnnouncesTheNewValue_data() {
    QTest::addColumn<QString>("prepare");  // a control pressed first to move the value away
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("heard");
    QTest::newRow("Standard of a scroll bar") << ""
                                              << "maxFpsStandardButton"
                                              << "Com_maxfps: 60";
    QTest::newRow("stepper up") << ""
                                << "rateStepperUp"
                                << "Rate: 25500";
    QTest::newRow("Standard of a stepper") << "rateStepperUp"
                                           << "rateStandardButton"
                                           << "Rate: 25000";
    QTest::newRow("Standard of a choice") << "mouseFilterOnButton"
                                          << "mouseFilterStandardButton"
                                          << "Mausfilter: Aus";
}

void TestAnnouncements::aPressThatSetsAValueAnnouncesTheNewValue() {
    QFETCH(QString, prepare);
    QFETCH(QString, press);
    QFETCH(QString, heard);
    if (!prepare.isEmpty())
        pressWithSpace(control<QWidget>(prepare));
    sent().clear();
    pressWithSpace(control<QWidget>(press));
    QCOMPARE(sent(), QStringList{heard});
}

void TestAnnouncements::aKeyAnActionAndTheWriteAreAnnounced() {
    pressWithSpace(control<QWidget>(QStringLiteral("showBindPanelButton")));
    QCOMPARE(sent(), QStringList{QStringLiteral("Tastatur Binds Maker: Vorwärts bewegen")});
    sent().clear();
    pressWithSpace(QApplication::focusWidget());
    pressWithSpace(control<QWidget>(QStringLiteral("keyW")));
    pressWithSpace(control<QWidget>(QStringLiteral("writeBindButton")));
    pressWithSpace(control<QWidget>(QStringLiteral("writeBindButton")));
    QCOMPARE(sent(),
             (QStringList{QStringLiteral("Vorwärts bewegen gewählt"),
                          QStringLiteral("Taste W gewählt: bind w \"+forward\""),
                          QStringLiteral("In cfg geschrieben: bind w \"+forward\""),
                          QStringLiteral("Nicht geschrieben: erst eine Taste und eine Aktion wählen")}));
}

// What a screen reader asks at the caret: the whole line it stands in.
void TestAnnouncements::aFieldAndThePreviewAreReadLineByLine() {
    auto lineAt = [](QWidget* control, int offset) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(control)->textInterface();
        int start = -1;
        int end = -1;
        const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        return QStringLiteral("%1 %2-%3").arg(line).arg(start).arg(end);
    };
    m_windows->main.createDocument();
    QCoreApplication::processEvents();
    auto* rate = control<QLineEdit>(QStringLiteral("rateValueEdit"));
    rate->setText(QStringLiteral("25000"));
    QCOMPARE(lineAt(rate, 4), QStringLiteral("25000 0-5"));
    QCOMPARE(lineAt(rate, 5), QStringLiteral("25000 0-5"));

    auto* preview = control<QPlainTextEdit>(QStringLiteral("previewEdit"));
    const QStringList lines = preview->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 3);
    const int second = static_cast<int>(lines[0].size()) + 1;
    const int third = second + static_cast<int>(lines[1].size()) + 1;
    QCOMPARE(lineAt(preview, 0), QStringLiteral("%1\n 0-%2").arg(lines[0]).arg(second));
    QCOMPARE(lineAt(preview, second + 1), QStringLiteral("%1\n %2-%3").arg(lines[1]).arg(second).arg(third));
    int start = -1;
    int end = -1;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(preview)->textInterface();
    QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), lines[1] + QLatin1Char('\n'));
    QCOMPARE(text->textBeforeOffset(second, QAccessible::LineBoundary, &start, &end),
             lines[0] + QLatin1Char('\n'));
}

void TestAnnouncements::aFieldIsOneRunOfFormat_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");  // empty: the text the control holds
    QTest::newRow("read-only value field") << "rateValueEdit"
                                           << "25000";
    QTest::newRow("one character") << "sensitivityValueEdit"
                                   << "7";
    QTest::newRow("name field") << "playerNameEdit"
                                << "Spieler Eins";
    QTest::newRow("preview") << "previewEdit"
                             << "";
}

// Orca reads a line in pieces of one language: it walks the format runs
// from the line's start, each from the end of the one before, and reads the
// text the runs cover. A run that ends where it starts leaves the last
// character out.
void TestAnnouncements::aFieldIsOneRunOfFormat() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    m_windows->main.createDocument();
    QCoreApplication::processEvents();
    auto* widget = m_windows->main.findChild<QWidget*>(control);
    QVERIFY(widget);
    if (auto* field = qobject_cast<QLineEdit*>(widget); field && !text.isEmpty())
        field->setText(text);
    QAccessibleTextInterface* plain = QAccessible::queryAccessibleInterface(widget)->textInterface();
    QVERIFY(plain);
    const int count = plain->characterCount();
    QVERIFY(count > 0);
    int offset = 0;
    int covered = 0;
    while (offset < count) {
        int start = -1;
        int end = -1;
        plain->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end,
                 qPrintable(QStringLiteral("run %1-%2 at %3").arg(start).arg(end).arg(offset)));
        covered = std::max(covered, end);
        offset = std::max(end, offset + 1);
    }
    QCOMPARE(covered, count);
    if (!text.isEmpty())
        QCOMPARE(plain->text(0, covered), text);
}

void TestAnnouncements::openingThePanelFocusesNothingItCovers_data() {
    QTest::addColumn<bool>("byClick");
    QTest::newRow("Space") << false;
    QTest::newRow("click") << true;
}

// Qt tells screen readers of every new focus widget, and Orca reads each at
// once: opening the panel moves the focus from the opener straight to the
// panel's first action, going back straight to the opener, never through
// the controls the panel covers and hides (the quit button among them).
void TestAnnouncements::openingThePanelFocusesNothingItCovers() {
    QFETCH(bool, byClick);
    // The finder's start would take the focus in between.
    m_windows->main.findChild<QTimer*>(QStringLiteral("finderTimer"))->stop();
    auto* opener = m_windows->main.findChild<QWidget*>(QStringLiteral("showBindPanelButton"));
    auto* closer = m_windows->main.findChild<QWidget*>(QStringLiteral("hideBindPanelButton"));
    QVERIFY(opener && closer);
    opener->setFocus(Qt::TabFocusReason);
    // Offscreen Qt drops the accessibility event itself: its cause is seen,
    // with whether the control showed then.
    QStringList focused;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, this, [&focused](QWidget*, QWidget* now) {
            focused.append(!now ? QStringLiteral("(none)")
                                : now->accessibleName() +
                                      (now->isVisible() ? QString() : QStringLiteral(" (hidden)")));
        });
    auto press = [byClick](QWidget* button) {
        if (byClick)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(button, Qt::Key_Space);
        QCoreApplication::processEvents();
    };
    sent().clear();
    press(opener);
    QCOMPARE(focused.join(QStringLiteral(", ")), QStringLiteral("Vorwärts bewegen"));
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Vorwärts bewegen"));
    QCOMPARE(sent(), QStringList{QStringLiteral("Tastatur Binds Maker: Vorwärts bewegen")});

    closer->setFocus(Qt::TabFocusReason);
    focused.clear();
    press(closer);
    disconnect(watch);
    QCOMPARE(focused.join(QStringLiteral(", ")), QStringLiteral("Tastatur Binds Maker"));
    QCOMPARE(QApplication::focusWidget(), opener);
}

KORNBLITZ_WINDOW_TEST(TestAnnouncements);

#include "tst_announcements.moc"
