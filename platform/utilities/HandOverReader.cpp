/*
 * Reads hand-overs one at a time in a worker thread made by QThread::create, sharing each Request
 * between this thread and the worker. m_reading is the request in the worker and m_waiting the one
 * behind it. onFinished(), queued back to this thread, frees the worker, starts the waiting
 * request, then logs and answers the finished one.
 */
#include "utilities/HandOverReader.h"

#include "log/Logger.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <optional>

namespace Corvane::Utilities {

using Log::Logger;

struct HandOverReader::Request
{
    QStringList arguments;
    HandOverChoice::Reader read;
    Answer answer;
    // Written here and polled by the worker between files, hence atomic.
    std::atomic<bool> superseded = false;
    // Made and read in the worker thread, used here after it has finished.
    std::optional<HandOverChoice> choice;
    QString chosen;
};

HandOverReader::HandOverReader(const QStringList& switches, QObject* parent)
    : QObject(parent)
    , m_switches(switches)
{
}

HandOverReader::~HandOverReader()
{
    if (!m_thread)
        return;
    m_reading->superseded = true;
    m_thread->wait();
    delete m_thread;
}

void HandOverReader::read(const QStringList& arguments, HandOverChoice::Reader read, Answer answer)
{
    auto request = std::make_shared<Request>();
    request->arguments = arguments;
    request->read = std::move(read);
    request->answer = std::move(answer);
    // A hand-over without files (a start that only brings the program to
    // the front) leaves a project on its way alone.
    if (isBusy() && !HandOverChoice::namesFiles(arguments, m_switches)) {
        Logger(Logger::Trace) << "A later start handed over " << qint64(std::max<qsizetype>(arguments.size() - 1, 0))
                              << " arguments, chosen: none; they name no file";
        return;
    }
    if (m_waiting)
        Logger(Logger::Trace) << "A later start handed over "
                              << qint64(std::max<qsizetype>(m_waiting->arguments.size() - 1, 0))
                              << " arguments, chosen: none; replaced by a newer hand-over before they were read";
    m_waiting = request;
    // Only flagged: it leaves m_reading once its thread finishes.
    if (m_reading)
        m_reading->superseded = true;
    else
        startNext();
}

bool HandOverReader::isBusy() const
{
    return m_reading || m_waiting;
}

void HandOverReader::startNext()
{
    m_reading = std::move(m_waiting);
    m_waiting.reset();
    // The lambda owns its own shared_ptr and copy of the switches, so the worker touches no member
    // of this object.
    m_thread = QThread::create([request = m_reading, switches = m_switches] {
        request->choice.emplace(request->arguments, switches);
        request->chosen =
            request->choice->readCandidates(request->read, [&request] { return request->superseded.load(); });
    });
    connect(m_thread, &QThread::finished, this, &HandOverReader::onFinished);
    m_thread->start();
}

void HandOverReader::onFinished()
{
    // finished comes from the worker thread, so this slot runs queued here; wait() lets the thread
    // end before it is deleted.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    const std::shared_ptr<Request> done = std::move(m_reading);
    m_reading.reset();
    if (m_waiting)
        startNext();
    done->choice->logPassedOver();
    // A superseded request stays silent even when it chose a file before noticing.
    if (!done->superseded)
        done->answer(done->chosen);
}

} // namespace Corvane::Utilities
