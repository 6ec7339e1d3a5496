#pragma once

#include "utilities/HandOverChoice.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QThread;

namespace Corvane::Utilities {

// Reads the files that later starts hand over in a worker thread, so that
// the running program's GUI thread goes on however large they are; the
// answer comes back in the reader's own thread once the files are read.
// One hand-over is read at a time. One that names files supersedes those
// before it: one still waiting is dropped, one being read stops before its
// next file, and neither answers. Each hand-over leaves one log line.
class HandOverReader : public QObject
{
    Q_OBJECT

public:
    // The chosen path, empty when no file read.
    using Answer = std::function<void(const QString& chosen)>;

    // switches: the program's switches, passed over in the arguments.
    explicit HandOverReader(const QStringList& switches, QObject* parent = nullptr);
    // Stops the reading before its next file and waits for the one being
    // read; no answer follows.
    ~HandOverReader() override;

    // Examines and reads the files of arguments (the program path first)
    // with read, in the worker thread: read keeps what it read for answer,
    // which runs later in this object's thread.
    void read(const QStringList& arguments, HandOverChoice::Reader read, Answer answer);
    // Whether a hand-over is being read or waits to be.
    bool isBusy() const;

private:
    struct Request;

    void startNext();
    void onFinished();

    QStringList m_switches;
    std::shared_ptr<Request> m_reading;
    std::shared_ptr<Request> m_waiting;
    QThread* m_thread = nullptr;
};

} // namespace Corvane::Utilities
