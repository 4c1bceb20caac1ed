// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric settings, switches, levels, resolutions and the standard values reset.
#include "shell/main_window/main_window.h"

#include "files/config_load.h"
#include "files/sound_directory.h"
#include "host/cue_player.h"
#include "settings/numeric_settings.h"
#include "settings/standard_reset.h"
#include "settings/switch_settings.h"
#include "shell/desktop/accessible_roles.h"
#include "shell/desktop/cp1252_text.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/up_down_stepper.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/setting_scroll_bar.h"
#include "shell/main_window/settings_places.h"
#include "shell/pictures/sharp_picture.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/error_box.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace kornblitz {

namespace {

// The settings tables' texts in the player's language; values and names
// that have no translation come back as they are.
QString text(std::string_view utf8) {
    return QCoreApplication::translate("Settings", std::string(utf8).c_str());
}

// The "Standard" picture: a circular arrow turning back.
QPixmap drawStandardGlyph(QSize size, qreal devicePixelRatio) {
    constexpr qreal design = 64;
    QPixmap pixmap = sharpPixmap(size, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / design, size.height() / design);
    const QColor green(24, 128, 40);
    const QRectF ring(14, 14, 36, 36);
    painter.setPen(QPen(green, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, 90 * 16, 255 * 16);
    QPainterPath head;
    head.moveTo(ring.right() - 11, ring.center().y() + 2);
    head.lineTo(ring.right() + 11, ring.center().y() + 2);
    head.lineTo(ring.right(), ring.center().y() - 14);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawPath(head);
    return pixmap;
}

QIcon standardGlyph() { return drawnIcon(drawStandardGlyph); }

QGroupBox* groupBox(QWidget* window, const QString& objectName, std::string_view caption, const QRect& box) {
    auto* group = named(new QGroupBox(text(caption), window), objectName, text(caption));
    group->setGeometry(box);
    QPalette palette = group->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    group->setPalette(palette);
    return group;
}

// Arrows are drawn in the text colour, which the group boxes make white.
void darkArrows(QWidget* control) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(palette);
}

QPushButton* standardPictureButton(QWidget* parent, const QString& objectName, std::string_view group,
                                   const QIcon& glyph) {
    auto* button =
        named(new QPushButton(parent), objectName,
              QCoreApplication::translate("kornblitz::MainWindow", "Standard %1").arg(text(group)));
    button->setIcon(glyph);
    button->setIconSize(QSize(28, 28));
    button->setToolTip(QCoreApplication::translate("kornblitz::MainWindow", "Standard"));
    button->setAccessibleDescription(
        QCoreApplication::translate("kornblitz::MainWindow", "%1 auf den Standardwert setzen")
            .arg(text(group)));
    return button;
}

// A value only the stepper changes: grey like the other read-only fields and
// without the text cursor, still to be selected and copied.
QLineEdit* valueField(QWidget* parent, const QString& objectName, const QString& accessibleName) {
    auto* field = named(new QLineEdit(parent), objectName, accessibleName);
    field->setReadOnly(true);
    showAsReadOnly(field);
    return field;
}

}  // namespace

// The controls of the settings and the rules behind them.
class MainWindow::Settings final {
public:
    Settings(MainWindow& window, Dialogs& dialogs, const InstallationLayout& layout);

    // The reset of every setting to its standard value, after asking.
    void resetAll();
    void refreshOnActivation();
    // Every group shows the choice whose lines the document holds.
    void showHeldChoices();
    // Every control shows what its slot holds, where that changed since the
    // control last showed or wrote it.
    void followDocument();
    // From now on: the document holds its start-up text.
    void startFollowing();
    // Shows the engine's own settings where the installation offers them and
    // hides them elsewhere; true when that changed.
    bool followInstallation();
    bool showsEngineSettings() const { return m_engineSettings; }

private:
    struct NumericControls {
        QScrollBar* scrollBar = nullptr;
        UpDownStepper* stepper = nullptr;
        QLineEdit* field = nullptr;  // the stepper's value field, or the name field
        QLabel* display = nullptr;
        std::vector<std::string> values;  // the stepper's list
        std::string shownLine;            // the slot's line the controls show
        QString inputDescription;         // what the input and the display say of
        QString displayDescription;       // themselves, before any note
    };
    void showSlot(NumericId id);
    // Says on the input what the slot holds when the input cannot show it;
    // empty when it can.
    void describeUnshown(NumericId id, const QString& note);

