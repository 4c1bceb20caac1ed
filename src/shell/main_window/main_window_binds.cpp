// SPDX-License-Identifier: GPL-3.0-or-later
// The key-binding panel: keyboard and mouse picture, actions, binds and aliases.
#include "shell/main_window/main_window.h"

#include "binds/action_catalogue.h"
#include "binds/alias_edits.h"
#include "binds/default_binds.h"
#include "binds/key_catalogue.h"
#include "files/sound_directory.h"
#include "host/cue_player.h"
#include "shell/desktop/announcer.h"
#include "shell/desktop/arrow_groups.h"
#include "shell/desktop/cp1252_text.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/focus_order.h"
#include "shell/main_window/control_names.h"
#include "shell/pictures/key_pictures.h"
#include "shell/pictures/sharp_picture.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/error_box.h"
#include "shell/windows/voice_dialogs.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QToolButton>

namespace kornblitz {

namespace {

// Panel coordinates. The panel's top 104 rows stay above the window when it
// is shown, so everything starts below them.
constexpr int kTop = 112;
// Rows are 22 high in a step of 24, which leaves 2 pixels between them. A caption strip is 18 high
// in a step of 22 and so keeps 4 pixels to the first row below it.
constexpr int kRowStep = 24;
constexpr int kRowHeight = 22;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionStep = 22;

// Column step less width, 134 - 128, is the 6 pixel gap that createActionButtons takes off a
// button spanning several columns.
constexpr int kActionLeft = 8;
constexpr int kActionColumnStep = 134;
constexpr int kActionWidth = 128;
constexpr int kWideActionWidth = 200;

// Also the border between left and right in panelBlocks: a control at x 760 or beyond counts as an
// alias or own command, so moving this or a control across it changes the Tab order.
constexpr int kRightLeft = 760;
constexpr int kRightWidth = 417;

// The voices and the own commands both start here, and panelBlocks takes this row as the lower end
// of the actions and aliases.
constexpr int kVoiceTop = 336;
constexpr int kVoiceColumnStep = 184;
constexpr int kVoiceWidth = 178;

// The preview line is 16 high and ends at 502, above the keyboard at 512.
constexpr int kPreviewTop = 486;

// The keyboard picture: 9 pixels per quarter key, 3 pixels between keys.
constexpr int kKeyboardLeft = 80;
// Controls from this row down that are not keys fall into the Buttons block of panelBlocks.
constexpr int kKeyboardTop = 512;
constexpr int kQuarter = 9;
constexpr int kKeyGap = 3;

const QColor kCaptionStrip(48, 48, 48);

// A text of the key and action tables, in the player's language.
QString shown(std::string_view text) {
    // The copy gives translate the terminated C string it needs, which a string_view does not
    // promise; the temporary lives until the call has returned.
    return QCoreApplication::translate("Binds", std::string(text).c_str());
}

// A caption wider than its key (a word of another language: "Pause",
// "ScrLk") is set smaller rather than cut off at the key's edges.
void fitCaption(QToolButton* button) {
    // The button needs its final geometry and text before this runs, as both are measured here.
    // Shrinking ends at 6 pixels or 5 points, so an extremely long caption can still be wider than
    // the key.
    constexpr int kMargins = 6;
    QFont font = button->font();
    while (QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - kMargins) {
        // A font set in pixels shrinks by pixels, one set in points by half points.
        if (font.pixelSize() > 6)
            font.setPixelSize(font.pixelSize() - 1);
        else if (font.pointSizeF() > 5)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else
            break;
    }
    button->setFont(font);
}

QLabel* captionStrip(QWidget* panel, const char* objectName, const QString& text, const QRect& geometry) {
    auto* strip = describedText(new QLabel(text, panel), objectName,
                                QCoreApplication::translate("kornblitz::MainWindow", "Überschrift"));
    // The palette below is fetched only after setBackground, so that setting the text colour does
    // not undo a palette change made there.
    strip->setGeometry(geometry);
    strip->setAlignment(Qt::AlignCenter);
    setBackground(strip, kCaptionStrip);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    strip->setPalette(palette);
    return strip;
}

// An edit whose text goes into the document: only what the code page holds,
// and a preset shown grey and read-only.
QLineEdit* cfgTextEdit(QWidget* panel, const QString& objectName, const QString& spokenName,
                       std::string_view preset, bool editable, const QRect& geometry) {
    // The validator restrains what is typed, not what setText puts in, so the preset is not
    // checked. The edit is the validator's parent and deletes it. A read-only edit keeps its focus
    // and its floppy button, so a fixed preset can still be chosen.
    auto* edit = named(new QLineEdit(fromCp1252(preset), panel), objectName, spokenName);
    edit->setGeometry(geometry);
    edit->setValidator(new Cp1252LineValidator(edit));
    if (!editable) {
        edit->setReadOnly(true);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, QColor(192, 192, 192));
        edit->setPalette(palette);
    }
    return edit;
}

QToolButton* floppyButton(QWidget* panel, const QString& objectName, const QString& spokenName,
                          const QRect& geometry) {
    // Drawn at the first call and shared by all floppy buttons after that.
    static const QIcon floppy = floppyDiskIcon();
    auto* button = named(new QToolButton(panel), objectName, spokenName);
    button->setGeometry(geometry);
    button->setIcon(floppy);
    return button;
}

// A disabled key keeps the greyed caption of every disabled key.
void setCaptionColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, colour);
    control->setPalette(palette);
}

