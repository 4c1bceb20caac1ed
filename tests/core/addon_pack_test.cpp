// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/addon_pack.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kornblitz {
namespace {

// Checks where an addon pack goes for a given game folder and set of available editions, then what
// installing and removing it does to the files. The path rules run as a table of cases: each names
// a pack by its key and lists the full target paths. The install test works on a fake file system,
// whose contents and log show what was written, kept and deleted.
struct TargetCase {
    const char* name;
    const char* key;
    const char* root;
    // In the order of the folders main, mainta and maintt: {true, true, false} leaves out maintt.
    EditionFlags available;
    // Compared as a whole, so order counts as well as content; empty when the pack serves none of
    // the available editions.
    std::vector<std::string> targets;
};

class AddonTargetsTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(AddonTargetsTest, ServedAndAvailableEditionsInOrder) {
    const TargetCase& c = GetParam();
    const AddonPack* pack = findAddonPack(c.key);
    // An assertion that ends the test, because the next line dereferences the pack.
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(addonTargets(*pack, c.root, c.available, InstallationLayout::winePrefix()), c.targets);
}

// A target needs both an edition the pack serves and one that is available. AxeSniper serves
// mainta and maintt, so Allied Assault alone gives no path, while Boot serves main alone and gets
// one path even with all three available. The last argument turns the case names into test names,
// so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AddonTargetsTest,
    ::testing::Values(
        TargetCase{"SniperWithOnlyAlliedAssault", "AxeSniper", "C:\\MOHAA", {true, false, false}, {}},
        TargetCase{"SniperWithAll",
                   "AxeSniper",
                   "C:\\MOHAA",
                   {true, true, true},
                   {"C:\\MOHAA\\mainta\\zzzzzzzz_FG42.pk3", "C:\\MOHAA\\maintt\\zzzzzzzz_FG42.pk3"}},
        TargetCase{"Kar98WithAll",
                   "KAR98",
                   "C:\\MOHAA",
                   {true, true, true},
                   {"C:\\MOHAA\\main\\zzzzzzzzzz_KAR98.pk3", "C:\\MOHAA\\mainta\\zzzzzzzzzz_KAR98.pk3",
                    "C:\\MOHAA\\maintt\\zzzzzzzzzz_KAR98.pk3"}},
        TargetCase{"M16WithAlliedAssaultAndSpearhead",
                   "M16",
                   "C:\\MOHAA",
                   {true, true, false},
                   {"C:\\MOHAA\\main\\zzzzzzzzz_M16.pk3", "C:\\MOHAA\\mainta\\zzzzzzzzz_M16.pk3"}},
        TargetCase{"MapOnDriveD",
                   "Renan",
                   "D:\\Spiele\\MOHAA",
                   {true, false, false},
                   {"D:\\Spiele\\MOHAA\\main\\zzzzzzzzzzzz_Renan.pk3"}},
        TargetCase{"MapWithABlank",
                   "Boot",
                   "C:\\MOHAA",
                   {true, true, true},
                   {"C:\\MOHAA\\main\\zzzzzzzzzzzzDas Boot.pk3"}},
        TargetCase{"AlliedAssaultPackWithoutAlliedAssault", "Blut", "C:\\MOHAA", {false, true, true}, {}},
        TargetCase{"NothingAvailable", "KAR98", "C:\\MOHAA", {false, false, false}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A key is matched as it stands: neither a different case nor a trailing blank is forgiven, and an
// unknown or empty key gives null. The file name comes from the pack's row and need not follow
// from the key, as Boot with its "Das Boot" file shows above.
TEST(AddonPacks, KeysMatchExactlyWithLetterCase) {
    ASSERT_NE(findAddonPack("Stlo"), nullptr);
    EXPECT_STREQ(findAddonPack("Stlo")->fileName, "zzzzzzzzzzzzz_Stlo.pk3");
    EXPECT_EQ(findAddonPack("stlo"), nullptr);
    EXPECT_EQ(findAddonPack("KAR98 "), nullptr);
    EXPECT_EQ(findAddonPack(""), nullptr);
    EXPECT_EQ(addonSourcePath(*findAddonPack("Renan"), InstallationLayout::winePrefix()),
              "C:\\Windows\\Sounds\\zzzzzzzzzzzz_Renan.pk3");
}

TEST(AddonPacks, OnlyTheSniperCarriesANotice) {
    // Comparing the two truth values checks both directions: the sniper must have a notice and the
    // other packs must have none.
    for (const AddonPack& pack : kAddonPacks)
        EXPECT_EQ(pack.installNotice != nullptr, std::string(pack.key) == "AxeSniper") << pack.key;
}

TEST(AddonPacks, InstallCopiesWithoutOverwritingAndUninstallDeletes) {
    testing::FakeFileSystem files;
    files.files["C:\\Windows\\Sounds\\zzzzzzzzzz_KAR98.pk3"] = "new";
    // A file already in the way in one of the three targets, with other content, so that
    // overwriting it would show.
    files.files["C:\\MOHAA\\mainta\\zzzzzzzzzz_KAR98.pk3"] = "mine";
    const AddonPack& kar98 = *findAddonPack("KAR98");
    const EditionFlags all = {true, true, true};

    testing::InstallationOf addonsIn{files, InstallationLayout::winePrefix()};
    installAddon(addonsIn, kar98, "C:\\MOHAA", all);
    // The second run finds all three targets present and must leave them as they are.
    installAddon(addonsIn, kar98, "C:\\MOHAA", all);
    EXPECT_EQ(files.files["C:\\MOHAA\\main\\zzzzzzzzzz_KAR98.pk3"], "new");
    EXPECT_EQ(files.files["C:\\MOHAA\\mainta\\zzzzzzzzzz_KAR98.pk3"], "mine");
    EXPECT_EQ(files.files["C:\\MOHAA\\maintt\\zzzzzzzzzz_KAR98.pk3"], "new");

    // Drops the entries of the two installs, so that the comparison below sees the uninstall
    // alone.
    files.log.clear();
    // With the middle edition switched off its copy must survive, although the pack serves that
    // edition. The pack's source file stays too, so it can be installed again.
    uninstallAddon(addonsIn, kar98, "C:\\MOHAA", {true, false, true});
    const std::vector<std::string> deleted = {"delete C:\\MOHAA\\main\\zzzzzzzzzz_KAR98.pk3",
                                              "delete C:\\MOHAA\\maintt\\zzzzzzzzzz_KAR98.pk3"};
    EXPECT_EQ(files.log, deleted);
    EXPECT_EQ(files.files.count("C:\\MOHAA\\mainta\\zzzzzzzzzz_KAR98.pk3"), 1u);
    EXPECT_EQ(files.files.count("C:\\Windows\\Sounds\\zzzzzzzzzz_KAR98.pk3"), 1u);
}

}  // namespace
}  // namespace kornblitz
