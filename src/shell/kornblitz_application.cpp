/*
 * Once m_dialogs is set, events are delivered through runGuarded, so an exception from a handler
 * ends in an error box instead of unwinding through Qt's event loop.
 */
#include "shell/kornblitz_application.h"

#include "shell/dialogs.h"
#include "shell/error_box.h"

namespace kornblitz {

KornblitzApplication::KornblitzApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kornblitz"));
}

bool KornblitzApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    auto deliver = [&] { handled = QApplication::notify(receiver, event); };
    if (!m_dialogs) {
        deliver();
        return handled;
    }
    runGuarded(*m_dialogs, activeWindow(), deliver);
    // Still false if the delivery threw.
    return handled;
}

}  // namespace kornblitz
