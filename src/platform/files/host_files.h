// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/file_system.h"

#include <QString>

#include <string_view>

namespace kornblitz {

// Whole-file operations on host paths, safe against a full disk, a kill at
// any moment and a symbolic link in the last component. The Wine file system
// calls them after mapping a Windows path; native installations use them
// directly. Links in the folders above the file are followed, as Wine does.

// Replaces or creates `path` with exactly `bytes`: written to a temporary
// file beside it, onto the disk, then renamed over it. A failure at any point
// (a full disk included) leaves the previous file byte for byte. A link in
// the file's place is itself replaced by the regular file, never written
// through; a folder there is a failure. An existing regular file's
// permissions carry over.
bool writeFileAtomically(const QString& path, std::string_view bytes);

// Whether a regular file itself, not a link to one, is at `path`.
bool isPlainFile(const QString& path);

// Whether anything is at `path`, a link that leads nowhere included.
bool hostEntryExists(const QString& path);

// Read-only is the absence of write bits. Only a regular file is changed: a
// link is never followed, a missing file is left alone.
void setFileReadOnly(const QString& path, bool readOnly);

// Copies the regular file `from` to a new file `to`, never replacing anything
// there. The copy has the source's read and write bits less the umask, never
// more than the source. The copy is made under a temporary name and
// linked into place when complete, so a kill leaves no copy or a whole one.
// TargetExisted only for a regular non-empty file at `to`; anything else
// there (a link, a dangling one too, a folder, a pipe, an empty file) is
// Failed, as is a source that is no regular file or cannot be read.
CopyOutcome copyFileUnlessPresent(const QString& from, const QString& to);

// The temporary name pattern of the writes above: `<name>.kornblitz-XXXXXX`,
// the six characters letters and digits with at least one digit and one
// letter of each case. Leftovers of an interrupted write of `<name>` are
// removed by the next write of `<name>` into the same folder: regular files of
// this user under that pattern, last changed before this program started.
// Nothing else in a folder is ever deleted.
inline constexpr std::string_view kTemporaryInfix = ".kornblitz-";
inline constexpr std::size_t kTemporaryMarkerLength = 6;

// Whether `entry` is a temporary name this program makes for `name`.
bool isTemporaryName(std::string_view entry, std::string_view name);

}  // namespace kornblitz