    // What the row's "Standard" does. A scroll bar writes only when it
    // moves; `rewrite` has it write its line also where it stands already.
    void runNumericStandard(NumericId id, bool rewrite = false);
    void runSwitchStandard(SwitchId group);
    QGroupBox* createNumeric(NumericId id, QWidget* parent);
    QGroupBox* createSwitchGroup(SwitchId id, const QIcon& glyph, QWidget* parent);
    void createEngineSettings();
    QPushButton* createChoice(SwitchId id, std::size_t choiceIndex, const QString& objectName,
                              QGroupBox* box);
    // The group as the installation shows it: with "Desktop" among the
    // resolutions where the engine's own settings are offered.
    const SwitchGroup& shownGroup(SwitchId id) const;
    void chooseChoice(SwitchId id, std::size_t choice);
    void showHeldChoice(SwitchId id);
    void describeHeldLines(SwitchId id, bool held);
    void createReset();
    void connectHandler(QObject* control, std::function<void()> handler);
    void inputChanged(NumericId id);
    void scrollBarChanged(NumericId id);
    void stepperClicked(NumericId id);
    void nameChanged();
    void runResetStep(const ResetStep& step);
    void showListValue(NumericControls& controls, int index);
    NumericControls& at(NumericId id) { return m_numeric[static_cast<std::size_t>(id)]; }
    QButtonGroup*& choicesOf(SwitchId id) { return m_choiceGroups[static_cast<std::size_t>(id)]; }

    MainWindow& m_window;
    Dialogs& m_dialogs;
    const InstallationLayout& m_layout;
    std::array<NumericControls, std::size(kNumericPlaces)> m_numeric;
    std::array<QButtonGroup*, std::size(kSwitchPlaces)> m_choiceGroups{};
    bool m_showingHeld = false;
    bool m_following = false;
    std::string slotLine(NumericId id) const;
    // The row whose input is writing its line.
    std::optional<NumericId> m_writingFrom;
    bool m_activated = false;

    // The engine's own settings: made when the installation offers them, so
    // that elsewhere the window is as it always was.
    bool m_engineSettings = false;
    QGroupBox* m_fieldOfViewBox = nullptr;
    QGroupBox* m_displayModeBox = nullptr;
    QPushButton* m_desktopButton = nullptr;
    QWidget* m_desktopCellPlaceholder = nullptr;
};

MainWindow::Settings::Settings(MainWindow& window, Dialogs& dialogs, const InstallationLayout& layout)
    : m_window(window), m_dialogs(dialogs), m_layout(layout) {
    for (const NumericSetting& setting : kNumericSettings)
        createNumeric(setting.id, &m_window);
    const QIcon glyph = standardGlyph();
    for (const SwitchGroup& group : kSwitchGroups)
        createSwitchGroup(group.id, glyph, &m_window);
    createReset();
    showHeldChoices();
}

void MainWindow::Settings::connectHandler(QObject* control, std::function<void()> handler) {
    const auto slot = [this, handler = std::move(handler)] { runGuarded(m_dialogs, &m_window, handler); };
    if (auto* bar = qobject_cast<QScrollBar*>(control))
        connect(bar, &QScrollBar::valueChanged, &m_window, slot);
    else if (auto* stepper = qobject_cast<UpDownStepper*>(control))
        connect(stepper, &UpDownStepper::stepped, &m_window, slot);
    else if (auto* field = qobject_cast<QLineEdit*>(control))
        connect(field, &QLineEdit::textChanged, &m_window, slot);
    else if (auto* button = qobject_cast<QPushButton*>(control))
        connect(button, &QPushButton::clicked, &m_window, slot);
}

