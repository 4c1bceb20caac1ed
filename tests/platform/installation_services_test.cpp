// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/installation_services.h"

#include "files/installation_finder.h"

#include "support/temp_prefix.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kornblitz {
namespace {

// Records each cue with the prefix it was played from.
struct CueLog {
    std::vector<std::string> played;
};

class LoggingCuePlayer final : public CuePlayer {
public:
    // Both arguments are kept as references, so the mapper and the log must outlive the player.
    LoggingCuePlayer(const WinePathMapper& paths, CueLog& log) : m_paths(paths), m_log(log) {}
    void playCue(const std::string& path) override {
        // The prefix folder is asked for when the cue plays, so each entry tells which
        // installation's mapper this player was given.
        m_log.played.push_back(m_paths.prefixDir().toStdString() + " " + path);
    }

private:
    const WinePathMapper& m_paths;
    CueLog& m_log;
};

// The returned factory holds the log by reference. The cast is to a reference, so a mapper that is
// no WinePathMapper throws std::bad_cast; use this factory with Wine prefixes only.
InstallationServices::CuePlayerFactory logTo(CueLog& log) {
    return [&log](const PathMapper& paths, const InstallationLayout&) {
        return std::make_unique<LoggingCuePlayer>(dynamic_cast<const WinePathMapper&>(paths), log);
    };
}

TEST(InstallationServices, FilesAndRegistryFollowThePrefixInUse) {
    testing::TempPrefix first;
    testing::TempPrefix second;
    CueLog log;
    InstallationServices services(first.path(), logTo(log));
    ASSERT_TRUE(services.files().writeWholeFile("C:\\a.txt", "first"));
    // The file system is fetched anew through files() after the switch, and the same Windows path
    // must then lead into the second prefix.
    services.useInstallation(second.path(), InstallationKind::WinePrefix);
    EXPECT_EQ(services.folder(), second.path());
    ASSERT_TRUE(services.files().writeWholeFile("C:\\a.txt", "second"));
    EXPECT_EQ(first.fileContent(QStringLiteral("a.txt")), QByteArray("first"));
    EXPECT_EQ(second.fileContent(QStringLiteral("a.txt")), QByteArray("second"));
    EXPECT_EQ(services.files().readWholeFile("C:\\a.txt", 100), std::optional<std::string>("second"));

    // The registry file appears only after the switch, so the lookup below has to read it from the
    // second prefix. The file itself holds C:\\MOHAA, with the backslash escaped, which reads back
    // as C:\MOHAA.
    QFile user(second.path() + QStringLiteral("/user.reg"));
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("WINE REGISTRY Version 2\n\n[Software\\\\2015\\\\MOHAA] 1\n\"basepath\"=\"C:\\\\MOHAA\"\n");
    user.close();
    EXPECT_EQ(services.editions().gameFolder(kFinderLookups[0]), "C:\\MOHAA");
}

TEST(InstallationServices, ACueWaitsUntilThePrefixIsKnown) {
    testing::TempPrefix fallback;
    testing::TempPrefix found;
    CueLog log;
    // With false as the last argument the given prefix is just a stand-by, and cues are held until
    // useInstallation names the real one.
    InstallationServices services(fallback.path(), logTo(log), false);
    services.cues().playCue("C:\\Windows\\SOUNDS\\ostfront.wav");
    EXPECT_TRUE(log.played.empty());
    services.useInstallation(found.path(), InstallationKind::WinePrefix);
    services.cues().playCue("C:\\Windows\\SOUNDS\\ja.wav");
    services.useInstallation(
        found.path(), InstallationKind::WinePrefix);  // the same prefix again: nothing waits, nothing repeats
    // The held cue comes first and carries the found prefix, not the fallback it was requested
    // under.
    EXPECT_EQ(log.played,
              (std::vector<std::string>{found.path().toStdString() + " C:\\Windows\\SOUNDS\\ostfront.wav",
                                        found.path().toStdString() + " C:\\Windows\\SOUNDS\\ja.wav"}));
}

TEST(InstallationServices, ANamedPrefixPlaysAtOnce) {
    testing::TempPrefix named;
    CueLog log;
    // Without the last argument the prefix counts as known, so the cue below plays with no call to
    // useInstallation.
    InstallationServices services(named.path(), logTo(log));
    services.cues().playCue("C:\\Windows\\SOUNDS\\ostfront.wav");
    EXPECT_EQ(log.played,
              std::vector<std::string>{named.path().toStdString() + " C:\\Windows\\SOUNDS\\ostfront.wav"});
}

}  // namespace
}  // namespace kornblitz
