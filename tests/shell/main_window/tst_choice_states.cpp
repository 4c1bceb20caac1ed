// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/game_edition.h"
#include "settings/standard_reset.h"
#include "settings/switch_settings.h"
#include "shell/main_window/main_window.h"
#include "shell/main_window/settings_places.h"
#include "shell/windows/backup_chooser.h"
#include "support/main_window_test.h"
#include "support/window_test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

using namespace kornblitz;

// Each group of alternatives shows, pressed and to screen readers, the one
// choice whose lines the document holds, and none while it holds none.
class TestChoiceStates : public testing::MainWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickingAChoiceShowsItAloneAsChosen_data();
    void clickingAChoiceShowsItAloneAsChosen();
    void arrowKeysMoveTheChoiceWithinItsGroup();
    void noneIsChosenWhileTheDocumentHoldsNone();
    void theStandardValuesShowTheirChoices();
    void aLoadedBackupShowsItsChoices();
    void theScreenReadersToggleChoosesLikeAClick_data();
    void theScreenReadersToggleChoosesLikeAClick();
    void toggledChoicesGoThroughABackup();

private:
    // Invokes the action screen readers offer on a checkable button.
    static void toggle(QPushButton* choice);
    QPushButton* choiceButton(const SwitchGroup& group, std::size_t choice) const {
        return control<QPushButton>(switchPlace(group.id).choiceName(choice));
    }
    // The index of the choice shown pressed, checking that screen readers
    // hear the same and that at most one is.
    std::optional<std::size_t> shownChoice(const SwitchGroup& group) const;
    void loadBackup(const std::string& cvarSection);

    std::unique_ptr<BackupChooser> m_backupChooser;
};

void TestChoiceStates::init() {
    openWindow(InstallationKind::WinePrefix, Shown::No);
    m_backupChooser = std::make_unique<BackupChooser>(m_fakes->services, m_window->document());
    showWindow(Shown::Exposed);
}

void TestChoiceStates::cleanup() {
    m_backupChooser.reset();
    closeWindow();
}

std::optional<std::size_t> TestChoiceStates::shownChoice(const SwitchGroup& group) const {
    std::optional<std::size_t> shown;
    for (std::size_t i = 0; i < group.choiceCount; ++i) {
        QPushButton* choice = choiceButton(group, i);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(choice);
        const QString caption = QString::fromUtf8(group.caption.data(), group.caption.size());
        const QString where = caption + QLatin1Char(' ') + choice->objectName();
        if (group.choices[i].caption.empty()) {
            [&] { QVERIFY2(!choice->isCheckable() && !choice->isEnabled(), qPrintable(where)); }();
            continue;
        }
        [&] {
            QVERIFY2(choice->isCheckable(), qPrintable(where));
            QVERIFY2(accessible->state().checkable, qPrintable(where));
            QCOMPARE(accessible->role(), QAccessible::RadioButton);
            QCOMPARE(bool(accessible->state().checked), choice->isChecked());
            // "Mausfilter, An, gedrückt": the group box around it names the group.
            QAccessibleInterface* box = accessible->parent();
            QCOMPARE(box->role(), QAccessible::Grouping);
            QCOMPARE(box->text(QAccessible::Name), caption);
        }();
        if (choice->isChecked()) {
            [&] { QVERIFY2(!shown, qPrintable(where + QStringLiteral(": a second one pressed"))); }();
            shown = i;
        }
    }
    return shown;
}

void TestChoiceStates::clickingAChoiceShowsItAloneAsChosen_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("choice");
    for (std::size_t g = 0; g < std::size(kSwitchGroups); ++g) {
        const SwitchGroup& group = kSwitchGroups[g];
        for (std::size_t c = 0; c < group.choiceCount; ++c) {
            if (group.choices[c].caption.empty())
                continue;
            QTest::addRow("%s %s", QByteArray(group.caption.data(), group.caption.size()).constData(),
                          qPrintable(switchPlace(group.id).choiceName(c)))
                << int(g) << int(c);
        }
    }
}

void TestChoiceStates::clickingAChoiceShowsItAloneAsChosen() {
    QFETCH(int, group);
    QFETCH(int, choice);
    const SwitchGroup& switches = kSwitchGroups[group];
    QPushButton* pressed = choiceButton(switches, choice);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(shownChoice(switches), std::optional<std::size_t>(choice));
    QVERIFY(QAccessible::queryAccessibleInterface(pressed)->state().checked);

    // Once more: it stays the chosen one, and the document is unchanged.
    const std::string cvars = m_window->document().sectionText(CfgSection::CvarSection);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(shownChoice(switches), std::optional<std::size_t>(choice));
    QCOMPARE(m_window->document().sectionText(CfgSection::CvarSection), cvars);

    // Every other choice of the group takes over from it, by keyboard too.
    for (std::size_t other = 0; other < switches.choiceCount; ++other) {
        QPushButton* next = choiceButton(switches, other);
        if (!next->isEnabled())
            continue;
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(shownChoice(switches), std::optional<std::size_t>(other));
    }
}

