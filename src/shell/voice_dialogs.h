// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"

#include <QDialog>

namespace kornblitz {

class MainWindow;

// The voice message dialogs: further voice messages for the main window's
// bind editor, which they change while they stay open.
class VoiceDialogs final : public QDialog {
    Q_OBJECT

public:
    explicit VoiceDialogs(Services& services, MainWindow& mainWindow, QWidget* parent = nullptr);

private:
    void createVoiceButtons();
    void createPicture();

    Services& m_services;
    MainWindow& m_main;
};

}  // namespace kornblitz
