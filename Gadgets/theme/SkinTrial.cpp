#include "theme/SkinTrial.h"

#include "theme/SkinVerdicts.h"

#include "log/Logger.h"
#include "utilities/PathProvider.h"

#include <QLocale>

#include <chrono>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Corvane::Gadgets {

using Log::Logger;

namespace {

struct TrialSettings
{
    bool enabled = false;
    QString program;
    QStringList arguments;
    SkinTrialWatch::Bounds bounds = SkinTrialWatch::defaultBounds();
};

TrialSettings& settings()
{
    static TrialSettings trialSettings;
    return trialSettings;
}

std::atomic<int> s_started{0};

// How often the watcher looks at the trial: a process can hardly take more
// than some tens of megabytes between two looks.
constexpr auto LOOK_INTERVAL = std::chrono::milliseconds(10);

// Signals the process the handle refers to, never another that took its
// number after it ended.
void killProcess(int processHandle)
{
    if (processHandle >= 0)
        ::syscall(SYS_pidfd_send_signal, processHandle, SIGKILL, nullptr, 0);
}

QProcessEnvironment trialEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The trial draws into pictures: it needs no display and opens none.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps up to 256 MB of freed memory back, which would
    // count against the skin; a small quarantine still catches late uses.
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (options.isEmpty() ? QString() : options + u':') + QStringLiteral("quarantine_size_mb=16"));
#endif
    return environment;
}

} // namespace

void SkinTrial::enable(const QString& program, const QStringList& arguments)
{
    settings().enabled = true;
    settings().program = program;
    settings().arguments = arguments;
}

void SkinTrial::disable()
{
    settings().enabled = false;
}

bool SkinTrial::isEnabled()
{
    return settings().enabled;
}

QString SkinTrial::defaultProgram()
{
    return Corvane::Utilities::PathProvider::helpersPath() + QStringLiteral("/corvane-skin-trial");
}

void SkinTrial::setBounds(SkinTrialWatch::Bounds bounds)
{
    settings().bounds = bounds;
}

SkinTrialWatch::Bounds SkinTrial::bounds()
{
    return settings().bounds;
}

int SkinTrial::startedCount()
{
    return s_started;
}

SkinTrialOutcome SkinTrial::outcomeOf(const SkinSnapshot& snapshot)
{
    const SkinVerdicts verdicts;
    if (const auto kept = verdicts.find(snapshot))
        return *kept;
    SkinTrial trial(snapshot);
    trial.start();
    const SkinTrialOutcome outcome = trial.waitForOutcome();
    if (trial.isWorthKeeping())
        verdicts.store(snapshot, outcome);
    return outcome;
}

QString SkinTrial::refusal(SkinTrialOutcome outcome, const QString& path)
{
    const SkinTrialWatch::Bounds bounds = settings().bounds;
    switch (outcome) {
    case SkinTrialOutcome::Drawn:
        return QString();
    case SkinTrialOutcome::TimedOut:
        return tr("The skin %1 takes longer than %2 seconds to draw")
            .arg(path)
            .arg(QLocale().toString(double(bounds.milliseconds) / 1000.0, 'g', 3));
    case SkinTrialOutcome::OutOfMemory:
        return tr("The skin %1 needs more than %2 MB of memory to draw").arg(path).arg(bounds.kibibytes / 1024);
    case SkinTrialOutcome::Failed:
        break;
    }
    return tr("The skin %1 could not be drawn").arg(path);
}

SkinTrial::SkinTrial(const SkinSnapshot& snapshot, QObject* parent)
    : QObject(parent)
    , m_snapshot(snapshot)
{
}

SkinTrial::~SkinTrial()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(-1);
    }
    stopWatching();
}

