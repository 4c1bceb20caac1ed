// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tform1.h"

#include "files/config_writer.h"
#include "files/sound_directory.h"
#include "host/cue_player.h"
#include "shell/cp1252_text.h"
#include "shell/desktop.h"
#include "shell/error_box.h"
#include "shell/save_confirmation.h"
#include "shell/window_fit.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

namespace kornblitz {

namespace {

const QColor kWindowColour(88, 88, 88);

struct SaveControls {
    const char* button;
    const char* caption;
    const char* display;
    const char* displayName;
};

// Allied Assault, Spearhead, Breakthrough: the order of GameEdition.
constexpr SaveControls kSaveControls[] = {
    {"BitBtn19", "Allied Assault cfg speichern", "Edit22", "Pfad Allied Assault"},
    {"BitBtn5", "Spearhead cfg speichern", "Edit21", "Pfad Spearhead"},
    {"BitBtn20", "Breakhtrough cfg speichern", "Edit20", "Pfad Breakthrough"},
};

// Indexes kSaveControls and the three-element member arrays, so the editions must have the values
// 0 to 2.
int at(GameEdition edition) { return static_cast<int>(edition); }

// The preview shows lines, not CR LF pairs.
QString previewText(const std::string& composed) {
    QString text = fromCp1252(composed);
    // Each line break then takes one position, as it does in the preview's text document.
    // refreshPreview uses positions in this string as cursor positions and would replace the wrong
    // stretch if the two differed.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

}  // namespace

// The order matters: the panel has to exist before createFileControls stacks its controls under
// it, and the controls before connectSignals uses them. The change listener is in place before
// FormCreate fills the document. The panel's move filter comes last, so followPanel is called once
// by hand for the starting position.
TForm1::TForm1(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setWindowTitle(QStringLiteral("Kornblitz V 1.23        Medal of Honor AA | SH | BT"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 1503, 770);
    setBackground(this, kWindowColour);
    QFont windowFont = font();
    windowFont.setFamily(QStringLiteral("Arial"));
    windowFont.setPixelSize(11);
    windowFont.setBold(true);
    setFont(windowFont);

    createPreview();
    createPanel();
    createSaveControls();
    createSettings();
    createShellControls();
    createBindPanel();
    createFileControls();
    // The key-binding panel slides over every other control of the window.
    m_panel->raise();
    connectSignals();
    FormCreate();
    fitToScreen(this, WindowPlacement::Centred);
    orderTabStops();
    m_panel->installEventFilter(this);
    followPanel();
}

// The listener captures this window, and the document outlives the members declared after it, such
// as the preview text. Taking the listener out first keeps a late change from reaching a
// half-destroyed window.
TForm1::~TForm1() { m_document.setChangeListener(nullptr); }

void TForm1::createPreview() {
    m_preview = named(new QPlainTextEdit(this), "Memo4", QStringLiteral("Vorschau der cfg-Datei"));
    m_preview->setGeometry(8, 96, 297, 665);
    m_preview->setReadOnly(true);
    // The text is replaced by program code only; an undo history would just keep every old stretch
    // in memory.
    m_preview->setUndoRedoEnabled(false);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::yellow);
    m_preview->setPalette(palette);
    // Mouse presses in a scroll area arrive at its viewport, not at the editor itself, so the
    // filter goes there.
    m_preview->viewport()->installEventFilter(this);
}

void TForm1::createPanel() {
    m_panel = named(new QWidget(this), "Panel1", QStringLiteral("Tastatur Binds Maker"));
    // A top of -865 with a height of 865 puts the lower edge at 0, so the panel starts just above
    // the visible area.
    m_panel->setGeometry(312, -865, 1185, 865);
    setBackground(m_panel, kWindowColour);
}

void TForm1::createSaveControls() {
    for (GameEdition edition : kAllEditions) {
        const SaveControls& row = kSaveControls[at(edition)];
        // The rows lie 32 pixels apart, at 592, 624 and 656.
        const int y = 592 + 32 * at(edition);
        auto* button = named(new QPushButton(QString::fromUtf8(row.caption), this), row.button,
                             QString::fromUtf8(row.caption));
        button->setGeometry(952, y, 209, 25);
        // Enabled by setEditionAvailable when the path display next to it changes its text.
        button->setEnabled(false);
        auto* display = named(new QLineEdit(this), row.display, QString::fromUtf8(row.displayName));
        display->setGeometry(1168, y, 321, 25);
        display->setReadOnly(true);
        display->setFocusPolicy(Qt::NoFocus);
        QPalette palette = display->palette();
        palette.setColor(QPalette::Base, QColor(192, 192, 192));
        display->setPalette(palette);
        m_saveButtons[at(edition)] = button;
        m_pathDisplays[at(edition)] = display;
        m_saveConfirmations[at(edition)] =
            new SaveConfirmation(display, QString::fromLatin1(row.display) + QStringLiteral("Confirmation"));
    }
}

void TForm1::connectSignals() {
    Dialogs& dialogs = m_services.dialogs;
    // The preview is only marked for a later refresh, while showHeldChoices runs on every change.
    m_document.setChangeListener([this] {
        schedulePreviewRefresh();
        showHeldChoices();
    });
    connect(m_saveButtons[0], &QPushButton::clicked, this, guarded(this, &TForm1::BitBtn19Click, dialogs));
    connect(m_saveButtons[1], &QPushButton::clicked, this, guarded(this, &TForm1::BitBtn5Click, dialogs));
    connect(m_saveButtons[2], &QPushButton::clicked, this, guarded(this, &TForm1::BitBtn20Click, dialogs));
    // textChanged comes only when the text really differs, so setting a display to the text it
    // already has does not enable its button.
    connect(m_pathDisplays[0], &QLineEdit::textChanged, this, guarded(this, &TForm1::Edit22Change, dialogs));
    connect(m_pathDisplays[1], &QLineEdit::textChanged, this, guarded(this, &TForm1::Edit21Change, dialogs));
    connect(m_pathDisplays[2], &QLineEdit::textChanged, this, guarded(this, &TForm1::Edit20Change, dialogs));
}

void TForm1::FormCreate() { m_document.InitialiseDocument(); }

bool TForm1::event(QEvent* event) {
    // The preview shows the final text of everything done since the last
    // painting, before the next one.
    if (event->type() == QEvent::Show || event->type() == QEvent::UpdateRequest)
        flushPreview();
    // Returning from one of the modal windows activates the window again, but
    // only the first activation counts.
    if (event->type() == QEvent::WindowActivate && !m_activated)
        runGuarded(m_services.dialogs, this, [this] { FormActivate(); });
    return QDialog::event(event);
}

void TForm1::FormActivate() {
    if (m_activated)
        return;
    // Set before the work, so another activation arriving during these calls does not start them
    // again.
    m_activated = true;
    startFinderTimer();
    refreshValueDisplays();
}

// Neither branch swallows its event: the panel still moves and the preview still gets the mouse
// press.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panel && event->type() == QEvent::Move)
        followPanel();
    if (watched == m_preview->viewport() && event->type() == QEvent::MouseButtonPress)
        runGuarded(m_services.dialogs, this, [this] { Memo4Click(); });
    return QDialog::eventFilter(watched, event);
}

void TForm1::Memo4Click() { m_services.cues.PlayCue(m_services.layout.soundCuePath("load1.wav")); }

// A handler may write dozens of lines (a reset, a loaded backup); the preview
// follows once per pass of the event loop rather than once per line.
void TForm1::schedulePreviewRefresh() {
    if (m_previewPending)
        return;
    m_previewPending = true;
    QMetaObject::invokeMethod(this, [this] { flushPreview(); }, Qt::QueuedConnection);
}

// Reached from the queued call and from event(); whichever comes first does the work and the other
// finds the flag cleared. The flag falls before the refresh, so a change made during it can queue
// a new one.
void TForm1::flushPreview() {
    if (!m_previewPending)
        return;
    m_previewPending = false;
    refreshPreview();
}

// Only the changed stretch of the preview is replaced, so the view keeps its
// scroll position and a long document is not laid out anew on every line.
void TForm1::refreshPreview() {
    // Finds the common start and end of the old and new text and replaces what lies between. From
    // "fov 80" to "fov 95", each followed by a line break, the prefix is 4 and the suffix 1, so
    // positions 4 to 6 are selected and "80" becomes "95".
    const QString text = previewText(m_document.ComposedCfg());
    if (text == m_previewText)
        return;
    const qsizetype common = std::min(text.size(), m_previewText.size());
    qsizetype prefix = 0;
    while (prefix < common && text[prefix] == m_previewText[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The bound keeps the suffix from overlapping the prefix. From "aa" to "aaa" the prefix
    // already takes both old characters; without the bound the suffix would count them again and
    // the selection would run backwards.
    while (suffix < common - prefix &&
           text[text.size() - 1 - suffix] == m_previewText[m_previewText.size() - 1 - suffix])
        ++suffix;

    QScrollBar* vertical = m_preview->verticalScrollBar();
    QScrollBar* horizontal = m_preview->horizontalScrollBar();
    const int top = vertical->value();
    const int left = horizontal->value();

    QTextCursor cursor(m_preview->document());
    cursor.setPosition(static_cast<int>(prefix));
    cursor.setPosition(static_cast<int>(m_previewText.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(prefix, text.size() - prefix - suffix));
    // Must stay equal to what the editor holds, since the next comparison takes its positions from
    // it.
    m_previewText = text;

    // The scroll bars limit these values to their new range, so a text that became shorter ends up
    // at its last possible position.
    vertical->setValue(top);
    horizontal->setValue(left);
}

bool TForm1::editionAvailable(GameEdition edition) const { return m_editionAvailable[at(edition)]; }

QLineEdit* TForm1::pathDisplay(GameEdition edition) const { return m_pathDisplays[at(edition)]; }

void TForm1::setCompanions(TForm3* modelChooser, TForm5* backupChooser, TForm6* voiceDialogs,
                           TForm7* addonPrompt) {
    // Wraps each finished window in a provider, so both ways of setting companions are used alike.
    // A null pointer passed here comes back out as null, which companion() also gives for a
    // missing provider.
    m_companions = {[modelChooser] { return modelChooser; }, [backupChooser] { return backupChooser; },
                    [voiceDialogs] { return voiceDialogs; }, [addonPrompt] { return addonPrompt; }};
}

void TForm1::BitBtn19Click() { saveEdition(GameEdition::AlliedAssault); }
void TForm1::BitBtn5Click() { saveEdition(GameEdition::Spearhead); }
void TForm1::BitBtn20Click() { saveEdition(GameEdition::Breakthrough); }

void TForm1::Edit22Change() { setEditionAvailable(GameEdition::AlliedAssault); }
void TForm1::Edit21Change() { setEditionAvailable(GameEdition::Spearhead); }
void TForm1::Edit20Change() { setEditionAvailable(GameEdition::Breakthrough); }

// Writes the document as it stands now, below the current game root. The confirmation is shown
// only after the writer has returned; an exception from it skips that line and goes to the guard
// around the click handler.
void TForm1::saveEdition(GameEdition edition) {
    ConfigWriter writer(m_services.files, m_services.cues, m_services.pump, m_services.layout);
    writer.SaveEditionCfg(edition, m_document, m_gameRoot);
    m_saveConfirmations[at(edition)]->show();
}

// Runs on any change of the path display, whatever the new text is, and only ever switches the
// edition on.
void TForm1::setEditionAvailable(GameEdition edition) {
    m_editionAvailable[at(edition)] = true;
    m_saveButtons[at(edition)]->setEnabled(true);
}

}  // namespace kornblitz
