// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The entry point of the Lutris game-file module (see lutris_yaml_module.cpp).
// A plain C interface, so that no C++ object crosses the module's border.

#include <cstddef>

extern "C" {

// Receives text found by the module; valid only during the call.
using KornblitzTakeText = void (*)(void* context, const char* text, std::size_t size);

// Calls `take` once with the text of `game: prefix:` in the YAML document
// `yaml`, or not at all when there is none. Never throws.
using KornblitzLutrisGamePrefix = void (*)(const char* yaml, std::size_t size, KornblitzTakeText take,
                                           void* context);
}

// The module's file name and the name of its entry point.
#define KORNBLITZ_LUTRIS_MODULE "kornblitz_lutris_yaml.so"
#define KORNBLITZ_LUTRIS_ENTRY "kornblitz_lutris_game_prefix"
