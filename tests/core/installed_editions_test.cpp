// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/installed_editions.h"

#include "files/installation_finder.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

namespace kornblitz {
namespace {

// Checks which editions are reported as installed for a given set of registry values. Each case
// fills a fresh fake registry by row number of kFinderLookups, and the result is compared as a
// list of edition codes.
struct EditionsCase {
    const char* what;
    std::vector<int> withPath;  // rows of kFinderLookups holding a path
    std::vector<int> notText;   // rows of kFinderLookups holding something else
    const char* codes;
};

// Rows: 0 AA user, 1 SH machine, 2 SH user, 3 BT machine, 4 BT user.
const EditionsCase kCases[] = {
    {"nothing installed", {}, {}, ""},
    {"allied assault", {0}, {}, "AA"},
    {"spearhead machine-wide only", {1}, {}, "SH"},
    {"spearhead per user only", {2}, {}, "SH"},
    {"breakthrough either way", {4}, {}, "BT"},
    {"all three", {0, 1, 3}, {}, "AA, SH, BT"},
    {"a value that is not text ends its edition's lookups", {2}, {1}, ""},
    {"and leaves the other editions be", {0, 4}, {1, 3}, "AA"},
    {"a bad value after a path found changes nothing", {3}, {4}, "BT"},
};

TEST(InstalledEditions, AreTheEditionsWhoseFinderLookupsFindAPath) {
    for (const EditionsCase& c : kCases) {
        testing::FakeRegistry registry;
        for (int row : c.withPath)
            registry.values[{kFinderLookups[row].root, kFinderLookups[row].keyPath,
                             kFinderLookups[row].valueName}] = "C:\\Spiele\\MOHAA";
        // A value that is not text raises no error out of installedEditions. It ends the lookups
        // of its own edition: with row 1 bad, the good path in row 2 is not reached and SH is
        // missing. With the path in row 3 and the bad value in row 4, BT is still reported.
        for (int row : c.notText)
            registry.notText.insert(
                {kFinderLookups[row].root, kFinderLookups[row].keyPath, kFinderLookups[row].valueName});
        RegistryEditionPlaces places(registry);
        EXPECT_EQ(editionCodes(installedEditions(places), ", "), c.codes) << c.what;
    }
}

}  // namespace
}  // namespace kornblitz
