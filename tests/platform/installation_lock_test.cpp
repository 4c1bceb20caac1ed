// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/installation_lock.h"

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

using Outcome = InstallationLock::Outcome;

// A lock folder and two prefixes of the test's own.
class InstallationLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(first());
        QDir().mkpath(second());
    }

    QString first() const { return m_games.path() + QStringLiteral("/first"); }
    QString second() const { return m_games.path() + QStringLiteral("/second"); }
    // SetUp does not create this folder, so the first tryLock in it has to work without an
    // existing lock folder.
    QString runtime() const { return m_runtime.path() + QStringLiteral("/locks"); }

    // A program of its own that takes the lock of `prefix` and then waits
    // for `hold` to be closed, or ends at once without unlocking.
    pid_t otherProgram(const QString& prefix, bool crash, int* hold) {
        // Through `ready` the child reports whether it got the lock; `wait` gives it something to
        // block on while it holds the lock.
        int ready[2];
        int wait[2];
        if (pipe(ready) != 0 || pipe(wait) != 0)
            return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            InstallationLock lock(runtime());
            const char taken = lock.tryLock(prefix) == Outcome::Taken ? '1' : '0';
            if (write(ready[1], &taken, 1) != 1 || crash)
                _exit(0);  // no unlock: as a crash leaves it
            char byte;
            while (read(wait[0], &byte, 1) > 0) {
            }
            _exit(0);
        }
        // With the parent's write end closed, the read below returns 0 if the child dies before
        // reporting, instead of blocking forever.
        close(ready[1]);
        close(wait[0]);
        char taken = '0';
        // This read blocks until the child has tried the lock, so callers need no delay. EXPECT is
        // used because ASSERT returns without a value, which does not compile in a function that
        // returns a pid_t.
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

TEST_F(InstallationLockTest, OneProgramPerPrefix) {
    InstallationLock running(runtime());
    ASSERT_EQ(running.tryLock(first()), Outcome::Taken);
    EXPECT_EQ(running.tryLock(first()), Outcome::Taken) << "taking its own prefix again";

    // Both objects live in one process, so the lock must belong to the object. POSIX record locks,
    // which belong to the process, would let the second one in.
    InstallationLock secondStart(runtime());
    EXPECT_EQ(secondStart.tryLock(first()), Outcome::HeldByAnother);
    EXPECT_EQ(secondStart.tryLock(first() + QStringLiteral("/")), Outcome::HeldByAnother)
        << "the same prefix spelt otherwise";
    // A refused object stays usable and can still take another prefix.
    EXPECT_EQ(secondStart.tryLock(second()), Outcome::Taken) << "another prefix is free";
}

TEST_F(InstallationLockTest, AReachedThroughALinkIsTheSamePrefix) {
    const QString link = second() + QStringLiteral("-link");
    ASSERT_TRUE(QFile::link(first(), link));
    // The name depends on the folder that the path leads to, not on its spelling. The check with
    // the second prefix rules out one name for everything.
    EXPECT_EQ(InstallationLock::lockFileName(link), InstallationLock::lockFileName(first()));
    EXPECT_NE(InstallationLock::lockFileName(second()), InstallationLock::lockFileName(first()));
}

