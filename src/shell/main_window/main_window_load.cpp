// SPDX-License-Identifier: GPL-3.0-or-later
// The player's current config: loaded into the document on request, the
// notice that there is one, and the question before a save would leave the
// game without movement keys.
#include "shell/main_window/main_window.h"

#include "binds/default_binds.h"
#include "document/cfg_document.h"
#include "files/config_load.h"
#include "files/config_writer.h"
#include "files/engine_config.h"
#include "files/engine_reader.h"
#include "files/file_error.h"
#include "host/file_system.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/window_fit.h"
#include "shell/main_window/save_confirmation.h"
#include "shell/main_window/settings_places.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/error_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace kornblitz {

namespace {

QString editionCaption(GameEdition edition) { return QString::fromLatin1(editionName(edition)); }

// The commands that move the player: a config binding none of them leaves
// the game unplayable.
constexpr std::string_view kMovement[] = {"+forward", "+back", "+moveleft", "+moveright"};

// Looks for the four movement commands anywhere in what a bind runs. The words "bind", "w",
// "+forward" give true at once, as does a longer chain that contains "+forward"; one hit is
// enough, so a config with only "+back" also counts as movable.
bool bindsMovement(std::string_view config) {
    for (const EngineCommand& command : readEngineConfig(config).commands) {
        // The size test comes first, so words[0] is never read from an empty command. A bind of
        // only two words names a key but no command and is passed over.
        if (command.words.size() < 3 || asciiLower(command.words[0]) != "bind")
            continue;
        const std::string bound = asciiLower(wordsFrom(command.words, 2));
        for (std::string_view movement : kMovement) {
            if (bound.find(movement) != std::string::npos)
                return true;
        }
    }
    return false;
}

}  // namespace

// Builds the button, its menu and the notice in their inactive state: button disabled, entries
// invisible, label hidden. updateConfigNotice switches them on, so it must run after this.
void MainWindow::createLoadControls() {
    const QString caption = tr("Aktuelle cfg laden");
    m_loadCurrentButton = named(new QPushButton(caption, this), "loadCurrentConfigButton", caption);
    m_loadCurrentButton->setGeometry(1320, 728, 169, 25);
    m_loadCurrentButton->setAccessibleDescription(
        tr("Übernimmt die cfg, mit der das Spiel jetzt startet, in die Vorschau; gespeichert wird erst mit "
           "„cfg speichern“"));
    m_loadCurrentButton->setEnabled(false);
    // stackUnder works among siblings, so m_panel must already exist here; the panel then slides
    // over the button rather than under it.
    m_loadCurrentButton->stackUnder(m_panel);
    // One entry per edition found; Space, Enter and a click open it alike.
    auto* menu = new QMenu(m_loadCurrentButton);
    menu->setObjectName(QStringLiteral("loadCurrentConfigMenu"));
    menu->setAccessibleName(caption);
    for (GameEdition edition : kAllEditions) {
        QAction* action = menu->addAction(editionCaption(edition));
        action->setObjectName(QStringLiteral("loadCurrentConfig%1Action").arg(static_cast<int>(edition)));
        action->setVisible(false);
        // The edition is captured by value because the loop variable is gone when the entry is
        // chosen. loadCurrentConfig can throw a FileError, and Qt does not support exceptions
        // leaving a slot, hence runGuarded.
        connect(action, &QAction::triggered, this, [this, edition] {
            runGuarded(m_services.dialogs, this, [this, edition] { loadCurrentConfig(edition); });
        });
        // The edition's number is the index here and in updateConfigNotice, so the array needs a
        // place for each value in kAllEditions.
        m_loadCurrentActions[static_cast<std::size_t>(edition)] = action;
    }
    // setMenu does not take ownership; the menu is deleted with the button because the button is
    // its parent.
    m_loadCurrentButton->setMenu(menu);

    m_configNotice =
        describedText(new QLabel(this), "currentConfigNoticeLabel", tr("Hinweis zur cfg des Spiels"));
    m_configNotice->setWordWrap(true);
    QPalette palette = m_configNotice->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_configNotice->setPalette(palette);
    m_configNotice->hide();
}

// The path returned need not exist: Allied Assault's own path comes back unchecked, and so does
// the fallback to it. Callers have to test for the file themselves.
std::string MainWindow::currentConfigPath(GameEdition edition) const {
    const InstallationLayout& layout = m_services.installation.layout();
    const std::string own = layout.configPath(m_session.gameRoot(), edition);
    // The engine runs main's config for an expansion without one of its own.
    if (layout.mergeIntoEngineConfig && edition != GameEdition::AlliedAssault &&
        !m_services.installation.files().entryExists(own))
        return layout.configPath(m_session.gameRoot(), GameEdition::AlliedAssault);
    return own;
}