void SkinTrial::start()
{
    if (m_process)
        return;
    ++s_started;
    Logger(Logger::Trace) << "Trying the skin \"" << m_snapshot.path() << "\"";
    m_process = new QProcess(this);
    m_process->setProcessEnvironment(trialEnvironment());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // The kernel's bound, should this process stop watching: a little more
    // than the watcher's.
    const int cpuSeconds = int(settings().bounds.milliseconds / 1000) + 2;
    m_process->setChildProcessModifier([cpuSeconds] {
        const rlimit cpu{rlim_t(cpuSeconds), rlim_t(cpuSeconds + 1)};
        ::setrlimit(RLIMIT_CPU, &cpu);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    connect(m_process, &QProcess::finished, this, &SkinTrial::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, &SkinTrial::onErrorOccurred);
    m_process->start(settings().program, settings().arguments + QStringList{m_snapshot.path()});
    if (!m_process->waitForStarted(-1))
        return;
    m_process->write(m_snapshot.bytes());
    m_process->closeWriteChannel();
    m_watcher = std::thread(&SkinTrial::watch, this, m_process->processId(), SkinTrialWatch(settings().bounds));
}

void SkinTrial::watch(qint64 pid, SkinTrialWatch watch)
{
    const int handle = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    const auto started = std::chrono::steady_clock::now();
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, LOOK_INTERVAL, [this] { return m_stopWatching; })) {
        const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        const qint64 spent = SkinTrialWatch::spentMilliseconds(SkinTrialWatch::processorMillisecondsOf(pid),
                                                               sinceStart.count());
        const SkinTrialOutcome verdict = watch.verdictAt(spent, SkinTrialWatch::peakKibibytesOf(pid));
        if (verdict != SkinTrialOutcome::Drawn) {
            m_stoppedFor = int(verdict);
            killProcess(handle);
            break;
        }
    }
    if (handle >= 0)
        ::close(handle);
}

void SkinTrial::stopWatching()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopWatching = true;
    }
    m_wake.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
}

SkinTrialOutcome SkinTrial::waitForOutcome()
{
    if (!m_finished && m_process && m_process->state() != QProcess::NotRunning)
        m_process->waitForFinished(-1);
    return m_outcome;
}

void SkinTrial::onErrorOccurred(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || m_finished)
        return;
    Logger(Logger::Error) << Q_FUNC_INFO << " cannot start the skin trial program \"" << settings().program
                          << "\": " << m_process->errorString();
    m_worthKeeping = false;
    finish(SkinTrialOutcome::Failed);
}

void SkinTrial::onFinished(int exitCode, QProcess::ExitStatus status)
{
    stopWatching();
    finish(outcomeOfExit(exitCode, status));
}

SkinTrialOutcome SkinTrial::outcomeOfExit(int exitCode, QProcess::ExitStatus status)
{
    if (m_stoppedFor >= 0)
        return SkinTrialOutcome(int(m_stoppedFor));
    // A crashed process's exit code is the signal that ended it: the
    // kernel's bound of processor time sends SIGXCPU, then SIGKILL.
    if (status == QProcess::CrashExit)
        return exitCode == SIGXCPU || exitCode == SIGKILL ? SkinTrialOutcome::TimedOut : SkinTrialOutcome::Failed;
    const QList<QByteArray> report = m_process->readAllStandardOutput().trimmed().split(' ');
    if (exitCode != 0 || report.value(0) != "drawn")
        return SkinTrialOutcome::Failed;
    // The trial's own account of its peak, which the watcher may have
    // looked at too late to see.
    const SkinTrialWatch watch(settings().bounds);
    return watch.verdictAt(0, report.value(1).toLongLong());
}

void SkinTrial::finish(SkinTrialOutcome outcome)
{
    if (m_finished)
        return;
    m_finished = true;
    m_outcome = outcome;
    static constexpr const char* said[] = {"drawn", "took longer than its bound", "took more memory than its bound",
                                           "failed"};
    Logger(outcome == SkinTrialOutcome::Drawn ? Logger::Trace : Logger::Error)
        << "Trial of the skin \"" << m_snapshot.path() << "\": " << said[int(outcome)];
    emit finished(outcome);
}

} // namespace Corvane::Gadgets
