// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wine/prefix_search.h"
#include "platform/files/host_names.h"
#include "platform/files/mapped_file_system.h"
#include "platform/program/console_commands.h"
#include "platform/program/installation_lock.h"
#include "platform/wine/launcher_files.h"
#include "platform/wine/wine_paths.h"
#include "platform/wine/wine_registry.h"

#include "files/installed_editions.h"
#include "support/launcher_files_check.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>

namespace kornblitz {
namespace {

// A home folder of its own, with the launchers' files put in by each case.
class FakeHome {
public:
    FakeHome() {
        // Links in the temporary path are resolved once here, because the folders found are
        // compared with expected paths as text.
        m_root = QFileInfo(m_dir.path()).canonicalFilePath();
        QDir().mkpath(home());
    }

    QString root() const { return m_root; }
    QString home() const { return m_root + QStringLiteral("/home"); }
    // The three folders are handed to the search directly, so the home of whoever runs the tests
    // plays no part.
    SearchRoots roots() const {
        return {home(), home() + QStringLiteral("/.config"), home() + QStringLiteral("/.local/share")};
    }

    // Below the home unless absolute.
    QString at(const QString& path) const {
        // With the root /tmp/x, ".wine" becomes /tmp/x/home/.wine and "/mnt/old" becomes
        // /tmp/x/mnt/old, beside the home. So even absolute names stay inside the temporary
        // folder.
        return path.startsWith(QLatin1Char('/')) ? m_root + path : home() + QLatin1Char('/') + path;
    }

    void file(const QString& path, const QByteArray& content) const {
        const QString full = at(path);
        // Missing parent folders are made on the way. If one of them is a link made earlier, the
        // file lands in the link's target.
        QDir().mkpath(QFileInfo(full).path());
        QFile out(full);
        out.open(QIODevice::WriteOnly);
        out.write(content);
    }

    void folder(const QString& path) const { QDir().mkpath(at(path)); }

    void link(const QString& path, const QString& target) const {
        const QString full = at(path);
        QDir().mkpath(QFileInfo(full).path());
        // "../x" stays relative to the link; anything else is below the home.
        const bool relative =
            target.startsWith(QLatin1String("../")) || target.startsWith(QLatin1String("./"));
        // These two are left as real paths of the system: /dev/zero has to be the device itself,
        // and /media/unplugged is meant to lead nowhere.
        const bool system =
            target.startsWith(QLatin1String("/dev/")) || target.startsWith(QLatin1String("/media/"));
        QFile::link(relative || system ? target : at(target), full);
    }