// All refusals return or throw before loadEngineConfig is reached, so a missing, unreadable,
// oversized or binary file leaves m_document untouched.
void MainWindow::loadCurrentConfig(GameEdition edition) {
    const std::string path = currentConfigPath(edition);
    if (!m_services.installation.files().entryExists(path)) {
        m_services.dialogs.showInformation(
            this, tr("Hinweis"),
            tr("Für %1 gibt es noch keine cfg (%2): das Spiel schreibt sie, sobald es einmal gelaufen ist. "
               "Die Vorschau bleibt, wie sie ist.")
                .arg(editionCaption(edition), QString::fromStdString(path)));
        return;
    }
    // The limit is one byte above the maximum, so that a file that is too long can be told from
    // one of exactly kMaxLoadedConfigBytes, which is still accepted.
    const std::optional<std::string> content =
        m_services.installation.files().readWholeFile(path, kMaxLoadedConfigBytes + 1);
    // The file was there a moment ago, so no content means that reading failed: an error, unlike
    // the plain notices for a missing or unsuitable file.
    if (!content)
        throw FileError::cannotOpen(path);
    if (content->size() > kMaxLoadedConfigBytes || content->find('\0') != std::string::npos) {
        m_services.dialogs.showInformation(
            this, tr("Hinweis"),
            tr("%1 ist keine cfg, die das Spiel schreibt: %2. Kornblitz hat sie nicht geladen; die Vorschau "
               "bleibt, wie sie ist.")
                .arg(QString::fromStdString(path),
                     content->size() > kMaxLoadedConfigBytes
                         ? tr("sie ist größer als %1 KB").arg(kMaxLoadedConfigBytes / 1024)
                         : tr("sie enthält Nullbytes, ist also keine Textdatei")));
        return;
    }
    const ConfigLoadSummary summary =
        loadEngineConfig(m_document, *content, m_services.installation.layout());
    confirmationOn(m_loadCurrentButton)->show(tr("Geladen"), m_loadCurrentButton);
    // Only exactly 1 takes the singular; 0 takes the plural, as in "0 Tasten".
    const auto count = [](std::size_t n, const QString& one, const QString& many) {
        return (n == 1 ? one : many).arg(n);
    };
    const QString taken = count(summary.settings, tr("%1 Einstellung"), tr("%1 Einstellungen")) +
                          QStringLiteral(", ") + count(summary.keys, tr("%1 Taste"), tr("%1 Tasten")) +
                          QStringLiteral(", ") +
                          count(summary.aliases, tr("%1 Alias übernommen"), tr("%1 Aliase übernommen"));
    // What becomes of lines without a place depends on the layout: merging keeps them in the file,
    // replacing leaves them only in the copy. The copy's name is built from the edition's own
    // path, which is also the path loaded here, since currentConfigPath falls back only in the
    // merging layout.
    const QString rest =
        summary.withoutPlace == 0
            ? tr("Kornblitz hat für jede Zeile einen Platz.")
            : count(summary.withoutPlace, tr("%1 Zeile hat Kornblitz keinen Platz; "),
                    tr("%1 Zeilen hat Kornblitz keinen Platz; ")) +
                  (m_services.installation.layout().mergeIntoEngineConfig
                       ? tr("sie bleiben beim Speichern in der Datei.")
                       : tr("beim Speichern wird die Datei ersetzt, sie bleiben in der Kopie %1.")
                             .arg(QString::fromStdString(keptConfigPathFor(edition))));
    // One arg call with all the texts fills the places in a single pass, so a "%1" inside the path
    // is not taken for a place to fill; chained calls would do that.
    m_services.dialogs.showInformation(
        this, tr("cfg von %1 geladen").arg(editionCaption(edition)),
        tr("%1 aus %2: %3; %4").arg(editionCaption(edition), QString::fromStdString(path), taken, rest));
}

std::string MainWindow::keptConfigPathFor(GameEdition edition) const {
    return keptConfigPath(m_services.installation.layout().configPath(m_session.gameRoot(), edition),
                          m_services.installation.layout());
}

