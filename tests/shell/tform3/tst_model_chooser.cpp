// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/player_model.h"
#include "shell/tform1.h"
#include "shell/tform3.h"
#include "support/accessible_text.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>

using namespace kornblitz;

// Drives the model chooser with simulated mouse and key events and checks its looks, its choices
// and what it saves. The tests find the controls by object name. A double click or a key on a
// portrait fills the shown name and the hidden code label of that side. Pressing the button
// BitBtn1 then carries the choice into the main window's document, where slot 43 of the cvar
// section takes the Allied line and slot 44 the Axis line. cvarSlot() reads those lines back for
// comparison.
class TestTForm3 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFrame();
    void portraitsStandInTheirGridsAndDifferFromEachOther();
    void doubleClickChoosesForItsSideOnly();
    void saveWritesTheChosenLinesAndCloses_data();
    void saveWritesTheChosenLinesAndCloses();
    void theFixedPictureIsNoChoice();
    void closeRequestHidesWithoutWritingAndTheChoiceStays();
    void afterAResetASaveWritesTheRememberedChoice();
    void everyControlHasAnAccessibleName();
    void keyboardAloneChoosesBothModelsAndSaves();

private:
    std::string cvarSlot(std::size_t slot) const;
    // Searches nested children too, so portraits inside the grids are found. The result is null
    // for an unknown name.
    QLabel* label(const char* name) const { return m_chooser->findChild<QLabel*>(QString::fromLatin1(name)); }
    void doubleClick(const char* image) const;
    void save() const;

    // Declared in the order of construction: members are destroyed in reverse, so the chooser goes
    // before the main window, and that before the fakes.
    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<TForm1> m_main;
    std::unique_ptr<TForm3> m_chooser;
};

// QtTest calls this before each test function and each data row, so no choice or saved line
// carries over. If the window is not exposed in time, the check fails and QtTest skips the test
// body.
void TestTForm3::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_main = std::make_unique<TForm1>(m_fakes->services);
    m_chooser = std::make_unique<TForm3>(m_fakes->services, *m_main);
    m_chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_chooser.get()));
}

// Goes in the reverse order of init(), because the chooser was built from the main window and both
// from the fakes' services.
void TestTForm3::cleanup() {
    m_chooser.reset();
    m_main.reset();
    m_fakes.reset();
}