    // A Wine prefix; the editions' installers' values in its registry.
    void prefix(const QString& path, const QString& editions) const {
        // Four backslashes in this source are two in the file, which is how the registry's text
        // format writes a single one.
        QByteArray user =
            "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n\n#arch=win32\n\n";
        // The editions are looked for by their codes, so "AA,BT" writes the first and third block.
        // An empty text writes none and gives a working prefix without the game.
        if (editions.contains(QLatin1String("AA")))
            user += "[Software\\\\2015\\\\MOHAA] 1\n\"basepath\"=\"C:\\\\Spiele\\\\MOHAA\"\n\n";
        if (editions.contains(QLatin1String("SH")))
            user +=
                "[Software\\\\EA GAMES\\\\Medal of Honor Allied Assault Spearhead\\\\2.0] 1\n"
                "\"basepath\"=\"C:\\\\Spiele\\\\MOHAA\"\n\n";
        if (editions.contains(QLatin1String("BT")))
            user +=
                "[Software\\\\EA GAMES\\\\Medal of Honor Allied Assault Breakthrough\\\\1.0] 1\n"
                "\"basepath\"=\"C:\\\\Spiele\\\\MOHAA\"\n\n";
        // Written in every case, so a prefix without the game still has a user.reg with a key in
        // it.
        user += "[Software\\\\Wine] 1\n\"Version\"=\"win10\"\n\n";
        file(path + QStringLiteral("/user.reg"), user);
        file(path + QStringLiteral("/system.reg"),
             "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n"
             "[Software\\\\Microsoft] 1\n\n");
    }

private:
    QTemporaryDir m_dir;
    QString m_root;
};

QByteArray lutrisGame(const QString& prefix) {
    // The prefix goes in without quotes and unchanged, so callers can also pass "~/wine/moh" or a
    // relative path to see how the search treats them.
    return "game:\n  exe: drive_c/Spiele/MOHAA/MOHAA.exe\n  prefix: " + prefix.toUtf8() +
           "\ngame_slug: mohaa\nname: Medal of Honor\nrunner: wine\n";
}

struct Expected {
    const char* folder;  // below the home unless absolute
    const char* launcher;
    // Codes joined by a comma without a space, the way the layout test has editionCodes write
    // them.
    const char* editions;
};

struct Layout {
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::function<void(const FakeHome&)> make;
    // In the order the search has to return them, as the lists are compared element by element.
    std::vector<Expected> expected;
};

// Each entry fills a fresh home in the layout test. InstallationSearch.WritesNothing puts nearly
// all of them into one home, so a new entry must also get along with the others there.
const Layout kLayouts[] = {
    {"empty_home", [](const FakeHome&) {}, {}},
    {"dot_wine", [](const FakeHome& h) { h.prefix(".wine", "AA,SH,BT"); }, {{".wine", "Wine", "AA,SH,BT"}}},
    {"dot_wine_without_the_game", [](const FakeHome& h) { h.prefix(".wine", ""); }, {}},
    {"lutris_game_file_in_the_config_folder",
     [](const FakeHome& h) {
         h.prefix("Spiele/mohaa", "AA,SH");
         // The prefix lies in a folder no other entry here finds by itself; the game file is what
         // leads to it.
         h.file(".config/lutris/games/mohaa-1600000000.yml", lutrisGame(h.at("Spiele/mohaa")));
     },
     {{"Spiele/mohaa", "Lutris", "AA,SH"}}},
    {"lutris_game_file_in_the_data_folder_below_tilde",
     [](const FakeHome& h) {
         h.prefix("wine/moh", "BT");
         // The tilde has to be resolved against the home given in SearchRoots, not against the
         // real one.
         h.file(".local/share/lutris/games/moh.yml", lutrisGame(QStringLiteral("~/wine/moh")));
     },
     {{"wine/moh", "Lutris", "BT"}}},
    {"lutris_games_folder_and_its_game_file_count_once",
     [](const FakeHome& h) {
         // Reached twice, by its place below Games and by the game file, yet expected once.
         h.prefix("Games/mohaa", "AA");
         // Lies in the same folder but holds no edition, so it must not be listed.
         h.prefix("Games/other-game", "");
         h.file(".config/lutris/games/mohaa.yml", lutrisGame(h.at("Games/mohaa")));
     },
     {{"Games/mohaa", "Lutris", "AA"}}},
    {"bottles_native_and_flatpak",
     [](const FakeHome& h) {
         h.prefix(".local/share/bottles/bottles/Spiele", "AA");
         h.prefix(".var/app/com.usebottles.bottles/data/bottles/bottles/MOHAA", "SH");
     },
     {{".local/share/bottles/bottles/Spiele", "Bottles", "AA"},
      {".var/app/com.usebottles.bottles/data/bottles/bottles/MOHAA", "Bottles", "SH"}}},
    {"heroic_games_config_and_default_prefixes",
     [](const FakeHome& h) {
         h.prefix("HeroicPrefixes/moh", "AA");
         // "version" stands beside the game with plain text as its value, so the reader has to
         // cope with members that are not objects.
         h.file(".config/heroic/GamesConfig/Quail.json",
                "{\"Quail\": {\"winePrefix\": \"" + h.at("HeroicPrefixes/moh").toUtf8() +
                    "\", \"wineVersion\": {\"bin\": \"/usr/bin/wine\"}}, \"version\": \"v0\"}");
         // No configuration names this one; it is found by its place. Although it is also
         // somewhere below Games, it counts as Heroic's and not as Lutris's.
         h.prefix("Games/Heroic/Prefixes/default/Medal of Honor", "AA,BT");
     },
     {{"HeroicPrefixes/moh", "Heroic", "AA"},
      {"Games/Heroic/Prefixes/default/Medal of Honor", "Heroic", "AA,BT"}}},
    {"playonlinux",
     [](const FakeHome& h) { h.prefix(".PlayOnLinux/wineprefix/MOHAA", "AA"); },
     {{".PlayOnLinux/wineprefix/MOHAA", "PlayOnLinux", "AA"}}},
    {"steam_libraries_from_both_roots_and_the_library_list",
     [](const FakeHome& h) {
         h.prefix(".local/share/Steam/steamapps/compatdata/2620/pfx", "AA");
         // Gives the same Steam folder a second name, under which its prefix must not be listed
         // again. It has to come before the file written below .steam/steam, or mkpath would make
         // a real folder there and the link would fail.
         h.link(".steam/steam", ".local/share/Steam");
         h.prefix("/mnt/games/SteamLibrary/steamapps/compatdata/2621/pfx", "SH");
         h.prefix("/mnt/old/steamapps/compatdata/2622/pfx", "BT");
         // Library "0" is Steam's own folder and "1" the one below /mnt/games. The first is thus
         // known by its place, through the link and from this list, and still counts once.
         h.file(".local/share/Steam/steamapps/libraryfolders.vdf",
                "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                    h.at(".local/share/Steam").toUtf8() +
                    "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2620\"\t\t\"1\"\n\t\t}\n\t}\n"
                    "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                    h.at("/mnt/games/SteamLibrary").toUtf8() + "\"\n\t\t\"label\"\t\t\"\"\n\t}\n}\n");
         // The older layout names the library right after its number.
         h.file(".steam/steam/config/libraryfolders.vdf",
                "// written by Steam\n\"LibraryFolders\" { \"contentstatsid\" \"-1\" \"1\" \"" +
                    h.at("/mnt/old").toUtf8() + "\" }\n");
     },
     {{".local/share/Steam/steamapps/compatdata/2620/pfx", "Steam", "AA"},
      {"/mnt/games/SteamLibrary/steamapps/compatdata/2621/pfx", "Steam", "SH"},
      {"/mnt/old/steamapps/compatdata/2622/pfx", "Steam", "BT"}}},
    {"crossover",
     [](const FakeHome& h) { h.prefix(".cxoffice/MOHAA", "AA,SH"); },
     {{".cxoffice/MOHAA", "CrossOver", "AA,SH"}}},
    {"every_launcher_in_search_order",
     [](const FakeHome& h) {
         // Made in exactly the reverse of the expected order, so that the result cannot owe its
         // order to when the folders were created.
         h.prefix(".cxoffice/a", "AA");
         h.prefix(".PlayOnLinux/wineprefix/b", "AA");
         h.prefix(".local/share/Steam/steamapps/compatdata/1/pfx", "AA");
         h.prefix("Games/Heroic/Prefixes/default/c", "AA");
         h.prefix(".local/share/bottles/bottles/d", "AA");
         h.prefix("Games/e", "AA");
         h.prefix(".wine", "AA");
     },
     {{".wine", "Wine", "AA"},
      {"Games/e", "Lutris", "AA"},
      {".local/share/bottles/bottles/d", "Bottles", "AA"},
      {"Games/Heroic/Prefixes/default/c", "Heroic", "AA"},
      {".PlayOnLinux/wineprefix/b", "PlayOnLinux", "AA"},
      {".local/share/Steam/steamapps/compatdata/1/pfx", "Steam", "AA"},
      {".cxoffice/a", "CrossOver", "AA"}}},
    {"the_same_prefix_through_a_link_counts_once_under_its_first_launcher",
     [](const FakeHome& h) {
         h.prefix(".wine", "AA");
         // One link is absolute and the other relative; both have to resolve to .wine, which the
         // search reaches first as Wine's own.
         h.link("Games/mohaa", ".wine");
         h.link(".cxoffice/mohaa", "../.wine");
     },
     {{".wine", "Wine", "AA"}}},
    {"broken_and_hostile_launcher_files_are_passed_over",
     [](const FakeHome& h) {
         h.prefix("good", "AA");
         // A trap: this is a complete prefix with another edition, so if a Lutris or Heroic file
         // below were believed, an extra "SH" entry would show up in the result.
         h.prefix("bad", "SH");
         const QByteArray bad = h.at("bad").toUtf8();
         h.file(".config/lutris/games/broken.yml", "game: [prefix: : : \"" + bad);
         // A hundred thousand nested brackets would exhaust the stack of a parser that recurses
         // without a limit.
         h.file(".config/lutris/games/deep.yml", QByteArray(100000, '[') + bad);
         h.file(".config/lutris/games/list.yml", "game:\n  prefix:\n    - " + bad + "\n");
         h.file(".config/lutris/games/notamap.yml", "- game\n- " + bad + "\n");
         // A relative prefix has no folder it could be relative to, so it is passed over although
         // "bad" exists below the home.
         h.file(".config/lutris/games/relative.yml", lutrisGame(QStringLiteral("bad")));
         // Odd but valid, and the one file here that must be read. The aliases multiply: 9 items
         // in the first list, 8 times 9 = 72 in the second, 8 times 72 = 576 in the third.
         h.file(".config/lutris/games/anchors.yml",
                "a: &a [x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a]\n"
                "c: &c [*b, *b, *b, *b, *b, *b, *b, *b]\ngame:\n  prefix: " +
                    h.at("good").toUtf8() + "\n");
         // The length is given because a plain C string would end at the first zero byte.
         h.file(".config/lutris/games/binary.yml", QByteArray("\xff\xfe\x00\x01game:\x00", 11));
         QByteArray huge = lutrisGame(QString::fromUtf8(bad));
         // The file is well formed and names a real prefix; only the 2 MiB comment at its end is a
         // reason to leave it out.
         huge += "# " + QByteArray(2 * 1024 * 1024, 'x') + "\n";
         h.file(".config/lutris/games/huge.yml", huge);
         h.file(".config/heroic/GamesConfig/broken.json", "{\"x\": {\"winePrefix\": \"" + bad);
         h.file(".config/heroic/GamesConfig/deep.json", QByteArray(100000, '[') + bad);
         // Valid JSON, but the value is a number and not text.
         h.file(".config/heroic/GamesConfig/number.json", "{\"x\": {\"winePrefix\": 42}}");
         h.file(".config/heroic/GamesConfig/array.json", "[\"" + bad + "\"]");
         h.file(".local/share/Steam/steamapps/libraryfolders.vdf",
                "\"libraryfolders\" { \"0\" { \"path\" \"" + bad + "\" }");  // unbalanced
         // No link is made in this layout, so .steam/steam is a folder of its own and its lists
         // are separate from those below .local/share/Steam.
         h.file(".steam/steam/steamapps/libraryfolders.vdf",
                "\"libraryfolders\" { \"0\" { \"path\" \"" + bad);  // open quote
         h.file(".steam/steam/config/libraryfolders.vdf", QByteArray(100000, '{'));
     },
     {{"good", "Lutris", "AA"}}},
    {"loops_dangling_links_vanished_drives_and_special_files_are_passed_over",
     [](const FakeHome& h) {
         // A link to itself, then two that point at each other: following them never arrives
         // anywhere, and the system reports an error.
         h.link("Games/loop", "Games/loop");
         h.link("Games/a", "Games/b");
         h.link("Games/b", "Games/a");
         h.link("Games/gone", "/media/unplugged/mohaa");
         h.link(".steam/steam", "/media/unplugged/Steam");
         h.file(".local/share/lutris/games/gone.yml", lutrisGame(QStringLiteral("/media/unplugged/prefix")));
         h.folder("Games/fifo");
         // mkfifo makes no parent folders, so both have to exist beforehand.
         h.folder(".config/lutris/games");
         // Opening a pipe for reading blocks until someone writes to it. A search that opened one
         // without checking the file's type would hang here.
         ASSERT_EQ(mkfifo(h.at("Games/fifo/system.reg").toLocal8Bit().constData(), 0600), 0);
         ASSERT_EQ(mkfifo(h.at(".config/lutris/games/fifo.yml").toLocal8Bit().constData(), 0600), 0);
         // /dev/zero never ends, so reading this "registry" to its end would not finish.
         h.link("Games/devnull/user.reg", "/dev/zero");
         // Something to find among the obstacles, which shows that the search goes on past them.
         h.prefix("Games/real", "BT");
     },
     {{"Games/real", "Lutris", "BT"}}},
};

class PrefixSearchLayoutTest : public ::testing::TestWithParam<Layout> {};

TEST_P(PrefixSearchLayoutTest, FindsThePrefixesThatHoldTheGame) {
    FakeHome home;
    GetParam().make(home);
    LauncherPrefixSearch search(home.roots());
    const std::vector<FoundInstallation> found = search.findInstallations();

    std::vector<std::string> actual;
    for (const FoundInstallation& prefix : found)
        actual.push_back(prefix.folder + " | " + prefix.launcher + " | " +
                         editionCodes(prefix.editions, ","));
    std::vector<std::string> expected;
    // Both sides become lines such as "/tmp/x/home/.wine | Wine | AA", so a failure prints
    // readable lists, and a wrong order fails as well.
    for (const Expected& e : GetParam().expected)
        expected.push_back(home.at(QString::fromUtf8(e.folder)).toStdString() + " | " + e.launcher + " | " +
                           e.editions);
    EXPECT_EQ(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Homes, PrefixSearchLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Every entry below the root with its size and modification time.
std::map<QString, QString> snapshot(const QString& root) {
    // Sorted by path, so two snapshots compare equal whatever order the folder entries were read
    // in.
    std::map<QString, QString> entries;
    // System brings in pipes and dangling links. Links to folders are listed but not entered, so
    // loops cannot trap the walk.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // A folder's modification time changes when an entry is made or removed in it, so even a
        // file that was created and deleted again during the search leaves a trace.
        entries[it.filePath()] = QString::number(info.size()) + QLatin1Char(' ') +
                                 QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char(' ') +
                                 QString::number(int(info.permissions()));
    }
    return entries;
}

TEST(InstallationSearch, WritesNothing) {
    FakeHome home;
    // The layouts lie on top of one another, and a later one overwrites files of the same name,
    // such as Steam's library list. What exactly is found is therefore not checked below.
    for (const Layout& layout : kLayouts)
        if (std::string(layout.name) !=
            "loops_dangling_links_vanished_drives_and_special_files_are_passed_over")
            layout.make(home);
    const auto before = snapshot(home.root());
    LauncherPrefixSearch search(home.roots());
    // Makes sure the search really went through the home; one that stopped at once would write
    // nothing either.
    EXPECT_FALSE(search.findInstallations().empty());
    EXPECT_EQ(snapshot(home.root()), before);
}

TEST(InstallationSearch, UnreadableFoldersArePassedOver) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    FakeHome home;
    home.prefix("Games/locked/inner", "AA");
    home.prefix(".PlayOnLinux/wineprefix/open", "SH");
    // Without read and search permission on Games, nothing below it can be listed or opened, not
    // even by its full path.
    chmod(home.at("Games").toLocal8Bit().constData(), 0);
    LauncherPrefixSearch search(home.roots());
    const std::vector<FoundInstallation> found = search.findInstallations();
    // Restored before the checks, since a failed ASSERT leaves the function and QTemporaryDir
    // could not empty the locked folder.
    chmod(home.at("Games").toLocal8Bit().constData(), 0700);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].launcher, "PlayOnLinux");
}

