// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wine/wine_registry.h"

#include "platform/files/file_descriptor.h"
#include "platform/wine/wine_registry_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace kornblitz {

namespace {

// Far beyond any real registry file; a larger file is read only this far
// (a cut file yields a value whole or not at all).
constexpr off_t kLargestRegistryFile = 512LL * 1024 * 1024;

}  // namespace

bool WineRegistry::FileIdentity::operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
}

WineRegistry::FileIdentity WineRegistry::identityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size, static_cast<long long>(status.st_mtim.tv_sec),
            status.st_mtim.tv_nsec};
}

WineRegistry::WineRegistry(QString prefixDir) : m_prefix(std::move(prefixDir)) {}

const std::string& WineRegistry::fileBytes(bool machine) {
    LoadedFile& file = m_files[machine ? 1 : 0];
    const QByteArray path =
        QFile::encodeName(m_prefix + (machine ? QStringLiteral("/system.reg") : QStringLiteral("/user.reg")));

    struct stat status {};
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        file = LoadedFile();
        return file.bytes;
    }
    if (file.loaded && file.identity == identityOf(status))
        return file.bytes;

    file = LoadedFile();
    // Non-blocking, so that a pipe swapped in after the check above cannot
    // hold the open; the descriptor's own status is what counts.
    const FileDescriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return file.bytes;

    // Memory for the file's own size only; a file that grows meanwhile is
    // read as far as it reached when it was opened.
    std::string bytes(static_cast<std::size_t>(std::min(status.st_size, kLargestRegistryFile)), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return file.bytes;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    file.loaded = true;
    file.identity = identityOf(status);
    file.bytes = std::move(bytes);
    return file.bytes;
}

std::string WineRegistry::readRegistryText(RegistryRoot root, const std::string& keyPath,
                                           const std::string& valueName) {
    const bool machine = root == RegistryRoot::LocalMachine;
    const RegistryFileValue value = lookUpRegistryFileValue(
        fileBytes(machine), machine, QString::fromStdString(keyPath), QString::fromStdString(valueName));
    switch (value.kind) {
        case RegistryFileValue::Kind::Missing:
            return {};
        case RegistryFileValue::Kind::NotText:
            throw RegistryError("Invalid data type for '" + valueName + "'");
        case RegistryFileValue::Kind::Text:
            break;
    }
    return value.text.toStdString();
}

}  // namespace kornblitz
