#include "platform/wine_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace kornblitz {

namespace {

QString withoutTrailingSlashes(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The existing entry of `dir` named `name` in any letter case, else `name`
// itself so that a new file or folder can be created under it.
QString matchEntry(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    const QString folded = name.toCaseFolded();
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.toCaseFolded() == folded)
            return entry;
    }
    return name;
}

}  // namespace

WinePathMapper::WinePathMapper(QString prefixDir) : m_prefix(withoutTrailingSlashes(std::move(prefixDir))) {}

QString WinePathMapper::prefixFromEnvironment() {
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        return withoutTrailingSlashes(prefix);
    return QDir::homePath() + QStringLiteral("/.wine");
}

std::optional<QString> WinePathMapper::toHostPath(const std::string& windowsPath) const {
    const QString path = QString::fromStdString(windowsPath);
    if (path.size() < 2 || path[1] != QLatin1Char(':'))
        return std::nullopt;
    const QChar letter = path[0].toLower();
    if (letter < QLatin1Char('a') || letter > QLatin1Char('z'))
        return std::nullopt;
    const QString drive = m_prefix + QStringLiteral("/dosdevices/") + letter + QLatin1Char(':');
    if (!QFileInfo(drive).isDir())
        return std::nullopt;

    // Windows accepts "/" as a separator too; splitting on it as well keeps a
    // "/" inside a name from reaching the host path as a separator of its own.
    QStringList components;
    const QStringList parts =
        path.mid(2).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!components.isEmpty())
                components.removeLast();
            continue;
        }
        components.append(part);
    }

    QString host = drive;
    for (const QString& component : components)
        host += QLatin1Char('/') + matchEntry(host, component);
    return host;
}

}  // namespace kornblitz
