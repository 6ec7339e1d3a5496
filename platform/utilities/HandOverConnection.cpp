#include "utilities/HandOverConnection.h"

#include "log/Logger.h"
#include "utilities/SingleInstanceGuard.h"

#include <QDataStream>
#include <QLocalSocket>

namespace Corvane::Utilities {

using Log::Logger;

QByteArray HandOverConnection::encode(const QStringList& arguments)
{
    const QByteArray text = arguments.join(QChar(0)).toUtf8();
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << quint32(text.size());
    return bytes + text;
}

HandOverConnection::HandOverConnection(QLocalSocket* socket, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    connect(m_socket, &QLocalSocket::readyRead, this, &HandOverConnection::onReadyRead);
    connect(m_socket, &QLocalSocket::disconnected, this, &HandOverConnection::onDisconnected);
    // What arrived before the connection was accepted is read in the next
    // turn of the event loop, once the owner has connected to the signal.
    QMetaObject::invokeMethod(this, &HandOverConnection::onReadyRead, Qt::QueuedConnection);
}

void HandOverConnection::onReadyRead()
{
    if (m_stage == Stage::Receiving)
        receiveArguments();
    if (m_stage == Stage::AwaitingConfirmation)
        receiveConfirmation();
}

// What is left when the later start has gone was never confirmed: it is not
// acted on.
void HandOverConnection::onDisconnected()
{
    onReadyRead();
    if (m_stage == Stage::Receiving && m_socket->bytesAvailable() > 0)
        Logger(Logger::Warning) << "SingleInstanceGuard: a later start ended after " << m_socket->bytesAvailable()
                                << " bytes of an incomplete hand-over: its arguments are ignored";
    else if (m_stage == Stage::AwaitingConfirmation)
        Logger(Logger::Warning) << "SingleInstanceGuard: a later start gave up before its hand-over was taken: "
                                   "its arguments are ignored";
    m_stage = Stage::Finished;
    deleteLater();
}

// Waits, without reading, until the whole message has arrived; its length
// comes first, so that one over the limit is refused before it is read.
void HandOverConnection::receiveArguments()
{
    if (m_socket->bytesAvailable() < HEADER_BYTES)
        return;
    quint32 length = 0;
    QDataStream(m_socket->peek(HEADER_BYTES)) >> length;
    if (length > SingleInstanceGuard::MAX_HAND_OVER_BYTES) {
        Logger(Logger::Warning) << Q_FUNC_INFO << " a later start sent " << qint64(length)
                                << " bytes, over the hand-over limit of " << SingleInstanceGuard::MAX_HAND_OVER_BYTES
                                << " bytes: its arguments are dropped";
        refuse();
        return;
    }
    if (m_socket->bytesAvailable() < HEADER_BYTES + qint64(length))
        return;
    m_socket->skip(HEADER_BYTES);
    m_arguments = QString::fromUtf8(m_socket->read(length)).split(QChar(0));
    m_stage = Stage::AwaitingConfirmation;
    m_socket->write(&TAKEN, 1);
    m_socket->flush();
}

void HandOverConnection::receiveConfirmation()
{
    char answer = 0;
    if (!m_socket->getChar(&answer))
        return;
    if (answer != CONFIRMED) {
        Logger(Logger::Warning) << Q_FUNC_INFO << " a later start answered with an unknown byte: its arguments are dropped";
        refuse();
        return;
    }
    m_stage = Stage::Finished;
    const QStringList arguments = m_arguments;
    m_socket->disconnectFromServer();
    Q_EMIT argumentsConfirmed(arguments);
}

void HandOverConnection::refuse()
{
    m_stage = Stage::Finished;
    m_socket->skip(m_socket->bytesAvailable());
    m_socket->abort();
}

} // namespace Corvane::Utilities