// Which found editions start with a config this program did not write, and
// which expansions run main's; said under the window's buttons, never asked.
void MainWindow::updateConfigNotice() {
    QStringList foreign;
    QStringList runMain;
    for (GameEdition edition : kAllEditions) {
        if (!m_session.available(edition))
            continue;
        // Entries and button are only ever switched on here, so an edition found once stays in the
        // menu on later runs.
        m_loadCurrentActions[static_cast<std::size_t>(edition)]->setVisible(true);
        m_loadCurrentButton->setEnabled(true);
        // An edition can be available while the game root is still empty; its entry is shown, but
        // there is no path to inspect yet.
        if (m_session.gameRoot().empty())
            continue;
        const std::string own = m_services.installation.layout().configPath(m_session.gameRoot(), edition);
        // An expansion noted here has no file of its own and leaves the loop at the next test, so
        // no edition lands in both lists.
        if (m_services.installation.layout().mergeIntoEngineConfig && edition != GameEdition::AlliedAssault &&
            !m_services.installation.files().entryExists(own))
            runMain.append(editionCaption(edition));
        if (!m_services.installation.files().entryExists(own))
            continue;
        const std::optional<std::string> content =
            m_services.installation.files().readWholeFile(own, kMaxLoadedConfigBytes);
        // An unreadable or empty file is passed over without an error, since this is only a
        // notice.
        if (!content || content->empty())
            continue;
        // When merging, the program's part is a block within the engine's file; when replacing,
        // the whole file is its own and is known by the first line.
        const bool ownFile = m_services.installation.layout().mergeIntoEngineConfig
                                 ? holdsOwnBlock(*content)
                                 : startsWithOwnFirstLine(*content);
        if (!ownFile)
            foreign.append(editionCaption(edition));
    }
    QStringList lines;
    if (!foreign.isEmpty())
        lines.append(
            tr("Das Spiel hat schon eine eigene cfg für %1. „Aktuelle cfg laden“ übernimmt sie; sonst "
               "schreibt „cfg speichern“ die Werte, die hier stehen.")
                .arg(foreign.join(QStringLiteral(", "))));
    if (!runMain.isEmpty() && m_session.available(GameEdition::AlliedAssault))
        lines.append(tr("%1 ohne eigene omconfig.cfg startet mit der von Allied Assault: „Allied Assault cfg "
                        "speichern“ gilt auch dafür.")
                         .arg(runMain.join(QStringLiteral(", "))));
    const QString text = lines.join(QLatin1Char('\n'));
    // Unchanged text needs no new layout. On a first run without anything to say, both texts are
    // empty and the label stays hidden.
    if (text == m_configNotice->text())
        return;
    // The text has to be set before fitContentHeight, which reads it to decide whether the notice
    // needs room.
    m_configNotice->setText(text);
    m_configNotice->setVisible(!text.isEmpty());
    fitContentHeight();
}

// A Wine prefix's config is replaced whole: one that lets the player walk is
// not replaced by one that does not without asking. True: go on saving.
bool MainWindow::keepsMovementKeys(GameEdition edition) {
    const InstallationLayout& layout = m_services.installation.layout();
    // The tests run from cheap to costly, and the file is read only when the preview has no
    // movement keys. The question is left for one case: the existing file has such keys and the
    // preview has none.
    if (layout.mergeIntoEngineConfig || bindsMovement(m_document.sectionText(CfgSection::BindSection)))
        return true;
    const std::string target = layout.configPath(m_session.gameRoot(), edition);
    if (!m_services.installation.files().entryExists(target))
        return true;
    const std::optional<std::string> current =
        m_services.installation.files().readWholeFile(target, kMaxLoadedConfigBytes);
    // A file that cannot be read counts like one without movement keys: saving goes on without a
    // question.
    if (!current || !bindsMovement(*current))
        return true;
    const int answer = m_services.dialogs.askChoice(
        this, tr("Keine Tasten zum Laufen"),
        tr("Die cfg von %1 belegt die Tasten zum Laufen (vorwärts, rückwärts, seitwärts), die Vorschau aber "
           "keine. Nach dem Speichern könnte man im Spiel nicht mehr laufen. Was soll Kornblitz tun?")
            .arg(editionCaption(edition)),
        {tr("Tasten der aktuellen cfg laden"), tr("Standard-Tasten setzen"), tr("So speichern"),
         tr("Abbrechen")});
    // The answer is the index in the list of labels above, so labels and cases must keep the same
    // order. Any value other than 0 to 2 stops the save.
    switch (answer) {
        case 0:
            // Cases 0 and 1 change m_document before returning true, so the save that follows
            // writes the new keys.
            loadCurrentBinds(*current);
            return true;
        case 1:
            writeDefaultBinds(m_document);
            return true;
        case 2:
            return true;
        default:
            return false;
    }
}

// Only the bind section of the current config, the settings stay.
void MainWindow::loadCurrentBinds(const std::string& config) {
    // loadEngineConfig fills in settings as well, so it works on a scratch document from which
    // only the bind section is taken. That section replaces the preview's whole one; the two are
    // not mixed.
    CfgDocument loaded;
    loadEngineConfig(loaded, config, m_services.installation.layout());
    m_document.replaceSectionText(CfgSection::BindSection, loaded.sectionText(CfgSection::BindSection));
}

// Computes the height afresh from kClientHeight each time, so repeated calls do not add up and the
// window can shrink again. A last row ending at 850 gives 858; with a notice, the label sits at
// 858 and the content becomes 908 high.
void MainWindow::fitContentHeight() {
    int height = kClientHeight;
    if (showsEngineSettingsRow()) {
        const QRect lastRow = numericPlace(NumericId::FieldOfView).box;
        height = lastRow.y() + lastRow.height() + 8;
    }
    // Tests the text and not isVisible(), which is false for any child as long as the window
    // itself is not shown.
    if (m_configNotice && !m_configNotice->text().isEmpty()) {
        m_configNotice->setGeometry(952, height, 537, 44);
        height += 50;
    }
    windowContent(this)->setFixedSize(kClientWidth, height);
    if (isVisible())
        placeShownWindow(this);
}

}  // namespace kornblitz
