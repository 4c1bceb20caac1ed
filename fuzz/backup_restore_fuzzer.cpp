// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the restore of the player's backups: an input holds
// the three files of the bind, cvar and alias section, split at "\x1e". Any
// bytes must be restored without a crash or a hang into sections whose
// slots are the files' lines; saved and restored again they stay as they
// are, and a slot written or added changes that slot alone. The check is
// shared with the replay in tests/core/ (tests/support/own_files_check.h).
#include "support/own_files_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::string> fault = kornblitz::testing::backupRestoreFault(input)) {
        std::fprintf(stderr, "%s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
