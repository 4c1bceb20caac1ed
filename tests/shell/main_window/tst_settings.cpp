// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/cp1252_text.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/settings_places.h"
#include "support/main_window_test.h"
#include "support/standard_files.h"
#include "support/window_test_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace kornblitz;

namespace {

// The config after "CFG Standardwerte" on the start-up text, by lines.
QStringList standardConfigLines() {
    // Latin-1 maps each byte to one character, so no byte is lost or merged whatever the file's
    // encoding. configLines() decodes the same way, which makes the two lists comparable line by
    // line.
    const std::string config = testing::standardFile(testing::kStandardWineConfig);
    return QString::fromLatin1(config.data(), static_cast<qsizetype>(config.size()))
        .split(QStringLiteral("\r\n"));
}

QStringList configLines(const MainWindow& window) {
    const std::string config = window.document().composedCfg();
    return QString::fromLatin1(config.data(), static_cast<qsizetype>(config.size()))
        .split(QStringLiteral("\r\n"));
}

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
// A view need not end in a zero byte, so its length is passed along. String literals go to the
// overload above.
QString u(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "slot|line" for each line a button writes, in the order written.
QStringList slotLines(const SlotLines& lines) {
    // Slot 5 with the line "seta rate 25000" becomes "5|seta rate 25000". Only the first bar
    // separates, so a line may contain bars of its own.
    QStringList pairs;
    for (const SlotLine& pair : lines)
        pairs << QString::number(pair.slot) + QLatin1Char('|') + u(pair.line);
    return pairs;
}

// OpenMoHAA's own rows, which a Wine prefix's window does not show.
bool engineSetting(NumericId id) { return id == NumericId::FieldOfView; }
// Both overloads share one name, so the loops over the numeric and the switch tables can skip the
// engine's rows in the same way.
bool engineSetting(SwitchId id) { return id == SwitchId::DisplayMode; }

}  // namespace

// Each test works a control and then compares lines of the document's CVAR section. A slot is the
// index of a line in that section, counted from 0; three heading lines come first, so the settings
// begin at slot 3.
class TestMainWindowSettings : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void init();

    void groupsStandWhereTheyBelong_data();
    void groupsStandWhereTheyBelong();
    void placesOverlapNeitherEachOtherNorTheRestOfTheWindow();
    void everyChoiceAndStandardButtonWritesItsLines_data();
    void everyChoiceAndStandardButtonWritesItsLines();
    void captionlessButtonsAreDisabled();

    void scrollBarsWriteOnRealChangesOnly_data();
    void scrollBarsWriteOnRealChangesOnly();
    void scrollBarFollowsMouseAndKeys();
    void speakerDisplayShowsTheCaption_data();
    void speakerDisplayShowsTheCaption();
    void speakerCaptionOnTheFirstSight();
    void steppersWalkTheirListsWithoutWrapping_data();
    void steppersWalkTheirListsWithoutWrapping();
    void stepperValueFieldsLookReadOnly_data();
    void stepperValueFieldsLookReadOnly();
    void stepperStandardAlwaysWrites_data();
    void stepperStandardAlwaysWrites();
    void nameFieldWritesEveryChange();
    void firstActivationRefreshesSixDisplays();

    void resetFromStartupWritesTheStandardValues();
    void resetRewritesSettingsAlreadyAtStandard();
    void resetAnsweredNoChangesNothing();
    void resetAfterShorterCvarSectionLeavesMissingSlotsUnwritten();

    void objectNamesAreUniqueInTheWindow();

private:
    QGroupBox* groupBox(const QString& caption) const;
    QStringList cvarLines() const;
    // value() gives an empty string for a slot past the end, so a section that is too short fails
    // a comparison instead of crashing.
    QString cvar(int slot) const { return cvarLines().value(slot); }
    void answerReset(bool yes);

    // The CVAR lines as init() found them, before any input: the base on which tests build what
    // they expect.
    QStringList m_startup;
};

void TestMainWindowSettings::init() {
    // Shown but not waited for: the tests send their events straight to the controls.
    openWindow(InstallationKind::WinePrefix, Shown::Shown);
    m_startup = cvarLines();
}

// Looks for the exact title, trailing spaces included, and takes the first match. Without a match
// the failure text goes to missing(), so the report names the caption.
QGroupBox* TestMainWindowSettings::groupBox(const QString& caption) const {
    const auto boxes = m_window->findChildren<QGroupBox*>();
    for (QGroupBox* box : boxes) {
        if (box->title() == caption)
            return box;
    }
    return missing<QGroupBox>(QStringLiteral("no group box titled \"%1\"").arg(caption));
}

