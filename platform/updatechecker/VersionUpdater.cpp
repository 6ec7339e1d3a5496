/*
 * Asks a server's check file whether a newer kit exists, and downloads a kit into a part file
 * beside the target. The part file is renamed into place once its size and SHA-256 digest match
 * the check file. One reply runs at a time in m_reply, and m_job tracks the stage: Check, or
 * DownloadCheckFile, DownloadKit and Saving in turn. A failure raised while a reply runs is stored
 * in m_endResult and the reply aborted. The reply's finished handler then releases it and emits
 * the single result signal.
 */
#include "updatechecker/VersionUpdater.h"

#include "filefailure/WriteFailure.h"
#include "log/Logger.h"
#include "time/Clock.h"
#include "time/ClockTimer.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStorageInfo>

#include <cerrno>
#include <cstdio>

namespace Corvane::UpdateChecker {

namespace {

// Part files tried beside the target before giving up: "<target>.part",
// then "<target>.1.part" and so on.
constexpr int MaxPartFileNames = 100;
// A server's redirect target quoted in the log is cut to this length.
constexpr int MaxLoggedUrlLength = 200;

// With no QNetworkInformation backend loaded, the network counts as available; only a reported
// Disconnected state says otherwise.
bool defaultNetworkAvailability()
{
    const QNetworkInformation* information = QNetworkInformation::instance();
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

// rename(2) replaces an existing target in one step, unlike QFile::rename.
bool systemRename(const QString& from, const QString& to, QString& error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // errno is read straight after the failed call, before anything else can change it.
    error = qt_error_string(errno);
    return false;
}

qint64 systemFreeSpace(const QString& folder)
{
    const QStorageInfo storage(folder);
    // -1 means unknown, and refusedKitSize() then skips the free-space test.
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

QString partFileName(const QString& target, int attempt)
{
    // For a target "kit.zip", attempt 0 gives "kit.zip.part" and attempt 3 gives "kit.zip.3.part".
    return attempt == 0 ? target + QStringLiteral(".part") : QStringLiteral("%1.%2.part").arg(target).arg(attempt);
}

QString shown(const QUrl& url)
{
    // Strips user name and password so credentials in a URL never reach the log.
    return url.toString(QUrl::RemoveUserInfo);
}

Time::ClockTimer* createTimer(Time::Clock* clock, QObject* parent)
{
    // A null clock here means the computer's clock, not the program's clock that Clock::orSystem()
    // would give.
    return (clock ? clock : Time::Clock::system())->createTimer(parent);
}

QString oversizedCheckFile()
{
    return QStringLiteral("the check file is larger than %1 bytes").arg(VersionUpdater::MaxCheckFileSize);
}

} // namespace

VersionUpdater::VersionUpdater(QObject* parent, Time::Clock* clock)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_checkDeadline(createTimer(clock, this))
    , m_rateWindow(createTimer(clock, this))
    , m_networkAvailable(defaultNetworkAvailability)
    , m_renameFile(systemRename)
    , m_freeSpace(systemFreeSpace)
{
    // The deadline bounds one whole check-file fetch; the rate window keeps ClockTimer's repeating
    // default and samples every window.
    m_checkDeadline->setSingleShot(true);
    connect(m_checkDeadline, &Time::ClockTimer::timeout, this, [this] {
        failRunningTransfer(checkFileFailure(),
                            QStringLiteral("no complete check file within %1 ms").arg(m_checkDeadlineMs));
    });
    connect(m_rateWindow, &Time::ClockTimer::timeout, this, &VersionUpdater::onRateWindowEnded);
}

VersionUpdater::~VersionUpdater()
{
    // Disconnected first, so the finished signal of the abort reaches no handler and no result is
    // emitted during destruction.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    // A download still in progress leaves no part file behind.
    removePartFile();
}

void VersionUpdater::setTransferTimeout(int milliseconds)
{
    // Read when a request is made, so a running reply keeps the timeout it was created with.
    m_transferTimeoutMs = milliseconds;
}

void VersionUpdater::setCheckDeadline(int milliseconds)
{
    // Read each time a check-file fetch starts.
    m_checkDeadlineMs = milliseconds;
}

void VersionUpdater::setMinimumDownloadRate(qint64 bytesPerSecond, int windowMilliseconds)
{
    // Read when the kit transfer starts and at each window's end; fewer than bytesPerSecond ×
    // window / 1000 bytes in a window fail the download.
    m_minimumRate = bytesPerSecond;
    m_rateWindowMs = windowMilliseconds;
}

void VersionUpdater::setNetworkAvailabilityProbe(std::function<bool()> probe)
{
    // A null probe counts as always available.
    m_networkAvailable = std::move(probe);
}

void VersionUpdater::setFileRenamer(FileRenamer renamer)
{
    m_renameFile = std::move(renamer);
}

void VersionUpdater::setFreeSpaceProbe(FreeSpaceProbe probe)
{
    m_freeSpace = std::move(probe);
}

bool VersionUpdater::isBusy() const
{
    // Saving still counts as busy, so no new check or download starts before the rename is done.
    return m_job != Job::None;
}

QNetworkReply* VersionUpdater::get(const QUrl& url)
{
    QNetworkRequest request(url);
    // A reply aborted by this timeout ends in OperationCanceledError, which transferError() words
    // as "no data received".
    request.setTransferTimeout(m_transferTimeoutMs);
    m_reply = m_network->get(request);
    // Caps what Qt buffers unread; the reply waits until a readyRead handler takes the data.
    m_reply->setReadBufferSize(ReadBufferSize);
    return m_reply;
}

bool VersionUpdater::isNetworkAvailable() const
{
    return !m_networkAvailable || m_networkAvailable();
}

std::optional<VersionUpdater::Failure> VersionUpdater::transferError(QNetworkReply* reply,
                                                                    UpdaterResult serverFailure) const
{
    if (reply->error() == QNetworkReply::NoError)
        return std::nullopt;
    QString cause;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An HTTP error is named by status and reason, for example "HTTP 404 Not Found".
    if (status.isValid() && status.toInt() >= 400) {
        cause = QStringLiteral("HTTP %1 %2")
                    .arg(status.toInt())
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        cause = QStringLiteral("no data received for %1 ms").arg(m_transferTimeoutMs);
    } else {
        cause = reply->errorString();
    }
    const QByteArray location = reply->rawHeader("Location");
    // A 3xx reply ending in error also quotes its Location, resolved against the reply's URL and
    // cut to MaxLoggedUrlLength characters.
    if (status.toInt() / 100 == 3 && !location.isEmpty()) {
        const QUrl redirect = reply->url().resolved(QUrl::fromEncoded(location));
        cause += QStringLiteral(" (redirect to %1)").arg(shown(redirect).left(MaxLoggedUrlLength));
    }
    // With the network down, any transfer error becomes NetworkUnavailable, keeping the cause
    // inside the text.
    if (!isNetworkAvailable())
        return Failure{NetworkUnavailable, QStringLiteral("no network (%1)").arg(cause)};
    return Failure{serverFailure, cause};
}

// ---- Check file ------------------------------------------------------------

QNetworkReply* VersionUpdater::fetchCheckFile(const QUrl& url)
{
    // Kept for the log line of a failed check.
    m_checkFileUrl = url;
    // Bytes of an earlier fetch are dropped, so every fetch starts empty.
    m_checkFileBytes.clear();
    QNetworkReply* reply = get(url);
    connect(reply, &QNetworkReply::metaDataChanged, this, &VersionUpdater::onCheckFileMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &VersionUpdater::onCheckFileReadyRead);
    // The deadline runs from the request, so a server that trickles data still fails once it
    // passes.
    m_checkDeadline->start(m_checkDeadlineMs);
    return reply;
}

UpdaterResult VersionUpdater::checkFileFailure() const
{
    // Both jobs use the same fetch: a check reports its failures as ServerUnreachable, a download
    // reports them as DownloadFailed.
    return m_job == Job::Check ? ServerUnreachable : DownloadFailed;
}

void VersionUpdater::onCheckFileMetaDataChanged()
{
    if (!m_reply)
        return;
    // The length of a redirect's or an error's own body does not matter.
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() / 100 != 2)
        return;
    // Stops early on a declared length above the limit, before any body arrives.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A missing or understated length is caught later by the byte count instead.
    if (length.isValid() && length.toLongLong() > MaxCheckFileSize)
        failRunningTransfer(checkFileFailure(), oversizedCheckFile());
}

void VersionUpdater::onCheckFileReadyRead()
{
    // Once a failure is recorded, remaining data is left unread.
    if (!m_reply || m_endResult)
        return;
    takeCheckFileBytes(m_reply);
    if (m_checkFileBytes.size() > MaxCheckFileSize)
        failRunningTransfer(checkFileFailure(), oversizedCheckFile());
}

// Reads only up to the room left: with 10 bytes kept and a limit of 100, at most 91 more are
// taken. A total of 101 then marks the file as oversized, and nothing larger is ever held.
void VersionUpdater::takeCheckFileBytes(QNetworkReply* reply)
{
    // One byte beyond the limit tells an oversized file.
    m_checkFileBytes += reply->read(MaxCheckFileSize + 1 - m_checkFileBytes.size());
}

// ---- Version check ---------------------------------------------------------

void VersionUpdater::checkForNewVersion(const QString& url, const QString& version, ProductStage stage, OSType os,
                                        ArchitectureType architecture, PackageType package, const QString&)
{
    // A call while any job runs, a download included, is ignored and emits nothing.
    if (isBusy())
        return;
    m_job = Job::Check;
    // Clears a failure left from an earlier job.
    m_endResult.reset();
    // Kept for checkResult(), which reads it once the reply finishes.
    m_check = {version, stage, os, architecture, package};
    QNetworkReply* reply = fetchCheckFile(QUrl(url));
    connect(reply, &QNetworkReply::downloadProgress, this, &VersionUpdater::checkProgress);
    connect(reply, &QNetworkReply::finished, this, &VersionUpdater::onCheckFinished);
}

void VersionUpdater::abortCheckForNewVersion()
{
    // Only a check is aborted here; the cancel is reported through the reply's finished handler as
    // CheckCanceled.
    if (m_job != Job::Check)
        return;
    failRunningTransfer(CheckCanceled);
}

void VersionUpdater::onCheckFinished()
{
    QNetworkReply* reply = m_reply;
    // Finished signals of any reply other than the current one are ignored.
    if (!reply || sender() != reply)
        return;
    // Taken before releaseReply() deletes the reply; a 404 means the server offers no kits rather
    // than an unreachable server.
    const bool notFound = reply->error() == QNetworkReply::ContentNotFoundError;
    const std::optional<Failure> transfer = transferError(reply, ServerUnreachable);
    // The rest of the body is read only after a clean transfer with no failure recorded.
    if (!m_endResult && !transfer)
        takeCheckFileBytes(reply);
    releaseReply();

    // The order of precedence is a recorded failure (cancel, deadline, size), then 404, then a
    // transfer error, then size, then content.
    if (m_endResult)
        return finishCheck(*m_endResult);
    if (notFound)
        return finishCheck({NoKitsAvailable, QString()});
    if (transfer)
        return finishCheck(*transfer);
    if (m_checkFileBytes.size() > MaxCheckFileSize)
        return finishCheck({ServerUnreachable, oversizedCheckFile()});
    QString kitFileName;
    const Failure outcome = checkResult(m_checkFileBytes, kitFileName);
    finishCheck(outcome, kitFileName);
}

VersionUpdater::Failure VersionUpdater::checkResult(const QByteArray& bytes, QString& kitFileName) const
{
    CheckFile checkFile;
    if (!checkFile.parse(bytes))
        return {ServerUnreachable, QStringLiteral("not a check file: %1").arg(checkFile.errorString())};
    const std::optional<KitInfo> kit =
        checkFile.newestKit(m_check.os, m_check.architecture, m_check.package, m_check.stage);
    // No kit for this OS, architecture, package and stage gives NoKitsAvailable.
    if (!kit)
        return {NoKitsAvailable, QString()};
    // An unreadable installed version (no software information) is older
    // than any kit.
    if (kit->version <= QVersionNumber::fromString(m_check.version))
        return {UpToDate, QString()};
    // kitFileName stays empty unless a newer kit is found.
    kitFileName = kit->link;
    return {kit->needsNewFirmware ? NewVersionWithFirmwareAvailable : NewVersionAvailable, QString()};
}

void VersionUpdater::finishCheck(const Failure& outcome, const QString& kitFileName)
{
    // The job is cleared before the signal, so a slot may start a new check or download at once.
    m_job = Job::None;
    m_endResult.reset();
    // Results without a cause, such as UpToDate, are not logged.
    if (!outcome.cause.isEmpty())
        Log::Logger(Log::Logger::Error) << "Update check of " << shown(m_checkFileUrl) << " failed: " << outcome.cause;
    Q_EMIT checkForNewVersionFinished(outcome.result, kitFileName);
}

// ---- Download --------------------------------------------------------------

void VersionUpdater::downloadNewVersion(const QString& link, const QString& fullFileName)
{
    if (isBusy())
        return;
    // A download first fetches the check file again to learn the kit's size and digest.
    m_job = Job::DownloadCheckFile;
    m_endResult.reset();
    m_link = link;
    m_fullFileName = fullFileName;
    // Counters and hash restart for the new kit.
    m_received = 0;
    m_hash.reset();

    const QUrl kitUrl(link);
    // The link's file name must pass KitInfo::isSafeFileName() and the target must be named;
    // otherwise nothing is fetched.
    if (!kitUrl.isValid() || !KitInfo::isSafeFileName(kitUrl.fileName()) || fullFileName.isEmpty()) {
        // Reported from the event loop, like every other result.
        m_endResult = Failure{DownloadFailed, QStringLiteral("the link does not name a kit file")};
        // The job stays DownloadCheckFile until this runs, so isBusy() refuses other calls
        // meanwhile.
        QMetaObject::invokeMethod(this, [this] { finishDownload(*m_endResult); }, Qt::QueuedConnection);
        return;
    }
    // The check file is looked up beside the kit: a relative name resolved against
    // ".../kits/kit.zip" lands in ".../kits/".
    QNetworkReply* reply = fetchCheckFile(kitUrl.resolved(QUrl(CheckFile::FILE_NAME)));
    connect(reply, &QNetworkReply::finished, this, &VersionUpdater::onDownloadCheckFileFinished);
}

void VersionUpdater::abortDownloadNewVersion()
{
    // There is nothing to abort when idle, during a check, or once a failure is already recorded.
    if (m_job == Job::None || m_job == Job::Check || m_endResult)
        return;
    // A running reply ends in its finished handler; during Saving no reply runs, and
    // saveDownloadedKit() reports the cancel.
    if (m_reply)
        failRunningTransfer(DownloadCanceled);
    else
        m_endResult = Failure{DownloadCanceled, QString()}; // taken up by the pending saving step
}

void VersionUpdater::onDownloadCheckFileFinished()
{
    QNetworkReply* reply = m_reply;
    // Finished signals of any reply other than the current one are ignored.
    if (!reply || sender() != reply)
        return;
    const std::optional<Failure> transfer = transferError(reply, DownloadFailed);
    // The rest of the body is read only after a clean transfer with no failure recorded.
    if (!m_endResult && !transfer)
        takeCheckFileBytes(reply);
    releaseReply();

    if (m_endResult)
        return finishDownload(*m_endResult);
    // The prefix lets the log tell a check-file failure from a kit failure.
    if (transfer)
        return finishDownload({transfer->result, QStringLiteral("check file: %1").arg(transfer->cause)});
    if (m_checkFileBytes.size() > MaxCheckFileSize)
        return finishDownload({DownloadFailed, oversizedCheckFile()});
    // On success the job moves to DownloadKit and nothing is reported yet.
    if (const std::optional<Failure> failure = startKitTransfer(m_checkFileBytes))
        return finishDownload(*failure);
}

std::optional<VersionUpdater::Failure> VersionUpdater::startKitTransfer(const QByteArray& checkFileBytes)
{
    CheckFile checkFile;
    if (!checkFile.parse(checkFileBytes))
        return Failure{DownloadFailed, QStringLiteral("not a check file: %1").arg(checkFile.errorString())};
    // The kit is found by the link's file name, so the size and digest checked later are the ones
    // listed for that kit.
    const QString kitName = QUrl(m_link).fileName();
    const std::optional<KitInfo> kit = checkFile.kitByLink(kitName);
    if (!kit)
        return Failure{DownloadFailed, QStringLiteral("the check file does not list the kit \"%1\"").arg(kitName)};
    m_kit = *kit;
    // Limits are checked before the part file exists, so a refusal leaves nothing on disk.
    if (const std::optional<Failure> refused = refusedKitSize())
        return refused;
    QString error;
    int errorNumber = 0;
    if (!createPartFile(error, errorNumber)) {
        return Failure{SavingFailed,
                       QStringLiteral("cannot create a part file beside %1: %2").arg(m_fullFileName, error),
                       savingReason(errorNumber)};
    }

    // Set only once the part file is open.
    m_job = Job::DownloadKit;
    // The first rate window counts from 0 bytes and starts with the request.
    m_receivedAtWindowStart = 0;
    QNetworkReply* reply = get(QUrl(m_link));
    connect(reply, &QNetworkReply::readyRead, this, &VersionUpdater::onKitReadyRead);
    connect(reply, &QNetworkReply::finished, this, &VersionUpdater::onKitFinished);
    m_rateWindow->start(m_rateWindowMs);
    return std::nullopt;
}

std::optional<VersionUpdater::Failure> VersionUpdater::refusedKitSize() const
{
    // The declared size is refused outright above MaxKitSize.
    if (m_kit.size > MaxKitSize) {
        return Failure{DownloadFailed, QStringLiteral("the check file declares %1 bytes, more than the limit of %2")
                                           .arg(m_kit.size)
                                           .arg(MaxKitSize)};
    }
    const QString folder = QFileInfo(m_fullFileName).absolutePath();
    // Unknown free space (-1, or no probe) does not block the download; only a known shortfall
    // does, for example 50 MB free for a 60 MB kit.
    const qint64 free = m_freeSpace ? m_freeSpace(folder) : -1;
    if (free >= 0 && free < m_kit.size) {
        return Failure{SavingFailed,
                       QStringLiteral("the kit needs %1 bytes, %2 has %3 free").arg(m_kit.size).arg(folder).arg(free),
                       FileFailure::WriteFailure::noRoom(folder, m_kit.size, free).cause()};
    }
    return std::nullopt;
}

bool VersionUpdater::createPartFile(QString& error, int& errorNumber)
{
    // Names are tried in turn; an existing file moves on to the next name, and any other failure
    // stops at once.
    for (int attempt = 0; attempt < MaxPartFileNames; ++attempt) {
        const QString name = partFileName(m_fullFileName, attempt);
        m_partFile.setFileName(name);
        // NewOnly fails on an existing file: a file of the user's is never
        // opened, truncated or removed. Unbuffered, each write's failure
        // comes with its own cause (errno).
        if (m_partFile.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        // errno is saved before errorString() or other calls can change it.
        errorNumber = errno;
        error = m_partFile.errorString();
        // Clearing the name keeps removePartFile() from deleting a file this code did not create.
        m_partFile.setFileName(QString());
        // A name that does not exist failed for another reason, so more names are not tried.
        if (!QFileInfo::exists(name))
            return false;
    }
    // Every one of the MaxPartFileNames names exists, which is reported as EEXIST.
    errorNumber = EEXIST;
    error = QStringLiteral("every part file name is taken");
    return false;
}

QString VersionUpdater::savingReason(int errorNumber) const
{
    // Turns errno into WriteFailure's reason text for the target's folder.
    return FileFailure::WriteFailure(errorNumber, QFileInfo(m_fullFileName).absolutePath()).cause();
}

void VersionUpdater::onKitReadyRead()
{
    if (!m_reply || m_endResult)
        return;
    // Data is hashed and written as it arrives, so the kit is never held whole in memory.
    const QByteArray bytes = m_reply->readAll();
    m_received += bytes.size();
    // Bytes beyond the declared size fail at once, before they are hashed or written.
    if (m_received > m_kit.size) {
        return failRunningTransfer(
            DownloadFailed, QStringLiteral("the server sent more than the %1 bytes announced").arg(m_kit.size));
    }
    m_hash.addData(bytes);
    // A short or failed write fails with the errno of that write, which the unbuffered part file
    // provides.
    if (m_partFile.write(bytes) != bytes.size()) {
        const int errorNumber = errno;
        return failRunningTransfer(
            SavingFailed, QStringLiteral("cannot write %1: %2").arg(m_partFile.fileName(), m_partFile.errorString()),
            savingReason(errorNumber));
    }
    Q_EMIT downloadProgress(m_received, m_kit.size);
}

void VersionUpdater::onRateWindowEnded()
{
    if (m_job != Job::DownloadKit || m_endResult)
        return;
    // For example, a minimum of 1000 bytes per second over a 5000 ms window needs 5000 bytes, and
    // 4999 fails. Multiplying instead of dividing keeps the test in exact integers.
    const qint64 windowBytes = m_received - m_receivedAtWindowStart;
    const qint64 windowMs = m_rateWindowMs;
    if (windowBytes * 1000 < m_minimumRate * windowMs) {
        return failRunningTransfer(DownloadFailed,
                                   QStringLiteral("%1 bytes received in %2 ms, below the minimum of %3 bytes per "
                                                  "second")
                                       .arg(windowBytes)
                                       .arg(windowMs)
                                       .arg(m_minimumRate));
    }
    // The next window counts from here; the repeating timer needs no restart.
    m_receivedAtWindowStart = m_received;
}

void VersionUpdater::onKitFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply)
        return;
    // Data that arrived with the finished signal is taken first, so the size and digest see the
    // whole body.
    if (!m_endResult && reply->bytesAvailable() > 0)
        onKitReadyRead();
    const std::optional<Failure> transfer = transferError(reply, DownloadFailed);
    releaseReply();

