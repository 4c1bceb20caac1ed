// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/addon_prompt.h"

#include "files/game_session.h"
#include "host/blocking_wait.h"
#include "host/file_system.h"
#include "shell/desktop/desktop.h"
#include "shell/desktop/focus_order.h"
#include "shell/desktop/window_fit.h"
#include "shell/pictures/artwork.h"
#include "shell/pictures/chooser_pictures.h"
#include "shell/pictures/sharp_picture.h"
#include "shell/windows/dialogs.h"
#include "shell/windows/error_box.h"

#include <QCoreApplication>

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace kornblitz {

namespace {

// Milliseconds the prompt stays up after an install or uninstall, before it closes.
constexpr int kAddonWaitMs = 2000;

}  // namespace

// Builds the window without a pack: m_pack stays null and the prompt text empty until setAddon
// fills them. The focus chain comes last because it is built from the widgets made before it.
AddonPrompt::AddonPrompt(Services& services, const GameSession& session, QWidget* parent)
    : QDialog(parent), m_services(services), m_session(session) {
    // Each pack names itself in the title, with whether it is there already.
    setWindowTitle(tr("Add-on"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedClientSize(this, 681, 139);
    setBackground(this, Qt::black);

    createTexts();
    createButtons();
    centreOnScreen(this);
    chainFocus(tabStopsInReadingOrder(windowContent(this)));
}

void AddonPrompt::createTexts() {
    m_prompt = describedText(new QLabel(this), "promptLabel", tr("Frage"));
    m_prompt->setGeometry(16, 16, 529, 57);
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_prompt->setFont(windowsFont(QStringLiteral("Arial"), 16, true));
    QPalette palette = m_prompt->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 230, 0));
    m_prompt->setPalette(palette);

    auto* warning = named(new QLabel(this), "warningPicture", tr("Warnung: Totenkopf"));
    // Leaves 16 pixels after the prompt text, which ends at 16 + 529 = 545, and centres the
    // picture vertically: (139 - 105) / 2 = 17.
    warning->setGeometry(561, 17, 105, 105);
    drawWhenShown(warning, skullWarningPicture);  // many runs never open this window
}

void AddonPrompt::createButtons() {
    Dialogs& dialogs = m_services.dialogs;
    // Makes one button and connects its click to the given method. The left edges passed below lie
    // 137 apart, 121 for the button and 16 for the gap.
    const auto button = [this, &dialogs](const char* name, const QString& caption, int left,
                                         void (AddonPrompt::*action)()) {
        auto* control = named(new QPushButton(caption, this), name, caption);
        control->setGeometry(left, 89, 121, 33);
        connect(control, &QPushButton::clicked, this, guarded(this, action, dialogs));
    };
    button("installButton", tr("Installieren"), 16, &AddonPrompt::onInstall);
    button("uninstallButton", tr("Deinstallieren"), 153, &AddonPrompt::onUninstall);
    button("cancelButton", tr("Abbrechen"), 290, &AddonPrompt::onCancel);
}

// Points the prompt at a pack and works out the title from the files on disk. The title is a
// snapshot, so it has to be set again after files have changed.
void AddonPrompt::setAddon(const AddonPack& pack) {
    // Clears the result of the previous showing; without this, a cancelled prompt would still
    // report the earlier install or uninstall.
    m_outcome = Outcome::Nothing;
    // The address is kept, not a copy, so the pack has to outlive its use by the prompt.
    m_pack = &pack;
    // The pack's texts are looked up in the "Files" context; tr() would search under this class's
    // name instead.
    m_prompt->setText(QCoreApplication::translate("Files", pack.prompt));
    const std::vector<std::string> targets =
        addonTargets(pack, m_session.gameRoot(), availableEditions(), m_services.installation.layout());
    // Counts the targets that exist as plain files. With three targets, 0 gives "nicht
    // installiert", 3 gives "installiert" and 1 or 2 give the partial title.
    const auto there = std::count_if(targets.begin(), targets.end(), [this](const std::string& target) {
        return m_services.installation.files().isPlainFile(target);
    });
    const QString caption = QCoreApplication::translate("Files", pack.caption);
    // Tested first, so a pack without any target for the available editions counts as not
    // installed, although 0 also equals the size of the list.
    if (there == 0)
        setWindowTitle(tr("%1: nicht installiert").arg(caption));
    else if (there == static_cast<long>(targets.size()))
        setWindowTitle(tr("%1: installiert").arg(caption));
    else
        setWindowTitle(tr("%1: in einem Teil der Ausgaben installiert").arg(caption));
}

QString AddonPrompt::addonKey() const { return m_pack ? QString::fromLatin1(m_pack->key) : QString(); }

// Asks the session afresh on each call, so the title and the file work both use the editions
// available at that moment.
EditionFlags AddonPrompt::availableEditions() const {
    EditionFlags available{};
    for (GameEdition edition : kAllEditions)
        available[static_cast<std::size_t>(edition)] = m_session.available(edition);
    return available;
}

// Shows the pack's notice, if it has one, before any file is touched, then installs for the
// available editions.
void AddonPrompt::onInstall() {
    if (const AddonPack* pack = m_pack) {
        if (pack->installNotice)
            m_services.dialogs.showInformation(this, QStringLiteral("Kornblitz"),
                                               QCoreApplication::translate("Files", pack->installNotice));
        const AddonInstallResult result =
            installAddon(m_services.installation, *pack, m_session.gameRoot(), availableEditions());
        if (!result.missingSource.empty()) {
            // The two-argument arg() fills both placeholders in one pass, so a percent sign in the
            // file name is not taken for a placeholder.
            m_services.dialogs.showError(this, QCoreApplication::translate("Files", kMissingAddonSourceText)
                                                   .arg(QString::fromStdString(result.missingSource),
                                                        QCoreApplication::translate("Files", pack->caption)));
            // Leaves without the pause, and m_outcome keeps the Nothing that setAddon put there.
            reject();
            return;
        }
    }
    // Set before the dialog closes, so the caller can read outcome() as soon as the prompt
    // returns.
    m_outcome = Outcome::Installed;
    waitAndClose();
}

void AddonPrompt::onUninstall() {
    if (const AddonPack* pack = m_pack)
        uninstallAddon(m_services.installation, *pack, m_session.gameRoot(), availableEditions());
    m_outcome = Outcome::Uninstalled;
    waitAndClose();
}

// Leaves m_outcome as it is, which is Nothing after a fresh setAddon.
void AddonPrompt::onCancel() { reject(); }

// Waits first and accepts afterwards, so the window stays open during the pause.
void AddonPrompt::waitAndClose() {
    m_services.wait.wait(kAddonWaitMs);
    accept();
}

}  // namespace kornblitz