QRect keyGeometry(const KeyPlace& place) {
    // Places count in quarter keys from the keyboard's top left corner. A key at x 4, y 0, 4 wide
    // and 4 high becomes QRect(116, 512, 33, 33); its neighbour at x 8 starts at 152, 3 pixels
    // after this one ends.
    return QRect(kKeyboardLeft + place.x * kQuarter, kKeyboardTop + place.y * kQuarter,
                 place.width * kQuarter - kKeyGap, place.height * kQuarter - kKeyGap);
}

// The tall Enter of a German keyboard: its lower half starts a quarter key
// further right, beside "#".
QRegion enterKeyShape(const QSize& size) {
    // Adding the gap before halving puts the step where the next key row begins: a key 8 quarters
    // high is 69 pixels, and (69 + 3) / 2 = 36 is just 4 quarters of 9.
    const int upper = (size.height() + kKeyGap) / 2;
    return QRegion(0, 0, size.width(), upper)
        .united(QRegion(kQuarter, 0, size.width() - kQuarter, size.height()));
}

}  // namespace

void MainWindow::createBindPanel() {
    // Each step puts its controls on m_panel, which must exist by now with its final width. The
    // grouping comes last because it collects the controls already there; one added later would
    // belong to no arrow group.
    createActionButtons();
    createVoiceButtons();
    createCustomCommands();
    createAliasEdits();
    createBindControls();
    createKeyboard();
    groupPanelForArrows();
}

void MainWindow::createActionButtons() {
    QFont wideFont = font();
    wideFont.setPixelSize(13);
    wideFont.setBold(true);
    for (const ActionButtonRow& row : kActionButtons) {
        const QString caption = shown(row.caption);
        // Rows that open the voice dialogs or are disabled get a fixed name instead of one made
        // from a command, so a second row of either kind would share its object name.
        const QString name = row.kind == ActionKind::VoiceDialogs ? QStringLiteral("voiceDialogsButton")
                             : row.kind == ActionKind::Disabled ? QStringLiteral("multiplayerMessagesButton")
                                                                : commandControlName(row.command);
        auto* button = named(new QPushButton(caption, m_panel), name, caption);
        const bool wide = row.column == kWideActionColumn;
        // A span covers the gaps between its columns but not the one after the last: one column
        // gives 134 - 6 = 128, two give 268 - 6 = 262.
        const int width =
            wide ? kWideActionWidth : row.columnSpan * kActionColumnStep - (kActionColumnStep - kActionWidth);
        button->setGeometry(kActionLeft + row.column * kActionColumnStep, kTop + row.row * kRowStep, width,
                            kRowHeight);
        if (wide)
            button->setFont(wideFont);
        switch (row.kind) {
            case ActionKind::Command:
                // The row is captured by reference into a table at namespace scope, so it outlives
                // the loop. The command goes first, because announceChosen reads the bind line
                // that chooseCommand has just refreshed.
                guardedConnect(button, this, m_services.dialogs, [this, &row, button] {
                    chooseCommand(row.command);
                    announceChosen(button->accessibleName().trimmed());
                });
                break;
            case ActionKind::Disabled:
                // It gets no click handler, and groupPanelForArrows passes over it because it is
                // not enabled.
                button->setEnabled(false);
                break;
            case ActionKind::VoiceDialogs:
                connect(button, &QPushButton::clicked, this,
                        guarded(this, &MainWindow::openVoiceDialogs, m_services.dialogs));
                break;
        }
    }
}

