// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/player_model.h"
#include "shell/desktop/focus_ring.h"
#include "shell/main_window/main_window.h"
#include "shell/windows/model_chooser.h"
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

// Drives the model chooser window with synthetic mouse and keyboard input and checks its layout,
// its choice labels and the cvar lines that a save writes into the document. Qt Test runs init and
// cleanup around every test function and data row, so each starts with new fakes, a new main
// window and a visible chooser. The chooser is built on the main window's document, so tests read
// the result there instead of from the chooser. A double-click or key press changes only the
// labels; the save button is what carries the choice into slots 43 (Allied) and 44 (Axis).
class TestModelChooser : public QObject {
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
    void afterAResetTheChooserShowsWhatTheDocumentHolds();
    void everyControlHasAnAccessibleName();
    void keyboardAloneChoosesBothModelsAndSaves();

private:
    std::string cvarSlot(std::size_t slot) const;
    // Returns null when no QLabel has that object name, and most callers dereference the result at
    // once, so the name must exist.
    QLabel* label(const char* name) const { return m_chooser->findChild<QLabel*>(QString::fromLatin1(name)); }
    void doubleClick(const char* image) const;
    void save() const;

    // Declared in order of dependence: the main window is built from the fakes' services, and the
    // chooser from those services plus the main window's document.
    std::unique_ptr<testing::FakeServices> m_fakes;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ModelChooser> m_chooser;
};

void TestModelChooser::init() {
    m_fakes = std::make_unique<testing::FakeServices>();
    m_main = std::make_unique<MainWindow>(m_fakes->services);
    m_chooser = std::make_unique<ModelChooser>(m_fakes->services, m_main->document());
    m_chooser->show();
    // When this check fails, Qt Test skips the test function, so no test sends input to a window
    // that never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_chooser.get()));
}

// Reverse of init: the chooser was handed the main window's document and the fakes' services, so
// it goes first and the fakes last.
void TestModelChooser::cleanup() {
    m_chooser.reset();
    m_main.reset();
    m_fakes.reset();
}

// Returns one line of the cvar section, counted from zero and without its line break. Slot 0 is
// the text before the first CRLF; slot 43 is reached after stepping over 43 of them. The section
// must have that many line breaks, since the result of find is used unchecked.
std::string TestModelChooser::cvarSlot(std::size_t slot) const {
    const std::string& text = m_main->document().sectionText(CfgSection::CvarSection);
    std::size_t start = 0;
    for (std::size_t i = 0; i < slot; ++i)
        start = text.find("\r\n", start) + 2;
    // On a last line without a CRLF, find returns npos; the resulting length is larger than what
    // remains, and substr cuts it off at the end of the text.
    return text.substr(start, text.find("\r\n", start) - start);
}

// Finds the portrait by object name as a plain QWidget, so it serves the fixed emblem as well as
// the models. QVERIFY2 records the failure and returns from this helper only; the calling test
// goes on.
void TestModelChooser::doubleClick(const char* image) const {
    QWidget* portrait = m_chooser->findChild<QWidget*>(QString::fromLatin1(image));
    QVERIFY2(portrait, image);
    QTest::mouseDClick(portrait, Qt::LeftButton);
}

// Clicks the real button, so the tests run the chooser's own save path and do not touch the
// document themselves.
void TestModelChooser::save() const {
    QTest::mouseClick(m_chooser->findChild<QPushButton*>(QStringLiteral("saveChoiceButton")), Qt::LeftButton);
}

