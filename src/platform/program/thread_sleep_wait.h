// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/blocking_wait.h"

namespace kornblitz {

// Sleeps on the calling thread: the fixed waits are meant to block.
class ThreadSleepWait final : public BlockingWait {
public:
    void wait(int milliseconds) override;
};

}  // namespace kornblitz
