// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program/running_program.h"

#include "platform/files/file_descriptor.h"
#include "platform/files/host_names.h"
#include "platform/files/user_folders.h"
#include "platform/program/installation_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <fcntl.h>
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

// The folder of the sockets, opened, when it is one only this user can
// enter. `make`: the server makes it when it is missing.
FileDescriptor openSocketFolder(const QString& folder, bool make) {
    if (folder.isEmpty())
        return FileDescriptor(-1);
    const QByteArray path = QFile::encodeName(folder);
    if (make) {
        QDir().mkpath(QFileInfo(folder).path());
        if (::mkdir(path.constData(), S_IRWXU) == 0)
            ::chmod(path.constData(), S_IRWXU);  // whatever the umask
    }
    FileDescriptor fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || status.st_uid != ::getuid() ||
        (status.st_mode & 07777) != S_IRWXU)
        return FileDescriptor(-1);
    return fd;
}

// The address of `name` in the opened folder, reached through the
// descriptor: short whatever the folder's path, which a socket address
// (108 bytes) could not always hold.
std::optional<sockaddr_un> addressIn(int folder, const QByteArray& name) {
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(folder) + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

// Whether the process at the other end runs as this user.
bool peerIsThisUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::getuid();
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

QString userSocketFolder() { return inUserFolder(userConfigFolder(), "/sockets"); }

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

RaiseServer::RaiseServer(std::function<void()> raise, QString folder)
    : m_raise(std::move(raise)), m_folder(std::move(folder)) {}

RaiseServer::~RaiseServer() { close(); }

QString RaiseServer::socketName(const QString& installation) {
    const QByteArray hash =
        QCryptographicHash::hash(hostBytes(InstallationLock::canonicalInstallation(installation)),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QStringLiteral("raise-") + QString::fromLatin1(hash);
}

void RaiseServer::close() {
    m_connections.clear();
    delete m_notifier;
    m_notifier = nullptr;
    if (m_listening >= 0) {
        ::close(m_listening);
        m_listening = -1;
        // Only the socket this program made: another may stand there by now.
        const FileDescriptor folder = openSocketFolder(m_folder, false);
        struct stat status {};
        const QByteArray name = QFile::encodeName(m_name);
        if (folder.get() >= 0 &&
            ::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            status.st_dev == m_device && status.st_ino == m_inode)
            ::unlinkat(folder.get(), name.constData(), 0);
    }
    m_name.clear();
}

bool RaiseServer::listen(const QString& installation) {
    const QString name = socketName(installation);
    if (m_listening >= 0 && m_name == name)
        return true;
    close();
    const FileDescriptor folder = openSocketFolder(m_folder, true);
    if (folder.get() < 0)
        return false;
    // Bound under a name of its own, then renamed over whatever is at the
    // socket's name: nothing there is trusted or kept, and a second start
    // never meets a half-made socket.
    const QByteArray finalName = QFile::encodeName(name);
    const QByteArray temporary = finalName + ".new-" + QByteArray::number(::getpid());
    const std::optional<sockaddr_un> address = addressIn(folder.get(), temporary);
    const int socket = address ? newSocket() : -1;
    if (socket < 0)
        return false;
    ::unlinkat(folder.get(), temporary.constData(), 0);  // this process's own, left by an earlier listen
    struct stat status {};
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    // Only this user may speak to it (the folder says so already).
    if (!bound || ::fchmodat(folder.get(), temporary.constData(), S_IRUSR | S_IWUSR, 0) != 0 ||
        ::listen(socket, 8) != 0 ||
        ::fstatat(folder.get(), temporary.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::renameat(folder.get(), temporary.constData(), folder.get(), finalName.constData()) != 0) {
        if (bound)
            ::unlinkat(folder.get(), temporary.constData(), 0);
        ::close(socket);
        return false;
    }
    m_listening = socket;
    m_name = name;
    m_device = status.st_dev;
    m_inode = status.st_ino;
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { accept(); });
    return true;
}

void RaiseServer::accept() {
    for (;;) {
        const int socket = ::accept4(m_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
            return;
        // Someone else's process is not answered at all.
        if (!peerIsThisUser(socket)) {
            ::close(socket);
            continue;
        }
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

RaiseRequest::RaiseRequest(QString installation, QString folder)
    : m_installation(std::move(installation)), m_folder(std::move(folder)) {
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
    // Only this user's own socket in this user's own folder is spoken to,
    // and only when a process of this user is at the other end.
    const FileDescriptor folder = openSocketFolder(m_folder, false);
    const QByteArray name = QFile::encodeName(RaiseServer::socketName(m_installation));
    struct stat status {};
    const bool ownSocket = folder.get() >= 0 &&
                           ::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
    const std::optional<sockaddr_un> address = ownSocket ? addressIn(folder.get(), name) : std::nullopt;
    if (address)
        m_socket = newSocket();
    // A local socket connects at once or not at all; the request (a few
    // bytes) fits into its buffer.
    if (m_socket < 0 ||
        ::connect(m_socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        !peerIsThisUser(m_socket) ||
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

bool raiseRunningProgram(const QString& installation, const QString& folder) {
    QEventLoop loop;
    bool raised = false;
    bool finished = false;
    RaiseRequest request(installation, folder);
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
