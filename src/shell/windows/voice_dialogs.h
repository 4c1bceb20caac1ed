// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/windows/services.h"

#include <QDialog>

#include <functional>

namespace kornblitz {

struct VoiceMessage;

// The voice message dialogs: further voice messages for the key-binding
// panel, each pressed one handed to `choose` while they stay open.
class VoiceDialogs final : public QDialog {
    Q_OBJECT

public:
    using Choose = std::function<void(const VoiceMessage&)>;
    VoiceDialogs(Services& services, Choose choose, QWidget* parent = nullptr);

private:
    void createVoiceButtons();
    void createPicture();

    Services& m_services;
    Choose m_choose;
};

}  // namespace kornblitz