// A group is one Tab stop; the arrows go from choice to choice and, as in
// any group of alternatives, take the choice with them.
void TestChoiceStates::arrowKeysMoveTheChoiceWithinItsGroup() {
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };
    control<QPushButton>("mouseFilterOnButton")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(shownChoice(kSwitchGroups[0]), std::optional<std::size_t>(0));
    press(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("mouseFilterOffButton"));
    QCOMPARE(shownChoice(kSwitchGroups[0]), std::optional<std::size_t>(1));
    QCOMPARE(m_window->document().slotText(CfgSection::CvarSection, 11), "seta m_filter 0");
    press(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("mouseFilterOnButton"));
    QCOMPARE(m_window->document().slotText(CfgSection::CvarSection, 11), "seta m_filter 1");

    const SwitchGroup& resolutions = kSwitchGroups[std::size(kSwitchGroups) - 1];
    control<QPushButton>("resolution800x600Button")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    QCOMPARE(focused(), QStringLiteral("resolution1152x864Button"));
    press(Qt::Key_Down);
    QCOMPARE(focused(), QStringLiteral("resolution1280x720Button"));
    QCOMPARE(shownChoice(resolutions), std::optional<std::size_t>(6));
    QCOMPARE(m_window->document().slotText(CfgSection::CvarSection, 39), "seta r_customwidth 1280");
}

// At the start, and when a line is written that is none of the choices (a
// line of the first slot of a group of three), no choice is pressed.
void TestChoiceStates::noneIsChosenWhileTheDocumentHoldsNone() {
    for (const SwitchGroup& group : kSwitchGroups)
        QCOMPARE(shownChoice(group), std::nullopt);

    const SwitchGroup& terrain = switchGroup(SwitchId::TerrainDetail);
    QTest::mouseClick(control<QPushButton>("terrainDetailMaximumButton"), Qt::LeftButton);
    QCOMPARE(shownChoice(terrain), std::optional<std::size_t>(2));
    m_window->document().setSlot(CfgSection::CvarSection, 29, "seta ter_maxtris 16384");
    QCOMPARE(shownChoice(terrain), std::nullopt);

    QTest::mouseClick(control<QPushButton>("mouseFilterOnButton"), Qt::LeftButton);
    m_window->document().setSlot(CfgSection::CvarSection, 11, "seta m_filter 2");
    QCOMPARE(shownChoice(kSwitchGroups[0]), std::nullopt);
}

