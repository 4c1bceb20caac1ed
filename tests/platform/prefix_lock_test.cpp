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

using Outcome = PrefixLock::Outcome;

// A lock folder and two prefixes of the test's own.
class PrefixLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(first());
        QDir().mkpath(second());
    }

    QString first() const { return m_games.path() + QStringLiteral("/first"); }
    QString second() const { return m_games.path() + QStringLiteral("/second"); }
    // Nothing in the fixture makes this folder, so a test that expects Taken also relies on
    // PrefixLock to make it.
    QString runtime() const { return m_runtime.path() + QStringLiteral("/locks"); }

    // A program of its own that takes the lock of `prefix` and then waits
    // for `hold` to be closed, or ends at once without unlocking.
    pid_t otherProgram(const QString& prefix, bool crash, int* hold) {
        // `ready` carries one byte from the child to the test once the lock has been tried. `wait`
        // holds the child back, as nothing is ever written to it.
        int ready[2];
        int wait[2];
        if (pipe(ready) != 0 || pipe(wait) != 0)
            return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            // Made after the fork, so that the lock is taken by the child's process and not by the
            // test's.
            PrefixLock lock(runtime());
            const char taken = lock.tryLock(prefix) == Outcome::Taken ? '1' : '0';
            if (write(ready[1], &taken, 1) != 1 || crash)
                _exit(0);  // no unlock: as a crash leaves it
            char byte;
            while (read(wait[0], &byte, 1) > 0) {
            }
            // _exit runs no destructors, so the lock is not given up here either, and output
            // buffered by the test is not written a second time by the child.
            _exit(0);
        }
        // With the test's copy of the write end closed, the read below returns 0 if the child dies
        // before it has answered, instead of blocking for good.
        close(ready[1]);
        close(wait[0]);
        char taken = '0';
        // Blocks until the child has tried the lock, so callers can count on it being held. EXPECT
        // and not ASSERT, which needs a function returning void.
        EXPECT_EQ(read(ready[0], &taken, 1), 1);
        EXPECT_EQ(taken, '1');
        close(ready[0]);
        *hold = wait[1];
        return pid;
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_games;
};

TEST_F(PrefixLockTest, OneProgramPerPrefix) {
    PrefixLock running(runtime());
    ASSERT_EQ(running.tryLock(first()), Outcome::Taken);
    EXPECT_EQ(running.tryLock(first()), Outcome::Taken) << "taking its own prefix again";

    // A second PrefixLock in the same process counts as another holder: the lock belongs to the
    // object, not to the process.
    PrefixLock secondStart(runtime());
    EXPECT_EQ(secondStart.tryLock(first()), Outcome::HeldByAnother);
    EXPECT_EQ(secondStart.tryLock(first() + QStringLiteral("/")), Outcome::HeldByAnother)
        << "the same prefix spelt otherwise";
    EXPECT_EQ(secondStart.tryLock(second()), Outcome::Taken) << "another prefix is free";
}

TEST_F(PrefixLockTest, AReachedThroughALinkIsTheSamePrefix) {
    const QString link = second() + QStringLiteral("-link");
    ASSERT_TRUE(QFile::link(first(), link));
    EXPECT_EQ(PrefixLock::lockFileName(link), PrefixLock::lockFileName(first()));
    // Without this, a lockFileName that gave one name to every folder would pass the line above.
    EXPECT_NE(PrefixLock::lockFileName(second()), PrefixLock::lockFileName(first()));
}

TEST_F(PrefixLockTest, LivesInTheLockFolderNotAmongTheGamesFiles) {
    PrefixLock lock(runtime());
    ASSERT_EQ(lock.tryLock(first()), Outcome::Taken);
    const QString path = lock.lockFilePath(first());
    EXPECT_EQ(path, runtime() + QLatin1Char('/') + PrefixLock::lockFileName(first()));
    EXPECT_TRUE(QFileInfo::exists(path));
    // Hidden entries are asked for too, so a lock file with a leading dot would also be noticed.
    EXPECT_TRUE(QDir(first()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(PrefixLockTest, ALockGivenUpOnEndingFreesThePrefix) {
    {
        // The inner block ends this object's life before `next` is made; its destructor has to
        // give up the lock.
        PrefixLock ended(runtime());
        ASSERT_EQ(ended.tryLock(first()), Outcome::Taken);
    }
    PrefixLock next(runtime());
    EXPECT_EQ(next.tryLock(first()), Outcome::Taken);
}

TEST_F(PrefixLockTest, AnotherRunningProgramKeepsItAndACrashedOneDoesNot) {
    int hold = -1;
    const pid_t running = otherProgram(first(), false, &hold);
    ASSERT_GT(running, 0);
    PrefixLock lock(runtime());
    EXPECT_EQ(lock.tryLock(first()), Outcome::HeldByAnother);
    // The other program crashes, leaving its lock file behind.
    kill(running, SIGKILL);
    // Until it is waited for, a killed child still has its process number, and a check for a
    // living owner could find it.
    waitpid(running, nullptr, 0);
    close(hold);
    // The file is still there, so the Taken below shows that a leftover file alone does not hold
    // the prefix.
    EXPECT_TRUE(QFileInfo::exists(lock.lockFilePath(first())));
    EXPECT_EQ(lock.tryLock(first()), Outcome::Taken);

    const pid_t crashed = otherProgram(second(), true, &hold);
    ASSERT_GT(crashed, 0);
    waitpid(crashed, nullptr, 0);
    close(hold);
    PrefixLock other(runtime());
    EXPECT_EQ(other.tryLock(second()), Outcome::Taken);
}

// Two starts with different environments must meet at the same lock.
TEST(PrefixLockPlace, DoesNotDependOnTheEnvironmentOfTheStart) {
    const QString usual = PrefixLock::userLockFolder();
    EXPECT_TRUE(usual.endsWith(QStringLiteral("/.config/Kornblitz/locks"))) << usual.toStdString();
    QTemporaryDir elsewhere;
    // HOME is among them, so the folder may not be derived from that variable either.
    const char* names[] = {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "HOME"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QByteArray old = qgetenv(name);
        // Kept apart from the value, because qgetenv gives an empty array both for an unset
        // variable and for one set to nothing.
        const bool wasSet = qEnvironmentVariableIsSet(name);
        qputenv(name, QFile::encodeName(elsewhere.path()));
        EXPECT_EQ(PrefixLock::userLockFolder(), usual);
        qunsetenv(name);
        EXPECT_EQ(PrefixLock::userLockFolder(), usual);
        if (wasSet)
            qputenv(name, old);
    }
}

TEST_F(PrefixLockTest, NoLockAtAllIsSaidNotIgnored) {
    QTemporaryDir root;
    // A file where the folder should be: no lock can be made below it, whoever runs this.
    const QString blocked = root.path() + QStringLiteral("/file");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString& folder : {blocked, blocked + QStringLiteral("/locks")}) {
        PrefixLock lock(folder);
        EXPECT_EQ(lock.tryLock(first()), Outcome::Unavailable) << folder.toStdString();
    }
}

}  // namespace
}  // namespace kornblitz
