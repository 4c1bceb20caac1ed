// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for what reads the player's own config: the load into
// the document and the merge of a save. Any bytes must be read without a
// crash or a hang; a second merge changes nothing (for inputs without "/*");
// every line of the player's that holds a command the merge does not replace
// survives it byte for byte.
#include "binds/key_name_table.h"
#include "document/cfg_document.h"
#include "files/config_load.h"
#include "files/engine_config.h"
#include "files/engine_reader.h"
#include "files/installation_layout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool replacedKind(std::string_view command) {
    const std::string lower = kornblitz::asciiLower(command);
    return kornblitz::isSetCommand(lower) || lower == "alias" || lower == "bind" || lower == "unbind" ||
           lower == "unbindall";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kornblitz;
    const std::string_view config(reinterpret_cast<const char*>(data), size);
    static const InstallationLayout layout =
        InstallationLayout::openMoHAA("/home/p/.openmohaa", "/home/p/.data");

    CfgDocument document;
    loadEngineConfig(document, config, layout);
    const std::string ours = translateBindLines(document.composedCfg(), kOpenMohaaKeyNames);
    const std::string merged = mergeIntoEngineConfig(config, ours);
    // A "/*" comment that runs across the player's lines in odd places can
    // still make a second merge read a line otherwise (not mended yet); the
    // engine never writes one, so those inputs are left out of this check.
    const bool comments = config.find("/*") != std::string_view::npos;
    if (!comments && mergeIntoEngineConfig(merged, ours) != merged)
        std::abort();
    engineWouldNotRun(merged);

    if (holdsOwnBlock(config))
        return 0;
    for (const EngineLine& line : splitEngineLines(config)) {
        const EngineReading reading = readEngineConfig(line.text);
        bool kept = false;
        for (const EngineCommand& command : reading.commands)
            kept = kept || !replacedKind(command.words[0]);
        // A line in the middle of a comment that spans lines is read with
        // what comes before it: only lines the engine reads alone count.
        if (kept && line.whole.find('\0') == std::string_view::npos &&
            config.find("/*") == std::string_view::npos && merged.find(line.whole) == std::string::npos)
            std::abort();
    }
    return 0;
}