// Slots count from zero and are separated by CR LF, which the result leaves out. The section must
// hold the slot asked for.
std::string TestTForm3::cvarSlot(std::size_t slot) const {
    const std::string& text = m_main->document().SectionText(CfgSection::CvarSection);
    std::size_t start = 0;
    // Each turn passes one line: find() gives the position of the CR, and adding 2 steps over CR
    // and LF. With the lines ab and cd and slot 1, the CR is at 2 and start becomes 4, the c.
    for (std::size_t i = 0; i < slot; ++i)
        start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

void TestTForm3::doubleClick(const char* image) const {
    QWidget* portrait = m_chooser->findChild<QWidget*>(QString::fromLatin1(image));
    // The macro returns from this helper alone: an unknown name marks the test as failed and skips
    // the click on a null widget, but the calling test goes on.
    QVERIFY2(portrait, image);
    QTest::mouseDClick(portrait, Qt::LeftButton);
}

void TestTForm3::save() const {
    QTest::mouseClick(m_chooser->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
}

void TestTForm3::windowFrame() {
    QCOMPARE(m_chooser->windowTitle(), QStringLiteral("Spielerskins"));
    QCOMPARE(m_chooser->size(), QSize(1362, 417));
    QCOMPARE(m_chooser->palette().color(QPalette::Window), QColor(Qt::black));
    // One mask tests both hints: the result is zero only if neither bit is set.
    QVERIFY(!(m_chooser->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));

    QCOMPARE(label("AlliedTitle")->text(), QStringLiteral("Allies Soldiers"));
    QCOMPARE(label("AlliedTitle")->geometry(), QRect(16, 8, 649, 33));
    QCOMPARE(label("AxisTitle")->text(), QStringLiteral("Axe Soldiers"));
    QCOMPARE(label("AxisTitle")->geometry(), QRect(696, 8, 649, 33));
    QVERIFY(label("AxisTitle")->font().underline());
    QCOMPARE(m_chooser->findChild<QWidget*>(QStringLiteral("AlliedGrid"))->geometry(),
             QRect(16, 48, 649, 297));
    QCOMPARE(m_chooser->findChild<QWidget*>(QStringLiteral("AxisGrid"))->geometry(),
             QRect(696, 48, 649, 297));

    // The two name fields are disabled labels, so their text is painted from the palette's
    // Disabled group; a colour set for the active group alone would not show.
    for (const char* name : {"Panel3", "Panel4"}) {
        QLabel* field = label(name);
        QVERIFY(!field->isEnabled());
        QVERIFY(field->text().isEmpty());
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(255, 230, 0));
    }
    QCOMPARE(label("Panel3")->geometry(), QRect(176, 296, 329, 33));
    QCOMPARE(label("Panel4")->geometry(), QRect(856, 296, 329, 33));
    QVERIFY(label("Label1")->isHidden() && label("Label2")->isHidden());

    auto* strip = m_chooser->findChild<QWidget*>(QStringLiteral("BottomStrip"));
    // The strip ends with the window: 347 + 70 = 417, the window's height.
    QCOMPARE(strip->geometry(), QRect(0, 347, 1362, 70));
    QCOMPARE(strip->palette().color(QPalette::Window), QColor(98, 98, 0));
    auto* button = m_chooser->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QCOMPARE(button->text(), QStringLiteral("Auswahl speichern und beenden"));
    QCOMPARE(button->geometry(), QRect(493, 368, 377, 33));
    QVERIFY(!button->icon().isNull());
}

void TestTForm3::portraitsStandInTheirGridsAndDifferFromEachOther() {
    QList<QImage> pictures;
    for (const PlayerModel& model : kPlayerModels) {
        QLabel* portrait = label(model.image);
        QVERIFY2(portrait, model.image);
        // Columns count from 1 and lie 64 pixels apart. Allied column 1 starts at 24 and column 5
        // would start at 24 + 64 * 4 = 280; Axis column 1 starts at 704.
        const int left = (model.side == ModelSide::Allied ? 24 : 704) + 64 * (model.column - 1);
        QCOMPARE(portrait->geometry(), QRect(left, model.row == 1 ? 56 : 176, 55, 103));
        QVERIFY(portrait->hasScaledContents());
        const QImage picture = portrait->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(55, 103));
        // QImage compares by content, so two models showing the same picture fail here even if
        // their image names differ.
        QVERIFY2(!pictures.contains(picture), model.image);
        pictures.append(picture);
    }
    QLabel* emblem = label("Image37");
    QCOMPARE(emblem->pixmap().size(), QSize(57, 105));
    // The emblem is two pixels wider and higher than a portrait, so its centre is compared instead
    // of its corner: that of the Allied cell in column 5, row 2.
    QCOMPARE(emblem->geometry().center(), QRect(24 + 64 * 4, 176, 55, 103).center());
}

