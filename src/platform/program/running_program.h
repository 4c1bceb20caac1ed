// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <sys/types.h>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace kornblitz {

// A second start on an installation that a program already works on opens
// no window of its own: it asks that program to bring its window to the
// front. The two meet at a local socket named after the installation, in a
// folder only the user can enter (userSocketFolder(), found as the locks
// are, whatever the environment of a start); each end checks that the other
// is a process of the same user. Plain Unix sockets watched by the event
// loop: Qt's local socket classes would load Qt Network and its libraries
// into every start for this one rare exchange.

// ~/.config/Kornblitz/sockets, the home taken from the user database. Made
// with mode 0700 by the server; used only while it is a folder of this user
// with exactly that mode.
QString userSocketFolder();

// The running program's side: each request calls `raise` and is answered.
class RaiseServer final : public QObject {
public:
    explicit RaiseServer(std::function<void()> raise, QString folder = userSocketFolder());
    ~RaiseServer() override;

    RaiseServer(const RaiseServer&) = delete;
    RaiseServer& operator=(const RaiseServer&) = delete;

    // Listens for `installation` once its lock is held, in place of the one
    // listened for before. Whatever stands at the socket's name (a socket
    // left behind by a program that crashed, a file, a link) is replaced, as
    // the lock says that no program listens there. False when no socket can
    // be made: the program runs on, and a second start then shows its box.
    bool listen(const QString& installation);

    // The socket's name in the folder: the same for every path of one
    // installation (links, a trailing "/").
    static QString socketName(const QString& installation);

    // Where the socket is made.
    const QString& folder() const { return m_folder; }

private:
    struct Connection;
    void close();
    void accept();
    void answer(Connection* connection);

    std::function<void()> m_raise;
    QString m_folder;
    QString m_name;
    int m_listening = -1;
    // The socket file made, so that only it is removed again.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QSocketNotifier* m_notifier = nullptr;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

// The second start's side: one request, ended by an answer, by a refusal, or
// by `deadline()` when the running program does not answer in time (it may
// be stuck in a long wait).
class RaiseRequest final : public QObject {
public:
    static constexpr int kDeadlineMilliseconds = 1000;

    explicit RaiseRequest(QString installation, QString folder = userSocketFolder());
    ~RaiseRequest() override;

    // `done(true)` once the running program raised its window, `done(false)`
    // when it cannot be reached; exactly once, possibly from within start().
    void start(std::function<void(bool raised)> done);

    QTimer& deadline() { return m_deadline; }

private:
    void readReply();
    void finish(bool raised);

    QString m_installation;
    QString m_folder;
    int m_socket = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_deadline;
    std::function<void(bool)> m_done;
    QByteArray m_reply;
};

// Asks the program running on `installation` to raise its window and waits
// for the answer in an event loop of its own, at most a second; true when
// it did.
bool raiseRunningProgram(const QString& installation, const QString& folder = userSocketFolder());

}  // namespace kornblitz