    // The file is flushed and closed before any outcome, so a removal or rename acts on a closed
    // file; errno is read straight after the flush.
    const bool flushed = m_partFile.flush();
    const int flushError = errno;
    m_partFile.close();
    // The order is: a recorded failure, a transfer error, a write failure, a size mismatch, then
    // the digest.
    if (m_endResult)
        return finishDownload(*m_endResult);
    if (transfer)
        return finishDownload(*transfer);
    if (!flushed) {
        const QString cause =
            QStringLiteral("cannot write %1: %2").arg(m_partFile.fileName(), m_partFile.errorString());
        return finishDownload({SavingFailed, cause, savingReason(flushError)});
    }
    // A short body that the server ended without error is caught here.
    if (m_received != m_kit.size) {
        return finishDownload({DownloadFailed, QStringLiteral("%1 of the %2 bytes announced were received")
                                                   .arg(m_received)
                                                   .arg(m_kit.size)});
    }
    // The digest is compared as the lowercase hex text that toHex() gives.
    const QByteArray digest = m_hash.result().toHex();
    if (digest != m_kit.sha256) {
        return finishDownload(
            {DownloadFailed,
             QStringLiteral("the kit's SHA-256 digest %1 differs from the check file's %2")
                 .arg(QString::fromLatin1(digest), QString::fromLatin1(m_kit.sha256)),
             tr("The kit received has the SHA-256 digest %1, but the server's check file gives %2: the kit is damaged "
                "or not the one announced.")
                 .arg(QString::fromLatin1(digest), QString::fromLatin1(m_kit.sha256))});
    }

