#pragma once

#include "theme/SkinSnapshot.h"
#include "theme/SkinTrialOutcome.h"
#include "theme/SkinTrialWatch.h"

#include <QObject>
#include <QProcess>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Corvane::Gadgets {

// Tries a skin in a process of its own before this one decodes or draws any
// of it: the trial program (corvane-skin-trial, installed beside the
// programs) loads the snapshot's bytes and draws all of it as the gadget and
// the settings dialog would, within bounds of time and memory
// (SkinTrialWatch). Whatever a skin holds, what it costs to draw is found
// out there, at the cost of the trial alone: a skin that takes too long or
// too much is stopped and refused, and this process has never touched it.
//
// The trial runs asynchronously (finished()); waitForOutcome() waits for it.
// A thread of its own watches the process, so a busy or waiting GUI thread
// cannot let it past its bounds. The kernel stops it too (RLIMIT_CPU), and
// it dies with this process.
class SkinTrial : public QObject
{
    Q_OBJECT

public:
    // Trials run once a program has enabled them (Sentrel, at start):
    // without, skins are taken on the quick checks alone. program is run
    // with arguments and the skin's path; it reads the skin from its
    // standard input and writes "drawn" when it has drawn all of it.
    static void enable(const QString& program = defaultProgram(), const QStringList& arguments = QStringList());
    static void disable();
    static bool isEnabled();
    // The trial program among the running one's private helpers.
    static QString defaultProgram();
    static void setBounds(SkinTrialWatch::Bounds bounds);
    static SkinTrialWatch::Bounds bounds();
    // Trials started in this process so far.
    static int startedCount();

    // The outcome kept for the snapshot's file or, when none is, that of a
    // trial run now, waited for and kept.
    static SkinTrialOutcome outcomeOf(const SkinSnapshot& snapshot);
    // Why a skin with that outcome is refused, in the user's language;
    // empty for Drawn.
    static QString refusal(SkinTrialOutcome outcome, const QString& path);

    explicit SkinTrial(const SkinSnapshot& snapshot, QObject* parent = nullptr);
    ~SkinTrial() override;

    const SkinSnapshot& snapshot() const { return m_snapshot; }
    void start();
    SkinTrialOutcome waitForOutcome();
    bool isFinished() const { return m_finished; }
    SkinTrialOutcome outcome() const { return m_outcome; }
    // Whether the outcome says something about the skin: not when the
    // trial program could not be started.
    bool isWorthKeeping() const { return m_worthKeeping; }

signals:
    void finished(Corvane::Gadgets::SkinTrialOutcome outcome);

private:
    void watch(qint64 pid, SkinTrialWatch watch);
    void stopWatching();
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);
    void finish(SkinTrialOutcome outcome);
    SkinTrialOutcome outcomeOfExit(int exitCode, QProcess::ExitStatus status);

    SkinSnapshot m_snapshot;
    QProcess* m_process = nullptr;
    std::thread m_watcher;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopWatching = false;
    // The bound the watcher stopped the trial at, as an outcome; -1 none.
    std::atomic<int> m_stoppedFor{-1};
    bool m_finished = false;
    bool m_worthKeeping = true;
    SkinTrialOutcome m_outcome = SkinTrialOutcome::Failed;
};

} // namespace Corvane::Gadgets
