#include "theme/SkinTrial.h"

#include "theme/SkinVerdicts.h"

#include "log/Logger.h"
#include "utilities/PathProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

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
    std::optional<SkinTrialWatch::Bounds> bounds;
};

TrialSettings& settings()
{
    static TrialSettings trialSettings;
    return trialSettings;
}

std::atomic<int> s_started{0};
// Whether the log has told that the trial program enabled cannot be run.
std::atomic<bool> s_toldUnusable{false};

// How often the watcher looks at the trial: a process can hardly take more
// than some tens of megabytes between two looks.
constexpr auto LOOK_INTERVAL = std::chrono::milliseconds(10);

const QString BuiltInArgument = QStringLiteral("--built-in");

// The trial program as it is now, with its arguments, and the computer it
// runs on: the built-in skin's time is theirs, measured again for another
// program or computer.
QByteArray programKey()
{
    const QFileInfo program(settings().program);
    return QSysInfo::machineHostName().toUtf8() + ' ' + QFile::encodeName(program.absoluteFilePath()) + ' '
           + QByteArray::number(program.size()) + ' ' + QByteArray::number(program.lastModified().toMSecsSinceEpoch())
           + ' ' + settings().arguments.join(u' ').toUtf8();
}

// The built-in skin's processor time in milliseconds, as the trial program
// took it on this computer, kept with the verdicts.
std::optional<qint64> builtInCost()
{
    return SkinVerdicts().builtInCost(programKey());
}

// The signals a process raises for itself: faults of its own code and
// aborts. Any other that ends it came from outside (the out-of-memory
// killer's, a user's, the session's end).
bool isOwnSignal(int signal)
{
    switch (signal) {
    case SIGSEGV:
    case SIGBUS:
    case SIGILL:
    case SIGFPE:
    case SIGABRT:
    case SIGTRAP:
    case SIGSYS:
        return true;
    default:
        return false;
    }
}

void tellUnusableProgram(const QString& reason)
{
    if (s_toldUnusable.exchange(true))
        return;
    Logger(Logger::Error) << Q_FUNC_INFO << " the skin trial program \"" << settings().program << "\" " << reason
                          << ": skins other than the installed ones are not tried, and not used";
}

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
    s_toldUnusable = false;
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

void SkinTrial::clearBounds()
{
    settings().bounds.reset();
}

SkinTrialWatch::Bounds SkinTrial::bounds(qint64 skinBytes)
{
    if (settings().bounds)
        return *settings().bounds;
    if (const auto cost = builtInCost())
        return SkinTrialWatch::boundsFor(*cost, skinBytes);
    return SkinTrialWatch::defaultBounds(skinBytes);
}

int SkinTrial::startedCount()
{
    return s_started;
}

bool SkinTrial::isSkinsOwn(SkinTrialOutcome outcome)
{
    return outcome != SkinTrialOutcome::Interrupted && outcome != SkinTrialOutcome::Untried;
}

bool SkinTrial::isInstalledSkin(const QString& path)
{
    const QString installed =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/corvane/skins")).canonicalPath();
    const QFileInfo file(path);
    return !installed.isEmpty() && file.isFile() && file.canonicalPath() == installed;
}

SkinTrialOutcome SkinTrial::outcomeOf(const SkinSnapshot& snapshot)
{
    if (isInstalledSkin(snapshot.path()))
        return SkinTrialOutcome::Drawn;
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
    // The bounds of the file's size: that of the file tried, whose verdict
    // is kept for its size.
    const SkinTrialWatch::Bounds passed = bounds(QFileInfo(path).size());
    switch (outcome) {
    case SkinTrialOutcome::Drawn:
        return QString();
    case SkinTrialOutcome::TimedOut:
        return tr("The skin %1 takes longer than %2 seconds of processor time to draw, the bound on this computer "
                  "for a skin of its size")
            .arg(path)
            .arg(QLocale().toString(double(passed.milliseconds) / 1000.0, 'g', 3));
    case SkinTrialOutcome::OutOfMemory:
        return tr("The skin %1 needs more than %2 MB of memory to draw").arg(path).arg(passed.kibibytes / 1024);
    case SkinTrialOutcome::Interrupted:
        return tr("The skin %1 could not be tried this time: the computer held its trial up or ended it, which says "
                  "nothing of the skin. It is tried again next time.")
            .arg(path);
    case SkinTrialOutcome::Untried:
        return tr("The skin %1 was not tried: the skin trial program is missing or does not work").arg(path);
    case SkinTrialOutcome::Failed:
        break;
    }
    return tr("The skin %1 could not be drawn").arg(path);
}

SkinTrial::SkinTrial(const SkinSnapshot& snapshot, QObject* parent)
    : QObject(parent)
    , m_snapshot(snapshot)
    , m_bounds(SkinTrialWatch::defaultBounds())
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

bool SkinTrial::isWorthKeeping() const
{
    return m_finished && m_process && isSkinsOwn(m_outcome);
}

void SkinTrial::start()
{
    if (m_stage != Stage::NotStarted)
        return;
    if (isInstalledSkin(m_snapshot.path())) {
        m_stage = Stage::Done;
        finishLater(SkinTrialOutcome::Drawn);
        return;
    }
    ++s_started;
    Logger(Logger::Trace) << "Trying the skin \"" << m_snapshot.path() << "\"";
    const bool measured = settings().bounds || builtInCost();
    startProcess(measured ? Stage::DrawingSkin : Stage::DrawingBuiltIn);
}

