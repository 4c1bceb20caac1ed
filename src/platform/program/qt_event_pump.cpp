// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/qt_event_pump.h"

#include <QCoreApplication>

namespace kornblitz {

// Excluded input events are not dropped: they stay queued until a later unrestricted run.
void QtEventPump::processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace kornblitz
