// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/openmohaa/openmohaa_home.h"
#include "platform/files/host_files.h"
#include "platform/files/host_paths.h"
#include "platform/program/command_line.h"
#include "platform/program/installation_services.h"
#include "platform/sound/silent_cues.h"

#include "document/cfg_document.h"
#include "files/config_writer.h"
#include "files/file_error.h"
#include "files/installation_finder.h"
#include "files/installed_editions.h"
#include "files/sound_directory.h"
#include "support/fake_host.h"
#include "support/temp_prefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace kornblitz {
namespace {

// A home folder with OpenMoHAA homes and Wine prefixes put in by each case.
class PlayerHome {
public:
    // The home is a folder inside the temporary one, so it has to be made before anything is put
    // in it.
    PlayerHome() { QDir().mkpath(home()); }

    // The path is canonical because results are compared as text: a temporary folder reached
    // through a link would otherwise have two spellings. canonicalFilePath() gives an empty string
    // for a missing path, but m_dir exists from its construction on.
    QString home() const { return QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/home"); }
    // The usual places for settings and data are spelled out below this home, so a search with
    // these roots does not depend on the environment of whoever runs it.
    SearchRoots roots() const {
        return {home(), home() + QStringLiteral("/.config"), home() + QStringLiteral("/.local/share")};
    }
    QString at(const QString& path) const { return home() + QLatin1Char('/') + path; }

    // An engine home with the named mod folders ("main mainta").
    void openMohaa(const QString& path, const QString& mods) const {
        // The home is made even when no mod folders are named. Since mkpath makes parents too, a
        // name may be nested, such as main/configs.
        QDir().mkpath(at(path));
        for (const QString& mod : mods.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QDir().mkpath(at(path) + QLatin1Char('/') + mod);
    }

    // Writes the registry file alone, without a drive_c folder, so the edition is found through
    // its basepath value.
    void wineWithAlliedAssault(const QString& path) const {
        QDir().mkpath(at(path));
        QFile user(at(path) + QStringLiteral("/user.reg"));
        user.open(QIODevice::WriteOnly);
        user.write(
            "WINE REGISTRY Version 2\n\n[Software\\\\2015\\\\MOHAA] 1\n\"basepath\"=\"C:\\\\MOHAA\"\n\n");
    }

    // Both paths are below the home. QFile::link takes the target first, the reverse of the order
    // here.
    void link(const QString& path, const QString& target) const { QFile::link(at(target), at(path)); }

private:
    QTemporaryDir m_dir;
};

struct HomeCase {
    // Becomes part of the GoogleTest name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* name;
    // Fills a fresh home before the search runs.
    std::function<void(const PlayerHome&)> make;
    std::vector<std::string> expected;  // "folder below the home | launcher | editions"
};

// The expected lists are in order, as the search's results are compared one by one. The mod
// folders decide the editions: main gives AA, mainta SH and maintt BT, and a home with only a
// configs folder is not listed.
const HomeCase kHomeCases[] = {
    {"nothing", [](const PlayerHome&) {}, {}},
    {"xdg_home",
     [](const PlayerHome& h) { h.openMohaa(".config/openmohaa", "main mainta"); },
     {".config/openmohaa | OpenMoHAA (Entwicklungsversionen) | AA,SH"}},
    {"legacy_home",
     [](const PlayerHome& h) { h.openMohaa(".openmohaa", "maintt"); },
     {".openmohaa | OpenMoHAA 0.60 bis 0.82 | BT"}},
    {"oldest_home",
     [](const PlayerHome& h) { h.openMohaa(".moh", "main"); },
     {".moh | OpenMoHAA vor 0.60 | AA"}},
    {"home_before_the_first_start_holds_nothing",
     [](const PlayerHome& h) { h.openMohaa(".config/openmohaa", "configs"); },
     {}},
    {"every_generation_newest_first",
     [](const PlayerHome& h) {
         // Made oldest first, while newest first is expected, so the order cannot come from that
         // in which the folders were created.
         h.openMohaa(".moh", "main");
         h.openMohaa(".openmohaa", "main mainta maintt");
         h.openMohaa(".config/openmohaa", "main");
     },
     {".config/openmohaa | OpenMoHAA (Entwicklungsversionen) | AA",
      ".openmohaa | OpenMoHAA 0.60 bis 0.82 | AA,SH,BT", ".moh | OpenMoHAA vor 0.60 | AA"}},
    {"prefixes_first_then_homes",
     [](const PlayerHome& h) {
         // Here too the home is made before the prefix that must be listed ahead of it.
         h.openMohaa(".openmohaa", "main");
         h.wineWithAlliedAssault(".wine");
     },
     {".wine | Wine | AA", ".openmohaa | OpenMoHAA 0.60 bis 0.82 | AA"}},
    {"a_linked_home_counts_once",
     [](const PlayerHome& h) {
         h.openMohaa(".config/openmohaa", "main");
         // The link carries the older home's name but leads to the newer one. One entry is
         // expected, under the newer name, so homes have to be compared by where they really are.
         h.link(".openmohaa", ".config/openmohaa");
     },
     {".config/openmohaa | OpenMoHAA (Entwicklungsversionen) | AA"}},
};

class OpenMohaaSearchTest : public ::testing::TestWithParam<HomeCase> {};

TEST_P(OpenMohaaSearchTest, FindsEveryHomeHoldingAModFolder) {
    PlayerHome home;
    GetParam().make(home);
    LauncherPrefixSearch launchers(home.roots());
    OpenMohaaHomeSearch homes(home.roots());
    // The order of the list is the order of the results, prefixes before homes. The combined
    // search is given pointers, so both searches are declared before it and outlive it.
    CombinedSearch search({&launchers, &homes});

    std::vector<std::string> actual;
    for (const FoundInstallation& found : search.findInstallations()) {
        // Gives lines such as ".wine | Wine | AA". The folder is taken relative to the home, as
        // the temporary path differs from run to run.
        actual.push_back(
            QDir(home.home()).relativeFilePath(QString::fromStdString(found.folder)).toStdString() + " | " +
            found.launcher + " | " + editionCodes(found.editions, ","));
        // rfind with position 0 asks whether the launcher's name starts with OpenMoHAA; this ties
        // the kind to the name for each result.
        EXPECT_EQ(found.kind, found.launcher.rfind("OpenMoHAA", 0) == 0 ? InstallationKind::OpenMoHAA
                                                                        : InstallationKind::WinePrefix);
    }
    EXPECT_EQ(actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Homes, OpenMohaaSearchTest, ::testing::ValuesIn(kHomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenMohaaHome, NamedHomeIsTakenWithoutSearching) {
    PlayerHome home;
    home.openMohaa("elsewhere/moh", "mainta");
    // The folder lies at a place outside the usual ones, so it is found only because it was named.
    EXPECT_EQ(NamedOpenMohaaHome(home.at("elsewhere/moh")).findInstallations().size(), 1u);
    EXPECT_TRUE(NamedOpenMohaaHome(home.at("nowhere")).findInstallations().empty());

    // The value ends in "/./", and the parsed path must come back cleaned as elsewhere/moh.
    const CommandLine line = parseCommandLine(
        {QStringLiteral("kornblitz"), QStringLiteral("--openmohaa"), home.at("elsewhere/moh/./")});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.openMohaaHome, home.at("elsewhere/moh"));
    // Three misuses: an empty value, a folder that does not exist, and an existing folder given
    // together with --prefix.
    for (const QStringList& wrong : {QStringList{QStringLiteral("--openmohaa"), QString()},
                                     QStringList{QStringLiteral("--openmohaa"), home.at("nowhere")},
                                     QStringList{QStringLiteral("--openmohaa"), home.at("elsewhere"),
                                                 QStringLiteral("--prefix"), home.home()}}) {
        const CommandLine bad = parseCommandLine(QStringList{QStringLiteral("kornblitz")} + wrong);
        EXPECT_EQ(bad.exitCode, kUsageExitCode) << wrong.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(bad.error.isEmpty());
    }
    EXPECT_TRUE(parseCommandLine({QStringLiteral("kornblitz"), QStringLiteral("--help")})
                    .output.contains(QStringLiteral("--openmohaa <Ordner>")));
}

TEST(HostPathMapper, TakesOnlyAbsolutePathsInsideItsFolders) {
    // One folder is given with a closing slash and one without; both forms must work.
    const HostPathMapper paths(
        {QStringLiteral("/home/p/.openmohaa/"), QStringLiteral("/home/p/.local/share/K")});
    // A null second entry means the path is refused. Dots are resolved before the folder check:
    // main/../mainta stays inside, ../.bashrc becomes /home/p/.bashrc and is outside. The -other
    // folder begins with the same characters as an allowed one, so the comparison has to end at a
    // separator.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/p/.openmohaa/main/configs/kornblitz.cfg", "/home/p/.openmohaa/main/configs/kornblitz.cfg"},
        {"/home/p/.local/share/K/Sounds/ja.wav", "/home/p/.local/share/K/Sounds/ja.wav"},
        {"/home/p/.openmohaa/main/../mainta/./autoexec.cfg", "/home/p/.openmohaa/mainta/autoexec.cfg"},
        {"/home/p/.openmohaa/../.bashrc", nullptr},
        {"/home/p/.openmohaa-other/x", nullptr},
        {"main/autoexec.cfg", nullptr},
        {"C:\\Windows\\SOUNDS\\ja.wav", nullptr},
        {"", nullptr},
    };
    for (const auto& [path, host] : cases) {
        const std::optional<QString> mapped = paths.toHostPath(path);
        if (host)
            EXPECT_EQ(mapped, QString::fromUtf8(host)) << path;
        else
            EXPECT_FALSE(mapped) << path;
    }
    // 22 characters including the NUL: 19 up to the last slash, then a, NUL and b. A host call
    // would stop at the NUL and open the file named a, so the path is refused instead of cut.
    EXPECT_FALSE(paths.toHostPath(std::string("/home/p/.openmohaa/a\0b", 22)));
}

struct CueLog {
    std::vector<std::string> played;
};

class LoggingCues final : public CuePlayer {
public:
    // Keeps a reference, so that the log can be read after the services have taken ownership of
    // the player; the log must outlive it.
    explicit LoggingCues(CueLog& log) : m_log(log) {}
    void playCue(const std::string& path) override { m_log.played.push_back(path); }

private:
    CueLog& m_log;
};

TEST(InstallationServices, AnOpenMohaaHomeWritesInsideTheHomeAndTheProgramsFolder) {
    PlayerHome home;
    home.openMohaa(".openmohaa", "main mainta");
    // The program's own folder for sounds and backups, apart from the engine's home. It does not
    // exist at the start.
    const QString data = home.at(".local/share/Kornblitz");
    testing::TempPrefix fallback;
    CueLog log;
    InstallationServices services(
        fallback.path(),
        [&](const PathMapper&, const InstallationLayout&) { return std::make_unique<LoggingCues>(log); },
        false);
    // Set before the home is put to use, as the layout for OpenMoHAA takes its sound and backup
    // paths from it.
    services.setProgramData(data);
    // Asked for before the installation is known, so it waits. The log further down must show it
    // played from the Sounds folder in the program's data.
    services.cues().playCue(services.layout().soundCuePath("ostfront.wav"));
    services.useInstallation(home.at(".openmohaa"), InstallationKind::OpenMoHAA);
    // Used, not yet chosen: nothing is made.
    EXPECT_FALSE(QFileInfo::exists(home.at(".openmohaa/main/configs")));
    EXPECT_FALSE(QFileInfo::exists(data));
    // Makes a configs folder in the mod folders that are there. With main and mainta present both
    // get one, while maintt is not created for an edition that is not installed.
    services.prepareForWriting();

    const InstallationLayout& layout = services.layout();
    EXPECT_EQ(layout.kind, InstallationKind::OpenMoHAA);
    EXPECT_EQ(log.played,
              std::vector<std::string>{(data + QStringLiteral("/Sounds/ostfront.wav")).toStdString()});
    EXPECT_TRUE(QFileInfo(home.at(".openmohaa/main/configs")).isDir());
    EXPECT_TRUE(QFileInfo(home.at(".openmohaa/mainta/configs")).isDir());
    EXPECT_FALSE(QFileInfo::exists(home.at(".openmohaa/maintt")));

    const std::string root = home.at(".openmohaa").toStdString();
    // For Spearhead this path is mainta/configs/omconfig.cfg below the home, as checked further
    // down.
    ASSERT_TRUE(services.files().writeWholeFile(layout.configPath(root, GameEdition::Spearhead), "cfg"));
    ASSERT_TRUE(services.files().writeWholeFile(layout.backupPath(GameEdition::Spearhead, 1), "binds"));
    // The path is below the player's home but outside both permitted folders, so the write is
    // refused.
    EXPECT_FALSE(services.files().writeWholeFile(home.at(".bashrc").toStdString(), "no"));
    // A Windows path is not absolute on the host, so it is refused too and no file with
    // backslashes in its name appears.
    EXPECT_FALSE(services.files().writeWholeFile("C:\\Windows\\unnamedsoldierAA1.cfg", "no"));
    EXPECT_TRUE(QFile::exists(home.at(".openmohaa/mainta/configs/omconfig.cfg")));

    EXPECT_EQ(installedEditions(services.editions()),
              (std::vector<GameEdition>{GameEdition::AlliedAssault, GameEdition::Spearhead}));
    // Every edition of an engine home shares one root, so the game folder is the home itself.
    EXPECT_EQ(services.editions().gameFolder(kFinderLookups[0]), root);

    services.useInstallation(fallback.path(), InstallationKind::WinePrefix);
    EXPECT_EQ(services.layout().kind, InstallationKind::WinePrefix);
    // The same object is updated in place. A caller that holds a reference to the layout therefore
    // sees the new installation after a switch.
    EXPECT_EQ(&services.layout(), &layout);
}

// The save reads the engine's config to merge into it and autoexec.cfg to
// take an earlier version's line out. Through a link it works on what the
// link leads to only when that is a regular file it can read, and then puts
// a regular file in the link's place; anything else stops the save before a
// single file is written, and the link stays.
TEST(InstallationServices, ALinkedFileTheSaveRewritesIsFollowedOnlyToAFileThatCanBeRead) {
    struct Case {
        const char* name;
        // Creates the target where the case needs one and returns its path; the argument is a
        // folder beside the engine's home.
        std::function<QString(const QString& outside)> target;  // what the link points to
        bool saves;
    };
    // Writes the bytes and hands the path back, so a case can make its file and name it in one
    // expression.
    const auto file = [](const QString& path, const QByteArray& bytes) {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    };
    // One line of the player's own and the line that an earlier version wrote, so a single text
    // serves for both linked files.
    const QByteArray playerLines = "seta player 1\nexec configs/kornblitz.cfg\n";
    std::vector<Case> cases = {
        {"a readable file",
         [&](const QString& o) { return file(o + QStringLiteral("/mine.cfg"), playerLines); }, true},
        {"nowhere (a drive not mounted)",
         [](const QString&) { return QStringLiteral("/media/not-mounted/a.cfg"); }, false},
        {"a folder", [](const QString& o) { return o; }, false},
        {"a device", [](const QString&) { return QStringLiteral("/dev/zero"); }, false},
        {"a pipe",
         [](const QString& o) {
             const QString fifo = o + QStringLiteral("/fifo");
             ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
             return fifo;
         },
         false},
    };
    // Root can read a file whatever its mode, so this case would prove nothing there and is added
    // for other users only.
    if (::geteuid() != 0)
        cases.push_back({"a file the player cannot read",
                         [&](const QString& o) {
                             const QString path = file(o + QStringLiteral("/locked.cfg"), playerLines);
                             ::chmod(QFile::encodeName(path).constData(), 0);
                             return path;
                         },
                         false});
    for (const char* linked : {"autoexec.cfg", "configs/omconfig.cfg"}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(linked) + ": " + test.name);
            PlayerHome home;
            // The configs folder is made in advance, because one of the links has to be placed in
            // it before the services prepare anything.
            home.openMohaa(".openmohaa", "main main/configs");
            QDir().mkpath(home.at("outside"));
            const QString target = test.target(home.at("outside"));
            const QString link = home.at(".openmohaa/main/") + QLatin1String(linked);
            ASSERT_TRUE(QFile::link(target, link));
            testing::TempPrefix fallback;
            InstallationServices services(fallback.path(), [](const PathMapper&, const InstallationLayout&) {
                return std::make_unique<testing::RecordingCuePlayer>();
            });
            // The backups go below this folder, which the last check of a failing case relies on.
            services.setProgramData(home.at(".local/share/Kornblitz"));
            services.useInstallation(home.at(".openmohaa"), InstallationKind::OpenMoHAA);
            services.prepareForWriting();
            testing::RecordingCuePlayer cues;
            testing::CountingPump pump;
            testing::InstallationOf installation{services.files(), cues, services.layout()};
            ConfigWriter writer(installation, pump);
            const CfgDocument document;
            const std::string root = home.at(".openmohaa").toStdString();
            if (test.saves) {
                writer.saveEditionCfg(GameEdition::AlliedAssault, document, root);
                // The link's name now holds a regular file, so the save replaced the link and did
                // not write through it.
                EXPECT_TRUE(isPlainFile(link));
                QFile written(link);
                ASSERT_TRUE(written.open(QIODevice::ReadOnly));
                const QByteArray now = written.readAll();
                EXPECT_TRUE(now.startsWith("seta player 1\n")) << now.left(80).constData();
                // The earlier version's line goes from autoexec.cfg; in the
                // engine's config it is a line of the player's, and stays.
                EXPECT_EQ(now.contains("exec configs/kornblitz.cfg"), std::string(linked) != "autoexec.cfg");
                // The file the link led to was read but must still hold both lines, including the
                // one removed from autoexec.cfg.
                QFile untouched(target);
                ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
                EXPECT_EQ(untouched.readAll(), playerLines);
                continue;
            }
            try {
                writer.saveEditionCfg(GameEdition::AlliedAssault, document, root);
                ADD_FAILURE() << "saved";
            } catch (const FileError& error) {
                // The message names the link, which is the file the engine uses, and not what it
                // points to.
                EXPECT_EQ(std::string(error.what()), "Cannot open file " + link.toStdString());
            }
            // The link must still be there with the same target, so the player can mend what it
            // leads to and save again.
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
            // System makes the listing include dangling links, pipes and devices, which Qt leaves
            // out otherwise. The count is 1 for configs/omconfig.cfg, the link itself, and 0 for
            // autoexec.cfg, which lies outside this folder; a kept copy or a half-written file
            // would raise it.
            EXPECT_EQ(QDir(home.at(".openmohaa/main/configs"))
                          .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)
                          .size(),
                      QString::fromLatin1(linked).startsWith(QLatin1String("configs")) ? 1 : 0);
            // Backups are the first files a save writes, so the absence of the first one shows
            // that the links are examined before any writing.
            EXPECT_FALSE(QFileInfo::exists(
                QString::fromStdString(services.layout().backupPath(GameEdition::AlliedAssault, 1))));
        }
    }
}

