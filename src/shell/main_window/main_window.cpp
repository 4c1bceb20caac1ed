// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window/main_window.h"

#include "files/config_writer.h"
#include "files/engine_config.h"
#include "files/sound_directory.h"
#include "host/cue_player.h"
#include "shell/desktop/accessible_roles.h"
#include "shell/desktop/cp1252_text.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/preview_marks.h"
#include "shell/main_window/save_confirmation.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/error_box.h"
#include "version.h"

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
    {"saveAlliedAssaultButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Allied Assault cfg speichern"),
     "alliedAssaultPathEdit", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Pfad Allied Assault")},
    {"saveSpearheadButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Spearhead cfg speichern"),
     "spearheadPathEdit", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Pfad Spearhead")},
    {"saveBreakthroughButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Breakthrough cfg speichern"),
     "breakthroughPathEdit", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Pfad Breakthrough")},
};

int at(GameEdition edition) { return static_cast<int>(edition); }

// The preview shows lines, not CR LF pairs.
QString previewText(const std::string& composed) {
    QString text = fromCp1252(composed);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

}  // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_session(services.installation.layout()) {
    readAsMainWindow(this);
    setWindowTitle(QStringLiteral("Kornblitz V ") + QString::fromLatin1(kVersion) +
                   QStringLiteral("        Medal of Honor AA | SH | BT"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, kClientWidth, kClientHeight);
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
    createLoadControls();
    // The key-binding panel slides over every other control of the window.
    m_panel->raise();
    connectSignals();
    createDocument();
    followDocumentFromNowOn();
    fitToScreen(this, WindowPlacement::Centred);
    showInstallationSettings();
    orderTabStops();
    m_panel->installEventFilter(this);
    followPanel();
}

MainWindow::~MainWindow() { m_document.setChangeListener(nullptr); }

void MainWindow::createPreview() {
    m_preview = named(new QPlainTextEdit(this), "previewEdit", tr("Vorschau der cfg-Datei"));
    m_preview->setGeometry(8, 96, 297, 665);
    m_preview->setReadOnly(true);
    // A caret that the arrow keys move, as in a read-only editor, so that a
    // screen reader reads the file line by line.
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_preview->setUndoRedoEnabled(false);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::yellow);
    m_preview->setPalette(palette);
    m_preview->viewport()->installEventFilter(this);
    m_previewMarks = new PreviewMarks(m_preview);
}

void MainWindow::createPanel() {
    m_panel = named(new QWidget(this), "keyBindingPanel", tr("Tastatur Binds Maker"));
    m_panel->setGeometry(312, -865, 1185, 865);
    setBackground(m_panel, kWindowColour);
}

void MainWindow::createSaveControls() {
    for (GameEdition edition : kAllEditions) {
        const SaveControls& row = kSaveControls[at(edition)];
        const int y = 592 + 32 * at(edition);
        auto* button = named(new QPushButton(tr(row.caption), this), row.button, tr(row.caption));
        button->setGeometry(952, y, 209, 25);
        button->setEnabled(false);
        auto* display = named(new QLineEdit(this), row.display, tr(row.displayName));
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

void MainWindow::connectSignals() {
    Dialogs& dialogs = m_services.dialogs;
    m_document.setChangeListener([this] {
        schedulePreviewRefresh();
        showHeldChoices();
        followDocumentInPanel();
    });
    for (GameEdition edition : kAllEditions) {
        connect(m_saveButtons[at(edition)], &QPushButton::clicked, this, [this, edition, &dialogs] {
            runGuarded(dialogs, this, [this, edition] { saveEdition(edition); });
        });
    }
    m_session.addListener({{}, [this, &dialogs](GameEdition edition) {
                               runGuarded(dialogs, this, [this, edition] { showFoundEdition(edition); });
                           }});
}

void MainWindow::createDocument() { m_document.initialiseDocument(); }

bool MainWindow::event(QEvent* event) {
    // The preview shows the final text of everything done since the last
    // painting, before the next one.
    if (event->type() == QEvent::Show || event->type() == QEvent::UpdateRequest)
        flushPreview();
    if (event->type() == QEvent::Show)
        showInstallationSettings();
    // Returning from one of the modal windows activates the window again, but
    // only the first activation counts.
    if (event->type() == QEvent::WindowActivate && !m_activated)
        runGuarded(m_services.dialogs, this, [this] { firstActivation(); });
    return QDialog::event(event);
}

void MainWindow::firstActivation() {
    if (m_activated)
        return;
    m_activated = true;
    startFinderTimer();
    refreshValueDisplays();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panel && event->type() == QEvent::Move && !m_placingPanel)
        followPanel();
    if (watched == m_preview->viewport() && event->type() == QEvent::MouseButtonPress)
        runGuarded(m_services.dialogs, this, [this] { onPreviewClicked(); });
    return QDialog::eventFilter(watched, event);
}

void MainWindow::onPreviewClicked() {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath("load1.wav"));
}

