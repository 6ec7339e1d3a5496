/*
 * Plays a program already running under a fresh key; handOver() starts a second guard with that
 * key and reports whether it handed over and whether the first guard received the arguments within
 * ten seconds.
 */
#include "LaterStart.h"

#include <QSignalSpy>
#include <QUuid>

#include <thread>

using Corvane::Utilities::SingleInstanceGuard;

LaterStart::LaterStart()
    : m_key(QStringLiteral("CorvaneTest.") + QUuid::createUuid().toString(QUuid::Id128))
    , m_running(m_key)
{
    m_running.start({QStringLiteral("running")});
}

bool LaterStart::handOver(const QStringList& arguments)
{
    QSignalSpy received(&m_running, &SingleInstanceGuard::argumentsReceived);
    bool handedOver = false;
    // The second guard runs on its own thread so this one stays free to spin the event loop inside
    // wait().
    std::thread later([&] {
        SingleInstanceGuard guard(m_key);
        guard.start(arguments);
        handedOver = guard.hasHandedOver();
    });
    const bool arrived = received.wait(10000);
    later.join();
    return handedOver && arrived;
}
