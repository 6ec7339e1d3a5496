#pragma once

#include <QObject>
#include <QStringList>

class QLocalSocket;

namespace Corvane::Utilities {

// The running instance's end of one later start's hand-over. The later
// start sends its arguments: their length in bytes as a 32-bit big-endian
// number, then the arguments in UTF-8 separated by NUL characters (which no
// argument can hold). Once the whole message is here the instance answers
// TAKEN, and acts on the arguments only when the later start confirms with
// CONFIRMED: a later start that gave up waiting (the instance was stopped or
// busy past its time-out) sends no confirmation and ends, reporting that
// nothing happened, and its arguments are dropped here when the instance
// comes to them. So a later start's exit reports truly whether the instance
// acts, whichever side is late.
//
// The object owns the socket and ends with it.
class HandOverConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr int HEADER_BYTES = 4;
    static constexpr char TAKEN = '\x05';
    static constexpr char CONFIRMED = '\x06';
    // What an instance of an earlier version answers, having acted already.
    static constexpr char RECEIVED_BY_EARLIER_VERSION = '\x06';

    // The whole message of arguments.
    static QByteArray encode(const QStringList& arguments);

    // socket: a connection of this user's later start, accepted; this takes it.
    explicit HandOverConnection(QLocalSocket* socket, QObject* parent = nullptr);

Q_SIGNALS:
    // The later start confirmed that it counts on the hand-over.
    void argumentsConfirmed(const QStringList& arguments);

private:
    enum class Stage { Receiving, AwaitingConfirmation, Finished };

    void onReadyRead();
    void onDisconnected();
    void receiveArguments();
    void receiveConfirmation();
    void refuse();

    QLocalSocket* m_socket;
    Stage m_stage = Stage::Receiving;
    QStringList m_arguments;
};

} // namespace Corvane::Utilities