// Decoded as Windows-1252, the encoding in which the document keeps its text: byte 0x80 reads as
// the euro sign here, where Latin-1 would give a control character.
QStringList TestMainWindowSettings::cvarLines() const {
    return fromCp1252(m_window->document().sectionText(CfgSection::CvarSection))
        .split(QStringLiteral("\r\n"));
}

// The answer has to be in place before the click, since the question is asked and answered while
// the click is being handled.
void TestMainWindowSettings::answerReset(bool yes) {
    m_fakes->dialogs.answer = yes;
    QTest::mouseClick(control<QPushButton>("resetAllButton"), Qt::LeftButton);
}

// Every row of the tables has its box where its place says, with its
// caption and hint, and a button for each choice besides "Standard".
void TestMainWindowSettings::groupsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("buttons");

    for (const NumericPlace& place : kNumericPlaces) {
        if (engineSetting(place.id))
            continue;
        const NumericSetting& setting = numeric(place.id);
        // A numeric box has one push button, its "Standard". The arrows of a stepper are tool
        // buttons and do not count.
        QTest::newRow(place.stem) << u(setting.caption) << place.box << u(setting.hint) << 1;
    }
    for (const SwitchPlace& place : kSwitchPlaces) {
        if (engineSetting(place.id))
            continue;
        const SwitchGroup& group = switchGroup(place.id);
        // Choices without a caption count too, because they have a button, though a disabled one.
        // The extra one is "Standard".
        QTest::newRow(place.stem) << u(group.caption) << place.box << QString()
                                  << static_cast<int>(group.choiceCount) + 1;
    }
}

void TestMainWindowSettings::groupsStandWhereTheyBelong() {
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, hint);
    QFETCH(int, buttons);
    QGroupBox* box = groupBox(caption);
    // Both the parent and the geometry matter: the places in the tables are coordinates within the
    // window's content widget.
    QCOMPARE(box->parentWidget(), windowContent(m_window.get()));
    QCOMPARE(box->geometry(), geometry);
    QCOMPARE(box->toolTip(), hint);
    QCOMPARE(box->findChildren<QPushButton*>().size(), buttons);
    // Only direct children are checked, since a widget's geometry is relative to its parent. Those
    // of deeper children could not be compared with the box's rectangle.
    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(box->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

// The table of places, checked whole: the boxes of the original game's
// settings lie in the window and cover neither each other nor the rest of it;
// OpenMoHAA's row lies below, where the window grows.
void TestMainWindowSettings::placesOverlapNeitherEachOtherNorTheRestOfTheWindow() {
    // Works on the tables alone, so an overlap is found by name whether or not the boxes are
    // shown. The engine's two rows are sorted out first because they lie outside the original
    // window area.
    std::vector<std::pair<QString, QRect>> boxes;
    std::vector<std::pair<QString, QRect>> engineRow;
    for (const NumericPlace& place : kNumericPlaces)
        (place.id == NumericId::FieldOfView ? engineRow : boxes).emplace_back(place.boxName(), place.box);
    for (const SwitchPlace& place : kSwitchPlaces)
        (place.id == SwitchId::DisplayMode ? engineRow : boxes).emplace_back(place.boxName(), place.box);
    // Areas as x, y, width and height, written out by hand. When one of these controls moves, its
    // entry has to be changed here too. The last one, for example, covers resetAllButton at 1136,
    // 696 with the button below it.
    const std::pair<const char*, QRect> others[] = {
        {"logo", {8, 8, 297, 81}},
        {"preview", {8, 96, 297, 665}},
        {"save buttons", {952, 592, 209, 89}},
        {"path displays", {1168, 592, 321, 89}},
        {"add-on box", {312, 584, 321, 179}},
        {"links", {1064, 488, 137, 89}},
        {"map frame", {640, 584, 289, 177}},
        {"showBindPanelButton and modelChooserButton", {952, 696, 169, 57}},
        {"Beenden", {1320, 696, 169, 57}},
        {"resetAllButton and loadBackupButton", {1136, 696, 169, 57}},
    };
    const QRect window(0, 0, 1503, 770);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        QVERIFY2(window.contains(box), qPrintable(name));
        // Starting at i + 1 compares each pair once and no box with itself.
        for (std::size_t k = i + 1; k < boxes.size(); ++k)
            QVERIFY2(!box.intersects(boxes[k].second), qPrintable(name + " / " + boxes[k].first));
        for (const auto& [other, area] : others)
            QVERIFY2(!box.intersects(area), qPrintable(name + " / " + other));
    }
    // Guards the two index accesses that follow: exactly FieldOfView and DisplayMode belong here.
    QCOMPARE(engineRow.size(), std::size_t(2));
    QVERIFY(!engineRow[0].second.intersects(engineRow[1].second));
    // For a QRect, bottom() is top + height - 1, so the limit is 769 for the height of 770.
    for (const auto& [name, box] : engineRow)
        QVERIFY2(box.top() >= window.bottom(), qPrintable(name));
}

