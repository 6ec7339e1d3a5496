/*
 * Holds one update check or download request at a time and runs it through a VersionUpdater,
 * passing that updater's progress and result signals on. checkForNewVersion and downloadNewVersion
 * only store the request and its kind, and are ignored while another request is pending.
 * performRequestedAction then builds a new VersionUpdater with the stored transfer timeout,
 * connects its signals to this object, and starts the stored request. The pending operation
 * returns to NoOperation when a check finishes, when a download ends with any result but
 * DownloadCompleted, or when the matching abort is called.
 */
#include "NetworkWorkerObject.h"

#include "updatechecker/VersionUpdater.h"

namespace Corvane::Updater {

using UpdateChecker::UpdaterResult;
using UpdateChecker::VersionUpdater;

// The timeout reaches an updater only in performRequestedAction, so setTransferTimeout affects the
// next run, not one already started.
NetworkWorkerObject::NetworkWorkerObject(QObject* parent)
    : QObject(parent)
    , m_transferTimeoutMs(VersionUpdater::DefaultTransferTimeoutMs)
{
}

NetworkWorkerObject::~NetworkWorkerObject() = default;

void NetworkWorkerObject::checkForNewVersion(const QString& url, const QString& name, const QString& version,
                                             UpdateChecker::ProductStage stage, UpdateChecker::OSType os,
                                             UpdateChecker::ArchitectureType architecture,
                                             UpdateChecker::PackageType package)
{
    // A request made while another is pending is dropped without notice, and the stored data of
    // the first request is kept.
    if (m_operation != NoOperation)
        return;
    m_operation = CheckOperation;
    m_checkInfo = CheckInfo{url, name, version, stage, os, architecture, package};
}

void NetworkWorkerObject::downloadNewVersion(const QString& link, const QString& fullFileName)
{
    if (m_operation != NoOperation)
        return;
    m_operation = DownloadOperation;
    m_downloadInfo = DownloadInfo{link, fullFileName};
}

int NetworkWorkerObject::requestedOperation() const
{
    return m_operation;
}

void NetworkWorkerObject::setTransferTimeout(int milliseconds)
{
    m_transferTimeoutMs = milliseconds;
}

void NetworkWorkerObject::performRequestedAction()
{
    // Assigning a new updater destroys the previous one along with its connections, so signals
    // from an earlier run no longer arrive here.
    m_updater = std::make_unique<VersionUpdater>();
    m_updater->setTransferTimeout(m_transferTimeoutMs);
    VersionUpdater* updater = m_updater.get();
    connect(updater, &VersionUpdater::checkProgress, this, &NetworkWorkerObject::checkProgress);
    connect(updater, &VersionUpdater::checkForNewVersionFinished, this,
            &NetworkWorkerObject::onCheckForNewVersionFinished);
    connect(updater, &VersionUpdater::downloadProgress, this, &NetworkWorkerObject::downloadProgress);
    connect(updater, &VersionUpdater::downloadFailureExplained, this, &NetworkWorkerObject::downloadFailureExplained);
    connect(updater, &VersionUpdater::updateDownloadFinished, this, &NetworkWorkerObject::onUpdateDownloadFinished);
    connect(updater, &VersionUpdater::savingDownloadedUpdateProgress, this,
            &NetworkWorkerObject::savingDownloadedUpdateProgress);

    // With no pending operation, nothing is started, although the updater has still been created
    // and connected.
    if (m_operation == CheckOperation) {
        updater->checkForNewVersion(m_checkInfo->url, m_checkInfo->version, m_checkInfo->stage, m_checkInfo->os,
                                    m_checkInfo->architecture, m_checkInfo->package, m_checkInfo->name);
    } else if (m_operation == DownloadOperation) {
        updater->downloadNewVersion(m_downloadInfo->link, m_downloadInfo->fullFileName);
    }
}

void NetworkWorkerObject::abortCheckForNewVersion()
{
    // Acts only on a pending check; the updater's abort is called only once performRequestedAction
    // has created an updater.
    if (m_operation != CheckOperation)
        return;
    m_operation = NoOperation;
    m_checkInfo.reset();
    if (m_updater)
        m_updater->abortCheckForNewVersion();
}

void NetworkWorkerObject::abortDownloadNewVersion()
{
    if (m_operation != DownloadOperation)
        return;
    m_operation = NoOperation;
    m_downloadInfo.reset();
    if (m_updater)
        m_updater->abortDownloadNewVersion();
}

void NetworkWorkerObject::onCheckForNewVersionFinished(UpdaterResult result, const QString& newVersionFileName)
{
    // The operation is reset before the signal is emitted, so a handler of
    // checkForNewVersionFinished can already queue a new request.
    m_operation = NoOperation;
    Q_EMIT checkForNewVersionFinished(result, newVersionFileName);
}

void NetworkWorkerObject::onUpdateDownloadFinished(UpdaterResult result, const QString& link,
                                                   const QString& fullFileName)
{
    // After DownloadCompleted, the operation stays DownloadOperation, so new requests are ignored
    // until abortDownloadNewVersion resets it.
    if (result != UpdateChecker::DownloadCompleted)
        m_operation = NoOperation;
    Q_EMIT updateDownloadFinished(result, link, fullFileName);
}

} // namespace Corvane::Updater
