// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/mapped_file_system.h"

#include "platform/files/host_files.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace kornblitz {

// Carries out file operations for paths that m_paths first turns into host paths, then hands them
// to the host_files functions or to Qt. A path that does not map ends the operation there. Failed
// reads, writes and copies leave an error number in m_lastError, which lastProblem() returns with
// a readable path. Success does not clear it, and deleting, changing read-only or checking for
// existence does not set it, so it is to be asked for right after a failure. The mapper is held by
// reference and must outlive this object.
MappedFileSystem::MappedFileSystem(const PathMapper& paths) : m_paths(paths) {}

namespace {

// Why a file cannot be read: asked after the read failed, for the message.
int readProblem(const QString& host) {
    // The type is checked before the open, so a folder gives EISDIR and a pipe or device EINVAL
    // without being opened. O_NONBLOCK keeps the open from waiting should a pipe have taken the
    // file's place since. If nothing is wrong by now, EIO stands for the read that failed.
    const QByteArray bytes = QFile::encodeName(host);
    struct stat status {};
    if (::stat(bytes.constData(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    const int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return EIO;
}

}  // namespace

bool MappedFileSystem::writeWholeFile(const std::string& path, std::string_view bytes) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    if (!host) {
        noteFailure(ENOENT);
        return false;
    }
    if (writeFileAtomically(*host, bytes))
        return true;
    noteFailure(errno);
    return false;
}

bool MappedFileSystem::isPlainFile(const std::string& path) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    // The qualified name picks the free function; unqualified, the member of the same name would
    // hide it.
    return host && kornblitz::isPlainFile(*host);
}

std::optional<std::string> MappedFileSystem::readWholeFile(const std::string& path, std::size_t limit) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    // Only regular files: opening a pipe would wait for a writer, and a device
    // such as /dev/zero never ends.
    if (!host) {
        noteFailure(ENOENT);
        return std::nullopt;
    }
    QFile file(*host);
    if (!QFileInfo(*host).isFile() || !file.open(QIODevice::ReadOnly)) {
        noteFailure(readProblem(*host));
        return std::nullopt;
    }
    // Compared as unsigned 64-bit, so a very large limit does not turn negative. With a limit of
    // 100, a file of 5000 bytes yields its first 100, and that is no failure.
    const qint64 wanted =
        static_cast<qint64>(std::min<std::uint64_t>(limit, static_cast<std::uint64_t>(file.size())));
    const QByteArray content = file.read(wanted);
    // An empty result can mean an empty file or a failed read; only error() tells them apart.
    if (file.error() != QFileDevice::NoError) {
        noteFailure(EIO);
        return std::nullopt;
    }
    return content.toStdString();
}

void MappedFileSystem::setReadOnly(const std::string& path, bool readOnly) {
    if (const std::optional<QString> host = m_paths.toHostPath(path))
        setFileReadOnly(*host, readOnly);
}

void MappedFileSystem::copyFileNoOverwrite(const std::string& from, const std::string& to) {
    // The outcome is dropped, but a failure can still be asked for through lastProblem().
    copyFileUnlessPresent(from, to);
}

CopyOutcome MappedFileSystem::copyFileUnlessPresent(const std::string& from, const std::string& to) {
    const std::optional<QString> source = m_paths.toHostPath(from);
    const std::optional<QString> target = m_paths.toHostPath(to);
    if (!source || !target) {
        noteFailure(ENOENT);
        return CopyOutcome::Failed;
    }
    const CopyOutcome outcome = kornblitz::copyFileUnlessPresent(*source, *target);
    // TargetExisted is an answer rather than a failure and leaves the last error as it was.
    if (outcome == CopyOutcome::Failed)
        noteFailure(errno);
    return outcome;
}

bool MappedFileSystem::entryExists(const std::string& path) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    return host && hostEntryExists(*host);
}

namespace {

// The host path as a player finds it in a file manager: the links on the
// way resolved (a prefix's "dosdevices/c:" becomes its "drive_c"), from the
// deepest folder that exists; the rest as named.
QString resolvedForPeople(const QString& host) {
    QString folder = host;
    QString rest;
    while (!folder.isEmpty() && folder != QStringLiteral("/")) {
        const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        // Each round moves one name from `folder` to `rest`, its slash included. For
        // "/p/dosdevices/c:/New/x.cfg" with "New" missing, the second round resolves
        // "/p/dosdevices/c:" and gives "/p/drive_c/New/x.cfg". The last name is never resolved, so
        // a link there shows under its own name.
        rest.prepend(folder.mid(slash));
        folder.truncate(slash);
        const QString canonical =
            QFileInfo(folder.isEmpty() ? QStringLiteral("/") : folder).canonicalFilePath();
        if (!canonical.isEmpty())
            return (canonical == QStringLiteral("/") ? QString() : canonical) + rest;
    }
    return host;
}

}  // namespace

FileProblem MappedFileSystem::lastProblem(const std::string& path) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    return {m_lastError, host ? resolvedForPeople(*host).toStdString() : std::string()};
}

void MappedFileSystem::deleteFile(const std::string& path) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    // isFile() follows links, so a link to a regular file passes too, and remove() then takes away
    // the link, not its target. Folders are left alone.
    if (host && QFileInfo(*host).isFile())
        QFile::remove(*host);
}

}  // namespace kornblitz
