// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/running_program.h"
#include "support/core_application.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kornblitz {
namespace {

// The sockets go into a folder of the test's own.
class RunningProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureCoreApplication(); }
    void SetUp() override { QDir().mkpath(installation()); }

    QString installation() const { return m_games.path() + QStringLiteral("/mohaa"); }
    QString folder() const { return m_tmp.path() + QStringLiteral("/sockets"); }
    QString socketPath() const {
        return folder() + QLatin1Char('/') + RaiseServer::socketName(installation());
    }
    // The folder as the server makes it, for a test that puts something in
    // first.
    void makeFolder() const { ASSERT_EQ(::mkdir(QFile::encodeName(folder()).constData(), 0700), 0); }
    bool raise(const QString& where) const { return raiseRunningProgram(where, folder()); }

    // Runs the events until `done` holds; the bound only keeps a broken test
    // from hanging.
    static bool runUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    // A request started now; `answer` holds its outcome once it has one.
    std::unique_ptr<RaiseRequest> startRequest() {
        auto request = std::make_unique<RaiseRequest>(installation(), folder());
        request->start([this](bool raised) {
            EXPECT_FALSE(answer.has_value()) << "answered twice";
            answer = raised;
        });
        return request;
    }

    std::optional<bool> answer;

    QTemporaryDir m_tmp;
    QTemporaryDir m_games;
};

TEST_F(RunningProgramTest, TheRunningProgramRaisesItsWindowAndSaysSo) {
    int raised = 0;
    RaiseServer server([&] { ++raised; }, folder());
    ASSERT_TRUE(server.listen(installation()));
    for (int start = 1; start <= 2; ++start) {
        answer.reset();
        const auto request = startRequest();
        ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
        EXPECT_TRUE(*answer);
        EXPECT_EQ(raised, start);
        EXPECT_FALSE(request->deadline().isActive());
    }
    EXPECT_TRUE(raise(installation()));
    EXPECT_EQ(raised, 3);
}

TEST_F(RunningProgramTest, NobodyListeningIsAnsweredAtOnce) {
    EXPECT_FALSE(raise(installation()));

    // A server for another installation is not asked.
    int raised = 0;
    RaiseServer other([&] { ++raised; }, folder());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(other.listen(elsewhere.path()));
    const auto request = startRequest();
    ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_EQ(raised, 0);
}

