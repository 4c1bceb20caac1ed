// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kornblitz::demo {

// A short 16-bit mono PCM tone with a soft start and end, as a .wav file.
std::string ToneWave(double frequency, int milliseconds);

}  // namespace kornblitz::demo
