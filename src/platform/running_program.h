// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace kornblitz {

// A second start on an installation that a program already works on opens
// no window of its own: it asks that program to bring its window to the
// front. The two meet at a local socket named after the installation and the
// user, whoever keeps the lock and wherever its file lies. Plain Unix sockets
// watched by the event loop: Qt's local socket classes would load Qt Network
// and its libraries into every start for this one rare exchange.

// The running program's side: each request calls `raise` and is answered.
class RaiseServer final : public QObject {
public:
    explicit RaiseServer(std::function<void()> raise);
    ~RaiseServer() override;

    RaiseServer(const RaiseServer&) = delete;
    RaiseServer& operator=(const RaiseServer&) = delete;

    // Listens for `installation` once its lock is held, in place of the one
    // listened for before; a socket left behind by a program that crashed is
    // replaced. False when no socket can be made: the program runs on, and a
    // second start then shows its box.
    bool listen(const QString& installation);

    // The socket's name: the same for every path of one installation (links,
    // a trailing "/"), another for each user.
    static QString socketName(const QString& installation);

private:
    struct Connection;
    void close();
    void accept();
    void answer(Connection* connection);

    std::function<void()> m_raise;
    QString m_name;
    int m_listening = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

// The second start's side: one request, ended by an answer, by a refusal, or
// by `deadline()` when the running program does not answer in time (it may
// be stuck in a long wait).
class RaiseRequest final : public QObject {
public:
    static constexpr int kDeadlineMilliseconds = 1000;

    explicit RaiseRequest(QString installation);
    ~RaiseRequest() override;

    // `done(true)` once the running program raised its window, `done(false)`
    // when it cannot be reached; exactly once, possibly from within start().
    void start(std::function<void(bool raised)> done);

    QTimer& deadline() { return m_deadline; }

private:
    void readReply();
    void finish(bool raised);

    QString m_installation;
    int m_socket = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_deadline;
    std::function<void(bool)> m_done;
    QByteArray m_reply;
};

// Asks the program running on `installation` to raise its window and waits
// for the answer in an event loop of its own, at most a second; true when
// it did.
bool raiseRunningProgram(const QString& installation);

}  // namespace kornblitz
