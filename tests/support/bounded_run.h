// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

namespace kornblitz::testing {

// Runs `action` aside and tells whether it finished within ten seconds, so
// that an open() stuck on the pipe `fifo` fails a test instead of hanging
// it. A stuck action gets a writer for the pipe, which lets it end.
inline bool finishesWithoutBlocking(const std::function<void()>& action, const QString& fifo) {
    auto run = std::async(std::launch::async, action);
    if (run.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
        run.get();
        return true;
    }
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    run.wait();
    if (writer >= 0)
        ::close(writer);
    return false;
}

}  // namespace kornblitz::testing
