#pragma once

#include <QObject>
#include <QStringList>

#include <chrono>

class QLocalServer;
class QLocalSocket;

namespace Corvane::Utilities {

// Keeps one instance of a program per key and user. The first instance
// listens on a local socket named after the key; a later start connects to
// it, hands over its arguments and learns that it must end.
//
// The socket lives in a folder that only the user can enter: the runtime
// folder when it is a real folder of the user with mode 0700, else the
// folder "instances" of PathProvider::cachePath(), made 0700 (a folder there
// of another user, or a symbolic link, is refused). A start made without the
// runtime folder of the session (su, cron, a remote shell), or with another,
// looks in each of these folders that passes the same checks, the user's
// standard runtime folder /run/user/<uid> too, before it listens itself. Both
// ends check that the other is a process of the same user. Without such a
// folder the instance neither hands over nor listens: it runs unguarded,
// with a warning.
//
// A hand-over is complete when the running instance has taken the whole
// message and the later start, told so within the hand-over time-out, has
// confirmed it (HandOverConnection): only then does the instance act on
// the arguments. A later start that is not told in time ends knowing that
// nothing happened: the instance, were it only late, drops the arguments.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstanceGuard(const QString& key, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // Hands arguments to a running instance of the key, or, when none runs,
    // starts listening as the running instance. Returns isRunning().
    bool start(const QStringList& arguments);

    // Whether another instance held the key: this start must end.
    bool isRunning() const;
    // Whether the running instance received the arguments; false when it
    // runs but the hand-over did not complete (see handOverFailure()).
    bool hasHandedOver() const;
    bool isListening() const;
    // Why a hand-over to the running instance did not complete; empty when
    // it did or none was tried.
    QString handOverFailure() const;

    // How long a later start waits for the running instance to take the
    // whole hand-over, which it cannot while it is busy.
    static constexpr std::chrono::milliseconds HAND_OVER_TIMEOUT {10000};
    void setHandOverTimeout(std::chrono::milliseconds timeout) { m_handOverTimeout = timeout; }

    // What start() found to tell (a socket folder refused, no safe folder,
    // a running instance of another user, arguments over the hand-over's
    // limit). start() runs before a program sets up its log, so the program
    // writes them once it can.
    QStringList warnings() const;

    // Full path of the local socket that a first start listens on for key,
    // its folder made when missing; empty when no safe folder can be had.
    static QString socketPath(const QString& key);
    // The user's standard runtime folder, where the session's runtime folder
    // is when a start's environment names none.
    static QString userRuntimeFolder();
    static void setUserRuntimeFolderForTesting(const QString& folder);
    // The arguments that fit the hand-over's size limit (their UTF-8 text):
    // the program path and as many of the last arguments as fit; the others
    // are dropped.
    static QStringList withinHandOverLimit(const QStringList& arguments);
    static constexpr qint64 MAX_HAND_OVER_BYTES = 1024 * 1024;

Q_SIGNALS:
    // In the running instance: a later start handed over its arguments.
    void argumentsReceived(const QStringList& arguments);

private:
    enum class HandOver { NoInstance, Complete, Failed };

    HandOver handOver(const QString& path, const QStringList& arguments);
    HandOver handOverToFirstFound(const QStringList& folders, const QStringList& arguments);
    QString deliver(QLocalSocket& socket, const QStringList& arguments);
    static bool confirm(QLocalSocket& socket);
    bool listen(const QString& path);
    void onNewConnection();
    QString socketPathIn(const QString& folder) const;

    QString m_key;
    QLocalServer* m_server = nullptr;
    bool m_running = false;
    QString m_handOverFailure;
    QStringList m_warnings;
    std::chrono::milliseconds m_handOverTimeout = HAND_OVER_TIMEOUT;
};

} // namespace Corvane::Utilities
