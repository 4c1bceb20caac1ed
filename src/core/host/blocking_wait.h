// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kornblitz {

// The program's fixed pauses (closing, nothing found, after an add-on action)
// block the user-interface thread on purpose. Tests replace the real sleep.
class BlockingWait {
public:
    virtual ~BlockingWait() = default;
    virtual void wait(int milliseconds) = 0;
};

}  // namespace kornblitz