void TestMainWindowSettings::everyChoiceAndStandardButtonWritesItsLines_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("standard");   // object name of a "Standard" button, else empty
    QTest::addColumn<QStringList>("lines");  // "slot|line", in the order written

    for (const SwitchGroup& group : kSwitchGroups) {
        for (std::size_t i = 0; i < group.choiceCount; ++i) {
            const Choice& choice = group.choices[i];
            // A choice without a caption cannot be found by its text.
            // captionlessButtonsAreDisabled() covers those buttons.
            if (choice.caption.empty())
                continue;
            QTest::addRow("%s / %s", group.caption.data(), choice.caption.data())
                << u(group.caption) << u(choice.caption) << QString() << slotLines(choice.lines);
        }
        // An empty caption together with an object name sends the test down its "Standard" branch;
        // the rows above do the opposite.
        QTest::addRow("%s / Standard", group.caption.data())
            << u(group.caption) << QString() << switchPlace(group.id).standardName()
            << slotLines(group.standard);
    }
}

// Finds the button of the row, clicks it and compares the whole CVAR section, so that a line
// written to a wrong slot shows as well as a missing one.
void TestMainWindowSettings::everyChoiceAndStandardButtonWritesItsLines() {
    QFETCH(QString, group);
    QFETCH(QString, caption);
    QFETCH(QString, standard);
    QFETCH(QStringList, lines);
    QGroupBox* box = groupBox(group);
    const bool resolutions = group == u("Auflösungen");

    QPushButton* button = nullptr;
    if (standard.isEmpty()) {
        const auto buttons = box->findChildren<QPushButton*>();
        // The search runs on after a match, because the caption must be unique within its box for
        // the row to test the right button.
        for (QPushButton* candidate : buttons) {
            if (candidate->text() == caption) {
                QVERIFY2(!button, "two buttons with one caption");
                button = candidate;
            }
        }
        QVERIFY(button);
        // The resolution buttons have a size of their own, so the common 73 by 17 is not asked of
        // them.
        if (!resolutions)
            QCOMPARE(button->size(), QSize(73, 17));
    } else {
        button = control<QPushButton>(standard);
        QCOMPARE(button->parentWidget(), box);
        // "Standard" is an icon here, so its meaning must be available as a hint and, with the
        // group's name, to screen readers.
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->toolTip(), QStringLiteral("Standard"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Standard ") + group);
        if (resolutions)
            QVERIFY(button->width() > 41 && button->height() > 41);
        else
            QCOMPARE(button->size(), QSize(41, 41));
    }
    QVERIFY(button->isEnabled());

    // Starts from the start-up lines and replaces only what the button writes: "5|seta rate 25000"
    // would set entry 5. Each slot must exist in the start-up text, and each button must write at
    // least one line, since lines.first() is used below.
    QStringList expected = m_startup;
    for (const QString& pair : lines)
        expected[pair.section(QLatin1Char('|'), 0, 0).toInt()] = pair.section(QLatin1Char('|'), 1);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cvarLines(), expected);

    // The buttons keep no state: a second click writes the same again.
    m_window->document().setSlot(CfgSection::CvarSection,
                                 lines.first().section(QLatin1Char('|'), 0, 0).toInt(), "x");
    // The first slot now holds "x", so an unchanged comparison can succeed only if this click
    // really writes again.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cvarLines(), expected);
    // Setting buttons work silently: no sound and no question, unlike the reset.
    QVERIFY(m_fakes->cues.played.empty());
    QVERIFY(m_fakes->dialogs.questions.isEmpty());
}

void TestMainWindowSettings::captionlessButtonsAreDisabled() {
    // Sorts by row and then by column, as the buttons are read on screen. findChildren() gives no
    // such order, and the indexes below depend on it.
    auto byPosition = [](QList<QPushButton*> buttons) {
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
            return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
        });
        return buttons;
    };
    QList<QPushButton*> placeholders;
    QList<QPushButton*> smoke = groupBox(u("Volumetrischer Rauch"))->findChildren<QPushButton*>();
    // "Standard" is taken out before sorting, so that the indexes count choices only.
    smoke.removeOne(control<QPushButton>("volumetricSmokeStandardButton"));
    smoke = byPosition(smoke);
    placeholders << smoke[2];  // below "Aus"
    // Confirms the order: if "Aus" is the second button, the third is the empty one below it.
    QCOMPARE(smoke[1]->text(), QStringLiteral("Aus"));
    QList<QPushButton*> grid = groupBox(u("Auflösungen"))->findChildren<QPushButton*>();
    grid.removeOne(control<QPushButton>("resolutionStandardButton"));
    grid = byPosition(grid);
    // The last resolution with a caption stands at index 12, so 13 and 14 are the empty places
    // after it.
    QCOMPARE(grid[12]->text(), QStringLiteral("1440 x 900 [16:10]"));
    placeholders << grid[13] << grid[14];

    for (QPushButton* button : placeholders) {
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->isEnabled());
        // A button with no text still needs a name for screen readers.
        QVERIFY(!button->accessibleName().isEmpty());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The clicks on the disabled buttons must have left every line as it was.
    QCOMPARE(cvarLines(), m_startup);
}