// A handler may write dozens of lines (a reset, a loaded backup); the preview
// follows once per pass of the event loop rather than once per line.
void MainWindow::schedulePreviewRefresh() {
    if (m_previewPending)
        return;
    m_previewPending = true;
    QMetaObject::invokeMethod(
        this, [this] { flushPreview(); }, Qt::QueuedConnection);
}

void MainWindow::flushPreview() {
    if (!m_previewPending)
        return;
    m_previewPending = false;
    refreshPreview();
}

// Only the changed stretch of the preview is replaced, so the view keeps its
// scroll position and a long document is not laid out anew on every line.
// The changed lines are then brought into view, where they are out of it, and
// marked for a moment. The first filling shows the top of the document,
// unmarked; a reset or a loaded backup, which change lines all over, mark
// each of them and bring the first into view.
void MainWindow::refreshPreview() {
    const QString text = previewText(m_document.composedCfg());
    if (text == m_previewText)
        return;
    const qsizetype common = std::min(text.size(), m_previewText.size());
    qsizetype prefix = 0;
    while (prefix < common && text[prefix] == m_previewText[prefix])
        ++prefix;
    qsizetype suffix = 0;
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
    const bool firstFilling = m_previewText.isEmpty();
    const QList<int> changed = firstFilling ? QList<int>() : changedLines(m_previewText, text);
    m_previewText = text;

    vertical->setValue(top);
    horizontal->setValue(left);
    m_previewMarks->show(changed);
}

QLineEdit* MainWindow::pathDisplay(GameEdition edition) const { return m_pathDisplays[at(edition)]; }

void MainWindow::setCompanions(ModelChooser* modelChooser, BackupChooser* backupChooser,
                               VoiceDialogs* voiceDialogs, AddonPrompt* addonPrompt) {
    m_companions = {[modelChooser] { return modelChooser; }, [backupChooser] { return backupChooser; },
                    [voiceDialogs] { return voiceDialogs; }, [addonPrompt] { return addonPrompt; }};
}

void MainWindow::saveEdition(GameEdition edition) {
    // A running engine would overwrite the save with its own settings.
    if (m_services.installation.layout().mergeIntoEngineConfig &&
        m_services.runningGames.openMohaaRunning() &&
        !m_services.dialogs.askYesNo(this, QCoreApplication::translate("Files", kRunningGameTitle),
                                     QCoreApplication::translate("Files", kRunningGameQuestion)))
        return;
    if (!keepsMovementKeys(edition))
        return;
    ConfigWriter writer(m_services.installation, m_services.pump);
    writer.saveEditionCfg(edition, m_document, m_session.gameRoot());
    m_saveConfirmations[at(edition)]->show(tr("Gespeichert"), m_saveButtons[at(edition)]);
}

SaveConfirmation* MainWindow::confirmationOn(QWidget* control) {
    SaveConfirmation*& confirmation = m_confirmations[control];
    if (!confirmation)
        confirmation = new SaveConfirmation(control, control->objectName() + QStringLiteral("Confirmation"));
    return confirmation;
}

void MainWindow::showFoundEdition(GameEdition edition) {
    m_pathDisplays[at(edition)]->setText(QString::fromStdString(m_session.modFolder(edition)));
    m_saveButtons[at(edition)]->setEnabled(true);
    updateConfigNotice();
}

}  // namespace kornblitz