// Folder names are bytes; one that is no UTF-8 (a Latin-1 "Spieleä") is found,
// listed and used as the file system names it, and keeps one lock.
TEST(InstallationSearch, FolderNamesThatAreNoUtf8AreFoundAndUsable) {
    FakeHome home;
    // Built under a plain name, because the helpers go through Qt, and renamed below by the C
    // function, which takes the bytes as they are.
    home.prefix("Games/made", "AA");
    home.folder(QStringLiteral("Games/made/drive_c/windows"));
    // Maps drive C: for the write further down. The target is relative, so it still fits after the
    // folder is renamed.
    home.link(QStringLiteral("Games/made/dosdevices/c:"), QStringLiteral("../drive_c"));
    const QByteArray games = QFile::encodeName(home.at(QStringLiteral("Games")));
    const QByteArray latin1 = games + "/Spiele\xe4";
    ASSERT_EQ(::rename((games + "/made").constData(), latin1.constData()), 0);
    // An ordinary neighbour, to show that the odd name does not keep others from being found.
    home.prefix("Games/plain", "SH");

    LauncherPrefixSearch search(home.roots());
    const std::vector<FoundInstallation> found = search.findInstallations();
    std::vector<std::string> folders;
    for (const FoundInstallation& prefix : found)
        folders.push_back(prefix.folder + " " + editionCodes(prefix.editions, ","));
    EXPECT_EQ(folders, (std::vector<std::string>{(games + "/Spiele\xe4 AA").toStdString(),
                                                 (games + "/plain SH").toStdString()}));

    // What the program goes on with reaches the folder itself.
    const QString path = hostPath(latin1);
    ASSERT_FALSE(path.isEmpty());
    // From bytes to QString and back without loss; the rest of the test relies on this.
    EXPECT_EQ(hostBytes(path), latin1);
    // The detour over ".." has to be resolved without harming the byte that is no UTF-8.
    EXPECT_EQ(hostBytes(canonicalHostPath(hostPath(games + "/../Games/Spiele\xe4"))), latin1);
    WineRegistry registry(path);
    EXPECT_EQ(registry.readRegistryText(RegistryRoot::CurrentUser, "\\Software\\2015\\MOHAA\\", "basepath"),
              "C:\\Spiele\\MOHAA");
    WinePathMapper mapper{path};
    MappedFileSystem files{mapper};
    // "Windows" has to find the existing folder "windows", as names under Wine ignore case.
    ASSERT_TRUE(files.writeWholeFile("C:\\Windows\\kornblitz.cfg", "bind w +forward\n"));
    struct stat status {};
    // Asked of the system directly with the raw bytes, so that a mistake in the path conversion
    // cannot hide itself.
    EXPECT_EQ(::stat((latin1 + "/drive_c/windows/kornblitz.cfg").constData(), &status), 0);

    // One lock, whichever way the folder is named, and none shared with the
    // folder whose name Qt would have read instead.
    EXPECT_EQ(InstallationLock::lockFileName(path), InstallationLock::lockFileName(hostPath(latin1 + "/")));
    EXPECT_NE(InstallationLock::lockFileName(path),
              InstallationLock::lockFileName(QFile::decodeName(latin1)));

    // The list shows the bytes as they are.
    QBuffer listed;
    // Collects the output as bytes; a QString could not show whether the folder's name came
    // through unchanged. `out` is not flushed here, so the command must have passed everything on
    // when it returns.
    listed.open(QIODevice::WriteOnly);
    QTextStream out(&listed);
    QString errors;
    QTextStream err(&errors);
    CommandLine line;
    line.action = CommandLine::Action::ListPrefixes;
    EXPECT_EQ(runConsoleCommand(line, search, out, err), 0);
    EXPECT_TRUE(listed.data().startsWith(latin1 + "\tLutris\tAA\n")) << listed.data().toStdString();

    // A folder that is not there has no path to go on with.
    EXPECT_TRUE(hostPath(games + "/fehlt\xe4").isEmpty());

    // Qt could not remove what it cannot name.
    ::rename(latin1.constData(), (games + "/made").constData());
}

