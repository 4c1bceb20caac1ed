// SPDX-License-Identifier: GPL-3.0-or-later
// Reads Lutris game files with yaml-cpp. Built as a module of its own and
// loaded only when a search meets a Lutris game file, so that an ordinary
// start neither maps yaml-cpp nor resolves its symbols.
#include "platform/wine/lutris_yaml_module.h"

#include <yaml-cpp/yaml.h>

#include <exception>
#include <string>

extern "C" __attribute__((visibility("default"))) void kornblitz_lutris_game_prefix(const char* yaml,
                                                                                    std::size_t size,
                                                                                    KornblitzTakeText take,
                                                                                    void* context) {
    try {
        const YAML::Node root = YAML::Load(std::string(yaml, size));
        if (!root.IsMap())
            return;
        const YAML::Node game = root["game"];
        if (!game.IsMap())
            return;
        const YAML::Node prefix = game["prefix"];
        if (!prefix.IsScalar())
            return;
        const std::string& text = prefix.Scalar();
        take(context, text.data(), text.size());
    } catch (const std::exception&) {
        // Not a game file this program can read: nothing found.
    }
}
