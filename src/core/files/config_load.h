// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/installation_layout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kornblitz {

class CfgDocument;

// What a load took from the player's config.
struct ConfigLoadSummary {
    std::size_t settings = 0;      // cvars with a place, each counted once
    std::size_t keys = 0;          // keys bound there with a place
    std::size_t aliases = 0;       // aliases with a place
    std::size_t withoutPlace = 0;  // commands this program has no place for
};

// A config larger than this is not loaded: no config the game writes comes
// near it.
inline constexpr std::size_t kMaxLoadedConfigBytes = 1024 * 1024;

// Makes `document` what the engine would hold after running `config` (read
// as the engine reads it, engine_reader.h), in this program's own lines: the
// start-up text, then every cvar, bind and alias of the config that has a
// slot here, with the player's value. set/seta/sets/setu set a cvar (names
// without regard to case, the last one wins); bind, unbind and unbindall
// bind keys as the engine's key names say (`layout.keyNames` translated
// back); an alias takes the slot of its name or the next free one. What
// has no slot stays out of the document and is counted.
ConfigLoadSummary loadEngineConfig(CfgDocument& document, std::string_view config,
                                   const InstallationLayout& layout);

// The cvar value as a line of this program writes it ("seta " + cvar + blank
// + value), read back the way the engine reads it, or nothing when `line`
// sets another cvar or nothing. The cvar is compared without regard to case.
std::optional<std::string> cvarValueIn(std::string_view line, std::string_view cvar);

}  // namespace kornblitz
