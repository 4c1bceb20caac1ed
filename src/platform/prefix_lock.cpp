// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prefix_lock.h"

#include "platform/host_names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace kornblitz {

namespace {

QString userHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return QFile::decodeName(found->pw_dir);
    // A user without an entry (some containers) has only the environment.
    return QDir::homePath();
}

}  // namespace

// The same prefix reached through a link or with a trailing "/" is the same lock.
QString PrefixLock::canonicalInstallation(const QString& prefix) {
    const QString canonical = canonicalHostPath(prefix);
    return canonical.isEmpty() ? QDir::cleanPath(QDir(prefix).absolutePath()) : canonical;
}

PrefixLock::PrefixLock(QString folder) : m_folder(std::move(folder)) {}
PrefixLock::~PrefixLock() = default;

QString PrefixLock::userLockFolder() { return userHome() + QStringLiteral("/.config/Kornblitz/locks"); }

QString PrefixLock::lockFileName(const QString& prefix) {
    const QByteArray hash =
        QCryptographicHash::hash(hostBytes(canonicalInstallation(prefix)), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QStringLiteral("prefix-") + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

QString PrefixLock::lockFilePath(const QString& prefix) const {
    return m_folder + QLatin1Char('/') + lockFileName(prefix);
}

PrefixLock::Outcome PrefixLock::tryLock(const QString& prefix) {
    const QString path = lockFilePath(prefix);
    if (m_lock && path == m_path)
        return Outcome::Taken;
    if (!QDir().mkpath(m_folder))
        return Outcome::Unavailable;
    auto lock = std::make_unique<QLockFile>(path);
    // The program runs for hours: only a dead owner makes a lock stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::Unavailable;
    m_lock = std::move(lock);
    m_path = path;
    return Outcome::Taken;
}

}  // namespace kornblitz
