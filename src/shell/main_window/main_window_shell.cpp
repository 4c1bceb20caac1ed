// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own buttons beside the settings: the key-binding panel's
// opener and "zurück", the model chooser, "Beenden" and the web links; and
// the logo.
#include "host/browser.h"
#include "host/cue_player.h"
#include "shell/desktop/desktop.h"
#include "shell/main_window/main_window.h"
#include "shell/pictures/artwork.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/error_box.h"
#include "shell/windows/model_chooser.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <utility>

namespace kornblitz {

namespace {

constexpr const char* kModsAndSkinsAddress = "https://www.moddb.com/games/medal-of-honor-allied-assault";
constexpr const char* kHlswHomeAddress = "https://www.hlsw.org/";

constexpr QPoint kModelChooserPosition(274, 354);

// A button of the window's own: leading blanks in the caption make room for
// the glyph. `action` runs guarded, as every handler does.
QPushButton* shellButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                         Glyph glyph, Dialogs& dialogs, std::function<void()> action) {
    auto* button = named(new QPushButton(caption, parent), name, caption.trimmed());
    button->setGeometry(geometry);
    button->setIcon(glyphIcon(glyph));
    guardedConnect(button, parent->window(), dialogs, std::move(action));
    return button;
}

}  // namespace

void MainWindow::createShellControls() {
    auto* logo = named(new QLabel(this), "kornblitzLogoPicture", tr("Kornblitz Logo"));
    logo->setGeometry(8, 8, 297, 81);
    // Drawn when shown, by then the installation is chosen.
    drawWhenShown(logo, [this](qreal ratio) {
        return logoPicture(ratio, QString::fromStdString(m_services.installation.layout().configName));
    });

    Dialogs& dialogs = m_services.dialogs;
    m_bindPanelOpener =
        shellButton(this, "showBindPanelButton", tr("Tastatur Binds Maker"), QRect(952, 728, 169, 25),
                    Glyph::Keyboard, dialogs, [this] { showBindPanel(); });
    shellButton(this, "modelChooserButton", tr("Spielerskins Auswahl"), QRect(952, 696, 169, 25),
                Glyph::Models, dialogs, [this] { openModelChooser(); });
    // Ends as the window's close button does, with the closing cue and its wait.
    shellButton(this, "quitButton", tr("    Beenden"), QRect(1320, 696, 169, 25), Glyph::Exit, dialogs,
                [this] { close(); });
    m_bindPanelCloser =
        shellButton(m_panel, "hideBindPanelButton", tr("     zurück"), QRect(976, 784, 169, 57), Glyph::Back,
                    dialogs, [this] { hideBindPanel(); });
    shellButton(this, "modsAndSkinsLinkButton", tr(" Mods / Skins"), QRect(1064, 488, 137, 41),
                Glyph::Download, dialogs, [this] { openModsAndSkinsLink(); });
    shellButton(this, "hlswHomeLinkButton", tr("  HLSW Home"), QRect(1064, 536, 137, 41), Glyph::Home,
                dialogs, [this] { openHlswHomeLink(); });

    createSlideshow();
    createFinderTimer();
    createTrayIcon();
}

void MainWindow::openModelChooser() {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath("hit2.wav"));
    ModelChooser* modelChooser = companion(m_companions.modelChooser);
    if (!modelChooser)
        return;
    modelChooser->move(kModelChooserPosition);
    modelChooser->exec();
}

void MainWindow::openModsAndSkinsLink() {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath("alert.wav"));
    openLink(kModsAndSkinsAddress);
}

void MainWindow::openHlswHomeLink() {
    m_services.installation.cues().playCue(m_services.installation.layout().soundCuePath("launch.wav"));
    openLink(kHlswHomeAddress);
}

// Without a browser the click would do nothing visible; the box gives the
// address to copy instead.
void MainWindow::openLink(const char* address) {
    if (!m_services.browser.openUrl(address))
        m_services.dialogs.showUnopenedLink(this, QString::fromUtf8(address));
}

}  // namespace kornblitz
