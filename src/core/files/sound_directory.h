// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/translatable.h"

#include <array>
#include <string>
#include <string_view>

namespace kornblitz {

class FileSystem;
struct InstallationLayout;

// The folder the cues are played from; it also holds the packs the tool copies.
inline constexpr std::string_view kSoundDirectory = "C:\\Windows\\SOUNDS\\";

// Full Windows path of a cue, e.g. "C:\Windows\SOUNDS\ja.wav".
std::string soundCuePath(std::string_view fileName);

// Every cue file the program plays (UTF-8 names; five hold ü or ä).
extern const std::array<std::string_view, 50> kSoundCueFiles;

// The packs expected beside the cues: two edition packs, ten add-on packs.
extern const std::array<std::string_view, 12> kSoundDirectoryPacks;

// True when the layout's sound folder holds none of the cue files: then no
// cue is played at all, and silentCuesNotice says once where they were
// looked for. A folder missing only some keeps the alert of each missing cue.
bool soundFolderLacksEveryCue(FileSystem& files, const InstallationLayout& layout);
std::string silentCuesNotice(const InstallationLayout& layout);
inline constexpr const char* kSilentCuesNotice = KORNBLITZ_TRANSLATE_NOOP(
    "Files", "Kornblitz spielt keine Klänge: %1 enthält keine seiner Klangdateien (etwa ja.wav).");

}  // namespace kornblitz
