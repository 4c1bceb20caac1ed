// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/running_program.h"

#include "platform/host_names.h"
#include "platform/prefix_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace kornblitz {

namespace {

const QByteArray kRequest = QByteArrayLiteral("raise\n");
const QByteArray kAnswer = QByteArrayLiteral("raised\n");

// In the user's temporary folder, where a second start finds it.
QString socketPath(const QString& name) { return QDir::tempPath() + QLatin1Char('/') + name; }

// The shared temporary folder is open to every user: a socket there that
// another user made is neither replaced nor spoken to.
bool ownSocket(const QString& name) {
    const QFileInfo info(socketPath(name));
    return info.exists() && info.ownerId() == ::getuid();
}

std::optional<sockaddr_un> addressOf(const QString& name) {
    const QByteArray path = QFile::encodeName(socketPath(name));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// What is there to read, up to `wanted` bytes more; nullopt once the other
// side has closed or failed.
std::optional<QByteArray> readSome(int socket, qsizetype wanted) {
    QByteArray bytes(wanted, '\0');
    const ssize_t got = ::recv(socket, bytes.data(), static_cast<std::size_t>(wanted), 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return QByteArray();
    if (got <= 0)
        return std::nullopt;
    bytes.truncate(got);
    return bytes;
}

}  // namespace

struct RaiseServer::Connection {
    int socket = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray request;
    ~Connection() {
        notifier.reset();
        if (socket >= 0)
            ::close(socket);
    }
};

RaiseServer::RaiseServer(std::function<void()> raise) : m_raise(std::move(raise)) {}

RaiseServer::~RaiseServer() { close(); }

QString RaiseServer::socketName(const QString& installation) {
    const QByteArray identity =
        QByteArray::number(::getuid()) + '\0' + hostBytes(PrefixLock::canonicalInstallation(installation));
    const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("kornblitz-") + QString::fromLatin1(hash);
}

void RaiseServer::close() {
    m_connections.clear();
    delete m_notifier;
    m_notifier = nullptr;
    if (m_listening >= 0) {
        ::close(m_listening);
        m_listening = -1;
        QFile::remove(socketPath(m_name));
    }
    m_name.clear();
}

bool RaiseServer::listen(const QString& installation) {
    const QString name = socketName(installation);
    if (m_listening >= 0 && m_name == name)
        return true;
    close();
    const std::optional<sockaddr_un> address = addressOf(name);
    const int socket = address ? newSocket() : -1;
    if (socket < 0)
        return false;
    const auto bind = [&] {
        return ::bind(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    };
    // The lock is held, so a socket of ours under this name was left by a
    // program that ended without removing it.
    bool bound = bind();
    if (!bound && errno == EADDRINUSE && ownSocket(name) && QFile::remove(socketPath(name)))
        bound = bind();
    // Only this user may speak to it.
    if (!bound || ::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket, 8) != 0) {
        if (bound)
            ::unlink(address->sun_path);
        ::close(socket);
        return false;
    }
    m_listening = socket;
    m_name = name;
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { accept(); });
    return true;
}

void RaiseServer::accept() {
    for (;;) {
        const int socket = ::accept4(m_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
            return;
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        connection->notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        Connection* raw = connection.get();
        connect(raw->notifier.get(), &QSocketNotifier::activated, this, [this, raw] { answer(raw); });
        m_connections.push_back(std::move(connection));
        answer(raw);
    }
}

void RaiseServer::answer(Connection* connection) {
    const std::optional<QByteArray> got =
        readSome(connection->socket, kRequest.size() - connection->request.size());
    if (got)
        connection->request += *got;
    const bool complete = connection->request.size() == kRequest.size();
    if (got && !complete)
        return;  // more to come
    if (complete && connection->request == kRequest) {
        if (m_raise)
            m_raise();
        // Seven bytes into an empty socket buffer: written whole or not at all.
        (void)::send(connection->socket, kAnswer.constData(), static_cast<std::size_t>(kAnswer.size()),
                     MSG_NOSIGNAL);
    }
    // Answered, refused or gone: the connection ends, later (its notifier is
    // the sender of this call).
    connection->notifier->setEnabled(false);
    QMetaObject::invokeMethod(
        this,
        [this, connection] {
            m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                               [connection](const auto& c) { return c.get() == connection; }),
                                m_connections.end());
        },
        Qt::QueuedConnection);
}

RaiseRequest::RaiseRequest(QString installation) : m_installation(std::move(installation)) {
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kDeadlineMilliseconds);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(false); });
}

RaiseRequest::~RaiseRequest() {
    delete m_notifier;
    if (m_socket >= 0)
        ::close(m_socket);
}

void RaiseRequest::start(std::function<void(bool raised)> done) {
    m_done = std::move(done);
    const QString name = RaiseServer::socketName(m_installation);
    const std::optional<sockaddr_un> address = ownSocket(name) ? addressOf(name) : std::nullopt;
    if (address)
        m_socket = newSocket();
    // A local socket connects at once or not at all; the request (a few
    // bytes) fits into its buffer.
    if (m_socket < 0 ||
        ::connect(m_socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::send(m_socket, kRequest.constData(), static_cast<std::size_t>(kRequest.size()), MSG_NOSIGNAL) !=
            kRequest.size()) {
        // Answered from the event loop, as every other outcome.
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readReply(); });
    m_deadline.start();
}

void RaiseRequest::readReply() {
    const std::optional<QByteArray> got = readSome(m_socket, kAnswer.size() - m_reply.size());
    if (got)
        m_reply += *got;
    // The answer may still have been buffered when the other side closed.
    if (!got || m_reply.size() == kAnswer.size())
        finish(m_reply == kAnswer);
}

void RaiseRequest::finish(bool raised) {
    if (!m_done)
        return;
    m_deadline.stop();
    const auto done = std::move(m_done);
    m_done = nullptr;
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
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