// Inside a box of 289 x 81: the input at the top left, its display below it,
// "Standard" to the right. The name box holds its field above its button.
QGroupBox* MainWindow::Settings::createNumeric(NumericId id, QWidget* parent) {
    const NumericSetting& setting = numeric(id);
    const NumericPlace& place = numericPlace(id);
    NumericControls& controls = at(id);
    QGroupBox* box = groupBox(parent, place.boxName(), setting.caption, place.box);
    if (!setting.hint.empty())
        box->setToolTip(text(setting.hint));
    const QString caption = text(setting.caption).trimmed();

    QWidget* input = nullptr;
    switch (setting.input) {
        case NumericInput::ScrollBar: {
            controls.scrollBar =
                named(new SettingScrollBar(box), place.inputName(), tr("Regler %1").arg(caption));
            controls.scrollBar->setRange(setting.minimum, setting.maximum);
            controls.scrollBar->setSingleStep(1);
            controls.scrollBar->setPageStep(1);
            controls.scrollBar->setValue(setting.start);
            controls.scrollBar->setFocusPolicy(Qt::StrongFocus);
            controls.scrollBar->setGeometry(8, 22, 185, 17);
            darkArrows(controls.scrollBar);
            input = controls.scrollBar;
            break;
        }
        case NumericInput::Stepper: {
            controls.values = buildValueList(setting.values);
            controls.field = valueField(box, place.valueFieldName(), tr("Wert %1").arg(caption));
            controls.field->setText(text(controls.values[static_cast<std::size_t>(setting.start)]));
            controls.field->setGeometry(8, 20, 141, 21);
            controls.stepper =
                named(new UpDownStepper(setting.minimum, setting.maximum, setting.start, caption, box),
                      place.inputName(), tr("%1 einstellen").arg(caption));
            controls.stepper->downButton()->setObjectName(place.inputName() + QStringLiteral("Down"));
            controls.stepper->upButton()->setObjectName(place.inputName() + QStringLiteral("Up"));
            controls.stepper->setGeometry(151, 20, 42, 21);
            darkArrows(controls.stepper);
            input = controls.stepper;
            break;
        }
        case NumericInput::NameField: {
            controls.field = named(new QLineEdit(box), place.inputName(), caption);
            controls.field->setMaxLength(static_cast<int>(kPlayerNameMaxLength));
            controls.field->setValidator(new Cp1252LineValidator(controls.field));
            controls.field->setGeometry(8, 24, 265, 21);
            input = controls.field;
            break;
        }
    }

    if (setting.display != NumericDisplay::None) {
        controls.display = describedText(new QLabel(box), place.displayName(), tr("Anzeige %1").arg(caption));
        controls.display->setGeometry(8, 46, 185, 17);
        // The numbers appear when the window is first shown; the speakers'
        // caption says from the start what the bar stands at.
        if (setting.display == NumericDisplay::SpeakerCaption)
            controls.display->setText(text(speakerCaption(controls.scrollBar->value())));
    }

    auto* standard = named(new QPushButton(tr("Standard"), box), place.standardName(), tr("Standard"));
    standard->setAccessibleDescription(tr("%1 auf den Standardwert setzen").arg(caption));
    if (setting.input == NumericInput::NameField)
        standard->setGeometry(8, 60, 81, 25);
    else
        standard->setGeometry(200, 22, 81, 25);

    connectHandler(input, [this, id] { inputChanged(id); });
    connectHandler(standard, [this, id] { runNumericStandard(id); });
    controls.shownLine = slotLine(id);
    controls.inputDescription = input->accessibleDescription();
    if (controls.display)
        controls.displayDescription = controls.display->accessibleDescription();
    return box;
}

// Choice buttons stacked at the left of the box with "Standard" to their
// right, or for the resolutions a grid of five columns.
QGroupBox* MainWindow::Settings::createSwitchGroup(SwitchId id, const QIcon& glyph, QWidget* parent) {
    const SwitchGroup& group = switchGroup(id);
    const SwitchPlace& place = switchPlace(id);
    QGroupBox* box = groupBox(parent, place.boxName(), group.caption, place.box);
    // Checkable buttons, one of them down: the box names the group for
    // screen readers, and each button says whether it is the chosen one.
    auto* choices = new QButtonGroup(box);
    choices->setObjectName(place.boxName() + QStringLiteral("Choices"));
    choicesOf(id) = choices;
    for (std::size_t i = 0; i < group.choiceCount; ++i)
        createChoice(id, i, place.choiceName(i), box);

    QPushButton* standard = standardPictureButton(box, place.standardName(), group.caption, glyph);
    if (group.layout == ChoiceLayout::Grid) {
        standard->setGeometry(place.box.width() - 73, 20, 65, 65);
        standard->setIconSize(QSize(44, 44));
    } else {
        standard->setGeometry(place.box.width() - 49, (place.box.height() - 41) / 2 + 6, 41, 41);
    }
    connectHandler(standard, [this, id] { runSwitchStandard(id); });
    return box;
}

