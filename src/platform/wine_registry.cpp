/*
 * Answers registry text queries straight from a Wine prefix's hive files. Each query picks the
 * file by root, reads it afresh and passes its bytes to the file lookup, so a change that has
 * reached the disk shows in the next query. The kind of the value found then decides between text,
 * an empty string and an exception.
 */
#include "platform/wine_registry.h"

#include "platform/wine_registry_file.h"

#include <QFile>
#include <QFileInfo>

namespace kornblitz {

namespace {

// Far beyond any real registry file; keeps a device or a runaway file from
// being read without end.
constexpr qint64 kLargestRegistryFile = 512LL * 1024 * 1024;

// A file that is absent or cannot be opened gives an empty array, so it ends up as a missing value
// instead of an error.
QByteArray readRegistryFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kLargestRegistryFile);
}

}  // namespace

WineRegistry::WineRegistry(QString prefixDir) : m_prefix(std::move(prefixDir)) {}

std::string WineRegistry::ReadRegistryText(RegistryRoot root, const std::string& keyPath,
                                           const std::string& valueName) {
    const bool machine = root == RegistryRoot::LocalMachine;
    const QByteArray bytes =
        readRegistryFile(m_prefix + (machine ? QStringLiteral("/system.reg") : QStringLiteral("/user.reg")));
    // The view points into `bytes`, which must stay alive until the lookup returns.
    const RegistryFileValue value =
        LookUpRegistryFileValue(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                machine, QString::fromStdString(keyPath), QString::fromStdString(valueName));
    switch (value.kind) {
        // A missing value and an empty text both come back as an empty string; callers cannot tell
        // them apart.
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