void MainWindow::createVoiceButtons() {
    // Four voice columns of 184 less the 6 pixel gap after the last one make the strip 730 wide,
    // flush with the buttons under it.
    captionStrip(m_panel, "voiceCaption", tr("Stimmensounds"),
                 QRect(kActionLeft, kVoiceTop, 4 * kVoiceColumnStep - 6, kCaptionHeight));
    for (const VoiceMessage& voice : kPanelVoiceMessages) {
        const QString caption = shown(voice.caption);
        auto* button =
            named(new QPushButton(caption, m_panel), commandControlName(voice.command), caption.trimmed());
        button->setGeometry(kActionLeft + voice.column * kVoiceColumnStep,
                            kVoiceTop + kCaptionStep + voice.row * kRowStep, kVoiceWidth, kRowHeight);
        // The cue and the command come from chooseVoiceMessage, which announces nothing itself, so
        // the panel's button does that afterwards.
        guardedConnect(button, this, m_services.dialogs, [this, &voice, button] {
            chooseVoiceMessage(voice);
            announceChosen(button->accessibleName().trimmed());
        });
    }
}

void MainWindow::createCustomCommands() {
    captionStrip(m_panel, "commandCaption", tr("Selbst erstellte Befehle"),
                 QRect(kRightLeft, kVoiceTop, kRightWidth, kCaptionHeight));
    int number = 0;
    for (const CustomCommandRow& row : kCustomCommands) {
        // The spoken number follows the order of the table, while the object names come from the
        // row itself; reordering rows changes only what is heard.
        ++number;
        // One column is the edit (178), 3 pixels, the button (24) and 7 pixels to the next. The
        // second column therefore ends at 760 + 212 + 205 = 1177, the right edge of the caption
        // strip.
        const int x = kRightLeft + row.column * 212;
        const int y = kVoiceTop + kCaptionStep + row.row * kRowStep;
        QLineEdit* edit =
            cfgTextEdit(m_panel, customCommandEditName(row), tr("Eigener Befehl %1").arg(number), row.preset,
                        row.editable, QRect(x, y, 178, kRowHeight));
        QToolButton* button =
            floppyButton(m_panel, customCommandButtonName(row),
                         tr("Eigenen Befehl %1 übernehmen").arg(number), QRect(x + 181, y, 24, kRowHeight));
        // The edit's text is read at the click, so the command is what stands there at that
        // moment, preset or typed.
        guardedConnect(button, this, m_services.dialogs, [this, edit, button] {
            customCommandClicked(edit);
            announceChosen(edit->text());
        });
    }
}

void MainWindow::createAliasEdits() {
    captionStrip(m_panel, "aliasCaption", tr("Eigene Aliase"),
                 QRect(kRightLeft, kTop, kRightWidth, kCaptionHeight));
    int number = 0;
    for (const AliasEditRow& row : kAliasEdits) {
        ++number;
        // The first line stands at 112 + 22 = 134. Eight lines end at 324; a ninth would end at
        // 348 and run into the caption of the own commands at 336.
        const int y = kTop + kCaptionStep + (number - 1) * kRowStep;
        QLineEdit* edit = cfgTextEdit(m_panel, aliasEditName(row), tr("Alias %1").arg(number), row.preset,
                                      row.editable, QRect(kRightLeft, y, kRightWidth - 30, kRowHeight));
        QToolButton* button =
            floppyButton(m_panel, aliasButtonName(row), tr("Alias %1 in cfg schreiben").arg(number),
                         QRect(kRightLeft + kRightWidth - 26, y, 26, kRowHeight));
        // Unlike a chosen command, an alias does not pass through the bind editor: the click
        // writes it into the document at once.
        guardedConnect(button, this, m_services.dialogs, [this, &row, edit] { aliasClicked(row, edit); });
    }
}

