// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own buttons beside the settings: the key-binding panel's
// opener and "zurück", the model chooser, "Beenden" and the web links; and
// the logo.
#include "host/browser.h"
#include "host/cue_player.h"
#include "shell/artwork.h"
#include "shell/desktop.h"
#include "shell/dialogs.h"
#include "shell/error_box.h"
#include "shell/main_window.h"
#include "shell/model_chooser.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>

namespace kornblitz {

namespace {

constexpr const char* kModsAndSkinsAddress = "https://www.moddb.com/games/medal-of-honor-allied-assault";
constexpr const char* kHlswHomeAddress = "https://www.hlsw.org/";

constexpr QPoint kModelChooserPosition(274, 354);

// A row holds all that differs between the buttons. The handler is a member pointer, so the loop
// in createShellControls() can connect each row in the same way.
struct ShellButton {
    const char* name;
    const char* caption;  // leading blanks make room for the glyph
    QRect geometry;
    Glyph glyph;
    bool onPanel;
    void (MainWindow::*handler)();
};

// QT_TRANSLATE_NOOP marks a caption for translation and leaves it as it is; the lookup happens in
// tr() when the buttons are made. The context must stay kornblitz::MainWindow or tr() finds no
// match.
constexpr ShellButton kShellButtons[] = {
    {"showBindPanelButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Tastatur Binds Maker"),
     QRect(952, 728, 169, 25), Glyph::Keyboard, false, &MainWindow::showBindPanel},
    {"modelChooserButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "Spielerskins Auswahl"),
     QRect(952, 696, 169, 25), Glyph::Models, false, &MainWindow::openModelChooser},
    {"quitButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "    Beenden"), QRect(1320, 696, 169, 57),
     Glyph::Exit, false, &MainWindow::quitProgram},
    {"hideBindPanelButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "     zurück"),
     QRect(976, 784, 169, 57), Glyph::Back, true, &MainWindow::hideBindPanel},
    {"modsAndSkinsLinkButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", " Mods / Skins"),
     QRect(1064, 488, 137, 41), Glyph::Download, false, &MainWindow::openModsAndSkinsLink},
    {"hlswHomeLinkButton", QT_TRANSLATE_NOOP("kornblitz::MainWindow", "  HLSW Home"),
     QRect(1064, 536, 137, 41), Glyph::Home, false, &MainWindow::openHlswHomeLink},
};
static_assert(std::size(kShellButtons) == 6);

}  // namespace

// m_panel must exist before this runs: with a null parent the "zurück" button would become a
// window of its own. The parents own the logo and the buttons and delete them.
void MainWindow::createShellControls() {
    auto* logo = named(new QLabel(this), "kornblitzLogoPicture", tr("Kornblitz Logo"));
    logo->setGeometry(8, 8, 297, 81);
    // Drawn when shown, by then the installation is chosen.
    drawWhenShown(logo, [this](qreal ratio) {
        return logoPicture(ratio, QString::fromStdString(m_services.layout.configName));
    });

    Dialogs& dialogs = m_services.dialogs;
    for (const ShellButton& row : kShellButtons) {
        const QString caption = tr(row.caption);
        // Trimmed for the name, because the blanks that make room for the glyph belong to the face
        // alone: "    Beenden" is passed on as "Beenden".
        auto* button =
            named(new QPushButton(caption, row.onPanel ? m_panel : this), row.name, caption.trimmed());
        // Geometry counts from the parent's corner, so the row with onPanel set is placed within
        // the panel and the others within the window.
        button->setGeometry(row.geometry);
        button->setIcon(glyphIcon(row.glyph));
        connect(button, &QPushButton::clicked, this, guarded(this, row.handler, dialogs));
        // Found by its handler and not by its place, so the rows may be reordered freely.
        if (row.handler == &MainWindow::showBindPanel)
            m_bindPanelOpener = button;
    }

    createSlideshow();
    createFinderTimer();
    createTrayIcon();
}

void MainWindow::openModelChooser() {
    // The cue comes first because exec() below does not return until the chooser is closed.
    m_services.cues.playCue(m_services.layout.soundCuePath("hit2.wav"));
    // Without a chooser the click ends here, after the cue.
    ModelChooser* modelChooser = companion(m_companions.modelChooser);
    if (!modelChooser)
        return;
    modelChooser->move(kModelChooserPosition);
    modelChooser->exec();
}

void MainWindow::openModsAndSkinsLink() {
    m_services.cues.playCue(m_services.layout.soundCuePath("alert.wav"));
    openLink(kModsAndSkinsAddress);
}

void MainWindow::openHlswHomeLink() {
    m_services.cues.playCue(m_services.layout.soundCuePath("launch.wav"));
    openLink(kHlswHomeAddress);
}

// Without a browser the click would do nothing visible; the box gives the
// address to copy instead.
void MainWindow::openLink(const char* address) {
    if (!m_services.browser.openUrl(address))
        m_services.dialogs.showUnopenedLink(this, QString::fromUtf8(address));
}

}  // namespace kornblitz
