// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/host_files.h"

#include "platform/files/file_descriptor.h"

#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

namespace kornblitz {

namespace {

// When this program started: temporary files changed before then belong to
// a save that was interrupted, never to one still running.
const timespec kProgramStart = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

// Keeps errno as a failed call left it while the clean-up after it runs, so
// that the caller can tell the player the first failure's reason.
struct ErrnoKept {
    int saved = errno;
    ~ErrnoKept() { errno = saved; }
};

bool changedBeforeStart(const struct stat& status) {
    return status.st_mtim.tv_sec < kProgramStart.tv_sec ||
           (status.st_mtim.tv_sec == kProgramStart.tv_sec && status.st_mtim.tv_nsec < kProgramStart.tv_nsec);
}

// The folder of a file, opened, and the file's name in it.
struct Place {
    FileDescriptor folder{-1};
    std::string name;
};

bool openPlace(const QString& path, Place& place) {
    const std::string bytes = QFile::encodeName(path).toStdString();
    const std::size_t slash = bytes.rfind('/');
    const std::string folder = slash == std::string::npos
                                   ? std::string(".")
                                   : (slash == 0 ? std::string("/") : bytes.substr(0, slash));
    place.name = slash == std::string::npos ? bytes : bytes.substr(slash + 1);
    if (place.name.empty() || place.name == "." || place.name == "..") {
        errno = EINVAL;
        return false;
    }
    place.folder.reset(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return place.folder.get() >= 0;
}

// The six characters after the infix: letters and digits, at least one of
// each case and a digit, so that no word (a player's
// `omconfig.cfg.kornblitz-backup`) is ever taken for one.
bool isTemporaryMarker(std::string_view marker) {
    if (marker.size() != kTemporaryMarkerLength)
        return false;
    bool lower = false, upper = false, digit = false;
    for (char c : marker) {
        lower = lower || (c >= 'a' && c <= 'z');
        upper = upper || (c >= 'A' && c <= 'Z');
        digit = digit || (c >= '0' && c <= '9');
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return lower && upper && digit;
}

// Removes what an interrupted write of `name` left: regular files of this
// user named `<name>.kornblitz-<marker>`, last changed before this program
// started. Another file's leftovers wait for that file's next write, so a
// name the program never writes is never taken.
void removeStaleTemporaries(int folder, std::string_view name) {
    DIR* listing = ::fdopendir(::dup(folder));
    if (!listing)
        return;
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTemporaryName(entry->d_name, name))
            continue;
        struct stat status {};
        if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && changedBeforeStart(status))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(listing);
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Everything from `in` to its end into `out`.
bool copyContent(int in, int out) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!writeAll(out, buffer, static_cast<std::size_t>(got)))
            return false;
    }
}

// The last byte on the disk and the file closed without complaint: a full
// disk may only show here.
bool finish(FileDescriptor& file) {
    if (::fsync(file.get()) != 0 && errno != EINVAL)
        return false;
    const int fd = file.get();
    file.release();
    return ::close(fd) == 0 || errno == EINTR;
}

// A new temporary file beside `name`, open for writing.
std::string createTemporary(int folder, const std::string& name, mode_t mode, FileDescriptor& file) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string marker;
        do {
            marker.clear();
            for (std::size_t i = 0; i < kTemporaryMarkerLength; ++i)
                marker += kLetters[QRandomGenerator::global()->bounded(62)];
        } while (!isTemporaryMarker(marker));
        const std::string temporary = name + std::string(kTemporaryInfix) + marker;
        file.reset(
            ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file.get() >= 0)
            return temporary;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

CopyOutcome whatIsThere(int folder, const std::string& name) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? CopyOutcome::Copied : CopyOutcome::Failed;
    if (S_ISREG(status.st_mode) && status.st_size > 0)
        return CopyOutcome::TargetExisted;
    errno = EEXIST;  // something else stands in the place
    return CopyOutcome::Failed;
}

}  // namespace

bool isTemporaryName(std::string_view entry, std::string_view name) {
    return entry.size() == name.size() + kTemporaryInfix.size() + kTemporaryMarkerLength &&
           entry.substr(0, name.size()) == name &&
           entry.substr(name.size(), kTemporaryInfix.size()) == kTemporaryInfix &&
           isTemporaryMarker(entry.substr(name.size() + kTemporaryInfix.size()));
}

