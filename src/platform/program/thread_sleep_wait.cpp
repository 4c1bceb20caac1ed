// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/thread_sleep_wait.h"

#include <chrono>
#include <thread>

namespace kornblitz {

// A zero or negative count returns at once; otherwise the calling thread sleeps at least that
// long.
void ThreadSleepWait::wait(int milliseconds) {
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace kornblitz
