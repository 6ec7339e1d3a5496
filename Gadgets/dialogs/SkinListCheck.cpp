#include "dialogs/SkinListCheck.h"

#include "dialogs/SkinPreview.h"
#include "theme/SkinTrial.h"
#include "theme/SkinVerdicts.h"
#include "theme/ThemeProvider.h"
#include "theme/ThemeSettings.h"

#include "utilities/Zip/Unzipper.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace Corvane::Gadgets {

SkinListCheck::SkinListCheck(QObject* parent)
    : QObject(parent)
{
}

SkinListCheck::~SkinListCheck()
{
    m_cancelled = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    // The trials under way go with their parent, stopped.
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
    if (m_started)
        return;
    m_started = true;
    m_thread = QThread::create([this, folders] {
        const QFileInfoList entries = skinFilesOf(folders);
        QMetaObject::invokeMethod(this, [this, count = int(entries.size())] { onFound(count); }, Qt::QueuedConnection);
        for (const QFileInfo& entry : entries) {
            if (m_cancelled)
                return;
            const SkinSnapshot snapshot = SkinSnapshot::read(entry.absoluteFilePath());
            const QString problem = SkinPreview::checkProblemOf(snapshot);
            const QString name = problem.isEmpty() ? nameOf(snapshot) : QString();
            QMetaObject::invokeMethod(
                this, [this, name, snapshot, problem] { onRead(name, snapshot, problem); }, Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(this, [this] { onReadingDone(); }, Qt::QueuedConnection);
    });
    m_thread->start(QThread::LowPriority);
}

void SkinListCheck::onFound(int count)
{
    m_pending = count;
}

void SkinListCheck::onRead(const QString& name, const SkinSnapshot& snapshot, const QString& problem)
{
    if (!problem.isEmpty()) {
        --m_pending;
        emit refused(snapshot.path(), problem);
        return;
    }
    if (!SkinTrial::isEnabled()) {
        --m_pending;
        emit accepted(name, snapshot);
        return;
    }
    if (const auto kept = SkinVerdicts().find(snapshot)) {
        --m_pending;
        if (*kept == SkinTrialOutcome::Drawn)
            emit accepted(name, snapshot);
        else
            emit refused(snapshot.path(), SkinTrial::refusal(*kept, snapshot.path()));
        return;
    }
    m_waiting.append({name, snapshot});
    startTrials();
}

void SkinListCheck::onReadingDone()
{
    m_readingDone = true;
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
