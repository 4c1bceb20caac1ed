// SPDX-License-Identifier: GPL-3.0-or-later
// Backup restore and the add-on pack buttons.
#include "shell/tform1.h"

#include "files/addon_pack.h"
#include "files/sound_directory.h"
#include "host/cue_player.h"
#include "shell/desktop.h"
#include "shell/error_box.h"
#include "shell/tform5.h"
#include "shell/tform7.h"

#include <QGroupBox>
#include <QPushButton>

#include <iterator>

namespace kornblitz {

namespace {

// The handler of each pack button, in the order of kAddonPacks.
constexpr void (TForm1::*kAddonHandlers[])() = {
    &TForm1::BitBtn4Click,  &TForm1::BitBtn13Click, &TForm1::BitBtn11Click, &TForm1::BitBtn14Click,
    &TForm1::BitBtn15Click, &TForm1::BitBtn12Click, &TForm1::BitBtn23Click, &TForm1::BitBtn21Click,
    &TForm1::BitBtn17Click, &TForm1::BitBtn18Click,
};
// createFileControls reads both tables with one index. This checks their lengths only; a pack
// moved to another row needs its handler moved too, or its button opens the prompt for a different
// pack.
static_assert(std::size(kAddonHandlers) == std::size(kAddonPacks));

}  // namespace

void TForm1::createFileControls() {
    Dialogs& dialogs = m_services.dialogs;
    const QString restoreCaption = QStringLiteral("CFG Sicherung Laden");
    auto* restore = named(new QPushButton(restoreCaption, this), "BitBtn7", restoreCaption);
    restore->setGeometry(1136, 728, 169, 25);
    // A new child widget lies above its siblings, so it has to be put below the panel, or it would
    // show through when the panel slides in. The panel must therefore exist already.
    restore->stackUnder(m_panel);
    connect(restore, &QPushButton::clicked, this, guarded(this, &TForm1::BitBtn7Click, dialogs));

    auto* box = named(new QGroupBox(this), "AddonBox", QStringLiteral("Skins, Blutpack und Maps"));
    box->setGeometry(312, 584, 321, 178);
    box->stackUnder(m_panel);
    // The table's order fills the two columns row by row: left the Axis
    // skins and odd maps, right the Allied ones.
    for (std::size_t i = 0; i < std::size(kAddonPacks); ++i) {
        const AddonPack& pack = kAddonPacks[i];
        const QString caption = QString::fromUtf8(pack.caption);
        auto* button = named(new QPushButton(caption, box), pack.button, caption);
        // The remainder picks the column and the quotient the row: entry 3 is at x 168, y 46, and
        // the tenth entry, index 9, at x 168, y 142.
        button->setGeometry(16 + 152 * static_cast<int>(i % 2), 14 + 32 * static_cast<int>(i / 2), 137, 25);
        connect(button, &QPushButton::clicked, this, guarded(this, kAddonHandlers[i], dialogs));
    }
}

// exec() returns when the chooser is closed. Without a chooser the click does nothing.
void TForm1::BitBtn7Click() {
    if (TForm5* backupChooser = companion(m_companions.backupChooser))
        backupChooser->exec();
}

// These keys are looked up in the pack table at run time, so a key changed there has to be changed
// here as well.
void TForm1::BitBtn4Click() { openAddonPrompt("KAR98"); }
void TForm1::BitBtn13Click() { openAddonPrompt("M16"); }
void TForm1::BitBtn11Click() { openAddonPrompt("AxeScope"); }
void TForm1::BitBtn14Click() { openAddonPrompt("AllieScope"); }
void TForm1::BitBtn15Click() { openAddonPrompt("AxeSniper"); }
void TForm1::BitBtn12Click() { openAddonPrompt("Blut"); }
void TForm1::BitBtn23Click() { openAddonPrompt("Navarone"); }
void TForm1::BitBtn21Click() { openAddonPrompt("Boot"); }
void TForm1::BitBtn17Click() { openAddonPrompt("Renan"); }
void TForm1::BitBtn18Click() { openAddonPrompt("Stlo"); }

// Shared by all pack buttons. An unknown key ends it before any sound; a missing prompt window
// ends it after the cue has been started.
void TForm1::openAddonPrompt(const char* key) {
    const AddonPack* pack = FindAddonPack(key);
    if (!pack)
        return;
    m_services.cues.PlayCue(m_services.layout.soundCuePath(pack->cue));
    TForm7* addonPrompt = companion(m_companions.addonPrompt);
    if (!addonPrompt)
        return;
    // The one prompt window serves every pack, so its text and key are set anew each time, and
    // before exec(), which does not return until the prompt is closed.
    addonPrompt->setAddon(QString::fromUtf8(pack->prompt), QString::fromLatin1(pack->key));
    addonPrompt->exec();
}

}  // namespace kornblitz