// A player's config only the player may read (it holds a server's
// password) is kept as a copy only the player may read, and stays so itself.
TEST(InstallationServices, APrivateEngineConfigStaysPrivateWithItsKeptCopy) {
    PlayerHome home;
    home.openMohaa(".openmohaa", "main main/configs");
    const QString config = home.at(".openmohaa/main/configs/omconfig.cfg");
    const QByteArray players = "seta rconpassword \"geheim\"\nbind w \"+forward\"\n";
    {
        // The inner block closes the file, so its content is on disk before the mode is set and
        // the save reads it.
        QFile out(config);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(players);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(config).constData(), 0600), 0);
    // Under this umask a file newly made with the usual 0666 would get 0644. The 0600 expected
    // below must therefore come from the player's config.
    const mode_t previousMask = ::umask(022);
    testing::TempPrefix fallback;
    InstallationServices services(fallback.path(), [](const PathMapper&, const InstallationLayout&) {
        return std::make_unique<testing::RecordingCuePlayer>();
    });
    services.setProgramData(home.at(".local/share/Kornblitz"));
    services.useInstallation(home.at(".openmohaa"), InstallationKind::OpenMoHAA);
    services.prepareForWriting();
    testing::RecordingCuePlayer cues;
    testing::CountingPump pump;
    testing::InstallationOf installation{services.files(), cues, services.layout()};
    ConfigWriter writer(installation, pump);
    writer.saveEditionCfg(GameEdition::AlliedAssault, CfgDocument(), home.at(".openmohaa").toStdString());
    ::umask(previousMask);

    const QString kept = home.at(".openmohaa/main/configs/omconfig.vor-kornblitz.cfg");
    QFile copy(kept);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy is the config as it was before the save merged its own lines into it.
    EXPECT_EQ(copy.readAll(), players);
    // Both are checked: the copy is a new file, and the config has been rewritten, so either could
    // have come out with wider permissions.
    for (const QString& path : {kept, config}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u) << path.toStdString();
    }
}

