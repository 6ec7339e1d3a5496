// Measures how long a driver takes to hand gateway messages to Sentrel's
// eleven listeners (the navigation controller and the ten page controllers),
// each of which only counts its callbacks. Prints one line per run:
// "delivery listeners=<n> messages=<m> ns_per_message=<x> family_decodes=<d>".

#include "pravikdriver/OpenDriver.h"
#include "pravikdriver/PravikListener.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Corvane::PravikDriver;

namespace {

const int LISTENERS = 11;
const int MESSAGES = 200000;
const int RUNS = 3;

class CallbackCounter : public PravikListener
{
public:
    void lightMessageReceived(const OpenDriver*, const UserMessages::LightsMessage&, const Message&, bool) override
    {
        ++callbacks;
    }
    void temperatureMessageReceived(const OpenDriver*, const UserMessages::TemperatureMessage&, const Message&,
                                    bool) override
    {
        ++callbacks;
    }
    void soundMessageReceived(const OpenDriver*, const UserMessages::SoundMessage&, const Message&, bool) override
    {
        ++callbacks;
    }
    void automationMessageReceived(const OpenDriver*, const UserMessages::AutomationMessage&, const Message&,
                                   bool) override
    {
        ++callbacks;
    }

    long long callbacks = 0;
};

// What a busy installation pushes: lights, shutters, zone temperatures and
// amplifier volumes.
QList<Message> mixedMessages()
{
    return { Message(3, 1, "12", 100001, 0), Message(3, 2, "23", 200000, 0),
             Message(101, 4, "#12", 0, 400000, { 215 }, 0), Message(101, 22, "3#2#1", 0, 2200001, { 20 }, 0) };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QList<Message> messages = mixedMessages();
    for (int run = 0; run < RUNS; ++run) {
        OpenDriver driver;
        std::vector<std::unique_ptr<CallbackCounter>> listeners;
        for (int i = 0; i < LISTENERS; ++i) {
            listeners.push_back(std::make_unique<CallbackCounter>());
            driver.registerListener(listeners.back().get());
        }
        QElapsedTimer total;
        total.start();
        for (int i = 0; i < MESSAGES; ++i)
            driver.sendMessageToListeners(messages.at(i % messages.size()), Message::Empty, true);
        const qint64 nanoseconds = total.nsecsElapsed();
        if (listeners.front()->callbacks != MESSAGES) {
            std::fprintf(stderr, "delivery: %lld callbacks for %d messages\n", listeners.front()->callbacks, MESSAGES);
            return 1;
        }
        std::printf("delivery listeners=%d messages=%d ns_per_message=%.0f family_decodes=%d\n", LISTENERS, MESSAGES,
                    double(nanoseconds) / MESSAGES, driver.familyDecodes());
    }
    return 0;
}