TEST_F(InstallationLockTest, LivesInTheLockFolderNotAmongTheGamesFiles) {
    InstallationLock lock(runtime());
    ASSERT_EQ(lock.tryLock(first()), Outcome::Taken);
    const QString path = lock.lockFilePath(first());
    EXPECT_EQ(path, runtime() + QLatin1Char('/') + InstallationLock::lockFileName(first()));
    EXPECT_TRUE(QFileInfo::exists(path));
    // Hidden entries are listed too, so a lock file with a leading dot among the game's files
    // would be found.
    EXPECT_TRUE(QDir(first()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(InstallationLockTest, ALockGivenUpOnEndingFreesThePrefix) {
    {
        // The inner block ends this object's life while the process runs on, so its destructor has
        // to release the lock.
        InstallationLock ended(runtime());
        ASSERT_EQ(ended.tryLock(first()), Outcome::Taken);
    }
    InstallationLock next(runtime());
    EXPECT_EQ(next.tryLock(first()), Outcome::Taken);
}

TEST_F(InstallationLockTest, AnotherRunningProgramKeepsItAndACrashedOneDoesNot) {
    int hold = -1;
    const pid_t running = otherProgram(first(), false, &hold);
    ASSERT_GT(running, 0);
    InstallationLock lock(runtime());
    EXPECT_EQ(lock.tryLock(first()), Outcome::HeldByAnother);
    // The other program crashes, leaving its lock file behind.
    kill(running, SIGKILL);
    // Waits until the killed process is really gone; otherwise the next tryLock could still meet
    // its lock.
    waitpid(running, nullptr, 0);
    close(hold);
    // The file outlives its holder, so its presence alone must not count as a lock. The object
    // that was refused before now gets the prefix.
    EXPECT_TRUE(QFileInfo::exists(lock.lockFilePath(first())));
    EXPECT_EQ(lock.tryLock(first()), Outcome::Taken);

    const pid_t crashed = otherProgram(second(), true, &hold);
    ASSERT_GT(crashed, 0);
    waitpid(crashed, nullptr, 0);
    close(hold);
    InstallationLock other(runtime());
    EXPECT_EQ(other.tryLock(second()), Outcome::Taken);
}

// Two starts with different environments must meet at the same lock.
TEST(InstallationLockPlace, DoesNotDependOnTheEnvironmentOfTheStart) {
    // Read before a variable is changed, so the comparisons below are against the folder of an
    // untouched environment.
    const QString usual = InstallationLock::userLockFolder();
    EXPECT_TRUE(usual.endsWith(QStringLiteral("/.config/Kornblitz/locks"))) << usual.toStdString();
    QTemporaryDir elsewhere;
    // HOME is in the list as well, so the folder cannot be built from that variable either.
    const char* names[] = {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "HOME"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QByteArray old = qgetenv(name);
        // qgetenv returns an empty array both for an unset and for an empty variable; this flag
        // tells them apart for the restoring. A variable that was unset at first is simply left
        // unset.
        const bool wasSet = qEnvironmentVariableIsSet(name);
        qputenv(name, QFile::encodeName(elsewhere.path()));
        EXPECT_EQ(InstallationLock::userLockFolder(), usual);
        qunsetenv(name);
        EXPECT_EQ(InstallationLock::userLockFolder(), usual);
        if (wasSet)
            qputenv(name, old);
    }
}

// What a power cut or anything else leaves in a lock file locks nothing:
// only a running program holds a prefix. Racing starts still give one.
TEST_F(InstallationLockTest, WhateverALockFileHoldsOnlyARunningProgramHoldsThePrefix) {
    struct Leftover {
        const char* name;
        QByteArray content;
    };
    // The texts name processes in different states. 2147483646 is above the highest process id
    // Linux gives out, 1 is a process that is running, and the last row names this live process,
    // which has no lock on the file.
    const Leftover leftovers[] = {
        {"empty", ""},
        {"garbage", QByteArray("\x01\xff not a lock\n")},
        {"a process that ended", "2147483646\nkornblitz\nhost\n"},
        {"another user's process", "1\nsystemd\nhost\n"},
        {"this very test, which holds no lock", QByteArray::number(getpid()) + "\nkornblitz\n"},
    };
    for (const Leftover& leftover : leftovers) {
        SCOPED_TRACE(leftover.name);
        QTemporaryDir folder;
        const QString locks = folder.path() + QStringLiteral("/locks");
        // The file is written directly here and not by tryLock, so its folder must exist first.
        QDir().mkpath(locks);
        QFile file(InstallationLock(locks).lockFilePath(first()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(leftover.content);
        file.close();

        // Eight starts at once: exactly one takes it, the others see it held.
        constexpr int kStarts = 8;
        // Three pipes steer the race: `results` carries one letter from each start, closing `go`
        // lets them begin, and closing `release` lets them end.
        int results[2];
        ASSERT_EQ(pipe(results), 0);
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        int release[2];
        ASSERT_EQ(pipe(release), 0);
        pid_t starts[kStarts];
        for (pid_t& start : starts) {
            start = fork();
            if (start == 0) {
                // Each start closes its inherited write ends of `go` and `release`. A copy left
                // open in a child would keep the reads from seeing the end of the pipe, and the
                // starts would wait for ever.
                close(go[1]);
                close(release[1]);
                char byte;
                (void)!read(go[0], &byte, 1);
                InstallationLock lock(locks);
                const Outcome outcome = lock.tryLock(first());
                const char said = outcome == Outcome::Taken           ? 'T'
                                  : outcome == Outcome::HeldByAnother ? 'H'
                                                                      : 'U';
                (void)!write(results[1], &said, 1);
                // Holds on until the test has heard every start.
                (void)!read(release[0], &byte, 1);
                // Leaves without running destructors, so the children do not delete the temporary
                // folders that the parent still uses.
                _exit(0);
            }
        }
        close(go[0]);
        close(release[0]);
        close(results[1]);
        close(go[1]);  // all go at once
        QByteArray said;
        char byte;
        // Stops after eight letters, or earlier at the end of the pipe if a start died without an
        // answer.
        while (said.size() < kStarts && read(results[0], &byte, 1) == 1)
            said += byte;
        close(results[0]);
        // Must come after the counting: if the winner ended sooner, a slow start could take the
        // freed lock and a second T would appear.
        close(release[1]);
        for (pid_t start : starts)
            waitpid(start, nullptr, 0);
        EXPECT_EQ(said.count('T'), 1) << said.constData();
        // With eight starts this is seven. A U for an unavailable lock counts as neither letter
        // and so fails here.
        EXPECT_EQ(said.count('H'), kStarts - 1) << said.constData();

        // And once they have all ended, the next start takes it.
        InstallationLock next(locks);
        EXPECT_EQ(next.tryLock(first()), Outcome::Taken);
    }
}

TEST_F(InstallationLockTest, NoLockAtAllIsSaidNotIgnored) {
    QTemporaryDir root;
    // A file where the folder should be: no lock can be made below it, whoever runs this.
    const QString blocked = root.path() + QStringLiteral("/file");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // In the first case the lock folder's own path is a file, in the second its parent is. Neither
    // depends on permissions, so root gets the same result.
    for (const QString& folder : {blocked, blocked + QStringLiteral("/locks")}) {
        InstallationLock lock(folder);
        // The outcome must differ from HeldByAnother, so that a caller can tell a lock that cannot
        // be made from a prefix in use.
        EXPECT_EQ(lock.tryLock(first()), Outcome::Unavailable) << folder.toStdString();
    }
}

}  // namespace
}  // namespace kornblitz
