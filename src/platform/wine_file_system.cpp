#include "platform/wine_file_system.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>

namespace kornblitz {

WineFileSystem::WineFileSystem(const WinePathMapper& paths) : m_paths(paths) {}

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
    const std::optional<QString> source = m_paths.toHostPath(from);
    const std::optional<QString> target = m_paths.toHostPath(to);
    if (!source || !target || QFileInfo::exists(*target))
        return;
    QFile::copy(*source, *target);
}

CopyOutcome WineFileSystem::copyFileUnlessPresent(const std::string& from, const std::string& to) {
    const std::optional<QString> source = m_paths.toHostPath(from);
    const std::optional<QString> target = m_paths.toHostPath(to);
    // A folder in the target's place is no kept file; a link, even a dangling
    // one, is never written through.
    if (!target || QFileInfo(*target).isDir())
        return CopyOutcome::Failed;
    if (QFileInfo(*target).exists() || QFileInfo(*target).isSymLink())
        return CopyOutcome::TargetExisted;
    // Only a regular file, and the bytes written by us: QFile::copy would carry
    // a read-only attribute over to the copy.
    if (!source || !QFileInfo(*source).isFile())
        return CopyOutcome::Failed;
    QFile in(*source);
    QFile out(*target);
    if (!in.open(QIODevice::ReadOnly))
        return CopyOutcome::Failed;
    // NewOnly: a file that appeared meanwhile is still never replaced.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return out.exists() ? CopyOutcome::TargetExisted : CopyOutcome::Failed;
    bool copied = true;
    while (copied && !in.atEnd()) {
        const QByteArray chunk = in.read(64 * 1024);
        copied = in.error() == QFileDevice::NoError && out.write(chunk) == chunk.size();
    }
    copied = copied && in.error() == QFileDevice::NoError && out.flush();
    out.close();
    copied = copied && out.error() == QFileDevice::NoError;
    if (!copied) {
        // A half copy would pass for the kept file and never be replaced.
        out.remove();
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