bool writeFileAtomically(const QString& path, std::string_view bytes) {
    Place place;
    if (!openPlace(path, place))
        return false;
    const int folder = place.folder.get();
    struct stat existing {};
    const bool exists = ::fstatat(folder, place.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        errno = EISDIR;
        return false;
    }
    const bool keepPermissions = exists && S_ISREG(existing.st_mode);
    removeStaleTemporaries(folder, place.name);

    FileDescriptor file(-1);
    // Until the permissions are carried over, nobody else may read it.
    const std::string temporary = createTemporary(folder, place.name, keepPermissions ? 0600 : 0666, file);
    if (temporary.empty())
        return false;
    bool written = writeAll(file.get(), bytes.data(), bytes.size());
    if (written && keepPermissions)
        written = ::fchmod(file.get(), existing.st_mode & 07777) == 0;
    written = written && finish(file);
    // rename() replaces a link in the file's place, not what it points to.
    if (!written || ::renameat(folder, temporary.c_str(), folder, place.name.c_str()) != 0) {
        const ErrnoKept kept;
        ::unlinkat(folder, temporary.c_str(), 0);
        return false;
    }
    ::fsync(folder);
    return true;
}

bool isPlainFile(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool hostEntryExists(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

void setFileReadOnly(const QString& path, bool readOnly) {
    const QByteArray bytes = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(bytes.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    mode_t mode = status.st_mode & 07777;
    mode = readOnly ? mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
    ::chmod(bytes.constData(), mode);
}

CopyOutcome copyFileUnlessPresent(const QString& from, const QString& to) {
    Place place;
    if (!openPlace(to, place))
        return CopyOutcome::Failed;
    const int folder = place.folder.get();
    // Also where the copy is already there: a kill between the link and the
    // unlink below leaves both.
    removeStaleTemporaries(folder, place.name);
    if (const CopyOutcome there = whatIsThere(folder, place.name); there != CopyOutcome::Copied)
        return there;

    // Only a regular file (links followed) is copied: opening a pipe would
    // wait for a writer, and a device such as /dev/zero never ends. The
    // check comes before the open, so that no device is opened at all, and
    // again on the open file, which is opened without waiting in case a
    // pipe took the file's place in between.
    const QByteArray sourcePath = QFile::encodeName(from);
    struct stat status {};
    if (::stat(sourcePath.constData(), &status) != 0)
        return CopyOutcome::Failed;
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return CopyOutcome::Failed;
    }
    const FileDescriptor in(::open(sourcePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0)
        return CopyOutcome::Failed;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return CopyOutcome::Failed;
    }

    // The copy is readable by no one who cannot read the source (a player's
    // config may hold a server's password): the source's read and write bits,
    // less the umask, from the moment the file exists. Execute, set-id and
    // sticky bits mean nothing for a copy and are dropped.
    FileDescriptor out(-1);
    const std::string temporary = createTemporary(folder, place.name, status.st_mode & 0666, out);
    if (temporary.empty())
        return CopyOutcome::Failed;
    if (!copyContent(in.get(), out.get()) || !finish(out)) {
        const ErrnoKept kept;
        ::unlinkat(folder, temporary.c_str(), 0);
        return CopyOutcome::Failed;
    }
    // Into place only where nothing is: a file that appeared meanwhile is
    // still never replaced. A file system without renameat2's flag takes a
    // hard link instead.
    int placed = ::renameat2(folder, temporary.c_str(), folder, place.name.c_str(), RENAME_NOREPLACE);
    int error = errno;
    if (placed != 0 && (error == EINVAL || error == ENOSYS || error == ENOTSUP)) {
        placed = ::linkat(folder, temporary.c_str(), folder, place.name.c_str(), 0);
        error = errno;
        ::unlinkat(folder, temporary.c_str(), 0);
    } else if (placed != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
    }
    if (placed == 0)
        return CopyOutcome::Copied;
    if (error == EEXIST && whatIsThere(folder, place.name) == CopyOutcome::TargetExisted)
        return CopyOutcome::TargetExisted;
    errno = error;
    return CopyOutcome::Failed;
}

}  // namespace kornblitz
