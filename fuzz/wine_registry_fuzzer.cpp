// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the registry file reader: any bytes must be read
// without a crash, a hang or a read outside the input.
#include "platform/wine/wine_registry_file.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kornblitz::lookUpRegistryFileValue;
    std::string_view file(reinterpret_cast<const char*>(data), size);

    // An input may name its own lookup in a first line "?key|value", so that
    // the fuzzer can reach keys and values that the fixed lookups miss.
    QString key = QStringLiteral("\\Software\\EA GAMES\\Test Key\\2.0\\");
    QString value = QStringLiteral("Path");
    if (!file.empty() && file.front() == '?') {
        const std::size_t lineEnd = file.find('\n');
        const std::string_view query =
            file.substr(1, lineEnd == std::string_view::npos ? file.npos : lineEnd - 1);
        const std::size_t bar = query.find('|');
        key = QString::fromUtf8(query.data(), static_cast<qsizetype>(query.substr(0, bar).size()));
        value =
            bar == std::string_view::npos
                ? QString()
                : QString::fromUtf8(query.data() + bar + 1, static_cast<qsizetype>(query.size() - bar - 1));
        file = lineEnd == std::string_view::npos ? std::string_view() : file.substr(lineEnd + 1);
    }

    for (bool machine : {false, true})
        lookUpRegistryFileValue(file, machine, key, value);
    lookUpRegistryFileValue(file, true, QStringLiteral("\\Software\\EA GAMES\\Test Key\\2.0"),
                            QStringLiteral("Bin"));
    lookUpRegistryFileValue(file, true, QStringLiteral("Software\\A"), QString());
    lookUpRegistryFileValue(file, false, QStringLiteral("A"), QStringLiteral("p"));
    return 0;
}