    // DownloadCompleted announces a verified part file; DownloadSaved or a failure follows from
    // saveDownloadedKit().
    m_job = Job::Saving;
    Q_EMIT updateDownloadFinished(DownloadCompleted, m_link, m_fullFileName);
    // Saving runs from the event loop, so an abort sent meanwhile is seen.
    QMetaObject::invokeMethod(this, &VersionUpdater::saveDownloadedKit, Qt::QueuedConnection);
}

void VersionUpdater::saveDownloadedKit()
{
    // A queued call that arrives after the job ended does nothing.
    if (m_job != Job::Saving)
        return;
    // An abort that arrived while the call was queued is reported now, and the part file removed.
    if (m_endResult)
        return finishDownload(*m_endResult);
    Q_EMIT savingDownloadedUpdateProgress(0, m_kit.size);
    QString error;
    // The default renamer replaces an existing target in one step.
    if (!m_renameFile(m_partFile.fileName(), m_fullFileName, error)) {
        const QString cause =
            QStringLiteral("cannot rename %1 to %2: %3").arg(m_partFile.fileName(), m_fullFileName, error);
        return finishDownload(
            {SavingFailed, cause, tr("The kit could not be put in place as %1: %2.").arg(m_fullFileName, error)});
    }
    m_partFile.setFileName(QString()); // it is the target now
    Q_EMIT savingDownloadedUpdateProgress(m_kit.size, m_kit.size);
    finishDownload({DownloadSaved, QString()});
}

void VersionUpdater::finishDownload(const Failure& outcome)
{
    // Any result but DownloadSaved removes the part file.
    if (outcome.result != DownloadSaved)
        removePartFile();
    // Cleared before the signals, so their slots may start a new job.
    m_job = Job::None;
    m_endResult.reset();
    if (!outcome.cause.isEmpty())
        Log::Logger(Log::Logger::Error) << "Download of " << shown(QUrl(m_link)) << " failed: " << outcome.cause;
    // reason is the explanation offered by signal; cause goes only to the log.
    if (!outcome.reason.isEmpty())
        Q_EMIT downloadFailureExplained(outcome.reason);
    Q_EMIT updateDownloadFinished(outcome.result, m_link, m_fullFileName);
}

void VersionUpdater::removePartFile()
{
    // An empty name means no part file is held: none was created, creation failed, or it was
    // renamed into place.
    if (m_partFile.fileName().isEmpty())
        return;
    m_partFile.remove();
    m_partFile.setFileName(QString());
}

// ---- Transfers -------------------------------------------------------------

void VersionUpdater::failRunningTransfer(UpdaterResult result, const QString& cause, const QString& reason)
{
    // The first failure wins; a later one, such as a deadline after a cancel, is dropped.
    if (m_endResult)
        return;
    m_endResult = Failure{result, cause, reason};
    if (m_reply)
        m_reply->abort(); // ends in the reply's finished signal
}

void VersionUpdater::releaseReply()
{
    // Both timers stop with the reply, so neither fires for a transfer that is over.
    m_checkDeadline->stop();
    m_rateWindow->stop();
    if (m_reply) {
        // Disconnected so its remaining signals reach no handler; deleted later because this runs
        // inside its own finished signal.
        m_reply->disconnect(this);
        m_reply->deleteLater();
    }
    m_reply = nullptr;
}

} // namespace Corvane::UpdateChecker