void MainWindow::createBindControls() {
    // The editor's parts live in hidden controls; only the line is shown.
    m_bindKeyLabel = describedText(new QLabel(m_panel), "bindKeyLabel", tr("Gewählte Taste"));
    m_bindKeyLabel->hide();
    m_commandLabel = describedText(new QLabel(m_panel), "bindCommandLabel", tr("Gewählter Befehl"));
    m_commandLabel->hide();
    m_bindLineEdit = named(new QLineEdit(m_panel), "bindLineEdit", tr("Bindzeile"));
    m_bindLineEdit->setReadOnly(true);
    m_bindLineEdit->hide();
    // The handler writes to m_bindPreview, which is created only below, so nothing may change this
    // edit's text before that.
    connect(m_bindLineEdit, &QLineEdit::textChanged, this,
            guarded(this, &MainWindow::onBindLineChanged, m_services.dialogs));

    m_bindPreview = describedText(new QLabel(m_panel), "bindPreviewLabel", tr("Vorschau der Bindzeile"));
    m_bindPreview->setGeometry(kActionLeft, kPreviewTop, m_panel->width() - 2 * kActionLeft, 16);
    m_bindPreview->setAlignment(Qt::AlignCenter);
    // Without this the label would guess the format, and a bind line that looks like markup would
    // be shown as rich text.
    m_bindPreview->setTextFormat(Qt::PlainText);
    QFont previewFont = font();
    previewFont.setBold(true);
    m_bindPreview->setFont(previewFont);
    setBackground(m_bindPreview, Qt::black);
    QPalette palette = m_bindPreview->palette();
    palette.setColor(QPalette::WindowText, Qt::yellow);
    m_bindPreview->setPalette(palette);

    auto* write =
        named(new QPushButton(tr("In cfg schreiben"), m_panel), "writeBindButton", tr("In cfg schreiben"));
    // Both buttons lie below the start of the keyboard and are no keys, which is how panelBlocks
    // puts them into the Buttons block.
    write->setGeometry(600, 784, 169, 57);
    connect(write, &QPushButton::clicked, this, guarded(this, &MainWindow::onWriteBind, m_services.dialogs));
    auto* defaults =
        named(new QPushButton(tr("CFG Standard"), m_panel), "defaultBindsButton", tr("CFG Standard"));
    defaults->setGeometry(788, 784, 169, 57);
    connect(defaults, &QPushButton::clicked, this,
            guarded(this, &MainWindow::onWriteDefaultBinds, m_services.dialogs));
}