QPushButton* MainWindow::Settings::createChoice(SwitchId id, std::size_t choiceIndex,
                                                const QString& objectName, QGroupBox* box) {
    const SwitchGroup& group = shownGroup(id);
    const Choice& choice = group.choices[choiceIndex];
    const bool placeholder = choice.caption.empty();
    auto* button = named(new QPushButton(text(choice.caption), box), objectName,
                         placeholder ? tr("Ohne Funktion") : text(choice.caption));
    const int index = static_cast<int>(choiceIndex);
    if (group.layout == ChoiceLayout::Grid) {
        const int column = index % static_cast<int>(kGridColumns);
        const int row = index / static_cast<int>(kGridColumns);
        button->setGeometry(8 + 128 * column, 20 + 24 * row, 122, 21);
    } else {
        button->setGeometry(8, 18 + 20 * index, 73, 17);
    }
    if (placeholder) {
        keepFromScreenReaders(button);
        button->setEnabled(false);
        return button;
    }
    button->setCheckable(true);
    // Read as what they are, alternatives of which one is chosen.
    button->setAutoExclusive(true);
    choicesOf(id)->addButton(button, index);
    // A click, Space and the arrows come as a click; the action screen
    // readers invoke ("Toggle") checks the button without one. Both go
    // the same way; the write is idempotent, so a click that also
    // toggled writes nothing the second time.
    const auto choose = [this, id, choiceIndex] { chooseChoice(id, choiceIndex); };
    connect(button, &QPushButton::clicked, &m_window, choose);
    connect(button, &QPushButton::toggled, &m_window, [this, choose](bool checked) {
        if (checked && !m_showingHeld)
            choose();
    });
    return button;
}

void MainWindow::Settings::createReset() {
    auto* reset =
        named(new QPushButton(tr("CFG Standardwerte"), &m_window), "resetAllButton", tr("CFG Standardwerte"));
    reset->setGeometry(1136, 696, 169, 25);
    connectHandler(reset, [this] { resetAll(); });
}

void MainWindow::Settings::scrollBarChanged(NumericId id) {
    const NumericSetting& setting = numeric(id);
    NumericControls& controls = at(id);
    const int position = controls.scrollBar->value();
    controls.display->setText(setting.display == NumericDisplay::SpeakerCaption
                                  ? text(speakerCaption(position))
                                  : QString::number(position));
    writeNumericSetting(m_window.document(), setting, std::to_string(position));
}

void MainWindow::Settings::showListValue(NumericControls& controls, int index) {
    const QString value = text(controls.values[static_cast<std::size_t>(index)]);
    controls.display->setText(value);
    controls.field->setText(value);
}

void MainWindow::Settings::stepperClicked(NumericId id) {
    const int position = at(id).stepper->position();
    showListValue(at(id), position);
    writeNumericSetting(m_window.document(), numeric(id), at(id).values[static_cast<std::size_t>(position)]);
}

void MainWindow::Settings::nameChanged() {
    // The validator keeps the field to the code page; a text that still does
    // not fit is not written rather than written wrong.
    const std::optional<std::string> name = toCp1252(at(NumericId::PlayerName).field->text());
    if (name)
        writeNumericSetting(m_window.document(), numeric(NumericId::PlayerName), *name);
}

void MainWindow::Settings::runNumericStandard(NumericId id, bool rewrite) {
    const NumericSetting& setting = numeric(id);
    NumericControls& controls = at(id);
    switch (setting.input) {
        case NumericInput::ScrollBar:
            // Writes through the change rule, so nothing when already there
            // unless asked to.
            if (rewrite && controls.scrollBar->value() == setting.standard)
                inputChanged(id);
            else
                controls.scrollBar->setValue(setting.standard);
            break;
        case NumericInput::Stepper:
            controls.stepper->setPosition(setting.standard);
            showListValue(controls, setting.standard);
            writeNumericSetting(m_window.document(), setting, standardValue(setting));
            break;
        case NumericInput::NameField:
            // A field that already shows the name writes nothing.
            controls.field->setText(text(setting.standardText));
            break;
    }
}

