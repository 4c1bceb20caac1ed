// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start/kornblitz_application.h"

#include "shell/windows/dialogs.h"
#include "shell/windows/error_box.h"

#include <QPixmapCache>

namespace kornblitz {

KornblitzApplication::KornblitzApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kornblitz"));
    // Under Wayland the windows carry this id; under X11 the class of
    // WM_CLASS is the application name. Both lead to the desktop entry.
    setDesktopFileName(QStringLiteral(KORNBLITZ_DESKTOP_ID));
    // The style keeps the backgrounds it drew for reuse, up to 10 MB by
    // default: with some 500 controls of many sizes that is a megabyte kept
    // for windows that seldom repaint. A quarter of one keeps the common ones
    // (keys, buttons of one size).
    QPixmapCache::setCacheLimit(256);
}

bool KornblitzApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    auto deliver = [&] { handled = QApplication::notify(receiver, event); };
    if (!m_dialogs) {
        deliver();
        return handled;
    }
    runGuarded(*m_dialogs, activeWindow(), deliver);
    return handled;
}

}  // namespace kornblitz