void TestModelChooser::windowFrame() {
    QCOMPARE(m_chooser->windowTitle(), QStringLiteral("Spielerskins"));
    QCOMPARE(m_chooser->size(), QSize(1362, 417));
    QCOMPARE(m_chooser->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(!(m_chooser->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));

    QCOMPARE(label("alliedTitle")->text(), QStringLiteral("Allies Soldiers"));
    QCOMPARE(label("alliedTitle")->geometry(), QRect(16, 8, 649, 33));
    QCOMPARE(label("axisTitle")->text(), QStringLiteral("Axe Soldiers"));
    QCOMPARE(label("axisTitle")->geometry(), QRect(696, 8, 649, 33));
    QVERIFY(label("axisTitle")->font().underline());
    QCOMPARE(m_chooser->findChild<QWidget*>(QStringLiteral("alliedGrid"))->geometry(),
             QRect(16, 48, 649, 297));
    QCOMPARE(m_chooser->findChild<QWidget*>(QStringLiteral("axisGrid"))->geometry(),
             QRect(696, 48, 649, 297));

    for (const char* name : {"alliedChoiceLabel", "axisChoiceLabel"}) {
        QLabel* field = label(name);
        QVERIFY(!field->isEnabled());
        QVERIFY(field->text().isEmpty());
        // The fields are disabled, so they are painted from the palette's Disabled group; a colour
        // set only for the Active group would not show.
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(255, 230, 0));
    }
    QCOMPARE(label("alliedChoiceLabel")->geometry(), QRect(176, 296, 329, 33));
    QCOMPARE(label("axisChoiceLabel")->geometry(), QRect(856, 296, 329, 33));
    // The tag labels are never shown to the user, yet their text is kept up to date, and other
    // tests read it to see which model is chosen.
    QVERIFY(label("alliedTagLabel")->isHidden() && label("axisTagLabel")->isHidden());

    auto* strip = m_chooser->findChild<QWidget*>(QStringLiteral("bottomStrip"));
    // The strip spans the full width and ends at the window's lower edge: 347 + 70 = 417.
    QCOMPARE(strip->geometry(), QRect(0, 347, 1362, 70));
    QCOMPARE(strip->palette().color(QPalette::Window), QColor(98, 98, 0));
    auto* button = m_chooser->findChild<QPushButton*>(QStringLiteral("saveChoiceButton"));
    QCOMPARE(button->text(), QStringLiteral("Auswahl speichern und beenden"));
    QCOMPARE(button->geometry(), QRect(493, 368, 377, 33));
    QVERIFY(!button->icon().isNull());
}

void TestModelChooser::portraitsStandInTheirGridsAndDifferFromEachOther() {
    QList<QImage> pictures;
    // The image name of each model doubles as the object name of its portrait, which is why the
    // other tests can find portraits by it.
    for (const PlayerModel& model : kPlayerModels) {
        QLabel* portrait = label(model.image);
        QVERIFY2(portrait, model.image);
        // Columns count from 1 and stand 64 pixels apart. An Axis model in column 3 starts at 704
        // + 64 * 2 = 832; an Allied one in the same column at 24 + 128 = 152.
        const int left = (model.side == ModelSide::Allied ? 24 : 704) + 64 * (model.column - 1);
        QCOMPARE(portrait->geometry(), QRect(left, model.row == 1 ? 56 : 176, 55, 103));
        QVERIFY(portrait->hasScaledContents());
        const QImage picture = portrait->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(55, 103));
        // QImage compares by content, so two models that share one picture fail here even if the
        // picture was loaded twice. The message names the second of them.
        QVERIFY2(!pictures.contains(picture), model.image);
        pictures.append(picture);
    }
    QLabel* emblem = label("kornblitzEmblemPicture");
    QCOMPARE(emblem->pixmap().size(), QSize(57, 105));
    // The emblem is two pixels larger each way than a portrait, so only the centres can agree. The
    // cell is Allied column 5, second row, at x = 24 + 256 = 280; its centre is (307, 227), as is
    // that of a 57 by 105 rectangle placed at (279, 175).
    QCOMPARE(emblem->geometry().center(), QRect(24 + 64 * 4, 176, 55, 103).center());
}

void TestModelChooser::doubleClickChoosesForItsSideOnly() {
    const std::string before = m_main->document().composedCfg();
    // Two picks on the same side: the second must replace the first, while the Axis labels stay
    // empty.
    doubleClick("usRangerPicture");    // US - Ranger
    doubleClick("raCorporalPicture");  // RA - Corporal
    QCOMPARE(label("alliedChoiceLabel")->text(), QStringLiteral("RA - Corporal"));
    QCOMPARE(label("alliedTagLabel")->text(), QStringLiteral("a18"));
    QVERIFY(label("axisChoiceLabel")->text().isEmpty());
    QVERIFY(label("axisTagLabel")->text().isEmpty());

    doubleClick("deWaffenSchuetzePicture");
    QCOMPARE(label("axisChoiceLabel")->text(), QStringLiteral("DE - Waffenschütze"));
    QCOMPARE(label("axisTagLabel")->text(), QStringLiteral("ger4"));
    QCOMPARE(label("alliedChoiceLabel")->text(), QStringLiteral("RA - Corporal"));

    // Three choices later the composed config is still identical, because nothing is written
    // before a save.
    QCOMPARE(m_main->document().composedCfg(), before);
    QVERIFY(m_fakes->cues.played.empty());
    QVERIFY(m_chooser->isVisible());
}

