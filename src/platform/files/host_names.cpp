// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/host_names.h"

#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace kornblitz {

namespace {

// Converts between raw byte paths and the QStrings that Qt works with, holding one open descriptor
// for each stretch of a path that ends in a name that is no UTF-8. hostPath() adds to the alias
// table through aliasOf(), and hostBytes() reads the same table the other way. canonicalHostPath()
// and hostFolderEntries() talk to the system in bytes and convert only their results. The table is
// shared by the whole process under one mutex, and no entry is taken out, so an alias once handed
// out keeps its meaning.
const QByteArray kAliasStart = "/proc/self/fd/";
// Names that are no UTF-8 are rare; a folder full of them is read only in part.
constexpr std::size_t kMostAliases = 256;

// The two maps hold the same pairs in both directions and must be filled together, under the
// mutex. The key is the path as spelled, so two spellings of one folder take two descriptors.
struct Aliases {
    std::mutex mutex;
    std::map<QByteArray, int> byBytes;
    std::map<int, QByteArray> byDescriptor;
};

Aliases& aliases() {
    static Aliases* all = new Aliases;  // the descriptors stay open for the run
    return *all;
}

std::optional<QString> asUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes an error instead of being kept
    // for a next call. The decoding happens on conversion to QString, so hasError() means
    // something only after that.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The alias of the existing folder or file `bytes`, or empty.
QString aliasOf(const QByteArray& bytes) {
    Aliases& all = aliases();
    // Held across the lookup and the open, so that two threads cannot open two descriptors for the
    // same bytes.
    const std::lock_guard<std::mutex> lock(all.mutex);
    auto known = all.byBytes.find(bytes);
    if (known == all.byBytes.end()) {
        // At the limit, paths already in the table still get their alias; only new ones are
        // refused.
        if (all.byBytes.size() >= kMostAliases)
            return {};
        // O_PATH needs no read permission on the entry and does not wait on a pipe; O_CLOEXEC
        // keeps the descriptor out of programs started later.
        const int descriptor = ::open(bytes.constData(), O_PATH | O_CLOEXEC);
        if (descriptor < 0)
            return {};
        known = all.byBytes.emplace(bytes, descriptor).first;
        all.byDescriptor.emplace(descriptor, bytes);
    }
    return QString::fromLatin1(kAliasStart) + QString::number(known->second);
}

}  // namespace

QString hostPath(const QByteArray& bytes) {
    if (std::optional<QString> text = asUtf8(bytes))
        return *text;
    // Name by name: the stretch up to a name that is no UTF-8 becomes an
    // alias, and the rest goes on from there.
    QByteArray stretch;
    QString path;
    const QList<QByteArray> names = bytes.split('/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            stretch += '/';
        stretch += names[i];
        if (asUtf8(names[i]))
            continue;
        // hostBytes() undoes the alias made so far, so the table is keyed by the full path in
        // bytes. For "/a/X\xe4/b" the stretch "/a/X\xe4" becomes, say, "/proc/self/fd/7", and the
        // result is "/proc/self/fd/7/b".
        const QString alias = aliasOf(hostBytes(path) + stretch);
        if (alias.isEmpty())
            return {};
        path = alias;
        stretch.clear();
    }
    // This has a value here: each name left in the stretch passed asUtf8() on its own, and joining
    // them with slashes keeps them UTF-8.
    return path + *asUtf8(stretch);
}

QByteArray hostBytes(const QString& path) {
    QByteArray bytes = path.toUtf8();
    if (!bytes.startsWith(kAliasStart))
        return bytes;
    qsizetype end = kAliasStart.size();
    while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9')
        ++end;
    bool number = false;
    const int descriptor = bytes.mid(kAliasStart.size(), end - kAliasStart.size()).toInt(&number);
    // The digits must fill the whole name: "/proc/self/fd/7/b" is looked up, "/proc/self/fd/7x" is
    // returned unchanged. A descriptor that is not in the table is no alias either.
    if (!number || (end < bytes.size() && bytes[end] != '/'))
        return bytes;
    Aliases& all = aliases();
    const std::lock_guard<std::mutex> lock(all.mutex);
    const auto known = all.byDescriptor.find(descriptor);
    return known == all.byDescriptor.end() ? bytes : known->second + bytes.mid(end);
}

QString canonicalHostPath(const QString& path) {
    const QByteArray bytes = hostBytes(path);
    if (bytes.isEmpty())
        return {};
    char* resolved = ::realpath(bytes.constData(), nullptr);
    if (!resolved)
        return {};
    // realpath() allocated the result, so it is copied before being freed.
    const QByteArray canonical(resolved);
    std::free(resolved);
    return hostPath(canonical);
}

QStringList hostFolderEntries(const QString& folder, HostEntries kind, const QStringList& suffixes,
                              int most) {
    const QByteArray folderBytes = hostBytes(folder);
    DIR* listing = ::opendir(folderBytes.constData());
    if (!listing)
        return {};
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (kind == HostEntries::Files && !suffixes.isEmpty()) {
            const QByteArray lower = name.toLower();
            const bool kept = std::any_of(suffixes.begin(), suffixes.end(), [&](const QString& suffix) {
                return lower.endsWith(suffix.toUtf8().toLower());
            });
            if (!kept)
                continue;
        }
        // stat() follows links, so a link counts as what it leads to, and a dangling one is
        // skipped.
        struct stat status {};
        if (::stat((folderBytes + '/' + name).constData(), &status) != 0)
            continue;
        if (kind == HostEntries::Folders ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode))
            continue;
        names.push_back(name);
    }
    ::closedir(listing);
    // Sorting by bytes before the cut makes `most` keep the first names in order, whatever order
    // readdir() gave.
    std::sort(names.begin(), names.end());
    QStringList paths;
    for (const QByteArray& name : names) {
        if (paths.size() == most)
            break;
        // Within an alias a UTF-8 name stays a name below it.
        const std::optional<QString> text = asUtf8(name);
        const QString path = text ? folder + QLatin1Char('/') + *text : hostPath(folderBytes + '/' + name);
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

}  // namespace kornblitz
