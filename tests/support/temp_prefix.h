// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace kornblitz::testing {

// A throw-away Wine prefix: dosdevices/c: -> ../drive_c with C:\Windows\SOUNDS.
class TempPrefix {
public:
    TempPrefix() {
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("dosdevices"));
        root.mkpath(QStringLiteral("drive_c/windows/Sounds"));
        QFile::link(QStringLiteral("../drive_c"), m_dir.path() + QStringLiteral("/dosdevices/c:"));
    }

    QString path() const { return m_dir.path(); }
    QString driveC() const { return m_dir.path() + QStringLiteral("/drive_c"); }

    void makeDirs(const QString& relativeToDriveC) const { QDir(driveC()).mkpath(relativeToDriveC); }

    void putFile(const QString& relativeToDriveC, const QByteArray& content) const {
        QFile file(driveC() + QLatin1Char('/') + relativeToDriveC);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }

    QByteArray fileContent(const QString& relativeToDriveC) const {
        QFile file(driveC() + QLatin1Char('/') + relativeToDriveC);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const QString& relativeToDriveC) const {
        return QFile::exists(driveC() + QLatin1Char('/') + relativeToDriveC);
    }

    bool isReadOnly(const QString& relativeToDriveC) const {
        const auto permissions = QFile::permissions(driveC() + QLatin1Char('/') + relativeToDriveC);
        // The *User flags say what the current user may do, and root may always
        // write; the mode bits are what the attribute changes.
        return !(permissions & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace kornblitz::testing
