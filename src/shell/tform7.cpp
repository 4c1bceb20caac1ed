// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tform7.h"

#include "host/blocking_wait.h"
#include "shell/artwork.h"
#include "shell/chooser_pictures.h"
#include "shell/desktop.h"
#include "shell/dialogs.h"
#include "shell/error_box.h"
#include "shell/focus_order.h"
#include "shell/sharp_picture.h"
#include "shell/tform1.h"
#include "shell/window_fit.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>

namespace kornblitz {

namespace {

// One button of the prompt as a table row. The member function pointer lets createButtons connect
// the buttons in one loop.
struct PromptButton {
    const char* name;
    const char* caption;
    void (TForm7::*handler)();
};

// The row order is the left-to-right order on screen, because createButtons places the buttons as
// it walks the table.
constexpr PromptButton kButtons[] = {
    {"BitBtn1", "Installieren", &TForm7::BitBtn1Click},
    {"BitBtn2", "Deinstallieren", &TForm7::BitBtn2Click},
    {"BitBtn3", "Abbrechen", &TForm7::BitBtn3Click},
};
static_assert(std::size(kButtons) == 3);

// Milliseconds the prompt stays up after the file work, before waitAndClose accepts it.
constexpr int kAddonWaitMs = 2000;

}  // namespace

TForm7::TForm7(Services& services, TForm1& mainWindow, QWidget* parent)
    : QDialog(parent), m_services(services), m_main(mainWindow) {
    setWindowTitle(QStringLiteral("Hinweis"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 681, 139);
    setBackground(this, Qt::black);

    // The widgets have to exist before chainFocus below, which builds the tab order from the
    // window's content.
    createTexts();
    createButtons();
    centreOnScreen(this);
    chainFocus(tabStopsInReadingOrder(windowContent(this)));
}

void TForm7::createTexts() {
    m_prompt = describedText(new QLabel(this), "Label1", QStringLiteral("Frage"));
    m_prompt->setGeometry(16, 16, 529, 57);
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_prompt->setFont(windowsFont(QStringLiteral("Arial"), 16, true));
    QPalette palette = m_prompt->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 230, 0));
    m_prompt->setPalette(palette);

    // This label stays hidden: it stores the pack key as text, which setAddon writes and addonKey
    // reads back.
    m_key = describedText(new QLabel(this), "Label2", QStringLiteral("Paket"));
    m_key->hide();

    auto* warning = named(new QLabel(this), "Image1", QStringLiteral("Warnung: Totenkopf"));
    warning->setGeometry(561, 17, 105, 105);
    drawWhenShown(warning, skullWarningPicture);  // many runs never open this window
}

void TForm7::createButtons() {
    int left = 16;
    for (const PromptButton& button : kButtons) {
        const QString caption = QString::fromUtf8(button.caption);
        auto* control = named(new QPushButton(caption, this), button.name, caption);
        control->setGeometry(left, 89, 121, 33);
        connect(control, &QPushButton::clicked, this, guarded(this, button.handler, m_services.dialogs));
        // 121 pixels of button plus a gap of 16, so the left edges are 16, 153 and 290.
        left += 137;
    }
}

void TForm7::setAddon(const QString& prompt, const QString& key) {
    m_prompt->setText(prompt);
    m_key->setText(key);
}

QString TForm7::addonKey() const { return m_key->text(); }

// Asks the main window afresh on each call, so an install or uninstall works with the editions
// known at the click. Entries are indexed by the edition's enum value.
EditionFlags TForm7::availableEditions() const {
    EditionFlags available{};
    for (GameEdition edition : kAllEditions)
        available[static_cast<std::size_t>(edition)] = m_main.editionAvailable(edition);
    return available;
}

// Looks the pack up by the stored key and shows its notice, if it has one, before any file is
// touched. A missing source ends in an error box and a rejected dialog.
void TForm7::BitBtn1Click() {
    if (const AddonPack* pack = FindAddonPack(addonKey().toStdString())) {
        if (pack->installNotice)
            m_services.dialogs.showInformation(this, QStringLiteral("Kornblitz"),
                                               QString::fromUtf8(pack->installNotice));
        const AddonInstallResult result =
            InstallAddon(m_services.files, *pack, m_main.gameRoot(), availableEditions(), m_services.layout);
        if (!result.missingSource.empty()) {
            m_services.dialogs.showError(
                this, QString::fromStdString(MissingAddonSourceText(*pack, result.missingSource)));
            // Returning here skips waitAndClose, which would pause and then close the dialog as
            // accepted.
            reject();
            return;
        }
    }
    waitAndClose();
}

void TForm7::BitBtn2Click() {
    if (const AddonPack* pack = FindAddonPack(addonKey().toStdString()))
        UninstallAddon(m_services.files, *pack, m_main.gameRoot(), availableEditions(), m_services.layout);
    waitAndClose();
}

void TForm7::BitBtn3Click() { reject(); }

// The wait comes before accept(), so the window is still open during the pause.
void TForm7::waitAndClose() {
    m_services.wait.Wait(kAddonWaitMs);
    accept();
}

}  // namespace kornblitz
