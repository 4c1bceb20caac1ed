// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window/main_window.h"
#include "shell/windows/voice_dialogs.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace kornblitz;

// Checks the voice message window on its own and together with the main window. A click on one of
// its buttons plays a cue and passes the voice message through a callback to the main window,
// whose bind editor takes over the command and shows it in the preview label. The tests find a
// button by its caption and compare the recorded cues and the preview. The last test opens the
// window modally from the main window, so its checks run from a timer inside the modal loop.
class TestVoiceDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFrame();
    void voiceButtonChangesTheMainEditor_data();
    void voiceButtonChangesTheMainEditor();
    void opensModallyFromThePanelAtItsPlace();

private:
    QPushButton* voiceButton(const QString& caption) const;
    QString mainPreview() const {
        return m_main->findChild<QLabel*>(QStringLiteral("bindPreviewLabel"))->text();
    }

    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<VoiceDialogs> m_dialogs;
};

void TestVoiceDialogs::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_main = std::make_unique<MainWindow>(m_fakes->services);
    // The lambda captures the main window itself, not the unique_ptr, so it may be called only
    // while that window lives.
    m_dialogs = std::make_unique<VoiceDialogs>(
        m_fakes->services, [&main = *m_main](const VoiceMessage& voice) { main.chooseVoiceMessage(voice); });
    // Hands over the dialogs as a plain pointer, with ownership staying here; the main window
    // needs it to open them from its own button.
    m_main->setCompanions(nullptr, nullptr, m_dialogs.get(), nullptr);
}

// The dialogs go first because their callback refers to the main window.
void TestVoiceDialogs::cleanup() {
    m_dialogs.reset();
    m_main.reset();
    m_fakes.reset();
}

// Compares the whole caption, including spaces and punctuation, and gives null when no button
// matches.
QPushButton* TestVoiceDialogs::voiceButton(const QString& caption) const {
    for (QPushButton* button : m_dialogs->findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

void TestVoiceDialogs::windowFrame() {
    QCOMPARE(m_dialogs->windowTitle(), QStringLiteral("Sounddialoge"));
    QCOMPARE(m_dialogs->size(), QSize(785, 398));
    QVERIFY(m_dialogs->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(m_dialogs->windowFlags() & Qt::WindowMinimizeButtonHint));

    const QList<QPushButton*> buttons = m_dialogs->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 20);
    QPushButton* firstLeft = voiceButton(QStringLiteral("Feuer eröffnen !"));
    QPushButton* lastLeft = voiceButton(QStringLiteral("Das ist zu einfach !"));
    QPushButton* firstRight = voiceButton(QStringLiteral("Alle Mann vorrücken !"));
    QVERIFY(firstLeft && lastLeft && firstRight);
    // Two columns: buttons of the left one share their x, and the right one starts level with it,
    // beyond its right edge.
    QCOMPARE(lastLeft->x(), firstLeft->x());
    QVERIFY(lastLeft->y() > firstLeft->y());
    QCOMPARE(firstRight->y(), firstLeft->y());
    QVERIFY(firstRight->x() > firstLeft->geometry().right());

    auto* picture = m_dialogs->findChild<QLabel*>(QStringLiteral("radioPicture"));
    QVERIFY(picture && picture->pixmap().isNull());  // drawn when first shown
    m_dialogs->show();
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(picture->x() > firstRight->geometry().right());
    for (QWidget* widget : m_dialogs->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
}

// The rows take captions from both columns, with umlauts and an apostrophe in captions or cue
// names, to show that these characters survive the lookup and the path.
void TestVoiceDialogs::voiceButtonChangesTheMainEditor_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("command");
    QTest::newRow("first") << "Feuer eröffnen !"
                           << "feuerfrei.wav"
                           << "say *38";
    QTest::newRow("apostrophe") << "Wir haben's geschafft"
                                << "geschafft.wav"
                                << "say *13";
    QTest::newRow("umlaut cue") << "Einsatzziel nicht erreicht"
                                << "nichterfüllt.wav"
                                << "say *17";
    QTest::newRow("right column") << "Alle Mann zurück !"
                                  << "kommzurück.wav"
                                  << "say *22";
    QTest::newRow("last") << "Laß nie Kinder die Arbeit machen !"
                          << "echtemänner.wav"
                          << "say *52";
}

void TestVoiceDialogs::voiceButtonChangesTheMainEditor() {
    QFETCH(QString, caption);
    QFETCH(QString, cue);
    QFETCH(QString, command);
    m_dialogs->show();
    QPushButton* button = voiceButton(caption);
    QVERIFY(button);

    // With no key chosen yet the line begins with the blank.
    QTest::mouseClick(button, Qt::LeftButton);
    // Comparing the whole list also shows that one click plays exactly one cue. toStdString()
    // gives UTF-8, so umlauts in the path are expected in that encoding.
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\" + cue.toStdString()});
    QCOMPARE(mainPreview(), QStringLiteral(" \"") + command + QLatin1Char('"'));
    QCOMPARE(QString::fromStdString(m_main->bindEditor().actionCommand()), command);

    // The key is chosen after the voice message, and the command must stay: for the first row the
    // preview goes from a blank and "say *38" to bind w "say *38".
    m_main->findChild<QAbstractButton*>(QStringLiteral("keyW"))->click();
    QCOMPARE(mainPreview(), QStringLiteral("bind w \"") + command + QLatin1Char('"'));
}

void TestVoiceDialogs::opensModallyFromThePanelAtItsPlace() {
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    auto* open = m_main->findChild<QPushButton*>(QStringLiteral("voiceDialogsButton"));
    QVERIFY(open);
    // A position other than the expected one, so that the check below proves that opening moves
    // the window.
    m_dialogs->move(20, 30);

    for (int round = 0; round < 2; ++round) {
        bool seen = false;
        // Must be queued before the click: the click returns only when the modal window has
        // closed, so the checks have to run inside its event loop, where the closing call also
        // ends it.
        QTimer::singleShot(0, this, [&] {
            seen = true;
            QVERIFY(m_dialogs->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), m_dialogs.get());
            QCOMPARE(m_dialogs->pos(), QPoint(710, 260));
            QTest::mouseClick(voiceButton(QStringLiteral("Sammeln !")), Qt::LeftButton);
            QCOMPARE(mainPreview(), QStringLiteral(" \"say *27\""));
            m_dialogs->close();
        });
        QTest::mouseClick(open, Qt::LeftButton);
        // Without this flag the test could pass even if the timer's checks had never run.
        QVERIFY(seen);
        QVERIFY(m_dialogs->isHidden());
        // Moved away again, so the second round shows that the place is set at each opening, not
        // just the first.
        m_dialogs->move(0, 0);
    }
    // Two rounds with one voice click each; opening and closing the window add no cue.
    QCOMPARE(m_fakes->cues.played.size(), std::size_t(2));
}

KORNBLITZ_WINDOW_TEST(TestVoiceDialogs);

#include "tst_voice_dialogs.moc"
