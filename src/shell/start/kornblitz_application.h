// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace kornblitz {

class Dialogs;

// Handlers are guarded where they are connected; this catches whatever still
// escapes an event so that it reaches the error box instead of ending the
// program.
class KornblitzApplication final : public QApplication {
public:
    KornblitzApplication(int& argc, char** argv);

    void setDialogs(Dialogs* dialogs) { m_dialogs = dialogs; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Dialogs* m_dialogs = nullptr;
};

}  // namespace kornblitz
