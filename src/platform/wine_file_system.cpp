#include "platform/wine_file_system.h"

#include "platform/file_descriptor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kornblitz {

namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Everything from `in` to its end into `out`, then onto the disk.
bool copyContent(int in, int out) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (!writeAll(out, buffer, static_cast<std::size_t>(got)))
            return false;
    }
    return ::fsync(out) == 0 || errno == EINVAL;
}

}  // namespace

WineFileSystem::WineFileSystem(const PathMapper& paths) : m_paths(paths) {}

bool WineFileSystem::writeWholeFile(const std::string& path, std::string_view bytes) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    if (!host || QFileInfo(*host).isDir())
        return false;
    // Written beside the target and renamed over it: a failure at any point
    // leaves the previous file whole.
    QSaveFile file(*host);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::string> WineFileSystem::readWholeFile(const std::string& path, std::size_t limit) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    // Only regular files: opening a pipe would wait for a writer, and a device
    // such as /dev/zero never ends.
    if (!host || !QFileInfo(*host).isFile())
        return std::nullopt;
    QFile file(*host);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 wanted =
        static_cast<qint64>(std::min<std::uint64_t>(limit, static_cast<std::uint64_t>(file.size())));
    const QByteArray content = file.read(wanted);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content.toStdString();
}

void WineFileSystem::setReadOnly(const std::string& path, bool readOnly) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    if (!host || !QFileInfo::exists(*host))
        return;
    QFileDevice::Permissions permissions = QFile::permissions(*host);
    if (readOnly)
        permissions &= ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup |
                         QFileDevice::WriteOther);
    else
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    QFile::setPermissions(*host, permissions);
}

void WineFileSystem::copyFileNoOverwrite(const std::string& from, const std::string& to) {
    copyFileUnlessPresent(from, to);
}

CopyOutcome WineFileSystem::copyFileUnlessPresent(const std::string& from, const std::string& to) {
    const std::optional<QString> target = m_paths.toHostPath(to);
    // A folder in the target's place is no kept file; a link, even a dangling
    // one, is never written through.
    if (!target || QFileInfo(*target).isDir())
        return CopyOutcome::Failed;
    if (QFileInfo(*target).exists() || QFileInfo(*target).isSymLink())
        return CopyOutcome::TargetExisted;
    const std::optional<QString> source = m_paths.toHostPath(from);
    if (!source)
        return CopyOutcome::Failed;
    const QByteArray sourcePath = QFile::encodeName(*source);
    const QByteArray targetPath = QFile::encodeName(*target);

    // Only a regular file (links followed) is copied: opening a pipe would
    // wait for a writer, and a device such as /dev/zero never ends. The
    // check comes before the open, so that no device is opened at all, and
    // again on the open file, which is opened without waiting in case a
    // pipe took the file's place in between.
    struct stat status {};
    if (::stat(sourcePath.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return CopyOutcome::Failed;
    const FileDescriptor in(::open(sourcePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return CopyOutcome::Failed;

    // O_EXCL: a file that appeared meanwhile is still never replaced. The
    // mode is that of any newly written file (0666 less the umask), not the
    // source's: no copy is ever writable by everyone, none carries a
    // read-only attribute over.
    const FileDescriptor out(::open(targetPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return errno == EEXIST ? CopyOutcome::TargetExisted : CopyOutcome::Failed;
    if (!copyContent(in.get(), out.get())) {
        // A half copy would pass for the finished one and never be replaced.
        ::unlink(targetPath.constData());
        return CopyOutcome::Failed;
    }
    return CopyOutcome::Copied;
}

void WineFileSystem::deleteFile(const std::string& path) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    if (host && QFileInfo(*host).isFile())
        QFile::remove(*host);
}

}  // namespace kornblitz