void MainWindow::createKeyboard() {
    // The mouse picture needs the area of all mouse keys before any key exists: siblings created
    // later lie on top, so the keys are seen and clicked over the picture.
    QRect mouseArea;
    for (const KeyRow& key : kKeyCatalogue) {
        if (key.block == KeyBlock::Mouse)
            mouseArea = mouseArea.united(keyGeometry(key.place));
    }
    auto* mouse = named(new QLabel(m_panel), "mouseBodyPicture", tr("Maus"));
    // The body reaches 10 pixels past the keys at the sides, 12 above and 70 below them.
    mouse->setGeometry(mouseArea.adjusted(-10, -12, 10, 70));
    drawWhenShown(mouse, [size = mouse->size()](qreal ratio) { return mousePicture(size, ratio); });

    QFont movementFont = windowsFont(QStringLiteral("Arial Black"), 12, true);
    movementFont.setUnderline(true);
    for (const KeyRow& key : kKeyCatalogue) {
        auto* button = named(new QToolButton(m_panel), keyControlName(key), shown(key.spokenName));
        button->setGeometry(keyGeometry(key.place));
        if (key.picture == KeyPicture::None) {
            // Only the captions that are words are marked for the translation;
            // the others come back as they are.
            button->setText(QCoreApplication::translate("Keycaps", std::string(key.caption).c_str()));
            // Text and geometry are set by now, as the fitting needs. A movement key gets its own
            // font further down and is not fitted again, so its caption has to fit at that size.
            fitCaption(button);
        } else {
            const QSize iconSize(22, key.picture == KeyPicture::Enter ? 26 : 22);
            button->setIcon(keyPicture(key.picture, iconSize));
            button->setIconSize(iconSize);
        }
        // A mask cuts off clicks as well as painting, so the notch at the lower left belongs to
        // whatever lies beside the key.
        if (key.picture == KeyPicture::Enter)
            button->setMask(enterKeyShape(button->size()));
        switch (key.look) {
            case KeyLook::Plain:
                break;
            case KeyLook::Movement:
                button->setFont(movementFont);
                setCaptionColour(button, Qt::blue);
                break;
            case KeyLook::Reserved:
                setCaptionColour(button, Qt::red);
                break;
        }
        if (key.action == KeyAction::Disabled)
            button->setEnabled(false);
        // Every key is connected, whatever its action; keyClicked decides what happens. A disabled
        // button sends no clicks.
        guardedConnect(button, this, m_services.dialogs, [this, &key, button] { keyClicked(key, button); });
    }
}

namespace {

// In the order Tab meets them: what makes a bind (an action or a voice, a
// key, the buttons that write it) first, the aliases and own commands, each
// a field and its button, after them.
enum PanelBlock { Actions, Voices, Keys, MouseKeys, Buttons, Aliases, Commands, PanelBlockCount };

// The panel's Tab stops block by block, each block in reading order.
std::array<QList<QWidget*>, PanelBlockCount> panelBlocks(QWidget* panel) {
    // Apart from the keys, which are known by their control, a stop is sorted by its position in
    // the panel. An alias button at (1151, 134) goes to Aliases, an own command at (760, 358) to
    // Commands, a voice at (8, 358) to Voices, and a button at (600, 784) stays in Buttons.
    std::array<QList<QWidget*>, PanelBlockCount> blocks;
    for (QWidget* stop : tabStopsUnder(panel)) {
        const bool right = stop->x() >= kRightLeft;
        PanelBlock block = Buttons;
        // The mouse stands beside the own commands.
        if (const KeyRow* key = keyOfControl(stop))
            block = key->block == KeyBlock::Mouse ? MouseKeys : Keys;
        else if (stop->y() < kVoiceTop)
            block = right ? Aliases : Actions;
        else if (stop->y() < kKeyboardTop)
            block = right ? Commands : Voices;
        blocks[block].append(stop);
    }
    for (QList<QWidget*>& block : blocks)
        block = inReadingOrder(block);
    return blocks;
}

}  // namespace

// Block by block, see PanelBlock.
QList<QWidget*> MainWindow::panelTabStops() const {
    // The array is indexed by PanelBlock, so the order of that enum is the order of Tab.
    QList<QWidget*> stops;
    for (const QList<QWidget*>& block : panelBlocks(m_panel))
        stops.append(block);
    return stops;
}

// The actions, the voices, the keyboard and the mouse are each one Tab stop,
// within which the arrow keys move: a few keys reach any of them.
void MainWindow::groupPanelForArrows() {
    // Buttons, aliases and own commands are left out and stay single Tab stops; in the edits the
    // arrow keys have to move the cursor.
    const std::array<QList<QWidget*>, PanelBlockCount> blocks = panelBlocks(m_panel);
    for (PanelBlock block : {Actions, Voices, Keys, MouseKeys}) {
        QList<QWidget*> members;
        for (QWidget* stop : blocks[block]) {
            // The bind editor's hidden parts are no choices.
            if (stop->isEnabled() && !stop->isHidden())
                members.append(stop);
        }
        groupForArrows(members);
    }
}

