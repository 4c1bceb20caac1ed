// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/start/application_flow.h"

namespace kornblitz {

// For bench/startup.sh: with KORNBLITZ_STARTUP_PROBE set in the environment,
// prints when the splash is first painted ("splash_shown_ns" and the time
// since the epoch) and the peak memory once the main window is painted
// ("main_window_peak_kb"), then ends the run. Without it: no observer.
WindowObserver startupProbeFromEnvironment();

}  // namespace kornblitz
