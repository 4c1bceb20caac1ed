// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's lookups through the real registry reader on the demo prefix.
// ctest runs this once more under a 1 GB address space limit
// (finder_under_memory_limit in tests/CMakeLists.txt): reading the registry
// must cost memory of the files' size, not a fixed reserve.
#include "files/installation_finder.h"
#include "host/edition_places.h"
#include "platform/wine_registry.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kornblitz {
namespace {

class FieldsOnly final : public FinderView {
public:
    std::string fieldText(FinderField field) const override {
        const auto it = fields.find(field);
        return it == fields.end() ? std::string() : it->second;
    }
    void setFieldText(FinderField field, const std::string& text) override { fields[field] = text; }
    void showIndicator(GameEdition) override {}
    void setPathDisplay(GameEdition, const std::string&) override {}
    void setGameRoot(const std::string&) override {}

    std::map<FinderField, std::string> fields;
};

TEST(FinderOnDemoPrefix, EveryLookupFindsTheDemoGame) {
    QTemporaryDir dir;
    const QString prefix = dir.path() + QStringLiteral("/prefix");
    ASSERT_EQ(QProcess::execute(QStringLiteral(KORNBLITZ_DEMO_PREFIX_TOOL), {prefix}), 0);

    WineRegistry registry(prefix);
    RegistryEditionPlaces places(registry);
    FieldsOnly window;
    for (GameEdition edition : kAllEditions)
        lookUpEdition(edition, places, window);
    for (const FinderLookup& lookup : kFinderLookups) {
        SCOPED_TRACE(lookup.keyPath);
        EXPECT_EQ(window.fieldText(lookup.field), "C:\\Program Files (x86)\\EA GAMES\\MOHAA");
    }
}

}  // namespace
}  // namespace kornblitz