TEST(InstallationSearch, NamedPrefixIsOnlyThatFolder) {
    FakeHome home;
    home.prefix(".wine", "AA");
    // Holds the game like .wine, but only this one is named; the usual places must not be searched
    // as well.
    home.prefix("mine", "SH,BT");
    NamedPrefix named(home.at("mine"));
    const std::vector<FoundInstallation> found = named.findInstallations();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].folder, home.at("mine").toStdString());
    EXPECT_EQ(editionCodes(found[0].editions, ", "), "SH, BT");
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(NamedPrefix(home.at("nowhere")).findInstallations().empty());
}

struct VdfCase {
    const char* what;
    const char* text;
    // The libraries in the order of the file. A file broken anywhere is expected to give none,
    // even if a complete path comes before the fault.
    QStringList paths;
};

TEST(LauncherFiles, SteamLibraryListsOldNewAndBroken) {
    // The new layout also checks that "PATH" counts as "path" and that the pair "1" "2" inside
    // "apps" is not taken for a library in the old style. In the old layout a number has to be the
    // key: "1" "/old" counts, "TimeNextStatsReport" "1" does not.
    const VdfCase cases[] = {
        {"new layout",
         "\"libraryfolders\"{\"0\"{\"path\" \"/a\" \"apps\"{\"1\" \"2\"}}\"1\"{\"PATH\" \"/b\"}}",
         {"/a", "/b"}},
        {"old layout", "\"LibraryFolders\"\n{\n\"TimeNextStatsReport\" \"1\"\n\"1\" \"/old\"\n}", {"/old"}},
        {"escapes",
         "\"libraryfolders\"{\"0\"{\"path\" \"/with \\\"quote\\\" and \\\\ back\"}}",
         {"/with \"quote\" and \\ back"}},
        {"comments and bare words", "// x\nlibraryfolders { 0 { path /bare // c\n } }", {"/bare"}},
        {"unclosed brace", "\"libraryfolders\"{\"0\"{\"path\" \"/a\"}", {}},
        {"stray closing brace", "}\"path\" \"/a\"", {}},
        {"brace without a key", "{ \"path\" \"/a\" }", {}},
        {"too deep", "a{b{c{d{e{f{g{h{i{j{k{l{m{n{o{p{q{r{\"path\" \"/a\"}}}}}}}}}}}}}}}}}}", {}},
        {"empty", "", {}},
    };
    for (const VdfCase& c : cases)
        EXPECT_EQ(steamLibraryPaths(QByteArray(c.text)), c.paths) << c.what;
}

