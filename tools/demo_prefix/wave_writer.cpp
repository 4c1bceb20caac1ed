// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_writer.h"

#include "little_endian.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kornblitz::demo {

// Builds the whole file in memory, header first, so the sizes are worked out before any sample:
// 180 ms gives 3969 samples and 7938 data bytes. The product with kRate must fit 32 bits, which
// holds up to 194783 ms.
std::string ToneWave(double frequency, int milliseconds) {
    constexpr std::uint32_t kRate = 22050;
    constexpr double kPi = 3.14159265358979323846;
    const auto samples = static_cast<std::uint32_t>(kRate * milliseconds / 1000);
    const std::uint32_t dataSize = samples * 2;

    std::string wave = "RIFF";
    put32(wave, 36 + dataSize);
    wave += "WAVEfmt ";
    put32(wave, 16);
    put16(wave, 1);  // PCM
    put16(wave, 1);  // mono
    put32(wave, kRate);
    put32(wave, kRate * 2);
    put16(wave, 2);
    put16(wave, 16);
    wave += "data";
    put32(wave, dataSize);
    const double fade = kRate * 0.01;
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The smallest term wins: a rise over the first 220.5 samples, full level, then a fall.
        const double envelope = std::min({1.0, i / fade, (samples - i) / fade});
        const double value = 0.3 * envelope * std::sin(2.0 * kPi * frequency * i / kRate);
        put16(wave, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767.0)));
    }
    return wave;
}

}  // namespace kornblitz::demo
