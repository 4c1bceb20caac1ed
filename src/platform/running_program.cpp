// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/running_program.h"

#include "platform/host_names.h"
#include "platform/prefix_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace kornblitz {

namespace {

const QByteArray kRequest = QByteArrayLiteral("raise\n");
const QByteArray kAnswer = QByteArrayLiteral("raised\n");

// Where QLocalServer puts a socket named without a folder.
QString socketPath(const QString& name) { return QDir::tempPath() + QLatin1Char('/') + name; }

// The shared temporary folder is open to every user: a socket there that
// another user made is neither replaced nor spoken to.
bool ownSocket(const QString& name) {
    const QFileInfo info(socketPath(name));
    return info.exists() && info.ownerId() == ::getuid();
}

}  // namespace

RaiseServer::RaiseServer(std::function<void()> raise) : m_raise(std::move(raise)) {}

RaiseServer::~RaiseServer() = default;

QString RaiseServer::socketName(const QString& installation) {
    const QByteArray identity =
        QByteArray::number(::getuid()) + '\0' + hostBytes(PrefixLock::canonicalInstallation(installation));
    const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("kornblitz-") + QString::fromLatin1(hash);
}

bool RaiseServer::listen(const QString& installation) {
    const QString name = socketName(installation);
    if (m_server && m_server->serverName() == name)
        return true;
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
            answer(socket);
        }
    });
    if (m_server->listen(name))
        return true;
    // The lock is held, so a socket of ours under this name was left by a
    // program that ended without removing it.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError && ownSocket(name) &&
        QLocalServer::removeServer(name) && m_server->listen(name))
        return true;
    delete m_server;
    m_server = nullptr;
    return false;
}

void RaiseServer::answer(QLocalSocket* socket) {
    if (socket->bytesAvailable() < kRequest.size())
        return;
    if (socket->read(kRequest.size()) != kRequest) {
        socket->abort();
        return;
    }
    if (m_raise)
        m_raise();
    socket->write(kAnswer);
    socket->flush();
    socket->disconnectFromServer();
}

RaiseRequest::RaiseRequest(QString installation) : m_installation(std::move(installation)) {
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kDeadlineMilliseconds);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(false); });
}

RaiseRequest::~RaiseRequest() = default;

void RaiseRequest::start(std::function<void(bool raised)> done) {
    m_done = std::move(done);
    const QString name = RaiseServer::socketName(m_installation);
    if (!ownSocket(name)) {
        // Answered from the event loop, as every other outcome.
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::connected, this, [this] { m_socket->write(kRequest); });
    connect(m_socket, &QLocalSocket::readyRead, this, [this] {
        if (takeReply())
            finish(m_reply == kAnswer);
    });
    // The answer may still be buffered when the other side has closed.
    const auto closed = [this] {
        if (!m_done)
            return;  // closed by finish() itself
        takeReply();
        finish(m_reply == kAnswer);
    };
    connect(m_socket, &QLocalSocket::errorOccurred, this, closed);
    connect(m_socket, &QLocalSocket::disconnected, this, closed);
    m_deadline.start();
    m_socket->connectToServer(name);
}

bool RaiseRequest::takeReply() {
    if (m_socket->bytesAvailable() > 0)
        m_reply += m_socket->read(kAnswer.size() - m_reply.size());
    return m_reply.size() == kAnswer.size();
}

void RaiseRequest::finish(bool raised) {
    if (!m_done)
        return;
    m_deadline.stop();
    const auto done = std::move(m_done);
    m_done = nullptr;
    if (m_socket)
        m_socket->abort();
    done(raised);
}

bool raiseRunningProgram(const QString& installation) {
    QEventLoop loop;
    bool raised = false;
    bool finished = false;
    RaiseRequest request(installation);
    request.start([&](bool answered) {
        raised = answered;
        finished = true;
        loop.quit();
    });
    // A refusal can come at once, from within start().
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return raised;
}

}  // namespace kornblitz
