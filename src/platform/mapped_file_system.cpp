// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mapped_file_system.h"

#include "platform/host_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>

namespace kornblitz {

MappedFileSystem::MappedFileSystem(const PathMapper& paths) : m_paths(paths) {}

// A path the mapper has no host path for gives false here and nothing is written, so callers see
// an unmappable path and a failed write alike.
bool MappedFileSystem::writeWholeFile(const std::string& path, std::string_view bytes) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    return host && writeFileAtomically(*host, bytes);
}

bool MappedFileSystem::isPlainFile(const std::string& path) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    // The namespace must be spelled out: inside the class the bare name finds this method, which
    // hides the free function taking a host path.
    return host && kornblitz::isPlainFile(*host);
}

std::optional<std::string> MappedFileSystem::readWholeFile(const std::string& path, std::size_t limit) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    // Only regular files: opening a pipe would wait for a writer, and a device
    // such as /dev/zero never ends.
    if (!host || !QFileInfo(*host).isFile())
        return std::nullopt;
    QFile file(*host);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file longer than the limit is cut, not refused: with a limit of 100, a file of 250 bytes
    // gives its first 100 and one of 40 gives all 40. Both sides are compared as 64-bit unsigned
    // values because std::min needs one type.
    const qint64 wanted =
        static_cast<qint64>(std::min<std::uint64_t>(limit, static_cast<std::uint64_t>(file.size())));
    const QByteArray content = file.read(wanted);
    // read() returns an empty array both for an empty file and after a failure; only error() tells
    // the two apart.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content.toStdString();
}

void MappedFileSystem::setReadOnly(const std::string& path, bool readOnly) {
    if (const std::optional<QString> host = m_paths.toHostPath(path))
        setFileReadOnly(*host, readOnly);
}

void MappedFileSystem::copyFileNoOverwrite(const std::string& from, const std::string& to) {
    // The outcome is dropped, so a caller who must know whether the target was already there has
    // to use copyFileUnlessPresent.
    copyFileUnlessPresent(from, to);
}

CopyOutcome MappedFileSystem::copyFileUnlessPresent(const std::string& from, const std::string& to) {
    const std::optional<QString> source = m_paths.toHostPath(from);
    const std::optional<QString> target = m_paths.toHostPath(to);
    // Both ends must map before anything is copied.
    if (!source || !target)
        return CopyOutcome::Failed;
    return kornblitz::copyFileUnlessPresent(*source, *target);
}

bool MappedFileSystem::entryExists(const std::string& path) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    return host && hostEntryExists(*host);
}

void MappedFileSystem::deleteFile(const std::string& path) {
    const std::optional<QString> host = m_paths.toHostPath(path);
    // isFile() follows links while remove() takes away the link itself, so a link to a file goes
    // and its target stays. Folders and links leading nowhere are left alone.
    if (host && QFileInfo(*host).isFile())
        QFile::remove(*host);
}

}  // namespace kornblitz
