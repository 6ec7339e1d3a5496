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
#include <optional>
#include <thread>

namespace Corvane::Gadgets {

// Tries a skin in a process of its own before this one decodes or draws any
// of it: the trial program (corvane-skin-trial, installed beside the
// programs) loads the snapshot's bytes and draws all of it as the gadget and
// the settings dialog would, within bounds of processor time and memory
// (SkinTrialWatch). Whatever a skin holds, what it costs to draw is found
// out there, at the cost of the trial alone: a skin that takes too long or
// too much is stopped and refused, and this process has never touched it.
//
// The time bound is relative to the built-in skin, which the trial program
// draws once on this computer before its first trial (kept with the
// verdicts, SkinVerdicts), so that a slow computer is not taken for a slow
// skin. A trial that the computer kept from running, or that something
// else ended, says nothing of the skin: its outcome is Interrupted, and the
// skin is tried again next time. The installed skins folder's own files
// come with the programs and are not tried.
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
    // standard input and writes "drawn" when it has drawn all of it. Run
    // with "--built-in" in place of the path, it draws the built-in skin.
    static void enable(const QString& program = defaultProgram(), const QStringList& arguments = QStringList());
    static void disable();
    static bool isEnabled();
    // The trial program among the running one's private helpers.
    static QString defaultProgram();
    // Holds every trial to these bounds, the built-in skin not drawn first.
    static void setBounds(SkinTrialWatch::Bounds bounds);
    // Drops the bounds set: trials are held to those measured on this
    // computer again.
    static void clearBounds();
    // The bounds a skin file of skinBytes is held to: those set, else those
    // of the built-in skin's time as the trial program took it on this
    // computer, else (not measured yet) the default ones.
    static SkinTrialWatch::Bounds bounds(qint64 skinBytes = 0);
    // Trials started in this process so far.
    static int startedCount();
    // Whether the outcome says something of the skin: not a trial held up,
    // ended from outside or not run.
    static bool isSkinsOwn(SkinTrialOutcome outcome);
    // Whether the file is one of the installed skins folder's own
    // (<bin>/../share/corvane/skins), which needs no trial.
    static bool isInstalledSkin(const QString& path);

    // Drawn for an installed skin; else the outcome kept for the snapshot's
    // file or, when none is, that of a trial run now, waited for and kept
    // when it says something of the skin.
    static SkinTrialOutcome outcomeOf(const SkinSnapshot& snapshot);
    // Why a skin with that outcome is refused, in the user's language;
    // empty for Drawn. A time bound is told as it is for the file's size.
    static QString refusal(SkinTrialOutcome outcome, const QString& path);

    explicit SkinTrial(const SkinSnapshot& snapshot, QObject* parent = nullptr);
    ~SkinTrial() override;

    const SkinSnapshot& snapshot() const { return m_snapshot; }
    void start();
    SkinTrialOutcome waitForOutcome();
    bool isFinished() const { return m_finished; }
    SkinTrialOutcome outcome() const { return m_outcome; }
    // Whether the outcome says something about the skin and is to be kept:
    // the trial program drew it, or stopped or failed at its own cost; not
    // an installed skin, nor a trial held up, ended from outside or not
    // run.
    bool isWorthKeeping() const;

signals:
    void finished(Corvane::Gadgets::SkinTrialOutcome outcome);

private:
    enum class Stage { NotStarted, DrawingBuiltIn, DrawingSkin, Done };

    void startProcess(Stage stage);
    void watch(qint64 pid, SkinTrialWatch watch);
    void stopWatching();
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);
    void onBuiltInDrawn(SkinTrialOutcome outcome, const QList<QByteArray>& report);
    void finishLater(SkinTrialOutcome outcome);
    void finish(SkinTrialOutcome outcome);
    SkinTrialOutcome outcomeOfExit(int exitCode, QProcess::ExitStatus status, const QList<QByteArray>& report);

    SkinSnapshot m_snapshot;
    Stage m_stage = Stage::NotStarted;
    SkinTrialWatch::Bounds m_bounds;
    QProcess* m_process = nullptr;
    std::thread m_watcher;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopWatching = false;
    // The bound the watcher stopped the process at, as an outcome; -1 none.
    std::atomic<int> m_stoppedFor{-1};
    std::optional<SkinTrialOutcome> m_pending;
    bool m_finished = false;
    SkinTrialOutcome m_outcome = SkinTrialOutcome::Failed;
};

} // namespace Corvane::Gadgets