// Each row gives the portraits to double-click, in order, and the exact text expected in the two
// slots. Values must be streamed in the order the columns were added.
void TestModelChooser::saveWritesTheChosenLinesAndCloses_data() {
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QString>("slot43");
    QTest::addColumn<QString>("slot44");
    // A side without a choice is stored as a single space, not as an empty line.
    const QString blank = QStringLiteral(" ");
    QTest::newRow("no choice") << QStringList{} << blank << blank;
    QTest::newRow("last Allied wins") << QStringList{"usRangerPicture", "raCorporalPicture"}
                                      << "seta dm_playermodel allied_russian_corporal" << blank;
    QTest::newRow("Axis only") << QStringList{"dePanzerRegimentPicture"} << blank
                               << "seta dm_playergermanmodel german_Panzer_Corporal";
    QTest::newRow("both sides") << QStringList{"usSoldierPicture", "deWinterInfantry1Picture"}
                                << "seta dm_playermodel american_us - soldier"
                                << "seta dm_playergermanmodel german_winter_1";
    QTest::newRow("second winter portrait")
        << QStringList{"deWinterInfantry1Picture", "deWinterInfantry2Picture"} << blank
        << "seta dm_playergermanmodel german_winter_2";
}

void TestModelChooser::saveWritesTheChosenLinesAndCloses() {
    QFETCH(QStringList, images);
    QFETCH(QString, slot43);
    QFETCH(QString, slot44);
    for (const QString& image : images)
        doubleClick(image.toLatin1().constData());
    save();
    QCOMPARE(QString::fromStdString(cvarSlot(43)), slot43);
    QCOMPARE(QString::fromStdString(cvarSlot(44)), slot44);
    QVERIFY(!m_chooser->isVisible());
    QVERIFY(m_fakes->cues.played.empty());
}

// The emblem sits among the Allied portraits but is no model: a double-click leaves both Allied
// labels empty, and the save that follows writes the blank line.
void TestModelChooser::theFixedPictureIsNoChoice() {
    doubleClick("kornblitzEmblemPicture");
    QVERIFY(label("alliedChoiceLabel")->text().isEmpty());
    QVERIFY(label("alliedTagLabel")->text().isEmpty());
    save();
    QCOMPARE(cvarSlot(43), std::string(" "));
}

void TestModelChooser::closeRequestHidesWithoutWritingAndTheChoiceStays() {
    const std::string before = m_main->document().composedCfg();
    doubleClick("ukAirborneCaptainPicture");
    QVERIFY(m_chooser->close());
    QVERIFY(!m_chooser->isVisible());
    QCOMPARE(m_main->document().composedCfg(), before);

    // The same chooser object is shown again, so the label proves that closing only hid it and
    // kept the pending choice.
    m_chooser->show();
    QCOMPARE(label("alliedChoiceLabel")->text(), QStringLiteral("UK - 6th Airborne Captain"));
    // Escape is the second way out and must behave like close: the window hides and the document
    // stays as it was.
    QTest::keyClick(m_chooser.get(), Qt::Key_Escape);
    QVERIFY(!m_chooser->isVisible());
    QCOMPARE(m_main->document().composedCfg(), before);
}

// The chooser shows the models the document holds when they changed
// elsewhere (the standard values reset, a loaded backup or config); a save
// from there writes what it shows.
void TestModelChooser::afterAResetTheChooserShowsWhatTheDocumentHolds() {
    doubleClick("us101stCaptainPicture");
    doubleClick("deScientistPicture");
    save();
    // Written straight into the document, past the chooser, which still holds the two models saved
    // just before. The next show has to replace both, one by another model and one by none.
    m_main->document().setSlot(CfgSection::CvarSection, 43, "seta dm_playermodel american_us - soldier");
    m_main->document().setSlot(CfgSection::CvarSection, 44, " ");

    m_chooser->show();
    QCOMPARE(label("alliedChoiceLabel")->text(), QStringLiteral("US - Soldier"));
    QCOMPARE(label("axisChoiceLabel")->text(), QString());
    save();
    QCOMPARE(cvarSlot(43), std::string("seta dm_playermodel american_us - soldier"));
    QCOMPARE(cvarSlot(44), std::string(" "));

    // Opened again with nothing changed elsewhere, a choice not yet saved stays.
    m_chooser->show();
    // Slot 44 still holds the blank line here, so a chooser that reloaded from the document on
    // every show would come back with an empty Axis label.
    doubleClick("deScientistPicture");
    m_chooser->hide();
    m_chooser->show();
    QCOMPARE(label("axisChoiceLabel")->text(), QStringLiteral("DE - German Scientist"));
}

