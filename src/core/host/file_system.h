// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kornblitz {

// Why a file operation failed, for the player: the system's error number
// (errno; 0 when no reason is known) and where the file lies on the host
// (empty when the path leads nowhere there).
struct FileProblem {
    int errorNumber = 0;
    std::string hostPath;
};

// What a copy that must not replace anything did.
enum class CopyOutcome { Copied, TargetExisted, Failed };

// The files the tool touches, named by Windows paths (UTF-8, backslashes) as
// the game and the user know them. The platform maps them onto real files.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates or replaces the file with exactly `bytes`. A failed write (a
    // full disk included) leaves a previous file as it was. A link in the
    // file's place is replaced, never written through. False when the file
    // cannot be written.
    virtual bool writeWholeFile(const std::string& path, std::string_view bytes) = 0;

    // The whole content, or no value when the file cannot be opened or read.
    // Reading stops after `limit` bytes, so a huge file never fills the
    // memory: a result of `limit` bytes may be the start of a longer file.
    virtual std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit) = 0;

    // Whether a regular file itself (not a link to one) is at `path`: the
    // one kind of entry whose content a replacing write would lose.
    virtual bool isPlainFile(const std::string& path) = 0;
    // Whether anything at all is at `path`: a file, a folder, a link (one
    // that leads nowhere too).
    virtual bool entryExists(const std::string& path) = 0;
    // Whether a file is there that can be read.
    virtual bool canRead(const std::string& path) { return readWholeFile(path, 0).has_value(); }

    // Read-only attribute; a missing file is left alone without complaint.
    virtual void setReadOnly(const std::string& path, bool readOnly) = 0;

    // Copies without ever overwriting; failures are not reported.
    virtual void copyFileNoOverwrite(const std::string& from, const std::string& to) = 0;

    // Copies a regular file byte for byte into a new file that nobody may
    // read or write who may not do so with the source, unless `to` exists
    // already: that one is never replaced. TargetExisted only
    // for a regular non-empty file there; anything else in its place (a link,
    // a folder, a pipe, an empty file) is Failed. A failed or interrupted
    // copy leaves no file at `to`.
    virtual CopyOutcome copyFileUnlessPresent(const std::string& from, const std::string& to) = 0;

    // Deleting a missing file does nothing.
    virtual void deleteFile(const std::string& path) = 0;

    // Why the last write, read or copy that failed did so, and where `path`
    // is on the host: asked right after the failure, for its message.
    virtual FileProblem lastProblem(const std::string& path) { return {0, path}; }
};

}  // namespace kornblitz