// Many large Lutris game files cannot keep the splash waiting: past the
// budget the rest are passed over, and standard error says so once.
TEST(InstallationSearch, LutrisGameFilesAreReadWithinABudget) {
    FakeHome home;
    for (const char* name : {"a", "b", "c"}) {
        // Nothing but its game file leads to a prefix below pfx, so the number found is the number
        // of game files read.
        home.prefix(QStringLiteral("pfx/") + QLatin1String(name), "AA");
        QByteArray yaml =
            "game:\n  prefix: " + home.at(QStringLiteral("pfx/") + QLatin1String(name)).toUtf8() + "\n# ";
        // Filled up to 1000 bytes, and 1001 with the line end added below. This needs the
        // temporary path to be short enough to leave room.
        yaml.append(1000 - yaml.size(), 'x');
        home.file(QStringLiteral(".config/lutris/games/") + QLatin1String(name) + QStringLiteral(".yml"),
                  yaml + '\n');
    }
    // Each limit is tried alone. 2500 bytes hold two files (2002) but not the third (3003), with a
    // minute so that time does not run out first. Zero milliseconds with the usual bytes are used
    // up before the first file.
    const struct {
        const char* what;
        LutrisBudget budget;
        std::size_t found;
        bool said;
    } cases[] = {
        {"within", {}, 3, false},
        {"two files' bytes", {2500, std::chrono::milliseconds(60000)}, 2, true},
        {"no time", {LutrisBudget().bytes, std::chrono::milliseconds(0)}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::testing::internal::CaptureStderr();
        LauncherPrefixSearch search(home.roots(), c.budget);
        const std::size_t found = search.findInstallations().size();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(found, c.found);
        const std::string line = "Weitere Lutris-Spieldateien werden übergangen";
        EXPECT_EQ(said.find(line) != std::string::npos, c.said) << said;
        // The first and the last occurrence are the same only if the line is there once; without
        // any, both searches give npos and are equal too.
        EXPECT_EQ(said.find(line), said.rfind(line)) << "said once";
    }
}

TEST(LauncherFiles, LutrisAndHeroicTakeOnlyTextPrefixes) {
    EXPECT_EQ(lutrisGamePrefix("game:\n  prefix: /p\n"), QStringLiteral("/p"));
    EXPECT_EQ(lutrisGamePrefix("game:\n  prefix: \"/with: colon\"\n"), QStringLiteral("/with: colon"));
    // The key counts only inside "game"; the same name in another section is not the game's
    // prefix.
    EXPECT_EQ(lutrisGamePrefix("system:\n  prefix: /p\n"), QString());
    EXPECT_EQ(lutrisGamePrefix("game:\n  prefix: {a: 1}\n"), QString());
    EXPECT_EQ(lutrisGamePrefix("game: x\n"), QString());
    // Text that is no YAML gives an empty result; no exception may reach the caller.
    EXPECT_EQ(lutrisGamePrefix("\t\t: : [\n"), QString());
    // Found at the top level and inside a game's object, the outer one first.
    EXPECT_EQ(heroicWinePrefixes("{\"winePrefix\": \"/top\", \"g\": {\"winePrefix\": \"/game\"}}"),
              (QStringList{QStringLiteral("/top"), QStringLiteral("/game")}));
    EXPECT_EQ(heroicWinePrefixes("{\"g\": {\"winePrefix\": \"\"}}"), QStringList());
}

// Inputs of the fuzzers of Steam's and Heroic's files worth keeping
// (fuzz/steam_libraries_fuzzer.cpp, fuzz/heroic_prefixes_fuzzer.cpp),
// replayed through their checks (tests/support/launcher_files_check.h).
TEST(LauncherFiles, TheFuzzCorporaPassTheFuzzersChecks) {
    const struct {
        const char* folder;
        // Returns nothing if all is well, otherwise a text describing the fault.
        std::optional<std::string> (*check)(const QByteArray&);
    } corpora[] = {
        {"steam-libraries-corpus", testing::steamLibrariesFault},
        {"heroic-prefixes-corpus", testing::heroicPrefixesFault},
    };
    for (const auto& corpus : corpora) {
        const QDir folder(QStringLiteral(KORNBLITZ_PLATFORM_FIXTURES "/") + QLatin1String(corpus.folder));
        const QStringList names = folder.entryList(QDir::Files);
        // A wrong path gives an empty list, and the loop below would then pass without having
        // checked a single file.
        EXPECT_FALSE(names.isEmpty()) << corpus.folder;
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(corpus.check(file.readAll()), std::nullopt)
                << corpus.folder << "/" << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace kornblitz
