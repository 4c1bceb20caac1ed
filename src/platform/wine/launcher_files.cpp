// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wine/launcher_files.h"

#include "platform/wine/lutris_yaml_module.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace kornblitz {

namespace {

// Game files are flat; deeper flow nesting is nobody's game file, and
// refusing it keeps the parser's recursion small.
constexpr int kDeepestYamlNesting = 32;

// Counts brackets in the raw bytes, quoted text and comments included, before yaml-cpp sees them.
// The 33rd bracket open at once refuses the file.
bool nestsTooDeep(const QByteArray& text) {
    int depth = 0;
    for (char c : text) {
        if (c == '[' || c == '{') {
            if (++depth > kDeepestYamlNesting)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closing bracket with none open is ignored: a negative depth would let that many
            // more open later.
            --depth;
        }
    }
    return false;
}

// The Lutris module lies where it is installed relative to the program; the
// build tree keeps the same layout around its programs.
KornblitzLutrisGamePrefix lutrisModule() {
    // The first call loads the module and the result is kept, null included, so a failed load is
    // neither retried nor reported again.
    static const KornblitzLutrisGamePrefix entry = []() -> KornblitzLutrisGamePrefix {
        // The link names the running program itself, whatever the working directory or the name it
        // was started under.
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        const QString path = QFileInfo(program).absolutePath() +
                             QStringLiteral("/" KORNBLITZ_MODULE_DIR "/" KORNBLITZ_LUTRIS_MODULE);
        // RTLD_NOW makes unresolved symbols fail here, where null can be returned, and not at a
        // later call. The handle is never closed, since the kept entry point needs the module
        // loaded.
        if (void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            if (void* found = dlsym(module, KORNBLITZ_LUTRIS_ENTRY))
                return reinterpret_cast<KornblitzLutrisGamePrefix>(found);
        // Once, and the search goes on without Lutris's game files.
        std::fprintf(stderr, "kornblitz: %s\n",
                     QCoreApplication::translate(
                         "Search", "Lutris-Spieldateien werden übergangen („%1“ lässt sich nicht laden).")
                         .arg(path)
                         .toUtf8()
                         .constData());
        std::fflush(stderr);
        return nullptr;
    }();
    return entry;
}

// Nesting of libraryfolders.vdf is two levels; anything far deeper is refused.
constexpr int kDeepestVdfNesting = 16;

}  // namespace

QString lutrisGamePrefix(const QByteArray& yaml) {
    if (nestsTooDeep(yaml))
        return {};
    const KornblitzLutrisGamePrefix read = lutrisModule();
    if (!read)
        return {};
    QString prefix;
    // The lambda captures nothing, so it converts to the plain function pointer the module takes;
    // `context` carries the address of `prefix`. If it is not called, `prefix` stays empty.
    read(
        yaml.constData(), static_cast<std::size_t>(yaml.size()),
        [](void* context, const char* text, std::size_t size) {
            *static_cast<QString*>(context) = QString::fromUtf8(text, static_cast<qsizetype>(size));
        },
        &prefix);
    return prefix;
}

QStringList heroicWinePrefixes(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    QStringList prefixes;
    auto take = [&](const QJsonObject& object) {
        const QJsonValue prefix = object.value(QStringLiteral("winePrefix"));
        if (prefix.isString() && !prefix.toString().isEmpty())
            prefixes.append(prefix.toString());
    };
    const QJsonObject top = document.object();
    take(top);
    // Goes one level down and no further; duplicates are kept for the caller to sort out.
    for (const QJsonValue& value : top)
        if (value.isObject())
            take(value.toObject());
    return prefixes;
}

QStringList steamLibraryPaths(const QByteArray& vdf) {
    QStringList paths;
    const char* at = vdf.constData();
    const char* const end = at + vdf.size();
    int depth = 0;
    bool haveKey = false;
    std::string key;

    auto isDigits = [](const std::string& text) {
        if (text.empty())
            return false;
        for (char c : text)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    auto takePair = [&](const std::string& value) {
        // "libraryfolders" { "0" { "path" "/mnt/a" } } reaches `path` at depth 2.
        const bool isPath = depth == 2 && QString::fromStdString(key).compare(QLatin1String("path"),
                                                                              Qt::CaseInsensitive) == 0;
        // In the older layout the number is itself the key, at depth 1: "libraryfolders" { "1"
        // "/mnt/a" }. The digit test keeps out other settings at that level.
        const bool isOldLibrary = depth == 1 && isDigits(key);
        if ((isPath || isOldLibrary) && !value.empty())
            paths.append(QString::fromStdString(value));
    };

    while (at < end) {
        const char c = *at;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++at;
        } else if (c == '/' && at + 1 < end && at[1] == '/') {
            while (at < end && *at != '\n')
                ++at;
        } else if (c == '{') {
            // A block must follow its name, which is waiting as a key; the brace uses that key up.
            if (!haveKey || ++depth > kDeepestVdfNesting)
                return {};
            haveKey = false;
            ++at;
        } else if (c == '}') {
            // A key still waiting for its value, or a brace with nothing to close, refuses the
            // whole file.
            if (haveKey || --depth < 0)
                return {};
            ++at;
        } else {
            std::string token;
            if (c == '"') {
                ++at;
                bool closed = false;
                while (at < end) {
                    // Handled before the quote test, so \" does not end the text; a doubled
                    // backslash becomes one.
                    if (*at == '\\' && at + 1 < end) {
                        const char escaped = at[1];
                        token += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                        at += 2;
                    } else if (*at == '"') {
                        ++at;
                        closed = true;
                        break;
                    } else {
                        token += *at++;
                    }
                }
                if (!closed)
                    return {};
            } else {
                // The branches above have taken blanks, braces and quotes, so at least one
                // character is consumed here and the outer loop always moves on.
                while (at < end && *at != ' ' && *at != '\t' && *at != '\r' && *at != '\n' && *at != '{' &&
                       *at != '}' && *at != '"')
                    token += *at++;
            }
            // Tokens alternate: the first is kept as key, the next completes the pair.
            if (haveKey) {
                takePair(token);
                haveKey = false;
            } else {
                key = std::move(token);
                haveKey = true;
            }
        }
    }
    // A file cut short is not trusted with any of its paths.
    if (depth != 0 || haveKey)
        return {};
    return paths;
}

}  // namespace kornblitz
