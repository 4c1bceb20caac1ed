// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prefix_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace kornblitz {

namespace {

QString lockFolder() {
    // Qt makes up a runtime folder when XDG_RUNTIME_DIR is unset; the config
    // folder is the better place then.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/kornblitz");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kornblitz/locks");
}

}  // namespace

// The same prefix reached through a link or with a trailing "/" is the same lock.
QString PrefixLock::canonicalInstallation(const QString& prefix) {
    const QString canonical = QFileInfo(prefix).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(prefix).absolutePath()) : canonical;
}

PrefixLock::PrefixLock() = default;
PrefixLock::~PrefixLock() = default;

QString PrefixLock::lockFilePath(const QString& prefix) {
    const QByteArray hash =
        QCryptographicHash::hash(canonicalInstallation(prefix).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return lockFolder() + QStringLiteral("/prefix-") + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

bool PrefixLock::tryLock(const QString& prefix) {
    const QString path = lockFilePath(prefix);
    if (m_lock && path == m_path)
        return true;
    QDir().mkpath(QFileInfo(path).path());
    auto lock = std::make_unique<QLockFile>(path);
    // The program runs for hours: only a dead owner makes a lock stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        // A folder that cannot hold locks does not keep the program from
        // running; only another program's lock does.
        return lock->error() != QLockFile::LockFailedError;
    m_lock = std::move(lock);
    m_path = path;
    return true;
}

}  // namespace kornblitz