void TestMainWindowSettings::scrollBarsWriteOnRealChangesOnly_data() {
    QTest::addColumn<QString>("scrollBar");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("standardValue");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("cvar");
    for (const NumericPlace& place : kNumericPlaces) {
        const NumericSetting& setting = numeric(place.id);
        // Steppers and the name field follow other rules and have their own tests.
        if (setting.input != NumericInput::ScrollBar || engineSetting(place.id))
            continue;
        QTest::newRow(setting.caption.data())
            << place.inputName() << place.standardName() << place.displayName() << setting.start
            << setting.standard << static_cast<int>(setting.slot) << u(setting.cvar);
    }
}

// A scroll bar reports a value only when it differs from the last one, and the document is written
// on that report. The column named cvar hides the method of the same name, hence this->cvar().
void TestMainWindowSettings::scrollBarsWriteOnRealChangesOnly() {
    QFETCH(QString, scrollBar);
    QFETCH(QString, standard);
    QFETCH(QString, display);
    QFETCH(int, start);
    QFETCH(int, standardValue);
    QFETCH(int, slot);
    QFETCH(QString, cvar);
    auto* bar = control<QScrollBar>(scrollBar);
    auto* button = control<QPushButton>(standard);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->value(), start);
    QCOMPARE(button->text(), QStringLiteral("Standard"));

    QTest::mouseClick(button, Qt::LeftButton);
    // A bar that already stands at its standard does not move, so the click writes nothing. The
    // frame rate bar starts at 85 and has the standard 60, so there the click writes "seta
    // com_maxfps 60".
    if (start == standardValue) {
        QCOMPARE(cvarLines(), m_startup);
    } else {
        QCOMPARE(this->cvar(slot), QStringLiteral("seta %1 %2").arg(cvar).arg(standardValue));
        QCOMPARE(bar->value(), standardValue);
    }

    // A neighbour of the standard within the range: one above, or one below when the standard is
    // the maximum. For the standard 60 this is 61.
    const int other = standardValue == bar->maximum() ? standardValue - 1 : standardValue + 1;
    bar->setValue(other);
    QCOMPARE(this->cvar(slot), QStringLiteral("seta %1 %2").arg(cvar).arg(other));
    m_window->document().setSlot(CfgSection::CvarSection, slot, "x");
    // The same value once more is no change, so the "x" placed in the slot must survive.
    bar->setValue(other);
    QCOMPARE(this->cvar(slot), QStringLiteral("x"));

    // The bar now stands beside its standard, so this time the click is a real change for each row
    // and must write over the "x".
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(bar->value(), standardValue);
    QCOMPARE(this->cvar(slot), QStringLiteral("seta %1 %2").arg(cvar).arg(standardValue));
    QVERIFY(!control<QLabel>(display)->text().isEmpty());
}

void TestMainWindowSettings::scrollBarFollowsMouseAndKeys() {
    auto* bar = control<QScrollBar>("maxFpsScrollBar");
    // Four pixels from the right end is the arrow button, which moves the bar by a single step,
    // from 85 to 86.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    QCOMPARE(bar->value(), 86);
    QCOMPARE(cvar(3), QStringLiteral("seta com_maxfps 86"));
    QCOMPARE(control<QLabel>("maxFpsDisplayLabel")->text(), QStringLiteral("86"));

    // End and Home jump to the limits of the range, 999 and 60. Both must reach the document just
    // as a mouse click does.
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(cvar(3), QStringLiteral("seta com_maxfps 999"));
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(cvar(3), QStringLiteral("seta com_maxfps 60"));
    QCOMPARE(control<QLabel>("maxFpsDisplayLabel")->text(), QStringLiteral("60"));
}

void TestMainWindowSettings::speakerDisplayShowsTheCaption_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Kopfhörer") << 1 << u("Kopfhörer");
    QTest::newRow("Surround") << 2 << u("Surround Lautsprecher");
    QTest::newRow("4 Lautsprecher") << 3 << u("4 Lautsprecher");
    QTest::newRow("2 Lautsprecher") << 0 << u("2 Lautsprecher");
}