TEST(SilentWithoutCues, ASoundFolderWithoutAnyCueIsSaidOnceAndStaysQuiet) {
    for (const bool oneCuePresent : {false, true}) {
        testing::TempPrefix prefix;
        // The file present is not the cue played below. Any one cue in the folder is enough for
        // the wrapper to pass requests on.
        if (oneCuePresent)
            prefix.putFile(QStringLiteral("windows/Sounds/zueinfach.wav"), "RIFF");
        const WinePathMapper paths(prefix.path());
        CueLog log;
        std::vector<std::string> reports;
        // The wrapper takes over the inner player, while the log and the reports stay outside and
        // are referred to, so they are declared before it.
        SilentWithoutCues cues(std::make_unique<LoggingCues>(log), paths, InstallationLayout::winePrefix(),
                               [&](const std::string& line) { reports.push_back(line); });
        // Three requests tell a notice given once from one given on each click.
        for (int click = 0; click < 3; ++click)
            cues.playCue(soundCuePath("ja.wav"));
        if (oneCuePresent) {
            // All three pass through although ja.wav itself is missing: the wrapper looks for a
            // folder without cues, not for the single file.
            EXPECT_EQ(log.played.size(), 3u);
            EXPECT_TRUE(reports.empty());
        } else {
            EXPECT_TRUE(log.played.empty());
            // Exactly one notice for three clicks, and the inner player was not called.
            EXPECT_EQ(reports, std::vector<std::string>{silentCuesNotice(InstallationLayout::winePrefix())});
        }
    }
}

}  // namespace
}  // namespace kornblitz
