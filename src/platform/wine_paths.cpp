#include "platform/wine_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QDirIterator>

#include <vector>

namespace kornblitz {

namespace {

QString withoutTrailingSlashes(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The existing entry of `dir` named `name` in any letter case; no value when
// there is none.
std::optional<QString> existingEntry(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    const QString folded = name.toCaseFolded();
    QDirIterator entries(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString entry = entries.fileName();
        if (entry.toCaseFolded() == folded)
            return entry;
    }
    return std::nullopt;
}

bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

}  // namespace

WinePathMapper::WinePathMapper(QString prefixDir) : m_prefix(withoutTrailingSlashes(std::move(prefixDir))) {}

QString WinePathMapper::prefixFromEnvironment() {
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        return withoutTrailingSlashes(prefix);
    return QDir::homePath() + QStringLiteral("/.wine");
}

std::optional<QString> WinePathMapper::toHostPath(const std::string& windowsPath) const {
    // Longer than any path Windows accepts: no need to decode it first.
    if (windowsPath.size() > 3 * static_cast<std::size_t>(kLongestWindowsPath))
        return std::nullopt;
    const QString path = QString::fromStdString(windowsPath);
    // A NUL ends a path on Windows and cannot stand in a host name.
    if (path.size() > kLongestWindowsPath || path.contains(QChar(0)))
        return std::nullopt;
    if (path.size() < 2 || path[1] != QLatin1Char(':'))
        return std::nullopt;
    // Only the 26 letters name drives; lowering first would let "K" (Kelvin
    // sign) or dotted "İ" stand for one.
    const char16_t letter = path[0].unicode();
    if (!((letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z')))
        return std::nullopt;
    const QString drive = m_prefix + QStringLiteral("/dosdevices/") +
                          QChar(letter >= u'a' ? letter : static_cast<char16_t>(letter - u'A' + u'a')) +
                          QLatin1Char(':');
    if (!QFileInfo(drive).isDir())
        return std::nullopt;

    // Windows accepts "/" as a separator too; splitting on it as well keeps a
    // "/" inside a name from reaching the host path as a separator of its own.
    std::vector<QStringView> components;
    const QStringView rest = QStringView(path).mid(2);
    qsizetype begin = 0;
    while (begin < rest.size()) {
        qsizetype end = begin;
        while (end < rest.size() && !isSeparator(rest[end]))
            ++end;
        const QStringView part = rest.mid(begin, end - begin);
        begin = end + 1;
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!components.empty())
                components.pop_back();
            continue;
        }
        components.push_back(part);
    }

    // Once a component does not exist, nothing below it can: the rest is
    // taken as given without looking, which keeps long paths linear.
    QString host = drive;
    host.reserve(drive.size() + rest.size() + 1);
    bool lookUp = true;
    for (const QStringView component : components) {
        host += QLatin1Char('/');
        if (lookUp) {
            const std::optional<QString> entry = existingEntry(host.chopped(1), component.toString());
            lookUp = entry.has_value();
            host += entry ? *entry : component;
        } else {
            host += component;
        }
    }
    return host;
}

}  // namespace kornblitz