void TestMainWindowSettings::speakerDisplayShowsTheCaption() {
    QFETCH(int, position);
    QFETCH(QString, caption);
    auto* bar = control<QScrollBar>("speakersScrollBar");
    // The bar starts at 0, so setting 0 straight away would be no change and write nothing. Going
    // to 3 first makes it one.
    if (position == 0)
        bar->setValue(3);
    bar->setValue(position);
    QCOMPARE(control<QLabel>("speakersDisplayLabel")->text(), caption);
    QCOMPARE(cvar(9), QStringLiteral("seta s_speaker_type %1").arg(position));
}

// Not only once the bar is moved: the window's first sight shows it, with
// the bar where it starts.
void TestMainWindowSettings::speakerCaptionOnTheFirstSight() {
    // A second window in place of the one from init(). It is not shown, so the test itself decides
    // when the first activation happens.
    openWindow(InstallationKind::WinePrefix, Shown::No);
    m_window->firstActivation();
    QCOMPARE(control<QLabel>("speakersDisplayLabel")->text(), u("2 Lautsprecher"));
    QCOMPARE(control<QScrollBar>("speakersScrollBar")->value(), 0);
}

// Start and maximum are positions in the stepper's list, not values. The texts are the values
// expected one step above the start and at both ends.
void TestMainWindowSettings::steppersWalkTheirListsWithoutWrapping_data() {
    QTest::addColumn<QString>("stepper");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("cvar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("oneUp");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("highest");
    // The numbers fit steps of 500 from 5000: position 40 is 25000, 41 is 25500 and 90 is 50000.
    QTest::newRow("Rate") << "rateStepper"
                          << "rateValueEdit"
                          << "rateDisplayLabel" << 5 << "rate" << 40 << 90 << "25500"
                          << "5000"
                          << "50000";
    // Steps of 0.25 from 1: position 16 is 5.0, 17 is 5.25 and 76 is 20.
    QTest::newRow("Sensitivity") << "sensitivityStepper"
                                 << "sensitivityValueEdit"
                                 << "sensitivityDisplayLabel" << 6 << "sensitivity" << 16 << 76 << "5.250000"
                                 << "1.000000"
                                 << "20.000000";
    // Steps of 0.05 from 1: position 6 is 1.3, 7 is 1.35 and 20 is 2.
    QTest::newRow("Gammawert") << "gammaStepper"
                               << "gammaValueEdit"
                               << "gammaDisplayLabel" << 10 << "r_gamma" << 6 << 20 << "1.350000"
                               << "1.000000"
                               << "2.000000";
}

void TestMainWindowSettings::steppersWalkTheirListsWithoutWrapping() {
    QFETCH(QString, stepper);
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(int, slot);
    QFETCH(QString, cvar);
    QFETCH(int, start);
    QFETCH(int, maximum);
    QFETCH(QString, oneUp);
    QFETCH(QString, lowest);
    QFETCH(QString, highest);
    QWidget* upDown = control<QWidget>(stepper);
    auto* down = control<QToolButton>(stepper + "Down");
    auto* up = control<QToolButton>(stepper + "Up");
    QCOMPARE(down->parentWidget(), upDown);
    QVERIFY(down->x() < up->x());
    QVERIFY(control<QLineEdit>(field)->isReadOnly());
    const QString line = QStringLiteral("seta ") + cvar + QLatin1Char(' ');

    // One step must reach three places at once: the line in the document, the value field and the
    // display label.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), line + oneUp);
    QCOMPARE(control<QLineEdit>(field)->text(), oneUp);
    QCOMPARE(control<QLabel>(label)->text(), oneUp);

    // The click on "up" left the stepper at start + 1, so start + 1 clicks lead to position 0. For
    // the rate these are 41 clicks.
    for (int i = 0; i <= start; ++i)
        QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), line + lowest);
    // With "x" in the slot, a further step down at the lower end must write nothing. Wrapping
    // round to the highest value, or writing the lowest again, would replace it.
    m_window->document().setSlot(CfgSection::CvarSection, slot, "x");
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), QStringLiteral("x"));

    // Counts from position 0, so exactly `maximum` clicks reach the top. It also shows that the
    // "x" in the slot did not move the stepper.
    for (int i = 0; i < maximum; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), line + highest);
    QCOMPARE(control<QLineEdit>(field)->text(), highest);
    m_window->document().setSlot(CfgSection::CvarSection, slot, "x");
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(this->cvar(slot), QStringLiteral("x"));
    // The value fields show what the slot holds: no value of this setting.
    QCOMPARE(control<QLabel>(label)->text(), QString());
}

