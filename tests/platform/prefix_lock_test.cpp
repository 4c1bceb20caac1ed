// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prefix_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kornblitz {
namespace {

// A runtime folder and two prefixes of the test's own.
class PrefixLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QDir().mkpath(first());
        QDir().mkpath(second());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_oldRuntime); }

    QString first() const { return m_games.path() + QStringLiteral("/first"); }
    QString second() const { return m_games.path() + QStringLiteral("/second"); }
    QString runtime() const { return m_runtime.path(); }

    // A program of its own that takes the lock of `prefix` and then waits
    // for `hold` to be closed, or ends at once without unlocking.
    pid_t otherProgram(const QString& prefix, bool crash, int* hold) {
        int ready[2];
        int wait[2];
        if (pipe(ready) != 0 || pipe(wait) != 0)
            return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            PrefixLock lock;
            const char taken = lock.tryLock(prefix) ? '1' : '0';
            if (write(ready[1], &taken, 1) != 1 || crash)
                _exit(0);  // no unlock: as a crash leaves it
            char byte;
            while (read(wait[0], &byte, 1) > 0) {
            }
            _exit(0);
        }
        close(ready[1]);
        close(wait[0]);
        char taken = '0';
        EXPECT_EQ(read(ready[0], &taken, 1), 1);
        EXPECT_EQ(taken, '1');
        close(ready[0]);
        *hold = wait[1];
        return pid;
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_games;
    QByteArray m_oldRuntime;
};

TEST_F(PrefixLockTest, OneProgramPerPrefix) {
    PrefixLock running;
    ASSERT_TRUE(running.tryLock(first()));
    EXPECT_TRUE(running.tryLock(first())) << "taking its own prefix again";

    PrefixLock secondStart;
    EXPECT_FALSE(secondStart.tryLock(first()));
    EXPECT_FALSE(secondStart.tryLock(first() + QStringLiteral("/"))) << "the same prefix spelt otherwise";
    EXPECT_TRUE(secondStart.tryLock(second())) << "another prefix is free";
}

TEST_F(PrefixLockTest, AReachedThroughALinkIsTheSamePrefix) {
    const QString link = second() + QStringLiteral("-link");
    ASSERT_TRUE(QFile::link(first(), link));
    EXPECT_EQ(PrefixLock::lockFilePath(link), PrefixLock::lockFilePath(first()));
    EXPECT_NE(PrefixLock::lockFilePath(second()), PrefixLock::lockFilePath(first()));
}

TEST_F(PrefixLockTest, LivesInTheRuntimeFolderNotAmongTheGamesFiles) {
    PrefixLock lock;
    ASSERT_TRUE(lock.tryLock(first()));
    const QString path = PrefixLock::lockFilePath(first());
    EXPECT_TRUE(path.startsWith(runtime() + QLatin1Char('/'))) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(first()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(PrefixLockTest, ALockGivenUpOnEndingFreesThePrefix) {
    {
        PrefixLock ended;
        ASSERT_TRUE(ended.tryLock(first()));
    }
    PrefixLock next;
    EXPECT_TRUE(next.tryLock(first()));
}

TEST_F(PrefixLockTest, AnotherRunningProgramKeepsItAndACrashedOneDoesNot) {
    int hold = -1;
    const pid_t running = otherProgram(first(), false, &hold);
    ASSERT_GT(running, 0);
    PrefixLock lock;
    EXPECT_FALSE(lock.tryLock(first()));
    // The other program crashes, leaving its lock file behind.
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    close(hold);
    EXPECT_TRUE(QFileInfo::exists(PrefixLock::lockFilePath(first())));
    EXPECT_TRUE(lock.tryLock(first()));

    const pid_t crashed = otherProgram(second(), true, &hold);
    ASSERT_GT(crashed, 0);
    waitpid(crashed, nullptr, 0);
    close(hold);
    PrefixLock other;
    EXPECT_TRUE(other.tryLock(second()));
}

TEST_F(PrefixLockTest, WithoutARuntimeFolderTheConfigFolderKeepsIt) {
    qunsetenv("XDG_RUNTIME_DIR");
    QTemporaryDir config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    EXPECT_TRUE(PrefixLock::lockFilePath(first()).startsWith(config.path() + QStringLiteral("/Kornblitz/")));
    PrefixLock lock;
    EXPECT_TRUE(lock.tryLock(first()));
    PrefixLock secondStart;
    EXPECT_FALSE(secondStart.tryLock(first()));
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

}  // namespace
}  // namespace kornblitz
