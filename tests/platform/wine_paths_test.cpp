// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wine/wine_paths.h"
#include "support/path_mapping_check.h"
#include "support/temp_prefix.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kornblitz {
namespace {

class WinePathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefix.makeDirs(QStringLiteral("windows/Sounds"));
        prefix.putFile(QStringLiteral("windows/Sounds/nein.wav"), "x");
        prefix.putFile(QStringLiteral("windows/Sounds/ausschwärmen.wav"), "x");
        prefix.makeDirs(QStringLiteral("Spiele/MOHAA/main/configs"));
    }

    QString host(const char* relative) const {
        return prefix.path() + QStringLiteral("/dosdevices/c:/") + relative;
    }

    testing::TempPrefix prefix;
    WinePathMapper mapper{prefix.path() + QStringLiteral("/")};
};

TEST_F(WinePathsTest, NamesMatchWithoutRegardToCase) {
    EXPECT_EQ(mapper.toHostPath("C:\\Windows\\SOUNDS\\Nein.wav"), host("windows/Sounds/nein.wav"));
    EXPECT_EQ(mapper.toHostPath("c:\\WINDOWS\\Sounds\\AUSSCHWÄRMEN.WAV"),
              host("windows/Sounds/ausschwärmen.wav"));
    EXPECT_EQ(mapper.toHostPath("C:\\spiele\\mohaa\\MAIN\\configs\\unnamedsoldier.cfg"),
              host("Spiele/MOHAA/main/configs/unnamedsoldier.cfg"));
}

// As in the registry: one character folds into one, so "ß" is never "ss".
TEST_F(WinePathsTest, NamesFoldOneCharacterIntoOne) {
    prefix.makeDirs(QStringLiteral("Spiele/Aßault"));
    EXPECT_EQ(mapper.toHostPath("C:\\SPIELE\\AßAULT"), host("Spiele/Aßault"));
    EXPECT_EQ(mapper.toHostPath("C:\\Spiele\\Assault"), host("Spiele/Assault"));
    EXPECT_EQ(mapper.toHostPath("C:\\Spiele\\ÄÖÜ"), host("Spiele/ÄÖÜ"));
    prefix.makeDirs(QStringLiteral("Spiele/äöü"));
    EXPECT_EQ(mapper.toHostPath("C:\\Spiele\\ÄÖÜ"), host("Spiele/äöü"));
}

TEST_F(WinePathsTest, RepeatedSeparatorsDotsAndSlashesResolveAsOnWindows) {
    EXPECT_EQ(mapper.toHostPath("C:\\MOHAA\\\\maintt\\.\\configs"), host("MOHAA/maintt/configs"));
    EXPECT_EQ(mapper.toHostPath("C:\\Spiele\\..\\Windows"), host("windows"));
    EXPECT_EQ(mapper.toHostPath("C:/Windows/Sounds"), host("windows/Sounds"));
}

TEST_F(WinePathsTest, NothingClimbsAboveTheDrive) {
    EXPECT_EQ(mapper.toHostPath("C:\\..\\..\\etc\\passwd"), host("etc/passwd"));
    EXPECT_EQ(mapper.toHostPath("C:\\Spiele\\a/../../../../etc"), host("etc"));
}

TEST_F(WinePathsTest, PathsThatCannotBeMapped) {
    EXPECT_FALSE(mapper.toHostPath("D:\\MOHAA"));             // no such drive
    EXPECT_FALSE(mapper.toHostPath("MOHAA\\main"));           // relative
    EXPECT_FALSE(mapper.toHostPath("\\\\server\\share\\x"));  // UNC
    EXPECT_FALSE(mapper.toHostPath(""));
    EXPECT_FALSE(mapper.toHostPath("1:\\x"));
}