void TestMainWindowSettings::stepperValueFieldsLookReadOnly_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("Rate") << "rateValueEdit";
    QTest::newRow("Sensitivity") << "sensitivityValueEdit";
    QTest::newRow("Gammawert") << "gammaValueEdit";
}

// Grey like the path fields, no text cursor, yet the value can be selected
// and copied, by mouse or keyboard.
void TestMainWindowSettings::stepperValueFieldsLookReadOnly() {
    // Checks the look by palette and by painted pixel, then the behaviour: the text can be
    // selected by double click and by Ctrl+A, but typing does not change it.
    QFETCH(QString, field);
    auto* edit = control<QLineEdit>(field);
    QVERIFY(edit->isReadOnly());
    const QColor grey(192, 192, 192);
    QCOMPARE(edit->palette().color(QPalette::Base), grey);
    QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
    const QImage look = edit->grab().toImage();
    // Taken near the right end at half height, clear of the text and the frame, because a style
    // sheet or style could paint something other than the palette's colour.
    QCOMPARE(QColor(look.pixel(look.width() - 6, look.height() / 2)), grey);

    // Without a tab stop the value could not be reached, and so not copied, by keyboard alone.
    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    QVERIFY(!edit->selectedText().isEmpty());
    // The selection left by the double click is cleared first, so that Ctrl+A has to make its own.
    edit->deselect();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), edit->text());
    const QString before = edit->text();
    // The whole text is still selected here, so a field that took input would now hold just "9".
    QTest::keyClicks(edit, QStringLiteral("9"));
    QCOMPARE(edit->text(), before);
}

void TestMainWindowSettings::stepperStandardAlwaysWrites_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stepper");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("lineOneUp");
    QTest::newRow("Rate") << "rateStandardButton"
                          << "rateStepper"
                          << "rateValueEdit"
                          << "rateDisplayLabel" << 5 << "seta rate 25000"
                          << "seta rate 25500";
    QTest::newRow("Sensitivity") << "sensitivityStandardButton"
                                 << "sensitivityStepper"
                                 << "sensitivityValueEdit"
                                 << "sensitivityDisplayLabel" << 6 << "seta sensitivity 5.000000"
                                 << "seta sensitivity 5.250000";
    QTest::newRow("Gammawert") << "gammaStandardButton"
                               << "gammaStepper"
                               << "gammaValueEdit"
                               << "gammaDisplayLabel" << 10 << "seta r_gamma 1.300000"
                               << "seta r_gamma 1.350000";
}

// Unlike the scroll bars, the "Standard" of a stepper writes even when the value is already the
// standard, as it is at the first click here.
void TestMainWindowSettings::stepperStandardAlwaysWrites() {
    QFETCH(QString, button);
    QFETCH(QString, stepper);
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(int, slot);
    QFETCH(QString, line);
    QFETCH(QString, lineOneUp);
    auto* standard = control<QPushButton>(button);
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(cvar(slot), line);
    // The part after the second space is the value: "seta rate 25000" gives "25000".
    QCOMPARE(control<QLabel>(label)->text(), line.section(QLatin1Char(' '), 2));

    // Moves the stepper away so that the next click has to bring back the position as well as the
    // text.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(control<QToolButton>(stepper + "Down"), Qt::LeftButton);
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(cvar(slot), line);
    QCOMPARE(control<QLineEdit>(field)->text(), line.section(QLatin1Char(' '), 2));
    // The stepper itself stands at the standard position again.
    QTest::mouseClick(control<QToolButton>(stepper + "Up"), Qt::LeftButton);
    // A rate stepper left three steps down, at 23500, would now write 24000. Only one that went
    // back to 25000 writes 25500.
    QCOMPARE(cvar(slot), lineOneUp);
}