// "Standard" and the reset of every setting show the standard choice; a
// group the reset does not write keeps what it showed.
void TestChoiceStates::theStandardValuesShowTheirChoices() {
    const auto standardChoice = [](const SwitchGroup& group) {
        for (std::size_t i = 0; i < group.choiceCount; ++i) {
            const SlotLines& lines = group.choices[i].lines;
            const auto same = [](const SlotLine& a, const SlotLine& b) {
                return a.slot == b.slot && a.line == b.line;
            };
            if (lines.count == group.standard.count &&
                std::equal(lines.begin(), lines.end(), group.standard.begin(), same))
                return std::optional<std::size_t>(i);
        }
        return std::optional<std::size_t>();
    };
    const SwitchGroup& filter = kSwitchGroups[0];
    QTest::mouseClick(control<QPushButton>("mouseFilterOnButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(switchPlace(filter.id).standardName()), Qt::LeftButton);
    QCOMPARE(shownChoice(filter), standardChoice(filter));

    // Away from the standard everywhere, then the reset.
    for (const SwitchGroup& group : kSwitchGroups) {
        for (std::size_t i = 0; i < group.choiceCount; ++i) {
            if (!group.choices[i].caption.empty() && std::optional<std::size_t>(i) != standardChoice(group)) {
                QTest::mouseClick(choiceButton(group, i), Qt::LeftButton);
                break;
            }
        }
    }
    m_fakes->dialogs.answer = true;
    QTest::mouseClick(control<QPushButton>("resetAllButton"), Qt::LeftButton);
    for (const SwitchGroup& group : kSwitchGroups) {
        bool reset = false;
        for (const ResetStep& step : kStandardReset)
            reset = reset || (step.action == ResetAction::SwitchStandard && step.group == group.id);
        if (reset)
            QCOMPARE(shownChoice(group), standardChoice(group));
        else
            QVERIFY(shownChoice(group) != standardChoice(group));
    }
}

void TestChoiceStates::loadBackup(const std::string& cvarSection) {
    const CfgDocument& document = m_window->document();
    std::map<std::string, std::string>& files = m_fakes->files.files;
    files[backupPath(GameEdition::AlliedAssault, 1)] = document.sectionText(CfgSection::BindSection);
    files[backupPath(GameEdition::AlliedAssault, 2)] = cvarSection;
    files[backupPath(GameEdition::AlliedAssault, 3)] = document.sectionText(CfgSection::AliasSection);
    m_backupChooser->show();
    auto* item = controlIn<QRadioButton>(*m_backupChooser, QStringLiteral("alliedAssaultBackupButton"));
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    QTest::mouseClick(controlIn<QPushButton>(*m_backupChooser, QStringLiteral("okButton")), Qt::LeftButton);
}

// A backup brings its own lines: the states follow them, whatever was
// pressed before, and a backup that holds no line of a group shows none.
void TestChoiceStates::aLoadedBackupShowsItsChoices() {
    const SwitchGroup& filter = kSwitchGroups[0];
    const SwitchGroup& texture = switchGroup(SwitchId::TextureFilter);
    const SwitchGroup& shadows = switchGroup(SwitchId::Shadows);
    const SwitchGroup& resolutions = kSwitchGroups[std::size(kSwitchGroups) - 1];

    QTest::mouseClick(control<QPushButton>("mouseFilterOffButton"), Qt::LeftButton);     // Mausfilter Aus
    QTest::mouseClick(control<QPushButton>("textureFilterHighButton"), Qt::LeftButton);  // Texturfilter Hoch
    QTest::mouseClick(control<QPushButton>("resolution1920x1080Button"), Qt::LeftButton);  // 1920 x 1080
    const std::string saved = m_window->document().sectionText(CfgSection::CvarSection);

    QTest::mouseClick(control<QPushButton>("mouseFilterOnButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("textureFilterMediumButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("resolution800x600Button"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("shadowsSimpleButton"), Qt::LeftButton);  // Schatten Einfach
    QCOMPARE(shownChoice(shadows), std::optional<std::size_t>(1));

    loadBackup(saved);
    QCOMPARE(m_window->document().sectionText(CfgSection::CvarSection), saved);
    QCOMPARE(shownChoice(filter), std::optional<std::size_t>(1));
    QCOMPARE(shownChoice(texture), std::optional<std::size_t>(0));
    QCOMPARE(shownChoice(resolutions), std::optional<std::size_t>(4));
    QCOMPARE(shownChoice(shadows), std::nullopt);

    // A backup of a few lines of its own: nothing it holds is a choice.
    loadBackup("//\r\n//   CVARS\r\nseta m_filter 1\r\n");
    for (const SwitchGroup& group : kSwitchGroups)
        QCOMPARE(shownChoice(group), std::nullopt);
}

void TestChoiceStates::toggle(QPushButton* choice) {
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(choice)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
}

void TestChoiceStates::theScreenReadersToggleChoosesLikeAClick_data() {
    clickingAChoiceShowsItAloneAsChosen_data();
}

// The toggle checks a button without a click: the document must take the
// choice's lines all the same, and the group show what the document holds.
void TestChoiceStates::theScreenReadersToggleChoosesLikeAClick() {
    QFETCH(int, group);
    QFETCH(int, choice);
    const SwitchGroup& switches = kSwitchGroups[group];
    const auto held = [&] { return heldChoice(m_window->document(), switches); };

    toggle(choiceButton(switches, choice));
    QCOMPARE(held(), std::optional<std::size_t>(choice));
    QCOMPARE(shownChoice(switches), held());
    // The preview follows once the event loop has run.
    const SlotLine& first = *switches.choices[choice].lines.begin();
    QTRY_VERIFY(control<QPlainTextEdit>(QStringLiteral("previewEdit"))
                    ->toPlainText()
                    .contains(QString::fromLatin1(first.line.data(), qsizetype(first.line.size()))));

    // Toggling the chosen one again changes nothing; every other takes over.
    const std::string cvars = m_window->document().sectionText(CfgSection::CvarSection);
    toggle(choiceButton(switches, choice));
    QCOMPARE(m_window->document().sectionText(CfgSection::CvarSection), cvars);
    QCOMPARE(shownChoice(switches), std::optional<std::size_t>(choice));
    for (std::size_t other = 0; other < switches.choiceCount; ++other) {
        if (switches.choices[other].caption.empty())
            continue;
        toggle(choiceButton(switches, other));
        QCOMPARE(held(), std::optional<std::size_t>(other));
        QCOMPARE(shownChoice(switches), held());
    }
}

// Choices made by the toggle are saved and loaded back like clicked ones.
void TestChoiceStates::toggledChoicesGoThroughABackup() {
    toggle(control<QPushButton>("mouseFilterOffButton"));
    toggle(control<QPushButton>("textureFilterHighButton"));
    toggle(control<QPushButton>("resolution1920x1080Button"));
    const std::string saved = m_window->document().sectionText(CfgSection::CvarSection);
    QVERIFY(saved.find("seta m_filter 0") != std::string::npos);

    toggle(control<QPushButton>("mouseFilterOnButton"));
    toggle(control<QPushButton>("resolution800x600Button"));
    loadBackup(saved);
    QCOMPARE(m_window->document().sectionText(CfgSection::CvarSection), saved);
    for (const SwitchGroup& group : kSwitchGroups)
        QCOMPARE(shownChoice(group), heldChoice(m_window->document(), group));
    QCOMPARE(shownChoice(kSwitchGroups[0]), std::optional<std::size_t>(1));
}

KORNBLITZ_WINDOW_TEST(TestChoiceStates);

#include "tst_choice_states.moc"
