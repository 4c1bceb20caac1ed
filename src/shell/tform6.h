// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"

#include <QDialog>

namespace kornblitz {

class TForm1;

// The voice message dialogs: further voice messages for the main window's
// bind editor, which they change while they stay open.
class TForm6 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm6(Services& services, TForm1& mainWindow, QWidget* parent = nullptr);

private:
    void createVoiceButtons();
    void createPicture();

    Services& m_services;
    TForm1& m_main;
};

}  // namespace kornblitz