// A program stuck in a long wait accepts the connection but does not answer:
// the request ends only when its deadline passes, a second after the start.
TEST_F(RunningProgramTest, AProgramThatDoesNotAnswerEndsTheRequestAtTheDeadline) {
    makeFolder();
    QLocalServer stuck;
    ASSERT_TRUE(stuck.listen(socketPath()));
    const auto request = startRequest();
    EXPECT_EQ(request->deadline().interval(), 1000);
    EXPECT_TRUE(request->deadline().isActive());
    ASSERT_TRUE(runUntil([&] { return stuck.hasPendingConnections(); }));
    QLocalSocket* accepted = stuck.nextPendingConnection();
    ASSERT_TRUE(runUntil([&] { return accepted->bytesAvailable() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(answer.has_value());

    ASSERT_TRUE(QMetaObject::invokeMethod(&request->deadline(), "timeout"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
}

// A program that crashed left its socket file behind: the next one to hold
// the lock listens in its place.
TEST_F(RunningProgramTest, ASocketLeftBehindIsReplaced) {
    makeFolder();
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath());
        ASSERT_LT(path.size(), static_cast<int>(sizeof(address.sun_path)));
        std::memcpy(address.sun_path, path.constData(), path.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    ASSERT_TRUE(QFile::exists(socketPath()));
    EXPECT_FALSE(raise(installation()));

    int raised = 0;
    RaiseServer server([&] { ++raised; }, folder());
    ASSERT_TRUE(server.listen(installation()));
    EXPECT_TRUE(raise(installation()));
    EXPECT_EQ(raised, 1);
}

TEST_F(RunningProgramTest, AServerMovesWithTheLockToAnotherInstallation) {
    int raised = 0;
    RaiseServer server([&] { ++raised; }, folder());
    QTemporaryDir first;
    ASSERT_TRUE(server.listen(first.path()));
    ASSERT_TRUE(server.listen(installation()));
    EXPECT_FALSE(raise(first.path()));
    EXPECT_TRUE(raise(installation()));
    EXPECT_EQ(raised, 1);
}

TEST_F(RunningProgramTest, OneNamePerInstallationWhateverPathReachesIt) {
    const QString name = RaiseServer::socketName(installation());
    EXPECT_EQ(RaiseServer::socketName(installation() + QStringLiteral("/")), name);
    EXPECT_EQ(RaiseServer::socketName(installation() + QStringLiteral("/../mohaa")), name);
    QTemporaryDir links;
    const QString link = links.path() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(installation(), link));
    EXPECT_EQ(RaiseServer::socketName(link), name);

    QTemporaryDir other;
    EXPECT_NE(RaiseServer::socketName(other.path()), name);
    // Short enough for a socket address in any temporary folder of sense.
    EXPECT_LT(name.size(), 48);
}

// Whatever stands at the socket's name is never spoken to and never keeps
// the program from listening; a folder cannot be replaced, so the program
// runs on without a socket and no second start is misled.
TEST_F(RunningProgramTest, ANameTakenByAnythingElseIsNeitherTrustedNorInTheWay) {
    QTemporaryDir otherGame;
    int otherRaised = 0;
    RaiseServer otherProgram([&] { ++otherRaised; }, folder());
    ASSERT_TRUE(otherProgram.listen(otherGame.path()));
    const QString otherSocket = folder() + QLatin1Char('/') + RaiseServer::socketName(otherGame.path());

    struct Squatter {
        const char* name;
        std::function<void(const QString& at)> make;
        bool replaced;
    };
    const Squatter squatters[] = {
        {"file",
         [](const QString& at) {
             QFile f(at);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         true},
        {"link to another installation's live socket",
         [&](const QString& at) { ASSERT_TRUE(QFile::link(otherSocket, at)); }, true},
        {"dangling link", [](const QString& at) { ASSERT_TRUE(QFile::link(QStringLiteral("/nowhere"), at)); },
         true},
        {"folder", [](const QString& at) { ASSERT_TRUE(QDir().mkdir(at)); }, false},
    };
    for (const Squatter& squatter : squatters) {
        SCOPED_TRACE(squatter.name);
        squatter.make(socketPath());
        EXPECT_FALSE(raise(installation()));
        EXPECT_EQ(otherRaised, 0);

        int raised = 0;
        {
            RaiseServer server([&] { ++raised; }, folder());
            EXPECT_EQ(server.listen(installation()), squatter.replaced);
            EXPECT_EQ(raise(installation()), squatter.replaced);
            EXPECT_EQ(raised, squatter.replaced ? 1 : 0);
        }
        EXPECT_EQ(otherRaised, 0);
        // Ending, a server removes only the socket it made.
        EXPECT_EQ(QFileInfo::exists(socketPath()), !squatter.replaced);
        QDir().rmdir(socketPath());
    }
    EXPECT_TRUE(raise(otherGame.path()));
    EXPECT_EQ(otherRaised, 1);
}

// The folder is this user's alone: one with other permissions, or a link,
// is not used; a long path is no obstacle to the socket's address.
TEST_F(RunningProgramTest, OnlyAFolderOfTheUsersOwnIsUsed) {
    int raised = 0;
    QTemporaryDir deep;
    QString longFolder = deep.path();
    while (longFolder.size() < 150)
        longFolder += QStringLiteral("/a-rather-long-folder-name");
    longFolder += QStringLiteral("/sockets");
    {
        RaiseServer server([&] { ++raised; }, longFolder);
        ASSERT_TRUE(server.listen(installation()));
        EXPECT_EQ(QFileInfo(longFolder).permissions() & 0x0077, 0);
        EXPECT_TRUE(raiseRunningProgram(installation(), longFolder));
        EXPECT_EQ(raised, 1);
    }

    makeFolder();
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    RaiseServer open([&] { ++raised; }, folder());
    EXPECT_FALSE(open.listen(installation()));

    const QString linked = m_games.path() + QStringLiteral("/linked");
    ASSERT_TRUE(QFile::link(longFolder, linked));
    RaiseServer throughLink([&] { ++raised; }, linked);
    EXPECT_FALSE(throughLink.listen(installation()));
    EXPECT_EQ(raised, 1);
}

// Another user reaches neither the folder nor, if it were open, the
// program: the server answers only its own user.
TEST_F(RunningProgramTest, AnotherUserIsNotAnswered) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a part of the test as another user";
    int raised = 0;
    RaiseServer server([&] { ++raised; }, folder());
    ASSERT_TRUE(server.listen(installation()));
    const auto asNobody = [&](bool openFolder) {
        if (openFolder) {
            ::chmod(QFile::encodeName(m_tmp.path()).constData(), 0755);
            ::chmod(QFile::encodeName(folder()).constData(), 0755);
            ::chmod(QFile::encodeName(socketPath()).constData(), 0666);
        }
        const pid_t child = fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                _exit(3);
            // Straight at the socket, as another user's program would.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(socketPath());
            std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                _exit(1);
            (void)!::write(fd, "raise\n", 6);
            char reply[8] = {};
            _exit(::read(fd, reply, sizeof reply) > 0 ? 2 : 1);
        }
        int status = 0;
        // The server's side runs in this process's event loop meanwhile.
        while (::waitpid(child, &status, WNOHANG) == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return WEXITSTATUS(status);
    };
    EXPECT_EQ(asNobody(false), 1) << "reached the socket through the closed folder";
    EXPECT_EQ(asNobody(true), 1) << "was answered";
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace kornblitz
