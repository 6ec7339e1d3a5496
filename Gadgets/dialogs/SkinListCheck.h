#pragma once

#include "theme/SkinSnapshot.h"
#include "theme/SkinTrialOutcome.h"

#include <QFileInfoList>
#include <QList>
#include <QStringList>
#include <QObject>

#include <atomic>

class QThread;

namespace Corvane::Gadgets {

class SkinTrial;

// Checks the skin zips of a folder without holding up the GUI thread: a
// thread of its own reads each file once and runs the checks of its files;
// a skin that passes is then tried (SkinTrial, where trials are enabled) in
// the trial program unless its verdict is kept already, a few trials at a
// time. Each skin is reported as soon as its fate is known.
class SkinListCheck : public QObject
{
    Q_OBJECT

public:
    // Trials run at once: the skins of a folder come in within the time of
    // a few, while the machine keeps cores for the programs in use.
    static constexpr int PARALLEL_TRIALS = 2;

    explicit SkinListCheck(QObject* parent = nullptr);
    // Stops the reading thread and the trials under way.
    ~SkinListCheck() override;

    // Checks every "*.zip" of the folders, each folder in name order; a file
    // name found in an earlier folder is not taken again from a later one.
    void start(const QStringList& folders);
    bool isFinished() const { return m_started && m_readingDone && m_waiting.isEmpty() && m_running.isEmpty(); }
    // Skins of the folder whose fate is not known yet.
    int pendingCount() const { return m_pending; }

signals:
    // name is the skin's name as its theme.ini gives it, else its file name.
    void accepted(const QString& name, const Corvane::Gadgets::SkinSnapshot& snapshot);
    void refused(const QString& path, const QString& reason);
    void finished();

private:
    struct Waiting
    {
        QString name;
        SkinSnapshot snapshot;
    };

    static QFileInfoList skinFilesOf(const QStringList& folders);
    static QString nameOf(const SkinSnapshot& snapshot);
    void onFound(int count);
    void onRead(const QString& name, const SkinSnapshot& snapshot, const QString& problem);
    void onReadingDone();
    void startTrials();
    void onTrialFinished(SkinTrial* trial, const QString& name, SkinTrialOutcome outcome);
    void finishIfDone();

    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancelled{false};
    bool m_started = false;
    bool m_readingDone = false;
    int m_pending = 0;
    QList<Waiting> m_waiting;
    QList<SkinTrial*> m_running;
};

} // namespace Corvane::Gadgets