void TestModelChooser::everyControlHasAnAccessibleName() {
    for (QWidget* widget : m_chooser->findChildren<QWidget*>()) {
        // findChildren descends through all levels and also returns Qt's internal helpers; unnamed
        // widgets and those with the qt_ prefix are left out.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(testing::saysWhatItIs(widget), qPrintable(widget->objectName()));
    }
}

KORNBLITZ_WINDOW_TEST(TestModelChooser);

// Tab into each grid, arrows within it, Enter or Space chooses, Tab on to the
// save button: the lines written are those of the portraits chosen.
void TestModelChooser::keyboardAloneChoosesBothModelsAndSaves() {
    showFocusRings();
    m_chooser->activateWindow();
    // Without an active window QApplication has no focus widget, and every key press below is sent
    // to that widget.
    QVERIFY(QTest::qWaitForWindowActive(m_chooser.get()));
    const auto focused = [] {
        // An empty name stands for no focus, so a comparison then fails with a readable message
        // instead of dereferencing null.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = {}) {
        // The target is looked up anew for each key, so a sequence follows the focus as it moves.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };
    QCOMPARE(focused(), QStringLiteral("saveChoiceButton"));

    // The save button is focused at the start, so this Tab wraps round to the first grid.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("ukAirborneCaptainPicture"));
    QWidget* portrait = QApplication::focusWidget();
    QCOMPARE(portrait->accessibleDescription(),
             QStringLiteral("Doppelklick oder Eingabetaste wählt dieses Modell"));
    QCOMPARE(testing::spokenName(portrait), QStringLiteral("UK - 6th Airborne Captain"));
    // The focus ring around it, gone with the focus.
    const auto frameColour = [this](QWidget* widget) {
        const QImage image = m_chooser->grab().toImage();
        // Samples the rendered window three pixels left of the widget at half its height, outside
        // the portrait itself, where the ring is drawn.
        return QColor(image.pixel(widget->mapTo(m_chooser.get(), QPoint(-3, widget->height() / 2))));
    };
    QCOMPARE(frameColour(portrait), QColor(255, 230, 0));
    // The first portrait has no neighbour to the left or above; the focus stays put and neither
    // wraps nor leaves the grid.
    press(Qt::Key_Left);
    press(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("ukAirborneCaptainPicture"));
    press(Qt::Key_Right);
    QCOMPARE(focused(), QStringLiteral("usSoldierPicture"));
    QVERIFY(frameColour(portrait) != QColor(255, 230, 0));
    press(Qt::Key_Return);
    QCOMPARE(label("alliedChoiceLabel")->text(), QStringLiteral("US - Soldier"));
    QCOMPARE(label("axisChoiceLabel")->text(), QString());

    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("deScientistPicture"));
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("deStukageschwaderPicture"));
    press(Qt::Key_Space);
    QCOMPARE(label("axisChoiceLabel")->text(), QStringLiteral("DE - Stukageschwader"));
    QCOMPARE(label("alliedChoiceLabel")->text(), QStringLiteral("US - Soldier"));

    // Back and forth: each grid is one stop, the portrait last focused.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("saveChoiceButton"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("deStukageschwaderPicture"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("usSoldierPicture"));
    // Two Tabs are enough from the Allied grid: one to the Axis grid, one to the button.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("saveChoiceButton"));

    // A click on a portrait takes no focus: the mouse sees no frame.
    QTest::mouseClick(m_chooser->findChild<QWidget*>(QStringLiteral("usRangerPicture")), Qt::LeftButton);
    QCOMPARE(focused(), QStringLiteral("saveChoiceButton"));

    // The button still has the focus after the click, so Space triggers the save. Slot 43 then
    // holds the soldier, which shows that the single click on the ranger chose nothing either.
    press(Qt::Key_Space);
    QVERIFY(!m_chooser->isVisible());
    QCOMPARE(cvarSlot(43), std::string("seta dm_playermodel american_us - soldier"));
    QCOMPARE(cvarSlot(44), std::string("seta dm_playergermanmodel german_stukageschwader"));
}

#include "tst_model_chooser.moc"
