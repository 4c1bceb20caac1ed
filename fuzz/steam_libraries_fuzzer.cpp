// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the reader of Steam's library list
// (libraryfolders.vdf), which the prefix search reads
// in the player's home: any bytes must be read without a crash or a hang,
// and what it finds must hold as tests/support/launcher_files_check.h says,
// which the replay in tests/platform/ shares.
#include "support/launcher_files_check.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::optional<std::string> fault = kornblitz::testing::steamLibrariesFault(file)) {
        std::fprintf(stderr, "%s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
