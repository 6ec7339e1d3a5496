#pragma once

#include <QString>

#include <thread>

// A listener where a Wayland compositor's socket would be: it answers a
// client's first round trip (the done event of its sync request) as a
// compositor does, says nothing, or answers with bytes that are not the
// Wayland protocol. Served from a thread of its own; the socket lies in a
// folder the test names (its runtime folder).
class FakeCompositor
{
public:
    enum class Answer { RoundTrip, Nothing, Junk };

    FakeCompositor(const QString& socketPath, Answer answer);
    ~FakeCompositor();
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    bool isListening() const { return m_listener >= 0; }

private:
    void serve();

    QString m_path;
    Answer m_answer;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};