void TestTForm3::doubleClickChoosesForItsSideOnly() {
    // Kept as a copy, so that the comparison at the end shows that choosing alone changes nothing
    // in the document.
    const std::string before = m_main->document().ComposedCfg();
    doubleClick("Image5");   // US - Ranger
    doubleClick("Image26");  // RA - Corporal
    QCOMPARE(label("Panel3")->text(), QStringLiteral("RA - Corporal"));
    QCOMPARE(label("Label1")->text(), QStringLiteral("a18"));
    QVERIFY(label("Panel4")->text().isEmpty());
    QVERIFY(label("Label2")->text().isEmpty());

    doubleClick("Image13");
    QCOMPARE(label("Panel4")->text(), QStringLiteral("DE - Waffenschütze"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("ger4"));
    QCOMPARE(label("Panel3")->text(), QStringLiteral("RA - Corporal"));

    QCOMPARE(m_main->document().ComposedCfg(), before);
    QVERIFY(m_fakes->cues.played.empty());
    QVERIFY(m_chooser->isVisible());
}

void TestTForm3::saveWritesTheChosenLinesAndCloses_data() {
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QString>("slot43");
    QTest::addColumn<QString>("slot44");
    // A side without a choice is saved as a single blank, not as an empty line.
    const QString blank = QStringLiteral(" ");
    QTest::newRow("no choice") << QStringList{} << blank << blank;
    // Both portraits are Allied, so the later double click replaces the earlier one and the Axis
    // slot stays blank.
    QTest::newRow("last Allied wins")
        << QStringList{"Image5", "Image26"} << "seta dm_playermodel allied_russian_corporal" << blank;
    QTest::newRow("Axis only") << QStringList{"Image41"} << blank
                               << "seta dm_playergermanmodel german_Panzer_Corporal";
    QTest::newRow("both sides") << QStringList{"Image3", "Image30"}
                                << "seta dm_playermodel american_us - soldier"
                                << "seta dm_playergermanmodel german_winter_1";
    // The lines of these two portraits differ only in the final digit, so this row catches them
    // being mixed up.
    QTest::newRow("second winter portrait")
        << QStringList{"Image30", "Image31"} << blank << "seta dm_playergermanmodel german_winter_2";
}

void TestTForm3::saveWritesTheChosenLinesAndCloses() {
    QFETCH(QStringList, images);
    QFETCH(QString, slot43);
    QFETCH(QString, slot44);
    // The byte array made by toLatin1() lives until the call statement ends, so the pointer stays
    // valid for the whole double click.
    for (const QString& image : images)
        doubleClick(image.toLatin1().constData());
    save();
    QCOMPARE(QString::fromStdString(cvarSlot(43)), slot43);
    QCOMPARE(QString::fromStdString(cvarSlot(44)), slot44);
    QVERIFY(!m_chooser->isVisible());
    QVERIFY(m_fakes->cues.played.empty());
}

// Image37 carries no model: a double click on it leaves name and code empty, so the save writes
// the blank of an unchosen side.
void TestTForm3::theFixedPictureIsNoChoice() {
    doubleClick("Image37");
    QVERIFY(label("Panel3")->text().isEmpty());
    QVERIFY(label("Label1")->text().isEmpty());
    save();
    QCOMPARE(cvarSlot(43), std::string(" "));
}

// Closing hides the window but keeps the object, and the choice with it. Both the close request
// and Escape must leave the document as it was.
void TestTForm3::closeRequestHidesWithoutWritingAndTheChoiceStays() {
    const std::string before = m_main->document().ComposedCfg();
    doubleClick("Image1");
    QVERIFY(m_chooser->close());
    QVERIFY(!m_chooser->isVisible());
    QCOMPARE(m_main->document().ComposedCfg(), before);

    m_chooser->show();
    QCOMPARE(label("Panel3")->text(), QStringLiteral("UK - 6th Airborne Captain"));
    QTest::keyClick(m_chooser.get(), Qt::Key_Escape);
    QVERIFY(!m_chooser->isVisible());
    QCOMPARE(m_main->document().ComposedCfg(), before);
}

// A save takes its lines from the chooser, not from the document. SetSlot() changes both slots
// without the chooser taking part; saving again with no new double click must bring back the lines
// of Image20 and Image2.
void TestTForm3::afterAResetASaveWritesTheRememberedChoice() {
    doubleClick("Image20");
    doubleClick("Image2");
    save();
    // What the standard values reset writes, and a backup load without the lines.
    m_main->document().SetSlot(CfgSection::CvarSection, 43, "seta dm_playermodel american_us - soldier");
    m_main->document().SetSlot(CfgSection::CvarSection, 44,
                               "seta dm_playergermanmodel german_wehrmacht_soldier");

    m_chooser->show();
    save();
    QCOMPARE(cvarSlot(43), std::string("seta dm_playermodel allied_101st_captain"));
    QCOMPARE(cvarSlot(44), std::string("seta dm_playergermanmodel german_scientist"));
}

void TestTForm3::everyControlHasAnAccessibleName() {
    for (QWidget* widget : m_chooser->findChildren<QWidget*>()) {
        // Qt gives internal helper widgets names beginning with qt_; these and unnamed widgets are
        // left out.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(testing::saysWhatItIs(widget), qPrintable(widget->objectName()));
    }
}

KORNBLITZ_WINDOW_TEST(TestTForm3);

// Tab into each grid, arrows within it, Enter or Space chooses, Tab on to the
// save button: the lines written are those of the portraits chosen.
void TestTForm3::keyboardAloneChoosesBothModelsAndSaves() {
    // Without an active window focusWidget() is null, and press() would have no target.
    m_chooser->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_chooser.get()));
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    // Looks up the focused widget anew for each key, so a run of presses follows the focus from
    // control to control.
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };
    QCOMPARE(focused(), QStringLiteral("BitBtn1"));

    // The button is the last stop, so Tab wraps round to the first Allied portrait.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Image1"));
    QWidget* portrait = QApplication::focusWidget();
    QCOMPARE(portrait->accessibleDescription(),
             QStringLiteral("Doppelklick oder Eingabetaste wählt dieses Modell"));
    QCOMPARE(testing::spokenName(portrait), QStringLiteral("UK - 6th Airborne Captain"));
    // The focus frame, gone with the focus.
    const auto frameColour = [](QWidget* widget) {
        // Samples one pixel in from the left edge at half height, a point on the focus frame.
        const QImage image = widget->grab().toImage();
        return QColor(image.pixel(1, image.height() / 2));
    };
    QCOMPARE(frameColour(portrait), QColor(255, 230, 0));
    // Image1 is at the top left: Left and Up must neither wrap round nor leave the grid.
    press(Qt::Key_Left);
    press(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("Image1"));
    press(Qt::Key_Right);
    QCOMPARE(focused(), QStringLiteral("Image3"));
    // The pointer still refers to Image1, which has just lost the focus to Image3.
    QVERIFY(frameColour(portrait) != QColor(255, 230, 0));
    press(Qt::Key_Return);
    QCOMPARE(label("Panel3")->text(), QStringLiteral("US - Soldier"));
    QCOMPARE(label("Panel4")->text(), QString());

    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Image2"));
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("Image11"));
    press(Qt::Key_Space);
    QCOMPARE(label("Panel4")->text(), QStringLiteral("DE - Stukageschwader"));
    QCOMPARE(label("Panel3")->text(), QStringLiteral("US - Soldier"));

    // Back and forth: each grid is one stop, the portrait last focused.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("BitBtn1"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("Image11"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("Image3"));
    // From Image3 the first Tab returns to Image11 and the second reaches the button, which must
    // hold the focus for the Space below.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("BitBtn1"));

    // A click on a portrait takes no focus: the mouse sees no frame.
    QTest::mouseClick(m_chooser->findChild<QWidget*>(QStringLiteral("Image5")), Qt::LeftButton);
    QCOMPARE(focused(), QStringLiteral("BitBtn1"));

    // Space presses the focused button and so saves the choices made by key; the single click on
    // Image5 chose nothing.
    press(Qt::Key_Space);
    QVERIFY(!m_chooser->isVisible());
    QCOMPARE(cvarSlot(43), std::string("seta dm_playermodel american_us - soldier"));
    QCOMPARE(cvarSlot(44), std::string("seta dm_playergermanmodel german_stukageschwader"));
}

#include "tst_model_chooser.moc"