void TestMainWindowSettings::nameFieldWritesEveryChange() {
    auto* name = control<QLineEdit>("playerNameEdit");
    // The title ends in a space, and groupBox() compares it exactly.
    QCOMPARE(name->parentWidget(), groupBox(u("Spielername ")));
    QTest::keyClicks(name, QStringLiteral("Hans"));
    QCOMPARE(cvar(42), QStringLiteral("seta name Hans"));

    // Of these four characters the "ł" does not exist in Windows-1252, so the field must refuse it
    // and take the other three.
    for (const QChar c : u("€ł\"x")) {
        // keyClicks takes Latin-1 only.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        // Sent straight to the field, so it arrives whichever widget has the focus.
        QApplication::sendEvent(name, &press);
    }
    QCOMPARE(name->text(), u("Hans€\"x"));
    QCOMPARE(cvar(42), u("seta name Hans€\"x"));
    // Looks at the stored bytes: the euro sign must be the single byte 0x80 there, not its three
    // bytes of UTF-8.
    QVERIFY(m_window->document().sectionText(CfgSection::CvarSection).find("seta name Hans\x80\"x") !=
            std::string::npos);

    // An emptied field is written too, leaving the line with its space and no name.
    name->clear();
    QCOMPARE(cvar(42), QStringLiteral("seta name "));
    // Types 21 letters. The field holds 20, so the final "u" is dropped from the field and the
    // document alike.
    QTest::keyClicks(name, QStringLiteral("abcdefghijklmnopqrstu"));
    QCOMPARE(name->text(), QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(cvar(42), QStringLiteral("seta name abcdefghijklmnopqrst"));

    auto* standard = control<QPushButton>("playerNameStandardButton");
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(name->text(), QStringLiteral("0815_NOOB"));
    QCOMPARE(cvar(42), QStringLiteral("seta name 0815_NOOB"));
    // A line that is no name shows as none; "Standard" from there is a real
    // change of the field, which writes.
    m_window->document().setSlot(CfgSection::CvarSection, 42, "x");
    // The field follows the document as well as the other way round.
    QCOMPARE(name->text(), QString());
    QTest::mouseClick(standard, Qt::LeftButton);
    QCOMPARE(cvar(42), QStringLiteral("seta name 0815_NOOB"));
}

// Before the first activation the number labels are blank although the value fields are filled.
// The activation fills the labels and must not touch the config.
void TestMainWindowSettings::firstActivationRefreshesSixDisplays() {
    openWindow(InstallationKind::WinePrefix, Shown::No);
    MainWindow& window = *m_window;
    const std::string before = window.document().composedCfg();
    // The speaker type is shown from the start (words, not a number to refresh).
    const char* labels[] = {"maxFpsDisplayLabel",      "maxPacketsDisplayLabel", "rateDisplayLabel",
                            "sensitivityDisplayLabel", "snapsDisplayLabel",      "packetDupDisplayLabel",
                            "gammaDisplayLabel"};
    for (const char* label : labels)
        QVERIFY(control<QLabel>(label)->text().isEmpty());
    QCOMPARE(control<QLineEdit>("rateValueEdit")->text(), QStringLiteral("25000"));
    QCOMPARE(control<QLineEdit>("sensitivityValueEdit")->text(), QStringLiteral("5.000000"));
    QCOMPARE(control<QLineEdit>("gammaValueEdit")->text(), QStringLiteral("1.300000"));
    QVERIFY(control<QLineEdit>("gammaValueEdit")->isReadOnly());

    window.firstActivation();
    // In the order of the labels above. The last entry is empty because the gamma label stays
    // blank even after the activation.
    const QStringList shown = {"85", "30", "25000", "5.000000", "20", "1", ""};
    // The loop uses one index for both lists, so they must have the same length.
    QCOMPARE(shown.size(), static_cast<qsizetype>(std::size(labels)));
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(control<QLabel>(labels[i])->text(), shown[i]);
    QCOMPARE(control<QLabel>("speakersDisplayLabel")->text(), u("2 Lautsprecher"));
    // Filling the displays must not count as a change of the settings: not a byte of the config
    // may differ.
    QCOMPARE(window.document().composedCfg(), before);
}

void TestMainWindowSettings::resetFromStartupWritesTheStandardValues() {
    auto* reset = control<QPushButton>("resetAllButton");
    QCOMPARE(reset->text(), QStringLiteral("CFG Standardwerte"));
    QCOMPARE(reset->geometry(), QRect(1136, 696, 169, 25));
    // Kept for comparison, as the reset is to rewrite the CVAR section and leave binds and aliases
    // alone.
    const std::string binds = m_window->document().sectionText(CfgSection::BindSection);
    const std::string aliases = m_window->document().sectionText(CfgSection::AliasSection);

    answerReset(true);
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\apply.wav"});
    QCOMPARE(m_fakes->dialogs.questions,
             QStringList{u("Warnung| Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?")});
    // Compared with the stored reference file as a whole, so this also covers lines that have no
    // control in the window.
    QCOMPARE(configLines(*m_window), standardConfigLines());
    QCOMPARE(m_window->document().sectionText(CfgSection::BindSection), binds);
    QCOMPARE(m_window->document().sectionText(CfgSection::AliasSection), aliases);

    // Every control shows its row's standard.
    for (const NumericPlace& place : kNumericPlaces) {
        if (engineSetting(place.id))
            continue;
        const NumericSetting& setting = numeric(place.id);
        const QString value = u(standardValue(setting));
        // Each kind of input shows its value in different places: a bar in its position and label,
        // a stepper in label and value field, the name in its field only.
        switch (setting.input) {
            case NumericInput::ScrollBar:
                QCOMPARE(control<QScrollBar>(place.inputName())->value(), setting.standard);
                // The speaker type is the exception among the bars: its label shows words instead
                // of the number.
                QCOMPARE(control<QLabel>(place.displayName())->text(),
                         setting.display == NumericDisplay::SpeakerCaption
                             ? u(speakerCaption(setting.standard))
                             : value);
                break;
            case NumericInput::Stepper:
                QCOMPARE(control<QLabel>(place.displayName())->text(), value);
                QCOMPARE(control<QLineEdit>(place.valueFieldName())->text(), value);
                break;
            case NumericInput::NameField:
                QCOMPARE(control<QLineEdit>(place.inputName())->text(), value);
                break;
        }
    }
    QCOMPARE(control<QLabel>("speakersDisplayLabel")->text(), u("2 Lautsprecher"));
    QCOMPARE(control<QLineEdit>("playerNameEdit")->text(), QStringLiteral("0815_NOOB"));
}

void TestMainWindowSettings::resetRewritesSettingsAlreadyAtStandard() {
    answerReset(true);
    // Scroll bars already at their standard or at the neighbour the reset moves
    // them to first; steppers moved away.
    control<QScrollBar>("maxFpsScrollBar")->setValue(61);
    // Moved to the position below its standard of 1. The rate, by contrast, is taken one step
    // above its own standard in the next line.
    control<QScrollBar>("packetDupScrollBar")->setValue(0);
    QTest::mouseClick(control<QToolButton>("rateStepperUp"), Qt::LeftButton);
    // Overwrites slots 3 to 44, so a setting that the reset skips because its control already
    // stands right would keep its "x" and fail the comparison.
    for (int slot = 3; slot <= 44; ++slot)
        m_window->document().setSlot(CfgSection::CvarSection, static_cast<std::size_t>(slot), "x");

    answerReset(true);
    // The name field showed no name for "x", so the reset's "0815_NOOB" is a
    // real change: the config is the standard one again.
    QCOMPARE(configLines(*m_window), standardConfigLines());
    // The stepper stood one above the standard before the reset. Had it stayed there, this click
    // would give 26000, not 25500.
    QTest::mouseClick(control<QToolButton>("rateStepperUp"), Qt::LeftButton);
    QCOMPARE(cvar(5), QStringLiteral("seta rate 25500"));
}

void TestMainWindowSettings::resetAnsweredNoChangesNothing() {
    // A value that is neither the start nor the standard, so both a reset and a return to the
    // start would be noticed.
    control<QScrollBar>("maxFpsScrollBar")->setValue(100);
    const std::string before = m_window->document().composedCfg();
    answerReset(false);
    // The sound is played and the question asked even when the answer is no; only the writing
    // depends on the answer.
    QCOMPARE(m_fakes->cues.played, std::vector<std::string>{"C:\\Windows\\SOUNDS\\apply.wav"});
    QCOMPARE(m_fakes->dialogs.questions.size(), 1);
    QCOMPARE(m_window->document().composedCfg(), before);
    QCOMPARE(control<QScrollBar>("maxFpsScrollBar")->value(), 100);
    QVERIFY(control<QLineEdit>("playerNameEdit")->text().isEmpty());
}

void TestMainWindowSettings::resetAfterShorterCvarSectionLeavesMissingSlotsUnwritten() {
    // Six lines: three of heading, then "a", "b" and "c" in slots 3 to 5, with no line end after
    // the last. The reset fills these three and must neither add lines for the higher slots, such
    // as 42 for the name, nor fail on them.
    m_window->document().replaceSectionText(CfgSection::CvarSection, "//\r\n//   CVARS\r\n//\r\na\r\nb\r\nc");
    answerReset(true);
    QCOMPARE(m_window->document().sectionText(CfgSection::CvarSection),
             std::string(
                 "//\r\n//   CVARS\r\n//\r\nseta com_maxfps 60\r\nseta cl_maxpackets 30\r\nseta rate 25000"));
}

// Several people add controls to this window; a name given twice would make
// the controls unreachable by name.
void TestMainWindowSettings::objectNamesAreUniqueInTheWindow() {
    QSet<QString> seen;
    QStringList duplicates;
    // Searches the whole tree and all QObjects, so timers and other objects without a widget are
    // included.
    const auto objects = m_window->findChildren<QObject*>();
    for (QObject* object : objects) {
        const QString name = object->objectName();
        // Unnamed objects are no conflict, and names with "qt_" are given by Qt to the inner parts
        // of its own widgets, where they repeat.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (seen.contains(name))
            duplicates << name;
        seen.insert(name);
    }
    // Checked after the loop, so that one run reports all the repeated names together.
    QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(QLatin1Char(' '))));
}

KORNBLITZ_WINDOW_TEST(TestMainWindowSettings);

#include "tst_settings.moc"
