// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/main_window/main_window.h"
#include "shell/start/splash_window.h"
#include "shell/windows/addon_prompt.h"
#include "shell/windows/backup_chooser.h"
#include "shell/windows/finder_window.h"
#include "shell/windows/model_chooser.h"
#include "shell/windows/services.h"
#include "shell/windows/voice_dialogs.h"

#include <QList>
#include <QWidget>

namespace kornblitz::testing {

// The seven windows wired to each other as the program wires them, except
// that the splash never hands over: its timer would open the main window
// modally.
struct AllWindows {
    explicit AllWindows(Services& services)
        : splash(services),
          main(services),
          finder(services, main.session()),
          chooser(services, main.document()),
          backups(services, main.document()),
          voices(services, [this](const VoiceMessage& voice) { main.chooseVoiceMessage(voice); }),
          addons(services, main.session()) {
        main.setCompanions(&chooser, &backups, &voices, &addons);
        main.setFinder(&finder);
    }

    QList<QWidget*> list() { return {&splash, &main, &finder, &chooser, &backups, &voices, &addons}; }

    SplashWindow splash;
    MainWindow main;
    FinderWindow finder;
    ModelChooser chooser;
    BackupChooser backups;
    VoiceDialogs voices;
    AddonPrompt addons;
};

}  // namespace kornblitz::testing