void MainWindow::keyClicked(const KeyRow& key, QToolButton* button) {
    switch (key.action) {
        case KeyAction::ChooseKey:
            // The key text is asked of the installation at each click rather than kept, so it
            // follows a change of installation.
            m_bindEditor.selectKey(m_services.installation.layout().bindKeys->keyText(key));
            showBindEditor();
            announceChosen(button->accessibleName());
            // followDocumentInPanel gives this key the same flat look when its slot receives a
            // bind.
            if (key.name == kKeyTurningFlat)
                button->setAutoRaise(true);
            break;
        case KeyAction::Refuse:
            // The editor is left alone, so a key chosen earlier stays chosen.
            m_services.dialogs.showInformation(this, tr("Hinweis"), shown(key.refusal));
            break;
        case KeyAction::Disabled:
        case KeyAction::NoEffect:
            break;
    }
}

void MainWindow::chooseCommand(std::string_view command) {
    // Actions, voices and own commands all end here. The editor holds the choice, and the controls
    // only repeat it.
    m_bindEditor.selectCommand(command);
    showBindEditor();
}

void MainWindow::chooseVoiceMessage(const VoiceMessage& voice) {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath(voice.cue));
    chooseCommand(voice.command);
}

// The edits only accept what the code page holds, so the conversion fails
// only for text put there some other way; such text is not passed on.
void MainWindow::customCommandClicked(const QLineEdit* edit) {
    if (const std::optional<std::string> command = toCp1252(edit->text()))
        chooseCommand(*command);
}

void MainWindow::aliasClicked(const AliasEditRow& row, const QLineEdit* edit) {
    if (const std::optional<std::string> line = toCp1252(edit->text()))
        writeAlias(m_document, row, *line);
}

void MainWindow::showBindEditor() {
    // Filling the line edit also updates the visible preview, through textChanged and
    // onBindLineChanged; an unchanged line sends no signal and leaves the preview as it is.
    m_bindKeyLabel->setText(fromCp1252(m_bindEditor.bindKey()));
    m_commandLabel->setText(fromCp1252(m_bindEditor.actionCommand()));
    m_bindLineEdit->setText(fromCp1252(m_bindEditor.bindLine()));
}

void MainWindow::onBindLineChanged() { m_bindPreview->setText(m_bindLineEdit->text()); }

void MainWindow::onWriteBind() {
    // Kept before writing, because showBindEditor refills the edit from the editor and the
    // announcement has to name the line as it was at the click.
    const QString line = m_bindLineEdit->text();
    const BindWriteResult result =
        writeBind(m_bindEditor, m_document, m_services.installation.cues(), m_services.installation.layout());
    showBindEditor();
    announce(m_panel, result == BindWriteResult::Written
                          ? tr("In cfg geschrieben: %1").arg(line)
                          : tr("Nicht geschrieben: erst eine Taste und eine Aktion wählen"));
}

// What the player chose, and the bind line once it is whole.
void MainWindow::announceChosen(const QString& choice) {
    // Callers refresh the editor's controls first, as the line is read from the edit. With only a
    // key chosen the message is "X gewählt"; with a command too it is "X gewählt: " and the line.
    // Passing both texts to one arg call keeps a "%2" inside the choice from being replaced.
    const QString chosen = tr("%1 gewählt").arg(choice);
    const bool whole = !m_bindEditor.bindKey().empty() && !m_bindEditor.actionCommand().empty();
    announce(m_panel, whole ? tr("%1: %2").arg(chosen, m_bindLineEdit->text()) : chosen);
}

void MainWindow::onWriteDefaultBinds() {
    // Any answer but yes leaves the document untouched.
    if (m_services.dialogs.askYesNo(this, tr("Warnung"),
                                    tr(" Sollen alle Mohaa Standardwerte in ihre CFG geschrieben werden ?")))
        writeDefaultBinds(m_document);
}

void MainWindow::openVoiceDialogs() {
    // The first call may build the dialogs. Without a provider, or when it gives null, the button
    // does nothing.
    VoiceDialogs* voiceDialogs = companion(m_companions.voiceDialogs);
    if (!voiceDialogs)
        return;
    voiceDialogs->move(710, 260);
    // Blocks until the dialogs are closed; voices chosen meanwhile reach the editor through
    // chooseVoiceMessage.
    voiceDialogs->exec();
}

}  // namespace kornblitz
