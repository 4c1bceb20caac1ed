// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/user_folders.h"
#include "platform/files/host_paths.h"
#include "platform/openmohaa/openmohaa_home.h"
#include "platform/program/installation_lock.h"
#include "platform/wine/wine_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace kornblitz {
namespace {

// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME as the environment gives them
// (unset reads as empty), the user database's home, and the folders taken.
TEST(UserFolders, FallBackAsTheBaseDirectoryRulesSay) {
    // A folder counts only if it is absolute and, once cleaned, not the root: `//home/..//` cleans
    // to `/` and is passed over, while `/srv/spieler/` merely loses its slash. A refused XDG
    // folder falls back to one below the home, a refused HOME to the database's. With neither home
    // usable the defaults stay empty instead of becoming `/.config`, yet absolute XDG folders
    // still count.
    const struct {
        const char* what;
        UserFolderSources sources;
        UserFolders folders;
    } cases[] = {
        {"all set",
         {"/home/anna", "/home/anna/conf", "/home/anna/data", "/home/anna"},
         {"/home/anna", "/home/anna/conf", "/home/anna/data"}},
        {"only HOME",
         {"/home/anna", "", "", "/home/anna"},
         {"/home/anna", "/home/anna/.config", "/home/anna/.local/share"}},
        {"HOME unset or empty: the user database's",
         {"", "", "", "/home/anna"},
         {"/home/anna", "/home/anna/.config", "/home/anna/.local/share"}},
        {"HOME relative",
         {"anna", "", "", "/home/anna"},
         {"/home/anna", "/home/anna/.config", "/home/anna/.local/share"}},
        {"HOME ./",
         {"./", "", "", "/home/anna"},
         {"/home/anna", "/home/anna/.config", "/home/anna/.local/share"}},
        {"HOME the root",
         {"/", "", "", "/home/anna"},
         {"/home/anna", "/home/anna/.config", "/home/anna/.local/share"}},
        {"HOME the root, spelt otherwise",
         {"//home/..//", "", "", "/home/anna"},
         {"/home/anna", "/home/anna/.config", "/home/anna/.local/share"}},
        {"HOME differs from the database: HOME counts",
         {"/srv/spieler/", "", "", "/home/anna"},
         {"/srv/spieler", "/srv/spieler/.config", "/srv/spieler/.local/share"}},
        {"relative XDG folders ignored",
         {"/home/anna", "conf", "./data", "/home/anna"},
         {"/home/anna", "/home/anna/.config", "/home/anna/.local/share"}},
        {"XDG folders the root ignored",
         {"/home/anna", "/", "//", "/home/anna"},
         {"/home/anna", "/home/anna/.config", "/home/anna/.local/share"}},
        {"absolute XDG folders without any home",
         {"", "/run/conf", "/run/data", ""},
         {"", "/run/conf", "/run/data"}},
        {"no home anywhere", {"", "", "", ""}, {"", "", ""}},
        {"the database's home relative", {"rel", "", "", "home/anna"}, {"", "", ""}},
        {"the database's home the root", {"", "rel", "", "/"}, {"", "", ""}},
        {"root", {"/root", "", "", "/root"}, {"/root", "/root/.config", "/root/.local/share"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UserFolders folders = userFolders(c.sources);
        // Compared one by one, so a failure tells which folder is wrong, and as std::string, which
        // gtest prints as readable text.
        EXPECT_EQ(folders.home.toStdString(), c.folders.home.toStdString());
        EXPECT_EQ(folders.configHome.toStdString(), c.folders.configHome.toStdString());
        EXPECT_EQ(folders.dataHome.toStdString(), c.folders.dataHome.toStdString());
    }
}

// A user without any home: whatever is asked, nothing is made below / or in
// the working directory, and no path is taken there.
TEST(UserFolders, WithoutAHomeNothingIsMadeBelowTheRootOrHere) {
    // An empty folder as the working directory makes anything created through a relative path show
    // up in the check at the end.
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));

    // Appending to an empty folder name would give a path below the root, such as the `/locks`
    // looked for at the end; the lock has to report Unavailable instead.
    EXPECT_EQ(InstallationLock(QString()).tryLock(QStringLiteral("/games/prefix")),
              InstallationLock::Outcome::Unavailable);
    EXPECT_FALSE(HostPathMapper({QStringLiteral("/home/anna/.openmohaa"), QString()})
                     .toHostPath("/etc/Kornblitz/backup.cfg"));
    // A relative folder would resolve against the working directory, so the path asked for lies
    // exactly where such a mistake would accept it.
    EXPECT_FALSE(HostPathMapper({QStringLiteral("/home/anna/.openmohaa"), QStringLiteral("Kornblitz")})
                     .toHostPath(working.path().toStdString() + "/Kornblitz/backup.cfg"));
    // The counterpart to the two refusals: an empty second folder does not disable the first, so a
    // path below the OpenMoHAA home still maps.
    EXPECT_TRUE(HostPathMapper({QStringLiteral("/home/anna/.openmohaa"), QString()})
                    .toHostPath("/home/anna/.openmohaa/main/configs/omconfig.cfg"));
    // With an empty prefix the drive would otherwise be sought in `/dosdevices/c:`, directly below
    // the root.
    EXPECT_FALSE(WinePathMapper(QString()).toHostPath("C:\\Windows\\unnamedsoldierAA1.cfg"));
    EXPECT_TRUE(openMohaaHomeFolders({QString(), QString(), QString()}).isEmpty());
    // Comparing the whole list also shows that the empty home and data folders add no entries of
    // their own, such as one starting at the root.
    EXPECT_EQ(openMohaaHomeFolders({QString(), QStringLiteral("/run/conf"), QString()}),
              QStringList{QStringLiteral("/run/conf/openmohaa")});

    // Hidden entries are included because a stray `.config` or `.local` would otherwise go
    // unnoticed; `.` and `..` are left out because they are in every folder.
    EXPECT_TRUE(QDir(working.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // These are the places that empty folder names would lead to. The check looks at the real
    // root, so it also needs a machine where none of them existed before.
    for (const char* below : {"/locks", "/.config/Kornblitz", "/.local/share/Kornblitz", "/Kornblitz"})
        EXPECT_FALSE(QFileInfo::exists(QLatin1String(below))) << below;
    // The working directory belongs to the whole process, and the temporary folder is deleted when
    // the test ends; later tests would otherwise start in a folder that is gone.
    ASSERT_TRUE(QDir::setCurrent(before));
}

}  // namespace
}  // namespace kornblitz
