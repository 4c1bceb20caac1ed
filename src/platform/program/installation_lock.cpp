// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/installation_lock.h"

#include "platform/files/host_names.h"
#include "platform/files/user_folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files/file_descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kornblitz {

namespace {

// The user database's home first, so that every start meets the same lock
// whatever the environment says; $HOME only for a user without an entry
// (some containers). Without either there is no lock folder at all.
QString userHome() {
    const QString home = userDatabaseHome();
    return home.isEmpty() ? usableUserFolder(qgetenv("HOME")) : home;
}

}  // namespace

// The same prefix reached through a link or with a trailing "/" is the same lock.
QString InstallationLock::canonicalInstallation(const QString& prefix) {
    const QString canonical = canonicalHostPath(prefix);
    return canonical.isEmpty() ? QDir::cleanPath(QDir(prefix).absolutePath()) : canonical;
}

QString userConfigFolder() { return inUserFolder(userHome(), "/.config/Kornblitz"); }

InstallationLock::InstallationLock(QString folder) : m_folder(std::move(folder)) {}
InstallationLock::~InstallationLock() = default;

QString InstallationLock::userLockFolder() { return inUserFolder(userConfigFolder(), "/locks"); }

QString InstallationLock::lockFileName(const QString& prefix) {
    const QByteArray hash =
        QCryptographicHash::hash(hostBytes(canonicalInstallation(prefix)), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QStringLiteral("prefix-") + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

QString InstallationLock::lockFilePath(const QString& prefix) const {
    return m_folder + QLatin1Char('/') + lockFileName(prefix);
}

// The lock is the kernel's lock on the open file, not the file's content:
// it ends with the process that holds it, however that ends, so a file left
// empty by a power cut or holding anything else locks nothing. Two starts
// racing for it get it one at a time. The file stays: removing it would let
// a third start lock a new file while the second still holds the old one.
InstallationLock::Outcome InstallationLock::tryLock(const QString& prefix) {
    const QString path = lockFilePath(prefix);
    if (m_lock.get() >= 0 && path == m_path)
        return Outcome::Taken;
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return Outcome::Unavailable;
    // Nobody else may open it, so nobody else can hold it.
    ::chmod(QFile::encodeName(m_folder).constData(), S_IRWXU);
    FileDescriptor lock(::open(QFile::encodeName(path).constData(),
                               O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR));
    struct stat status {};
    if (lock.get() < 0 || ::fstat(lock.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return Outcome::Unavailable;
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Unavailable;
    ::fchmod(lock.get(), S_IRUSR | S_IWUSR);
    // Who holds it, for a person who looks; nothing reads it.
    const QByteArray holder = QByteArray::number(::getpid()) + "\nkornblitz\n";
    if (::ftruncate(lock.get(), 0) == 0)
        (void)!::pwrite(lock.get(), holder.constData(), static_cast<std::size_t>(holder.size()), 0);
    m_lock = std::move(lock);
    m_path = path;
    return Outcome::Taken;
}

}  // namespace kornblitz
