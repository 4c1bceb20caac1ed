#include "platform/wine_paths.h"
#include "support/temp_prefix.h"

#include <gtest/gtest.h>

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

    QString host(const char* relative) const { return prefix.path() + QStringLiteral("/dosdevices/c:/") + relative; }

    testing::TempPrefix prefix;
    WinePathMapper mapper{prefix.path() + QStringLiteral("/")};
};

TEST_F(WinePathsTest, NamesMatchWithoutRegardToCase) {
    EXPECT_EQ(mapper.toHostPath("C:\\Windows\\SOUNDS\\Nein.wav"), host("windows/Sounds/nein.wav"));
    EXPECT_EQ(mapper.toHostPath("c:\\WINDOWS\\Sounds\\AUSSCHWÄRMEN.WAV"), host("windows/Sounds/ausschwärmen.wav"));
    EXPECT_EQ(mapper.toHostPath("C:\\spiele\\mohaa\\MAIN\\configs\\unnamedsoldier.cfg"),
              host("Spiele/MOHAA/main/configs/unnamedsoldier.cfg"));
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
    EXPECT_FALSE(mapper.toHostPath("D:\\MOHAA"));            // no such drive
    EXPECT_FALSE(mapper.toHostPath("MOHAA\\main"));          // relative
    EXPECT_FALSE(mapper.toHostPath("\\\\server\\share\\x"));  // UNC
    EXPECT_FALSE(mapper.toHostPath(""));
    EXPECT_FALSE(mapper.toHostPath("1:\\x"));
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
