// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the mapping of Windows paths onto the prefix: any
// input must map inside its drive's folder, or not at all, without a crash
// or a hang.
#include "support/path_mapping_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kornblitz;
    static const testing::PathMappingPlayground playground;
    static const WinePathMapper mapper(playground.prefix());

    const std::string input(reinterpret_cast<const char*>(data), size);
    // As given, and below C:\ where the prefix has the most to trip over. An
    // input starting with "*" also runs repeated to around Windows' path
    // limit, where short inputs cannot reach.
    std::string repeated;
    if (size > 1 && input[0] == '*') {
        repeated = "C:\\";
        while (repeated.size() < 33000)
            repeated.append(input, 1);
    }
    for (const std::string& path : {input, "C:\\" + input, repeated}) {
        if (const std::optional<std::string> fault = testing::pathMappingFault(mapper, path)) {
            std::fprintf(stderr, "path mapping fault: %s\n", fault->c_str());
            std::abort();
        }
    }
    return 0;
}
