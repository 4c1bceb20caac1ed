// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/host_paths.h"

#include <QDir>

namespace kornblitz {

HostPathMapper::HostPathMapper(const QStringList& roots) {
    // A folder that is missing or relative holds nothing: never the whole
    // file system or the working directory.
    for (const QString& root : roots)
        if (QDir::isAbsolutePath(root))
            m_roots.append(QDir::cleanPath(root));
}

std::optional<QString> HostPathMapper::toHostPath(const std::string& path) const {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        return std::nullopt;
    const QString clean = QDir::cleanPath(QString::fromStdString(path));
    for (const QString& root : m_roots) {
        if (clean == root || clean.startsWith(root == QLatin1String("/") ? root : root + QLatin1Char('/')))
            return clean;
    }
    return std::nullopt;
}

}  // namespace kornblitz
