// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/running_program.h"
#include "shell/start/front_window.h"
#include "shell/start/installation_gate.h"
#include "shell/windows/dialogs.h"
#include "support/window_test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace kornblitz;

namespace {

// The main window and, when asked, a modal dialog over it, none of them
// active: a window that is none of the program's has the focus, as when the
// user works in another program.
struct Windows {
    // The order of calls sets the scene: the main window is shown before it is minimised, the
    // dialog opens over it in whichever state that leaves, and the foreign window asks for the
    // focus last. The activation is only requested here, so a test waits for othersActive() before
    // it goes on.
    explicit Windows(bool withDialog, bool minimised = false) {
        main.setObjectName(QStringLiteral("Main"));
        main.resize(400, 300);
        main.show();
        if (minimised)
            main.setWindowState(Qt::WindowMinimized);
        if (withDialog) {
            dialog = std::make_unique<QDialog>(&main);
            dialog->setObjectName(QStringLiteral("Dialog"));
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->show();
        }
        other.resize(200, 100);
        other.show();
        other.requestActivate();
    }

    // Both halves are needed: the focus has arrived at the foreign window, and no widget window
    // counts as active. As `other` is a plain QWindow without a widget, activeWindow() is null
    // while it has the focus.
    bool othersActive() const {
        return QGuiApplication::focusWindow() == &other && !QApplication::activeWindow();
    }

    // The dialog is a child of `main` and also owned by the unique_ptr. Members are destroyed in
    // reverse order, so the dialog goes first and takes itself off its parent; declared the other
    // way round, it would be deleted twice.
    QDialog main;
    std::unique_ptr<QDialog> dialog;
    QWindow other;
};

// Runs `check` on the message box once it is up in its own modal loop.
void onMessageBox(QObject* context, std::function<void(QMessageBox&)> check) {
    // Has to be called before the box is opened: the opening call blocks, and the timer then fires
    // from the box's own event loop.
    QTimer::singleShot(0, context, [check = std::move(check)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed check in here or in `check` returns from that lambda alone, not from the test
        // function. That is why the callers keep a `checked` flag, set at the very end of their
        // checks.
        QVERIFY(box);
        check(*box);
        // Ends the modal loop, so that the call that opened the box returns to the test.
        box->accept();
    });
}

}  // namespace

class TestSecondStart : public QObject {
    Q_OBJECT

private slots:
    void init();
    void theCurrentWindowComesToTheFront_data();
    void theCurrentWindowComesToTheFront();
    void aSecondStartRaisesItThroughTheSocket();
    void alreadyRunningBoxStandsInFrontOfEverything();
    void linkBoxOffersTheAddressForCopying();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestSecondStart::init() {
    // The sockets lie in a temporary folder of the test's own.
    m_tmp = std::make_unique<QTemporaryDir>();
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
}

// `raised` is an object name given in Windows: the dialog's wherever there is one, otherwise the
// main window's, minimised or not.
void TestSecondStart::theCurrentWindowComesToTheFront_data() {
    QTest::addColumn<bool>("withDialog");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<QString>("raised");
    QTest::newRow("the main window alone") << false << false << "Main";
    QTest::newRow("the modal dialog over it") << true << false << "Dialog";
    QTest::newRow("minimised, restored") << false << true << "Main";
    QTest::newRow("the dialog over the minimised main window") << true << true << "Dialog";
}

void TestSecondStart::theCurrentWindowComesToTheFront() {
    QFETCH(bool, withDialog);
    QFETCH(bool, minimised);
    QFETCH(QString, raised);
    Windows windows(withDialog, minimised);
    QTRY_VERIFY(windows.othersActive());
    // Asked while none of the program's windows is active, so the answer cannot rest on the active
    // window.
    QCOMPARE(currentWindow()->objectName(), raised);

    raiseCurrentWindow();
    // Activation comes back from the window system as an event, hence the wait before the name is
    // compared.
    QTRY_VERIFY(QApplication::activeWindow());
    QCOMPARE(QApplication::activeWindow()->objectName(), raised);
    // Holds for the dialog rows too: with withDialog and minimised both true, the dialog becomes
    // active and the main window beneath it is restored as well.
    QVERIFY(!windows.main.isMinimized());
}

void TestSecondStart::aSecondStartRaisesItThroughTheSocket() {
    Windows windows(true);
    QTRY_VERIFY(windows.othersActive());
    QTemporaryDir prefix;
    RaiseServer server([] { raiseCurrentWindow(); });
    QVERIFY(server.listen(prefix.path()));

    // The server listens on the path without a closing slash and the call names it with one; both
    // spellings must lead to the same socket.
    QVERIFY(raiseRunningProgram(prefix.path() + QStringLiteral("/")));
    QTRY_VERIFY(QApplication::activeWindow());
    QCOMPARE(QApplication::activeWindow(), windows.dialog.get());
}

void TestSecondStart::alreadyRunningBoxStandsInFrontOfEverything() {
    QtDialogs dialogs;
    bool checked = false;
    onMessageBox(this, [&](QMessageBox& box) {
        QVERIFY(!box.parentWidget());
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        QTRY_COMPARE(QApplication::activeWindow(), &box);
        QCOMPARE(box.windowTitle(), QStringLiteral("Hinweis"));
        QCOMPARE(box.text(), QStringLiteral("Kornblitz läuft bereits für diese Installation."));
        QCOMPARE(box.buttons().size(), 1);
        QCOMPARE(box.buttons().constFirst()->text(), QStringLiteral("OK"));
        checked = true;
    });
    showAlreadyRunning(dialogs);
    // Read straight after the call, so showAlreadyRunning() must not return before the box is
    // closed.
    QVERIFY(checked);
}

void TestSecondStart::linkBoxOffersTheAddressForCopying() {
    QtDialogs dialogs;
    const QString address = QStringLiteral("https://www.hlsw.org/");
    bool checked = false;
    onMessageBox(this, [&](QMessageBox& box) {
        QCOMPARE(box.windowTitle(), QStringLiteral("Hinweis"));
        QVERIFY(box.text().startsWith(QStringLiteral("Der Link konnte nicht geöffnet werden")));
        QVERIFY(box.text().endsWith(QLatin1Char('\n') + address));
        QLabel* label = nullptr;
        // The box may hold further labels, such as the one for its icon; the right one is known by
        // carrying the box's whole text.
        for (QLabel* candidate : box.findChildren<QLabel*>())
            if (candidate->text() == box.text())
                label = candidate;
        QVERIFY(label);
        QCOMPARE(label->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QVERIFY(label->focusPolicy() & Qt::TabFocus);
        // Selected and copied with the keyboard alone.
        QApplication::clipboard()->clear();
        label->setFocus();
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        // The whole message is selected, so the address is only a part of what was copied. The
        // clipboard was emptied before, so older content cannot satisfy this.
        QVERIFY(QApplication::clipboard()->text().contains(address));
        checked = true;
    });
    dialogs.showUnopenedLink(nullptr, address);
    QVERIFY(checked);
}

KORNBLITZ_WINDOW_TEST(TestSecondStart);

#include "tst_second_start.moc"
