// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kornblitz {

// Lets the window repaint between the steps of a longer file operation.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void processPendingEvents() = 0;
};

}  // namespace kornblitz
