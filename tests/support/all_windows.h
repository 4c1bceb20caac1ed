// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"
#include "shell/tform1.h"
#include "shell/tform3.h"
#include "shell/tform4.h"
#include "shell/tform5.h"
#include "shell/tform6.h"
#include "shell/tform7.h"
#include "shell/tpfaddialog1.h"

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
          finder(services, main),
          chooser(services, main),
          backups(services, main),
          voices(services, main),
          addons(services, main) {
        main.setCompanions(&chooser, &backups, &voices, &addons);
        main.setFinder(&finder);
    }

    QList<QWidget*> list() { return {&splash, &main, &finder, &chooser, &backups, &voices, &addons}; }

    TForm4 splash;
    TForm1 main;
    TPfadDialog1 finder;
    TForm3 chooser;
    TForm5 backups;
    TForm6 voices;
    TForm7 addons;
};

}  // namespace kornblitz::testing