// Only the 26 ASCII letters name drives, as on Windows; a character that
// merely lowers to one must not reach that drive.
TEST_F(WinePathsTest, OnlyAsciiLettersNameDrives) {
    const std::pair<const char*, bool> letters[] = {
        {"c:\\Windows", true},       {"C:\\Windows", true},
        {"\u212A:\\Windows", false},  // Kelvin sign, lowers to "k"
        {"\u0130:\\Windows", false},  // dotted capital I, lowers to "i"
        {"\uFF23:\\Windows", false},  // fullwidth C
        {"@:\\Windows", false},      {"[:\\Windows", false},
    };
    for (const char* drive : {"k:", "i:"})
        QFile::link(QStringLiteral("../drive_c"), prefix.path() + QStringLiteral("/dosdevices/") + drive);
    QFile::link(QStringLiteral("../drive_c"), prefix.path() + QStringLiteral("/dosdevices/\uFF43:"));
    for (const auto& [path, mappable] : letters) {
        SCOPED_TRACE(path);
        EXPECT_EQ(mapper.toHostPath(path).has_value(), mappable);
    }
}

// Windows' limit is 32,767 characters; longer paths, and paths with a NUL,
// cannot name a file at all.
TEST_F(WinePathsTest, OverlongPathsAndNulsAreNotMappable) {
    std::string longest = "C:\\Windows\\";
    longest.append(32767 - longest.size(), 'a');
    const std::optional<QString> mapped = mapper.toHostPath(longest);
    ASSERT_TRUE(mapped);
    EXPECT_EQ(*mapped, host("windows/") + QString(32767 - 11, QLatin1Char('a')));
    EXPECT_FALSE(mapper.toHostPath(longest + "a"));
    // Counted in UTF-16 units as Windows counts, not in UTF-8 bytes.
    std::string umlauts = "C:\\";
    while (umlauts.size() < 32767 * 2 - 2)
        umlauts += "\xc3\xa4";
    EXPECT_FALSE(mapper.toHostPath(umlauts));
    EXPECT_TRUE(mapper.toHostPath(umlauts.substr(0, 3 + 2 * (32767 - 3))));
    EXPECT_FALSE(mapper.toHostPath(std::string("C:\\Windows\0\\x", 14)));
}

// Below a component that does not exist nothing is looked up: the rest is
// taken as given, in its own spelling.
TEST_F(WinePathsTest, BelowAMissingComponentTheSpellingStays) {
    EXPECT_EQ(mapper.toHostPath("C:\\Neu\\WINDOWS\\Sounds"), host("Neu/WINDOWS/Sounds"));
    EXPECT_EQ(mapper.toHostPath("C:\\Windows\\Sounds\\NEIN.WAV\\x"), host("windows/Sounds/nein.wav/x"));
}

// By design: a link inside the prefix is followed wherever it points, as
// Wine follows it.
TEST_F(WinePathsTest, LinksInsideThePrefixAreFollowed) {
    QTemporaryDir outside;
    QDir(outside.path()).mkpath(QStringLiteral("Data"));
    ASSERT_TRUE(QFile::link(outside.path(), prefix.driveC() + QStringLiteral("/extern")));
    EXPECT_EQ(mapper.toHostPath("C:\\EXTERN\\data\\x.pk3"), host("extern/Data/x.pk3"));
}

// Inputs the path mapper's fuzz target found interesting, replayed on every
// test run against the same prefix and the same check.
TEST(WinePathsFuzzCorpus, ReplaysCleanly) {
    const testing::PathMappingPlayground playground;
    const WinePathMapper mapper(playground.prefix());
    const QDir corpus(QStringLiteral(KORNBLITZ_PLATFORM_FIXTURES "/wine-paths-corpus"));
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string input = file.readAll().toStdString();
        std::string repeated;
        if (input.size() > 1 && input[0] == '*') {  // as the fuzz target repeats it
            repeated = "C:\\";
            while (repeated.size() < 33000)
                repeated.append(input, 1);
        }
        for (const std::string& path : {input, "C:\\" + input, repeated}) {
            const std::optional<std::string> fault = testing::pathMappingFault(mapper, path);
            EXPECT_FALSE(fault) << *fault;
        }
    }
}

TEST(WinePrefixLocation, TrailingSlashOfTheVariableIsIgnored) {
    qputenv("WINEPREFIX", "/tmp/some prefix/");
    EXPECT_EQ(WinePathMapper::prefixFromEnvironment(), QStringLiteral("/tmp/some prefix"));
    qunsetenv("WINEPREFIX");
    qputenv("HOME", "/home/spieler");
    EXPECT_EQ(WinePathMapper::prefixFromEnvironment(), QStringLiteral("/home/spieler/.wine"));
}

}  // namespace
}  // namespace kornblitz