void MainWindow::Settings::runSwitchStandard(SwitchId id) {
    writeSlotLines(m_window.document(), shownGroup(id).standard);
}

void MainWindow::Settings::inputChanged(NumericId id) {
    // What the input writes is what it shows: the document's echo of it is
    // not shown back (a name typed with a trailing blank keeps its blank).
    const QScopedValueRollback<std::optional<NumericId>> writing(m_writingFrom, id);
    switch (numeric(id).input) {
        case NumericInput::ScrollBar:
            scrollBarChanged(id);
            break;
        case NumericInput::Stepper:
            stepperClicked(id);
            break;
        case NumericInput::NameField:
            nameChanged();
            break;
    }
}

void MainWindow::Settings::refreshOnActivation() {
    m_activated = true;
    for (const NumericPlace& place : kNumericPlaces) {
        const NumericSetting& setting = numeric(place.id);
        NumericControls& controls = at(place.id);
        // The speakers' caption is shown on the first sight of the window too,
        // not only once the bar is moved.
        if (setting.display == NumericDisplay::SpeakerCaption && controls.display) {
            controls.display->setText(text(speakerCaption(controls.scrollBar->value())));
            continue;
        }
        // The field of view's is there once an installation offers it.
        if (!setting.refreshedOnActivation || !controls.display)
            continue;
        if (setting.display == NumericDisplay::ListValue)
            controls.display->setText(
                text(controls.values[static_cast<std::size_t>(controls.stepper->position())]));
        else
            controls.display->setText(QString::number(controls.scrollBar->value()));
    }
}

const SwitchGroup& MainWindow::Settings::shownGroup(SwitchId id) const {
    if (id == SwitchId::Resolution && m_engineSettings)
        return kOpenMohaaResolutionGroup;
    return switchGroup(id);
}

bool MainWindow::Settings::followInstallation() {
    const bool offered = m_layout.engineSettings;
    if (offered == m_engineSettings)
        return false;
    m_engineSettings = offered;
    if (!m_fieldOfViewBox)
        createEngineSettings();
    m_fieldOfViewBox->setVisible(offered);
    m_displayModeBox->setVisible(offered);
    // "Desktop" takes the free cell of the resolution grid.
    m_desktopButton->setVisible(offered);
    m_desktopCellPlaceholder->setVisible(!offered);
    showHeldChoices();
    if (m_activated)
        refreshOnActivation();
    return true;
}

// The row below the window's last one, and "Desktop" in the resolution grid.
void MainWindow::Settings::createEngineSettings() {
    QWidget* content = windowContent(&m_window);
    const QIcon glyph = standardGlyph();
    m_fieldOfViewBox = createNumeric(NumericId::FieldOfView, content);
    m_displayModeBox = createSwitchGroup(SwitchId::DisplayMode, glyph, content);
    const SwitchPlace& resolutions = switchPlace(SwitchId::Resolution);
    auto* resolutionBox = content->findChild<QGroupBox*>(resolutions.boxName());
    m_desktopCellPlaceholder =
        resolutionBox->findChild<QWidget*>(resolutions.choiceName(kDesktopResolutionCell));
    // Made while m_engineSettings already holds, so from the group with "Desktop".
    m_desktopButton =
        createChoice(SwitchId::Resolution, kDesktopResolutionCell,
                     resolutions.name(kDesktopResolutionStem) + QStringLiteral("Button"), resolutionBox);
    // Tab reaches them where they stand, in reading order.
    m_window.orderTabStops();
}

// The one way a choice is made: its lines into the document, then the
// group shows what the document holds (a write that failed shows the old
// choice again).
void MainWindow::Settings::chooseChoice(SwitchId id, std::size_t choice) {
    CfgDocument& document = m_window.document();
    const SlotLines& lines = shownGroup(id).choices[choice].lines;
    runGuarded(m_dialogs, &m_window, [&document, &lines] { writeSlotLines(document, lines); });
    showHeldChoice(id);
}

