// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/event_pump.h"

namespace kornblitz {

// Repaints and handles timers, but takes no user input, so that a click cannot
// start a second save in the middle of one.
class QtEventPump final : public EventPump {
public:
    void processPendingEvents() override;
};

}  // namespace kornblitz
