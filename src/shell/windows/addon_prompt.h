// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/addon_pack.h"
#include "shell/windows/services.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kornblitz {

class GameSession;

// The add-on prompt: installs or removes the pack it was set to.
class AddonPrompt final : public QDialog {
    Q_OBJECT

public:
    explicit AddonPrompt(Services& services, const GameSession& session, QWidget* parent = nullptr);

    // Set by a pack button before the prompt is shown.
    void setAddon(const AddonPack& pack);
    QString addonKey() const;

    // What the prompt did the last time it was shown.
    enum class Outcome { Nothing, Installed, Uninstalled };
    Outcome outcome() const { return m_outcome; }

    void onInstall();    // "Installieren"
    void onUninstall();  // "Deinstallieren"
    void onCancel();     // "Abbrechen"

private:
    void createTexts();
    void createButtons();
    EditionFlags availableEditions() const;
    // The pause after an install or uninstall, in which the prompt does not react.
    void waitAndClose();

    Services& m_services;
    const GameSession& m_session;
    QLabel* m_prompt = nullptr;
    const AddonPack* m_pack = nullptr;
    Outcome m_outcome = Outcome::Nothing;
};

}  // namespace kornblitz
