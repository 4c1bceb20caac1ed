// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/running_program.h"
#include "support/core_application.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kornblitz {
namespace {

// The sockets go into a temporary folder of the test's own.
class RunningProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing::ensureCoreApplication();
    }
    void SetUp() override {
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        QDir().mkpath(installation());
    }
    void TearDown() override { qputenv("TMPDIR", m_oldTmp); }

    QString installation() const { return m_games.path() + QStringLiteral("/mohaa"); }
    QString socketPath() const {
        return m_tmp.path() + QLatin1Char('/') + RaiseServer::socketName(installation());
    }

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
        auto request = std::make_unique<RaiseRequest>(installation());
        request->start([this](bool raised) {
            EXPECT_FALSE(answer.has_value()) << "answered twice";
            answer = raised;
        });
        return request;
    }

    std::optional<bool> answer;

private:
    QTemporaryDir m_tmp;
    QTemporaryDir m_games;
    QByteArray m_oldTmp;
};

TEST_F(RunningProgramTest, TheRunningProgramRaisesItsWindowAndSaysSo) {
    int raised = 0;
    RaiseServer server([&] { ++raised; });
    ASSERT_TRUE(server.listen(installation()));
    for (int start = 1; start <= 2; ++start) {
        answer.reset();
        const auto request = startRequest();
        ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
        EXPECT_TRUE(*answer);
        EXPECT_EQ(raised, start);
        EXPECT_FALSE(request->deadline().isActive());
    }
    EXPECT_TRUE(raiseRunningProgram(installation()));
    EXPECT_EQ(raised, 3);
}

TEST_F(RunningProgramTest, NobodyListeningIsAnsweredAtOnce) {
    EXPECT_FALSE(raiseRunningProgram(installation()));

    // A server for another installation is not asked.
    int raised = 0;
    RaiseServer other([&] { ++raised; });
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
    QLocalServer stuck;
    ASSERT_TRUE(stuck.listen(RaiseServer::socketName(installation())));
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
    EXPECT_FALSE(raiseRunningProgram(installation()));

    int raised = 0;
    RaiseServer server([&] { ++raised; });
    ASSERT_TRUE(server.listen(installation()));
    EXPECT_TRUE(raiseRunningProgram(installation()));
    EXPECT_EQ(raised, 1);
}

TEST_F(RunningProgramTest, AServerMovesWithTheLockToAnotherInstallation) {
    int raised = 0;
    RaiseServer server([&] { ++raised; });
    QTemporaryDir first;
    ASSERT_TRUE(server.listen(first.path()));
    ASSERT_TRUE(server.listen(installation()));
    EXPECT_FALSE(raiseRunningProgram(first.path()));
    EXPECT_TRUE(raiseRunningProgram(installation()));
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

}  // namespace
}  // namespace kornblitz
