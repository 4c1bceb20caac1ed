// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's lookups through the real registry reader on the demo prefix.
// ctest runs this once more under a 1 GB address space limit
// (finder_under_memory_limit in tests/CMakeLists.txt): reading the registry
// must cost memory of the files' size, not a fixed reserve.
#include "files/game_session.h"
#include "files/installation_finder.h"
#include "host/edition_places.h"
#include "platform/wine/wine_registry.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kornblitz {
namespace {

TEST(FinderOnDemoPrefix, EveryLookupFindsTheDemoGame) {
    QTemporaryDir dir;
    const QString prefix = dir.path() + QStringLiteral("/prefix");
    ASSERT_EQ(QProcess::execute(QStringLiteral(KORNBLITZ_DEMO_PREFIX_TOOL), {prefix}), 0);

    WineRegistry registry(prefix);
    RegistryEditionPlaces places(registry);
    GameSession session(InstallationLayout::winePrefix());
    for (GameEdition edition : kAllEditions)
        lookUpEdition(edition, places, session);
    for (const FinderLookup& lookup : kFinderLookups) {
        SCOPED_TRACE(lookup.keyPath);
        EXPECT_EQ(session.foundFolder(lookup.field), "C:\\Program Files (x86)\\EA GAMES\\MOHAA");
    }
}

}  // namespace
}  // namespace kornblitz
