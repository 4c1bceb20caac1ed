// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_writer.h"

#include "little_endian.h"

#include <array>
#include <cstdint>

namespace kornblitz::demo {

namespace {

// Assembles a one-entry zip archive in a string: local header, name and content, then the central
// directory and its end record. The checksum and sizes are computed first because both headers
// repeat them, and the two copies must agree.
std::uint32_t crc32(std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when that bit is set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace

std::string StoredZip(std::string_view entryName, std::string_view content) {
    const std::uint32_t crc = crc32(content);
    const auto size = static_cast<std::uint32_t>(content.size());
    const auto nameSize = static_cast<std::uint32_t>(entryName.size());
    // The year counts from 1980, hence 46. A fixed date makes equal input give equal bytes.
    constexpr std::uint32_t kDosDate = (46u << 9) | (12u << 5) | 15u;  // 2026-12-15

    std::string zip;
    put32(zip, 0x04034B50);  // local file header
    put16(zip, 10);
    put16(zip, 0);
    put16(zip, 0);  // stored
    put16(zip, 0);
    put16(zip, kDosDate);
    put32(zip, crc);
    put32(zip, size);
    put32(zip, size);
    put16(zip, nameSize);
    put16(zip, 0);
    zip.append(entryName);
    zip.append(content);

    // Taken before the directory is appended; for "readme.txt" it is 30 + 10 + the content size.
    const auto directoryOffset = static_cast<std::uint32_t>(zip.size());
    put32(zip, 0x02014B50);  // central directory
    put16(zip, 20);
    put16(zip, 10);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, kDosDate);
    put32(zip, crc);
    put32(zip, size);
    put32(zip, size);
    put16(zip, nameSize);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 0);
    put32(zip, 0);
    put32(zip, 0);
    zip.append(entryName);
    const auto directorySize = static_cast<std::uint32_t>(zip.size()) - directoryOffset;

    put32(zip, 0x06054B50);  // end of central directory
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 1);
    put16(zip, 1);
    put32(zip, directorySize);
    put32(zip, directoryOffset);
    put16(zip, 0);
    return zip;
}

}  // namespace kornblitz::demo