void SkinTrial::startProcess(Stage stage)
{
    m_stage = stage;
    const bool builtIn = stage == Stage::DrawingBuiltIn;
    m_bounds = builtIn ? SkinTrialWatch::defaultBounds() : bounds(m_snapshot.size());
    m_stoppedFor = -1;
    {
        const std::lock_guard lock(m_mutex);
        m_stopWatching = false;
    }
    if (m_process)
        m_process->deleteLater();
    m_process = new QProcess(this);
    m_process->setProcessEnvironment(trialEnvironment());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // The kernel's bound, should this process stop watching: a little more
    // than the watcher's.
    const int cpuSeconds = int(m_bounds.milliseconds / 1000) + 2;
    m_process->setChildProcessModifier([cpuSeconds] {
        const rlimit cpu{rlim_t(cpuSeconds), rlim_t(cpuSeconds + 1)};
        ::setrlimit(RLIMIT_CPU, &cpu);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    connect(m_process, &QProcess::finished, this, &SkinTrial::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, &SkinTrial::onErrorOccurred);
    m_process->start(settings().program,
                     settings().arguments + QStringList{builtIn ? BuiltInArgument : m_snapshot.path()});
    if (!m_process->waitForStarted(-1))
        return;
    if (!builtIn)
        m_process->write(m_snapshot.bytes());
    m_process->closeWriteChannel();
    m_watcher = std::thread(&SkinTrial::watch, this, m_process->processId(), SkinTrialWatch(m_bounds));
}

void SkinTrial::watch(qint64 pid, SkinTrialWatch watch)
{
    const int handle = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    const auto started = std::chrono::steady_clock::now();
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, LOOK_INTERVAL, [this] { return m_stopWatching; })) {
        const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        const SkinTrialOutcome verdict = watch.verdictAt(SkinTrialWatch::processorMillisecondsOf(pid),
                                                         SkinTrialWatch::peakKibibytesOf(pid), sinceStart.count());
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
    while (!m_finished) {
        if (m_pending)
            finish(*m_pending);
        else if (m_process && m_process->state() != QProcess::NotRunning)
            m_process->waitForFinished(-1);
        else
            break;
    }
    return m_outcome;
}

void SkinTrial::onErrorOccurred(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || m_finished)
        return;
    tellUnusableProgram(QStringLiteral("cannot be started: ") + m_process->errorString());
    finishLater(SkinTrialOutcome::Untried);
}

void SkinTrial::onFinished(int exitCode, QProcess::ExitStatus status)
{
    stopWatching();
    const QList<QByteArray> report = m_process->readAllStandardOutput().trimmed().split(' ');
    const SkinTrialOutcome outcome = outcomeOfExit(exitCode, status, report);
    if (m_stage == Stage::DrawingBuiltIn)
        onBuiltInDrawn(outcome, report);
    else
        finish(outcome);
}

void SkinTrial::onBuiltInDrawn(SkinTrialOutcome outcome, const QList<QByteArray>& report)
{
    switch (outcome) {
    case SkinTrialOutcome::Drawn: {
        // A program that does not tell its time leaves the skin to the
        // default bounds.
        bool told = false;
        const qint64 milliseconds = report.value(2).toLongLong(&told);
        if (told && milliseconds > 0) {
            Logger(Logger::Trace) << "The skin trial program draws the built-in skin in " << milliseconds
                                  << " ms of processor time";
            SkinVerdicts().storeBuiltInCost(programKey(), milliseconds);
        }
        startProcess(Stage::DrawingSkin);
        return;
    }
    case SkinTrialOutcome::Interrupted:
        finish(outcome);
        return;
    default:
        tellUnusableProgram(QStringLiteral("cannot draw the built-in skin"));
        finish(SkinTrialOutcome::Untried);
        return;
    }
}

SkinTrialOutcome SkinTrial::outcomeOfExit(int exitCode, QProcess::ExitStatus status, const QList<QByteArray>& report)
{
    if (m_stoppedFor >= 0)
        return SkinTrialOutcome(int(m_stoppedFor));
    // A crashed process's exit code is the signal that ended it: the
    // kernel's bound of processor time sends SIGXCPU.
    if (status == QProcess::CrashExit) {
        if (exitCode == SIGXCPU)
            return SkinTrialOutcome::TimedOut;
        return isOwnSignal(exitCode) ? SkinTrialOutcome::Failed : SkinTrialOutcome::Interrupted;
    }
    if (exitCode != 0 || report.value(0) != "drawn")
        return SkinTrialOutcome::Failed;
    // The trial's own account of its peak and its time, which the watcher
    // may have looked at too late to see.
    return SkinTrialWatch(m_bounds).verdictAt(report.value(2).toLongLong(), report.value(1).toLongLong());
}

void SkinTrial::finishLater(SkinTrialOutcome outcome)
{
    m_pending = outcome;
    QMetaObject::invokeMethod(this, [this, outcome] { finish(outcome); }, Qt::QueuedConnection);
}

void SkinTrial::finish(SkinTrialOutcome outcome)
{
    if (m_finished)
        return;
    m_finished = true;
    m_stage = Stage::Done;
    m_outcome = outcome;
    static constexpr const char* said[] = {"drawn",
                                           "took longer than its bound",
                                           "took more memory than its bound",
                                           "failed",
                                           "held up or ended from outside; to be tried again",
                                           "not tried"};
    // An installed skin had no trial to tell of.
    if (m_process) {
        Logger(outcome == SkinTrialOutcome::Drawn ? Logger::Trace : Logger::Error)
            << "Trial of the skin \"" << m_snapshot.path() << "\": " << said[int(outcome)];
    }
    emit finished(outcome);
}

} // namespace Corvane::Gadgets
