// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for what reads the player's own config: the load into
// the document and the merge of a save, and the removal of the former exec
// line from an edition's autoexec.cfg. Any bytes must be read without a
// crash or a hang; the merge must keep the player's lines and change nothing
// when run again, the removal take that line only. The checks are shared
// with the replay in tests/core/ (tests/support/own_files_check.h).
#include "support/own_files_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The same bytes serve as the engine's config and as an autoexec.cfg.
    for (const auto check : {kornblitz::testing::mergeFault, kornblitz::testing::execLineRemovalFault}) {
        if (const std::optional<std::string> fault = check(input)) {
            std::fprintf(stderr, "%s\n", fault->c_str());
            std::abort();
        }
    }
    return 0;
}
