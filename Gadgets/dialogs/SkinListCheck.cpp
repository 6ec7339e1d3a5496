#include "dialogs/SkinListCheck.h"

#include "dialogs/SkinPreview.h"
#include "theme/SkinAcceptance.h"
#include "theme/SkinTrial.h"
#include "theme/SkinVerdicts.h"
#include "theme/ThemeProvider.h"
#include "theme/ThemeSettings.h"

#include "utilities/Zip/Unzipper.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <atomic>
#include <mutex>
#include <thread>

namespace Corvane::Gadgets {

namespace {

std::atomic<int> s_read{0};

} // namespace

// What a reading thread shares with the check: it posts its findings to the
// check only while the check is there, under the lock the check takes as it
// goes. Findings posted before are dropped with the check's posted events.
struct SkinListCheck::Shared
{
    std::mutex mutex;
    SkinListCheck* check = nullptr;

    bool isCancelled()
    {
        const std::lock_guard lock(mutex);
        return !check;
    }

    // finding is called with the check, in the check's thread.
    template<typename Finding>
    void post(Finding finding)
    {
        const std::lock_guard lock(mutex);
        if (check)
            QMetaObject::invokeMethod(
                check, [check = check, finding = std::move(finding)] { finding(check); }, Qt::QueuedConnection);
    }
};

SkinListCheck::SkinListCheck(QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_shared->check = this;
}

SkinListCheck::~SkinListCheck()
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->check = nullptr;
    // The trials under way go with their parent, stopped.
}

int SkinListCheck::readCount()
{
    return s_read;
}

QString SkinListCheck::nameOf(const SkinSnapshot& snapshot)
{
    QByteArray ini;
    Corvane::Utilities::Zip::Unzipper(snapshot.bytes(), snapshot.path())
        .readFile(ThemeProvider::THEME_INI_FILE, ini);
    const QString name = ThemeSettings(ini).value(SkinPreview::SKIN_NAME_KEY, QString()).toString();
    return name.isEmpty() ? QFileInfo(snapshot.path()).fileName() : name;
}

// A skin file of the same name as one of a folder listed earlier is left
// aside: the earlier folder (the user's own before the system's) wins.
QFileInfoList SkinListCheck::skinFilesOf(const QStringList& folders)
{
    QFileInfoList files;
    QSet<QString> names;
    for (const QString& folder : folders) {
        const QDir dir(folder, QStringLiteral("*%1").arg(SkinPreview::SKIN_CONTAINER_EXTENSION));
        for (const QFileInfo& entry : dir.entryInfoList()) {
            if (names.contains(entry.fileName()))
                continue;
            names.insert(entry.fileName());
            files.append(entry);
        }
    }
    return files;
}

void SkinListCheck::start(const QStringList& folders)
{
    read(folders, QString());
}

void SkinListCheck::checkOutside(const QStringList& folders, const QString& path)
{
    read(folders, path);
}

void SkinListCheck::recheck(const QStringList& paths)
{
    m_trying = false;
    read(QStringList(), QString(), paths);
}

bool SkinListCheck::isFinished() const
{
    return m_reading == 0 && m_waiting.isEmpty() && m_running.isEmpty();
}

// The thread holds the shared state and what it was given, nothing of this
// object: it may outlive it.
void SkinListCheck::read(const QStringList& folders, const QString& outside, const QStringList& files)
{
    ++m_reading;
    std::thread([shared = m_shared, folders, outside, files] {
        const QFileInfoList listed = skinFilesOf(folders);
        QStringList paths = files;
        for (const QFileInfo& entry : listed)
            paths.append(entry.absoluteFilePath());
        if (!outside.isEmpty())
            paths = paths.contains(QFileInfo(outside).absoluteFilePath()) ? QStringList() : QStringList{outside};
        shared->post([paths, outside](SkinListCheck* check) {
            if (outside.isEmpty())
                emit check->found(paths);
            check->onFound(paths);
        });
        for (const QString& path : std::as_const(paths)) {
            if (shared->isCancelled())
                return;
            const SkinSnapshot snapshot = SkinSnapshot::read(path);
            ++s_read;
            // The verdict kept for these bytes stands without any check.
            const std::optional<SkinTrialOutcome> kept = SkinAcceptance::keptOutcome(snapshot);
            QString problem;
            if (kept)
                problem = SkinTrial::refusal(*kept, snapshot.path());
            else
                problem = SkinPreview::checkProblemOf(snapshot);
            const QString name = problem.isEmpty() ? nameOf(snapshot) : QString();
            shared->post([name, snapshot, kept, problem](SkinListCheck* check) {
                check->onRead(name, snapshot, kept, problem);
            });
        }
        shared->post([](SkinListCheck* check) { check->onReadingDone(); });
    }).detach();
}

void SkinListCheck::onFound(const QStringList& paths)
{
    m_pending += int(paths.size());
}

void SkinListCheck::onRead(const QString& name, const SkinSnapshot& snapshot, std::optional<SkinTrialOutcome> kept,
                           const QString& problem)
{
    if (!problem.isEmpty()) {
        --m_pending;
        emit refused(snapshot.path(), problem);
        return;
    }
    if (kept || !SkinTrial::isEnabled() || !m_trying) {
        --m_pending;
        emit accepted(name, snapshot);
        return;
    }
    m_waiting.append({name, snapshot});
    startTrials();
}

void SkinListCheck::onReadingDone()
{
    --m_reading;
    finishIfDone();
}

void SkinListCheck::startTrials()
{
    while (m_running.size() < PARALLEL_TRIALS && !m_waiting.isEmpty()) {
        const Waiting next = m_waiting.takeFirst();
        auto* trial = new SkinTrial(next.snapshot, this);
        m_running.append(trial);
        connect(trial, &SkinTrial::finished, this, [this, trial, name = next.name](SkinTrialOutcome outcome) {
            onTrialFinished(trial, name, outcome);
        });
        trial->start();
    }
}

void SkinListCheck::onTrialFinished(SkinTrial* trial, const QString& name, SkinTrialOutcome outcome)
{
    m_running.removeOne(trial);
    trial->deleteLater();
    const SkinSnapshot& snapshot = trial->snapshot();
    if (trial->isWorthKeeping())
        SkinVerdicts().store(snapshot, outcome);
    --m_pending;
    if (outcome == SkinTrialOutcome::Drawn)
        emit accepted(name, snapshot);
    else
        emit refused(snapshot.path(), SkinTrial::refusal(outcome, snapshot.path()));
    startTrials();
    finishIfDone();
}

void SkinListCheck::finishIfDone()
{
    if (isFinished())
        emit finished();
}

} // namespace Corvane::Gadgets
