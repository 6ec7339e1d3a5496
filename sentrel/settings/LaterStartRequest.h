#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Corvane::Utilities {
class HandOverReader;
}

namespace Corvane::Sentrel {

// What a later start of the program, handed over to the running one, asks
// it to open: the last readable project among its arguments (switches
// passed over), reading three at most. The projects are read in a worker
// thread, so that however large they are the gadget goes on; a newer
// hand-over naming files replaces one still being read.
class LaterStartRequest : public QObject
{
    Q_OBJECT

public:
    explicit LaterStartRequest(QObject* parent = nullptr);

    // Starts reading the projects that arguments (after the program path)
    // name; answered() follows once they are read. False when they name no
    // file: no answer follows.
    bool handle(const QStringList& arguments);
    // Whether a hand-over is still being read.
    bool isReading() const;

Q_SIGNALS:
    // The absolute path of the project to open, empty when none read; it is
    // kept read (Settings::takeProjectReadAhead) for the switch to it.
    void answered(const QString& project);

private:
    Utilities::HandOverReader* m_reader;
};

} // namespace Corvane::Sentrel