void MainWindow::Settings::showHeldChoice(SwitchId id) {
    // Checking a button here shows the document; it chooses nothing.
    const QScopedValueRollback<bool> showing(m_showingHeld, true);
    QButtonGroup* choices = choicesOf(id);
    if (!choices)
        return;
    const std::optional<std::size_t> held = heldChoice(m_window.document(), shownGroup(id));
    QAbstractButton* shown = held ? choices->button(static_cast<int>(*held)) : nullptr;
    describeHeldLines(id, held.has_value());
    if (choices->checkedButton() == shown)
        return;
    if (shown) {
        shown->setChecked(true);
        return;
    }
    // An exclusive group keeps its checked button; none is held, so none is
    // shown pressed.
    choices->setExclusive(false);
    choices->checkedButton()->setChecked(false);
    choices->setExclusive(true);
}

// A group none of whose choices the document holds says what it holds
// instead, when that is more than blank slots.
void MainWindow::Settings::describeHeldLines(SwitchId id, bool held) {
    QButtonGroup* choices = choicesOf(id);
    auto* box = qobject_cast<QWidget*>(choices->parent());
    QStringList written;
    if (!held) {
        std::vector<std::size_t> groupSlots;
        for (std::size_t i = 0; i < shownGroup(id).choiceCount; ++i) {
            for (const SlotLine& line : shownGroup(id).choices[i].lines) {
                if (std::find(groupSlots.begin(), groupSlots.end(), line.slot) == groupSlots.end())
                    groupSlots.push_back(line.slot);
            }
        }
        for (std::size_t slot : groupSlots) {
            const std::optional<std::string_view> line =
                m_window.document().slotText(CfgSection::CvarSection, slot);
            if (line &&
                !QString::fromLatin1(line->data(), static_cast<qsizetype>(line->size())).trimmed().isEmpty())
                written.append(fromCp1252(*line));
        }
    }
    const QString note =
        written.isEmpty()
            ? QString()
            : tr("Keine der Auswahlen: in der Datei steht „%1“.").arg(written.join(QStringLiteral("“, „")));
    if (box && box->accessibleDescription() != note)
        box->setAccessibleDescription(note);
}

void MainWindow::Settings::showHeldChoices() {
    for (const SwitchPlace& place : kSwitchPlaces)
        showHeldChoice(place.id);
}

// The start shows the controls' own start values, whatever the start-up
// text's blank slots hold: rows follow their slots from the lines they hold
// now on (a row made later, from when it is made).
void MainWindow::Settings::startFollowing() {
    m_following = true;
    for (const NumericPlace& place : kNumericPlaces)
        at(place.id).shownLine = slotLine(place.id);
}

std::string MainWindow::Settings::slotLine(NumericId id) const {
    const std::optional<std::string_view> line =
        m_window.document().slotText(CfgSection::CvarSection, numeric(id).slot);
    return line ? std::string(*line) : std::string();
}

void MainWindow::Settings::followDocument() {
    for (const NumericPlace& place : kNumericPlaces) {
        NumericControls& controls = at(place.id);
        if (!m_following || (!controls.field && !controls.scrollBar))
            continue;
        const std::string current = slotLine(place.id);
        if (current == controls.shownLine)
            continue;
        controls.shownLine = current;
        if (m_writingFrom == place.id)
            describeUnshown(place.id, QString());
        else
            showSlot(place.id);
    }
    showHeldChoices();
}

// The note follows what the control says of itself anyway.
void MainWindow::Settings::describeUnshown(NumericId id, const QString& note) {
    NumericControls& controls = at(id);
    QWidget* input = controls.scrollBar
                         ? static_cast<QWidget*>(controls.scrollBar)
                         : static_cast<QWidget*>(controls.stepper ? controls.stepper : nullptr);
    if (!input)
        input = controls.field;
    const auto describe = [&note](QWidget* control, const QString& own) {
        const QString description = note.isEmpty()  ? own
                                    : own.isEmpty() ? note
                                                    : own + QStringLiteral(". ") + note;
        if (control->accessibleDescription() != description)
            control->setAccessibleDescription(description);
    };
    describe(input, controls.inputDescription);
    if (controls.display)
        describe(controls.display, controls.displayDescription);
}

