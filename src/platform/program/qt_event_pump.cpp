// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/qt_host.h"

#include <QCoreApplication>
#include <QThread>

namespace kornblitz {

void ThreadSleepWait::wait(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtEventPump::processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace kornblitz
