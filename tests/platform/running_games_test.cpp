// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/openmohaa/proc_running_games.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kornblitz {
namespace {

struct NameCase {
    const char* name;
    bool cut;
    bool engine;
};

// The engine's programs (openmoh/openmohaa cmake/identity.cmake,
// cmake/launcher.cmake; ".x86_64" from commit 764b95f6 until da9979f8,
// "-dbg" from cmake/compilers/all.cmake), and names that only look alike.
TEST(OpenMohaaProgramName, KnowsTheEnginesProgramsOnly) {
    const NameCase cases[] = {
        {"openmohaa", false, true},
        // The dedicated server keeps a config of its own (omconfig_server.cfg).
        {"omohaaded", false, false},
        {"launch_openmohaa_base", false, true},
        {"launch_openmohaa_spearhead", false, true},
        {"launch_openmohaa_breakthrough", false, true},
        {"openmohaa.x86_64", false, true},
        {"omohaaded.aarch64", false, false},
        {"launch_openmohaa_base.x86_64", false, true},
        {"openmohaa-dbg", false, true},
        {"openmohaa.x86_64-dbg", false, true},
        {"openmohaa.exe", true, true},    // the Windows build under Wine, by its comm
        {"launch_openmoha", true, true},  // a launcher's comm, cut to 15 characters
        {"launch_openmoha", false, false},
        {"openmohaa-launcher", false, false},
        {"openmohaa2", false, false},
        {"kornblitz", false, false},
        {"mohaa", false, false},
        {"MOHAA.exe", true, false},
        {"wine64-preloader", false, false},
        {"", true, false},
        {"openmoh", true, false},  // short, so not cut
        {"openmohaa.x86_6", true, true},
        {"omohaaded-dbg.e", true, false},
        {"openmohaa-dbg.exe", true, true},
        {"launch_openmohaa_spearhead.x86_64", false, true},
        // Other programs whose 15-character comm begins like an engine's name.
        {"launch.steam-ru", true, false},  // launch.steam-runtime
        {"o.backup-script", true, false},
        {"openmohaa.backu", true, false},  // openmohaa.backup-tool
        {"launch_openmohb", true, false},
        {"ld-linux-x86-64", true, false},
        {"launch.steam-runtime", false, false},
        {"openmohaa.backup", false, false},
        {"openmohaa.x86_64.sh", false, false},
        {"openmohaa.", false, false},
        {"openmohaa.x86_64.x86_64", false, false},
        {"openmohaa-dbg-dbg", false, false},
        {"openmohaa.exe.x86_64", false, false},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(isOpenMohaaProgramName(c.name, c.cut), c.engine) << c.name << (c.cut ? " (comm)" : "");
}

// A folder laid out as /proc: one folder per process with its status, comm
// and exe link.
class ProcScanTest : public ::testing::Test {
protected:
    void addProcess(const char* pid, unsigned realUser, const char* exeTarget, const char* comm,
                    unsigned effectiveUser = 0) {
        const QString folder = m_root.path() + QLatin1Char('/') + QLatin1String(pid);
        ASSERT_TRUE(QDir().mkpath(folder));
        write(folder + QStringLiteral("/status"),
              "Name:\t" + std::string(comm) + "\nUmask:\t0022\nState:\tS (sleeping)\nUid:\t" +
                  std::to_string(realUser) + "\t" + std::to_string(effectiveUser ? effectiveUser : realUser) +
                  "\t0\t0\nGid:\t100\t100\t100\t100\n");
        write(folder + QStringLiteral("/comm"), std::string(comm) + "\n");
        if (exeTarget) {
            ASSERT_EQ(::symlink(exeTarget, (folder + QStringLiteral("/exe")).toLocal8Bit().constData()), 0);
        }
    }
    // The arguments as the kernel shows them: each ended by a NUL.
    void setArguments(const char* pid, const std::vector<const char*>& arguments) {
        std::string line;
        for (const char* argument : arguments)
            line += std::string(argument) + '\0';
        write(m_root.path() + QLatin1Char('/') + QLatin1String(pid) + QStringLiteral("/cmdline"), line);
    }
    static void write(const QString& path, const std::string& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    bool running(unsigned user = kUser) {
        return ProcRunningGames(m_root.path().toStdString(), static_cast<uid_t>(user)).openMohaaRunning();
    }

    static constexpr unsigned kUser = 1000;
    QTemporaryDir m_root;
};

TEST_F(ProcScanTest, FindsTheEngineOfThisUserByItsProgramFile) {
    addProcess("1", 0, "/usr/lib/systemd/systemd", "systemd");
    addProcess("812", kUser, "/usr/bin/bash", "bash");
    write(m_root.path() + QStringLiteral("/self"), "");
    write(m_root.path() + QStringLiteral("/uptime"), "1.0 1.0\n");
    EXPECT_FALSE(running());

    addProcess("4711", kUser, "/home/spieler/Spiele/openmohaa/openmohaa.x86_64", "openmohaa.x86_6");
    EXPECT_TRUE(running());
    // Another user's game does not write into this user's home.
    EXPECT_FALSE(running(1001));
}

TEST_F(ProcScanTest, TheRealUserCounts) {
    addProcess("4711", 1001, "/usr/games/openmohaa", "openmohaa", kUser);
    EXPECT_FALSE(running());
    EXPECT_TRUE(running(1001));
}

// A program replaced on disk while it runs.
TEST_F(ProcScanTest, AReplacedProgramFile) {
    addProcess("200", kUser, "/usr/games/openmohaa (deleted)", "openmohaa");
    EXPECT_TRUE(running());
}

// A process whose link cannot be read: its comm, cut by the kernel, says what it is.
TEST_F(ProcScanTest, AnUnreadableLinkByTheComm) {
    addProcess("300", kUser, nullptr, "launch_openmoha");
    EXPECT_TRUE(running());
}

// A name only its comm gives away: the engine's Windows build under Wine.
TEST_F(ProcScanTest, WindowsBuildUnderWineByItsComm) {
    addProcess("900", kUser, "/usr/lib/wine/wine64-preloader", "openmohaa.exe");
    EXPECT_TRUE(running());
}

// Programs whose comm, cut by the kernel, begins like the engine's names.
TEST_F(ProcScanTest, OtherProgramsWithALikeCommAreNoGame) {
    addProcess("400", kUser, "/home/spieler/.steam/ubuntu12_32/steam-runtime/run.sh", "launch.steam-ru");
    addProcess("401", kUser, "/usr/bin/python3.11", "o.backup-script");
    addProcess("402", kUser, nullptr, "openmohaa.backu");
    EXPECT_FALSE(running());
}

// The dynamic loader run as a program: its first argument that is not one
// of its own options names the program.
TEST_F(ProcScanTest, TheEngineStartedThroughTheDynamicLoader) {
    const char* loader = "/usr/lib/x86_64-linux-gnu/ld-linux-x86-64.so.2";
    const struct {
        const char* what;
        std::vector<const char*> arguments;
        bool engine;
    } cases[] = {
        {"ld.so openmohaa",
         {"/lib64/ld-linux-x86-64.so.2", "/home/spieler/openmohaa/openmohaa", "+set", "fs_game"},
         true},
        {"relative program", {"ld.so", "./openmohaa.x86_64"}, true},
        {"the dedicated server", {"ld.so", "./omohaaded.x86_64"}, false},
        {"loader options",
         {"ld.so", "--library-path", "/opt/openmohaa/lib", "--inhibit-cache", "./openmohaa"},
         true},
        {"another program", {"ld.so", "/usr/bin/bash", "openmohaa"}, false},
        {"a like name", {"ld.so", "/usr/bin/openmohaa-launcher"}, false},
        {"an option's value", {"ld.so", "--argv0", "openmohaa", "/usr/bin/bash"}, false},
        {"nothing to run", {"ld.so"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        addProcess("500", kUser, loader, "ld-linux-x86-64");
        setArguments("500", c.arguments);
        EXPECT_EQ(running(), c.engine);
        // Another user's game through the loader does not count either.
        EXPECT_FALSE(running(1001));
        ASSERT_TRUE(QDir(m_root.path() + QStringLiteral("/500")).removeRecursively());
    }
    // A loader of another name, and one whose arguments cannot be read.
    addProcess("501", kUser, "/usr/lib/ld-linux-aarch64.so.1", "ld-linux-aarch6");
    EXPECT_FALSE(running());
    setArguments("501", {"/usr/lib/ld-linux-aarch64.so.1", "/usr/games/openmohaa"});
    EXPECT_TRUE(running());
}

TEST_F(ProcScanTest, NoFolderNoGame) {
    EXPECT_FALSE(ProcRunningGames(m_root.path().toStdString() + "/missing", kUser).openMohaaRunning());
    EXPECT_FALSE(running());
}

// The real /proc of this test: the test itself is no game.
TEST(ProcRunningGamesOnThisMachine, TheTestIsNoGame) { EXPECT_FALSE(ProcRunningGames().openMohaaRunning()); }

// A program named like the engine's client, run by the system's dynamic
// loader: the kernel shows the loader as its file and comm, only the
// arguments name the program.
TEST(ProcRunningGamesOnThisMachine, AGameStartedThroughTheLoaderIsSeen) {
    // The loader this test itself was started by.
    std::string loader;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_INTERP)
                    *static_cast<std::string*>(found) =
                        reinterpret_cast<const char*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
            return 1;  // the program itself comes first
        },
        &loader);
    if (loader.empty() || ::access("/bin/sleep", R_OK) != 0)
        GTEST_SKIP() << "no dynamic loader or no /bin/sleep";
    QTemporaryDir folder;
    const QString game = folder.path() + QStringLiteral("/openmohaa");
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), game));
    const std::string gamePath = game.toStdString();

    int started[2];
    ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(loader.c_str(), loader.c_str(), gamePath.c_str(), "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(started[1]);
    // The pipe closes with the exec.
    char byte;
    while (::read(started[0], &byte, 1) > 0) {
    }
    ::close(started[0]);
    EXPECT_TRUE(ProcRunningGames().openMohaaRunning());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(ProcRunningGames().openMohaaRunning());
}

}  // namespace
}  // namespace kornblitz