// The controls of a row show the value its slot holds. One they cannot show
// (outside the range or the list, another line, an empty slot) is shown as
// written in the value fields, the input stays where it can, and a screen
// reader is told; moving the input from there writes what it then shows.
void MainWindow::Settings::showSlot(NumericId id) {
    const NumericSetting& setting = numeric(id);
    NumericControls& controls = at(id);
    const std::optional<std::string> value = cvarValueIn(controls.shownLine, setting.cvar);
    const QString written = value ? fromCp1252(*value) : QString();
    const QString empty = tr("In der Datei steht für %1 kein Wert.").arg(text(setting.caption).trimmed());
    const QString outside =
        tr("In der Datei steht %1; das kann diese Einstellung nicht zeigen.").arg(written);
    switch (setting.input) {
        case NumericInput::ScrollBar: {
            bool number = false;
            const int position = value ? QString::fromStdString(*value).trimmed().toInt(&number) : 0;
            const bool fits = number && position >= setting.minimum && position <= setting.maximum;
            if (number) {
                const QSignalBlocker quiet(controls.scrollBar);
                controls.scrollBar->setValue(position);
            }
            if (fits) {
                controls.display->setText(setting.display == NumericDisplay::SpeakerCaption
                                              ? text(speakerCaption(position))
                                              : QString::number(position));
                describeUnshown(id, QString());
            } else {
                controls.display->setText(written);
                describeUnshown(id, value ? outside : empty);
            }
            break;
        }
        case NumericInput::Stepper: {
            std::optional<std::size_t> index;
            if (value) {
                bool number = false;
                const double wanted = QString::fromStdString(*value).trimmed().toDouble(&number);
                for (std::size_t i = 0; number && !index && i < controls.values.size(); ++i) {
                    if (std::abs(QString::fromStdString(controls.values[i]).toDouble() - wanted) < 1e-9)
                        index = i;
                }
            }
            if (index) {
                controls.stepper->setPosition(static_cast<int>(*index));
                showListValue(controls, static_cast<int>(*index));
                describeUnshown(id, QString());
            } else {
                controls.display->setText(written);
                controls.field->setText(written);
                describeUnshown(id, value ? outside : empty);
            }
            break;
        }
        case NumericInput::NameField: {
            const QSignalBlocker quiet(controls.field);
            if (controls.field->text() != written)
                controls.field->setText(written);
            describeUnshown(id, QString());
            break;
        }
    }
}

void MainWindow::Settings::runResetStep(const ResetStep& step) {
    switch (step.action) {
        case ResetAction::NumericStandard:
            runNumericStandard(step.numeric, true);
            break;
        case ResetAction::SwitchStandard:
            runSwitchStandard(step.group);
            break;
        case ResetAction::PlayerModel: {
            const PlayerModel& model = kPlayerModels[step.model];
            writeCvarSlot(m_window.document(), model.slot, model.line);
            break;
        }
    }
}

void MainWindow::Settings::resetAll() {
    Services& services = m_window.m_services;
    services.installation.cues().playCue(services.installation.layout().soundCuePath(kResetCue));
    if (!services.dialogs.askYesNo(&m_window, text(kResetQuestionTitle), text(kResetQuestion)))
        return;
    for (const ResetStep& step : kStandardReset) {
        // Elsewhere OpenMoHAA's lines stay out of the config.
        if (!step.engineSetting || m_engineSettings)
            runResetStep(step);
    }
}

void MainWindow::createSettings() {
    m_settings = std::make_shared<Settings>(*this, m_services.dialogs, m_services.installation.layout());
}

// In an OpenMoHAA installation a row of the engine's own settings follows
// the window's last one; the window grows by it. The installation may be
// chosen after the window was built, so this runs again when it is shown.
void MainWindow::showInstallationSettings() {
    if (m_settings->followInstallation())
        fitContentHeight();
}

bool MainWindow::showsEngineSettingsRow() const { return m_settings && m_settings->showsEngineSettings(); }

void MainWindow::refreshValueDisplays() { m_settings->refreshOnActivation(); }

void MainWindow::showHeldChoices() {
    // The document's first change comes while the settings are being built.
    if (m_settings)
        m_settings->followDocument();
}

void MainWindow::followDocumentFromNowOn() { m_settings->startFollowing(); }

}  // namespace kornblitz
