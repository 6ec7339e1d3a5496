/*
 * Runs the update check and then, at most, one download, each as a NetworkWorkerObject job on a
 * reused worker thread, and shows every dialog from the GUI thread. check() and startDownload()
 * prepare a worker and hand it to performRequestedAction(), which wires its signals back to the
 * result and progress slots, moves it to the thread and starts the thread. No job ends by itself:
 * clearLastAction() stops the thread, the worker is deleted, and onNetworkWorkerObjectDestroyed()
 * then runs whatever m_pendingAction holds. That action is either the download chosen in
 * offerNewVersion() or the quit asked for by requestQuit(). m_worker, m_thread, m_stopping and
 * m_pendingAction carry this state between the steps.
 */
#include "UpdateManager.h"

#include "InfoSwSettings.h"
#include "NetworkWorkerObject.h"
#include "QuestionDialog.h"
#include "UpdaterIniSettings.h"

#include "updatechecker/KitInfo.h"
#include "updatechecker/VersionUpdater.h"
#include "utilities/CustomApplicationIniSettings.h"
#include "utilities/InitSettings.h"
#include "utilities/WidgetUtilities.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace Corvane::Updater {

using UpdateChecker::UpdaterResult;
using Utilities::InitSettings;

const QString UpdateManager::CHECK_XML_FILE_NAME = QStringLiteral("check.xml");
const QString UpdateManager::DOWNLOADS_DIR_NAME = QStringLiteral("Downloads");
// Registered under the namespaced name written in the signals' signatures, so that queued
// connections across threads can copy the value.
const int UpdateManager::UPDATER_RESULT_META_TYPE_ID =
    qRegisterMetaType<UpdaterResult>("Corvane::UpdateChecker::UpdaterResult");

namespace {

// Share of the bar given to the download; saving the file fills the rest. For example, a download
// at 50% with saving at 0% shows 45%.
constexpr double DownloadWeight = 0.9;

// Plain dialog frame, asked to keep a fixed size on Windows.
const Qt::WindowFlags BoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

QString friendlyName()
{
    return InfoSwSettings::instance()->softwareFriendlyName();
}

} // namespace

// The library's default time-out applies until setTransferTimeout() is called.
UpdateManager::UpdateManager(QObject* parent)
    : QObject(parent)
    , m_transferTimeoutMs(UpdateChecker::VersionUpdater::DefaultTransferTimeoutMs)
{
}

UpdateManager::~UpdateManager()
{
    // Drops the progress dialog and, if a job runs, asks its thread to stop.
    clearAll();
    // A thread destroyed while it runs would end the program. The worker's
    // last notification, posted meanwhile, is dropped with this object.
    if (m_thread)
        m_thread->wait();
}

// Read only in performRequestedAction(), so it takes effect from the next job on.
void UpdateManager::setTransferTimeout(int milliseconds)
{
    m_transferTimeoutMs = milliseconds;
}

QProgressDialog* UpdateManager::currentProgressDialog() const
{
    return m_progressDialog;
}

// ---- Jobs ------------------------------------------------------------------

void UpdateManager::check(bool automatic, const QString& iniPath)
{
    // A second check while a job, or its teardown, is under way is ignored.
    if (hasActionInProgress())
        return;
    m_automatic = automatic;
    m_iniPath = iniPath;
    // Automatic checks run without a progress window; only a check the user asked for shows one,
    // with Cancel wired to onCheckForUpdateCanceled().
    if (!automatic)
        showProgressDialog(progressDialog(tr("Check for update..."), tr("Cancel"), this,
                                          SLOT(onCheckForUpdateCanceled())));

    const InfoSwSettings* info = InfoSwSettings::instance();
    // Created without a parent, because moveToThread() refuses objects that have one.
    auto* worker = new NetworkWorkerObject;
    worker->checkForNewVersion(checkXmlUrl(InitSettings::softwareUpdateLink(), info->softwareFriendlyName()),
                               info->softwareFriendlyName(), info->fullVersionString(), info->stage(),
                               InfoSwSettings::os(), InfoSwSettings::architecture(),
                               InfoSwSettings::installationPackageType());
    // The worker never reached a thread, so nothing else would free it.
    if (!performRequestedAction(worker))
        delete worker;
}

bool UpdateManager::performRequestedAction(NetworkWorkerObject* worker)
{
    if (hasActionInProgress())
        return false;
    // Set before the thread starts, so hasActionInProgress() is already true while the thread is
    // still starting.
    m_worker = worker;
    m_stopping = false;
    worker->setTransferTimeout(m_transferTimeoutMs);
    // qOverload picks the byte-count overload. Because the worker lives in another thread when it
    // emits, these connections deliver in the GUI thread.
    connect(worker, &NetworkWorkerObject::checkProgress, this, qOverload<qint64, qint64>(&UpdateManager::setProgress));
    connect(worker, &NetworkWorkerObject::checkForNewVersionFinished, this,
            &UpdateManager::onCheckForNewVersionFinished);
    connect(worker, &NetworkWorkerObject::downloadProgress, this, &UpdateManager::onDownloadProgress);
    connect(worker, &NetworkWorkerObject::downloadFailureExplained, this, &UpdateManager::onDownloadFailureExplained);
    connect(worker, &NetworkWorkerObject::updateDownloadFinished, this, &UpdateManager::onUpdateDownloadFinished);
    connect(worker, &NetworkWorkerObject::savingDownloadedUpdateProgress, this,
            &UpdateManager::onSavingDownloadedUpdateProgress);

    // One thread, owned by the manager, is made on the first job and restarted for each later one.
    if (!m_thread)
        m_thread = new QThread(this);
    // The job starts only when the thread runs, so performRequestedAction() of the worker executes
    // in the worker thread.
    connect(m_thread, &QThread::started, worker, &NetworkWorkerObject::performRequestedAction);
    // Stopping the thread is what frees the worker: finished leads to deleteLater and then to
    // destroyed.
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    // This notification is where a pending download or quit is carried out.
    connect(worker, &QObject::destroyed, this, &UpdateManager::onNetworkWorkerObjectDestroyed);
    // Must come before start(), or the started slot would run in the GUI thread.
    worker->moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
    return true;
}

bool UpdateManager::hasActionInProgress() const
{
    // The m_worker part covers the gap between the thread finishing and the worker's destroyed
    // notification arriving.
    return (m_thread && m_thread->isRunning() && !m_thread->isFinished()) || m_worker;
}

void UpdateManager::requestQuit()
{
    // With nothing running, the program ends at once; otherwise the quit waits for the worker to
    // be destroyed.
    if (!hasActionInProgress()) {
        quit();
        return;
    }
    // The first pending action wins: a later quit request does not replace a download already
    // scheduled.
    if (m_pendingAction != NoPendingAction)
        return;
    m_pendingAction = QuitApplication;
    clearLastAction();
}

void UpdateManager::quit()
{
    clearAll();
    handleQuit();
}

void UpdateManager::clearAll()
{
    if (m_progressDialog)
        m_progressDialog->deleteLater();
    m_progressDialog = nullptr;
    clearLastAction();
}

void UpdateManager::clearLastAction()
{
    if (!hasActionInProgress())
        return;
    // From here on cancelJob() sends no aborts, since the worker may be deleted at any moment.
    m_stopping = true;
    // Ends the thread's event loop; the worker is then deleted through the finished connection.
    m_thread->quit();
}

void UpdateManager::onNetworkWorkerObjectDestroyed()
{
    // Clearing these makes hasActionInProgress() false once the thread has ended, so that
    // startDownload() is not refused.
    m_worker = nullptr;
    m_stopping = false;
    // The worker is deleted while its thread finishes: let the thread end
    // before the next job reuses it.
    m_thread->wait();

    // The pending action is copied because quit() and startDownload() may change the member.
    const int action = m_pendingAction;
    switch (action) {
    case StartDownload:
        // Reset before starting, so that the download's own end can schedule a quit.
        m_pendingAction = NoPendingAction;
        startDownload();
        break;
    case QuitApplication:
        quit();
        break;
    default:
        break;
    }
}

// Replaces the check's progress window with the download's, and forgets any failure reason from an
// earlier download.
void UpdateManager::startDownload()
{
    showProgressDialog(progressDialog(tr("Downloading..."), tr("Cancel"), this, SLOT(onDownloadCanceled())));
    m_failureReason.clear();
    auto* worker = new NetworkWorkerObject;
    worker->downloadNewVersion(m_downloadLink, m_targetFile);
    if (!performRequestedAction(worker))
        delete worker;
}

// Overridable so the program's end can be replaced.
void UpdateManager::handleQuit()
{
    QCoreApplication::quit();
}

// ---- Results ---------------------------------------------------------------

void UpdateManager::onCheckForNewVersionFinished(UpdaterResult result, const QString& newVersionLink)
{
    // Hidden first, so that the outcome box is not shown beside a progress bar.
    hideProgressDialog();
    const QString message = resultMessage(result, friendlyName(), newVersionLink);
    switch (result) {
    case UpdateChecker::NetworkUnavailable:
    case UpdateChecker::ServerUnreachable:
        // An automatic check stays silent unless there is something to offer; failures and "up to
        // date" are shown only to a user who asked.
        if (!m_automatic)
            askUser(QMessageBox::Critical, message, nullptr);
        break;
    case UpdateChecker::NoKitsAvailable:
        if (!m_automatic)
            askUser(QMessageBox::Warning, message, nullptr);
        break;
    case UpdateChecker::UpToDate:
        if (!m_automatic)
            askUser(QMessageBox::Information, message, nullptr);
        break;
    case UpdateChecker::NewVersionAvailable:
    case UpdateChecker::NewVersionWithFirmwareAvailable:
        // Returns without quitting, because the offer itself decides between downloading and
        // quitting.
        offerNewVersion(result, newVersionLink);
        return;
    default:
        break;
    }
    requestQuit();
}

void UpdateManager::offerNewVersion(UpdaterResult result, const QString& newVersionLink)
{
    const QString message = resultMessage(result, friendlyName(), newVersionLink);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // The "don't show again" box is offered only for automatic checks that have a settings file to
    // record the choice.
    if (m_automatic && !m_iniPath.isEmpty()) {
        bool dontShowAgain = false;
        answer = askUser(QMessageBox::Question, message, &dontShowAgain);
        Utilities::CustomApplicationIniSettings* settings = Utilities::CustomApplicationIniSettings::instance();
        settings->setIniSettingsPath(m_iniPath);
        settings->readSettings();
        // An untouched box keeps the start-up check as it applies (for most
        // users the administrator's or the build's default); a ticked one
        // switches it off. Only a choice that differs from the default is
        // kept in the caller's file.
        settings->chooseShowUpdatesOnStartup(settings->showUpdatesOnStartup() && !dontShowAgain);
        settings->writeSettings();
    } else {
        answer = askUser(QMessageBox::Question, message, nullptr);
    }
    // Any answer but Yes, including a closed box, ends the program.
    if (answer != QMessageBox::Yes)
        return requestQuit();

    const QString folder = chooseDirectory(tr("Select a folder"));
    if (folder.isEmpty())
        return requestQuit();
    // Empty when the server's kit name is not a plain file name; this is reported as a failed
    // download.
    const QString target = targetFilePath(folder, newVersionLink);
    if (target.isEmpty()) {
        askUser(QMessageBox::Critical, resultMessage(UpdateChecker::DownloadFailed, friendlyName(), QString()),
                nullptr);
        return requestQuit();
    }
    // An existing file is replaced only after the user agrees.
    if (QFileInfo::exists(target)
        && askUser(QMessageBox::Question,
                   tr("The file %1 already exists. Do you want to replace it?").arg(target.toHtmlEscaped()), nullptr)
               != QMessageBox::Yes)
        return requestQuit();

    // The download comes from the same update link and product folder as the check, under the kit
    // name that the server returned.
    m_downloadLink = installPackageServerUrl(InitSettings::softwareUpdateLink(), friendlyName(), newVersionLink);
    m_targetFile = target;
    // Cleared so that the weighted bar starts from 0.
    m_downloadPercentage = 0;
    m_savingPercentage = 0;
    // The check's worker is still alive: the download starts from onNetworkWorkerObjectDestroyed()
    // once its thread has stopped.
    m_pendingAction = StartDownload;
    clearLastAction();
}

void UpdateManager::onUpdateDownloadFinished(UpdaterResult result, const QString&, const QString& fullFileName)
{
    // Completed is an intermediate step while the file is still being saved; the dialog stays open
    // and only its label changes.
    if (result == UpdateChecker::DownloadCompleted) {
        if (m_progressDialog)
            m_progressDialog->setLabelText(tr("Saving in progress..."));
        return;
    }
    hideProgressDialog();
    switch (result) {
    case UpdateChecker::DownloadSaved:
        askUser(QMessageBox::Information, resultMessage(result, friendlyName(), fullFileName), nullptr);
        break;
    case UpdateChecker::NetworkUnavailable:
    case UpdateChecker::DownloadFailed:
    case UpdateChecker::SavingFailed:
        // These failures get the longer text, which includes the worker's reason and what is on
        // disk.
        askUser(QMessageBox::Critical, downloadFailureText(result), nullptr);
        break;
    default:
        break;
    }
    requestQuit();
}

void UpdateManager::onDownloadFailureExplained(const QString& reason)
{
    // Kept until the next startDownload(), so that the Critical box that follows can include it.
    m_failureReason = reason;
}

QString UpdateManager::downloadFailureText(UpdaterResult result) const
{
    const QString message = resultMessage(result, friendlyName(), QString());
    // With no reason given, only the plain result message is shown.
    if (m_failureReason.isEmpty())
        return message;
    // A failed download never touches a file of that name: one there now
    // was there before.
    const QString kept = QFileInfo::exists(m_targetFile)
        ? tr("The file %1 that was there is as it was.").arg(m_targetFile)
        : tr("Nothing was saved in %1.").arg(QDir::toNativeSeparators(QFileInfo(m_targetFile).absolutePath()));
    // Paragraphs of rich text, as the box shows the completion's link.
    return QStringLiteral("<p>%1</p><p>%2</p><p>%3</p>")
        .arg(message.toHtmlEscaped(), m_failureReason.toHtmlEscaped(), kept.toHtmlEscaped());
}

// The job is over: its progress window goes before the box that tells the
// outcome. Reset, it stays hidden (it would show itself again once its
// showing delay ran out); closing it would cancel the job.
void UpdateManager::hideProgressDialog()
{
    if (!m_progressDialog)
        return;
    m_progressDialog->reset();
    m_progressDialog->hide();
}

// Brings each visible top-level window to the front; the arguments are not used.
void UpdateManager::onAppStartRequested(const QStringList&)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (widget->isVisible())
            Utilities::WidgetUtilities::moveToTop(widget, true, false);
    }
}

// ---- Cancel and progress ---------------------------------------------------

void UpdateManager::onCheckForUpdateCanceled()
{
    cancelJob(&NetworkWorkerObject::abortCheckForNewVersion);
}

void UpdateManager::onDownloadCanceled()
{
    cancelJob(&NetworkWorkerObject::abortDownloadNewVersion);
}

// With no job running, Cancel simply ends the program.
void UpdateManager::cancelJob(void (NetworkWorkerObject::*abort)())
{
    if (!hasActionInProgress())
        return requestQuit();
    // Queued so that the abort runs in the worker's thread; it is skipped once the thread is
    // stopping, since the worker may already be gone.
    if (m_worker && !m_stopping)
        QMetaObject::invokeMethod(m_worker, abort, Qt::QueuedConnection);
}

void UpdateManager::setProgress(qint64 bytes, qint64 total)
{
    // An unknown total (0 or less) leaves the bar as it is.
    if (total > 0)
        setProgress(toProgress(bytes, total));
}

void UpdateManager::setProgress(int progress)
{
    if (!m_progressDialog)
        return;
    // Dialogs start with the range 0..0, which shows a busy bar; the first known progress switches
    // it to percentages.
    if (m_progressDialog->maximum() == 0) {
        m_progressDialog->setRange(0, 100);
        m_progressDialog->setValue(0);
    }
    m_progressDialog->setValue(progress);
}

void UpdateManager::onDownloadProgress(qint64 bytes, qint64 total)
{
    if (total <= 0)
        return;
    // Kept as a real number so that the weighted sum is rounded only once.
    m_downloadPercentage = toRealProgress(bytes, total);
    showDownloadProgress();
}

void UpdateManager::onSavingDownloadedUpdateProgress(qint64 bytes, qint64 total)
{
    if (total <= 0)
        return;
    m_savingPercentage = toRealProgress(bytes, total);
    showDownloadProgress();
}

void UpdateManager::showDownloadProgress()
{
    // For example, a download at 100% with saving at 40% gives 0.9×100 + 0.1×40 = 94.
    setProgress(toIntegerProgress(DownloadWeight * m_downloadPercentage + (1 - DownloadWeight) * m_savingPercentage));
}

int UpdateManager::toIntegerProgress(double progress)
{
    // qRound gives the nearest whole number; clamping keeps counts above the total, such as 120%,
    // at 100.
    return std::clamp(qRound(progress), 0, 100);
}

int UpdateManager::toProgress(qint64 bytes, qint64 total)
{
    return toIntegerProgress(toRealProgress(bytes, total));
}

double UpdateManager::toRealProgress(qint64 bytes, qint64 total)
{
    // For example, 512 bytes of 2048 gives 25.0.
    return total > 0 ? double(bytes) / double(total) * 100.0 : 0.0;
}

// ---- Texts and paths -------------------------------------------------------

QString UpdateManager::url(const QString& base, const QString& name, const QString& fileName)
{
    QUrl url(base);
    const QFileInfo local(base);
    // An existing local file or folder becomes a file URL, so the path below is appended to its
    // absolute path; an empty base leaves only "/name/fileName".
    if (!base.isEmpty() && local.exists())
        url = QUrl::fromLocalFile(local.absoluteFilePath());
    url.setPath(url.path() + u'/' + name + u'/' + fileName);
    return url.toString();
}

QString UpdateManager::checkXmlUrl(const QString& link, const QString& name)
{
    return url(link, name, CHECK_XML_FILE_NAME);
}

QString UpdateManager::installPackageServerUrl(const QString& link, const QString& name, const QString& fileName)
{
    return url(link, name, fileName);
}

QString UpdateManager::targetFilePath(const QString& folder, const QString& kitName)
{
    // A name that KitInfo rejects, or an empty folder, gives an empty path.
    if (folder.isEmpty() || !UpdateChecker::KitInfo::isSafeFileName(kitName))
        return QString();
    return QDir::toNativeSeparators(QDir(folder).absoluteFilePath(kitName));
}

QString UpdateManager::resultMessage(UpdaterResult result, const QString& name, const QString& fileName)
{
    switch (result) {
    case UpdateChecker::NewVersionAvailable:
        return tr("A new update of the software is available for download. Do you want to download it?");
    case UpdateChecker::NewVersionWithFirmwareAvailable:
        return tr("A new version of the software is available for download. This version has new functions "
                  "available with last version of firmware of devices installed in the systems.%1Do you want to "
                  "download it?")
            .arg(QChar(QChar::LineSeparator));
    case UpdateChecker::DownloadCompleted:
    case UpdateChecker::DownloadSaved: {
        // The link target is fully encoded and the shown text escaped, so the rich-text box shows
        // the saved path as a clickable link.
        const QString href = QUrl::fromLocalFile(fileName).toString(QUrl::FullyEncoded).toHtmlEscaped();
        const QString link = QStringLiteral("<a href=\"%1\">%2</a>").arg(href, fileName.toHtmlEscaped());
        // The line break is "<br />" because this message is shown as rich text.
        return tr("The download of the new update of the software has been completed.%1Your new installation kit "
                  "is in:%1%2")
            .arg(QStringLiteral("<br />"))
            .arg(link);
    }
    case UpdateChecker::UpToDate:
        return tr("The software %1 is up to date. No updates available.").arg(name);
    case UpdateChecker::NoKitsAvailable:
        return tr("There are no installation kits of the %1 software on the remote server for automatic update.")
            .arg(name);
    case UpdateChecker::NetworkUnavailable:
        return tr("The network is not available. Please check your internet connection");
    case UpdateChecker::ServerUnreachable:
        return tr("Unable to contact the remote server for automatic update.");
    case UpdateChecker::DownloadFailed:
        return tr("Error downloading file from the remote server for automatic update.");
    case UpdateChecker::SavingFailed:
        return tr("Error saving update file.");
    // Any other result gives an empty text.
    default:
        return QString();
    }
}

// ---- Dialogs ---------------------------------------------------------------

QMessageBox::StandardButton UpdateManager::askUser(QMessageBox::Icon icon, const QString& text, bool* checked)
{
    // By default the real box; subclasses may answer instead.
    return showMessageBox(icon, text, checked);
}

QString UpdateManager::chooseDirectory(const QString& caption)
{
    // The folder dialog opens over the active window.
    return existingDirectory(QApplication::activeWindow(), caption);
}

QMessageBox::StandardButton UpdateManager::showMessageBox(QMessageBox::Icon icon, const QString& text, bool* checked)
{
    QWidget* parent = QApplication::activeWindow();
    const QString title = QCoreApplication::applicationName();
    const QPixmap pixmap = UpdateManager::icon(icon);

    QDialog* box = nullptr;
    QHash<int, QMessageBox::StandardButton> results;
    QuestionDialog* question = nullptr;
    // The dialog with the "don't show again" box is used only for questions whose caller wants the
    // tick back.
    if (icon == QMessageBox::Question && checked) {
        question = new QuestionDialog(title, text, tr("Don't show this message again"), false, pixmap, parent,
                                      BoxFlags);
        box = question;
        results = {{QMessageBox::Yes, QMessageBox::Yes}, {QMessageBox::No, QMessageBox::No}};
    } else {
        auto* messageBox = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent, BoxFlags);
        messageBox->setIconPixmap(pixmap);
        if (icon == QMessageBox::Question) {
            QPushButton* yes = messageBox->addButton(tr("Yes"), QMessageBox::YesRole);
            QPushButton* no = messageBox->addButton(tr("No"), QMessageBox::NoRole);
            messageBox->setDefaultButton(yes);
            messageBox->setEscapeButton(no);
            // Buttons are matched by the order in which they were added; any other exit code
            // becomes NoButton. Escape counts as No.
            results = {{0, QMessageBox::Yes}, {1, QMessageBox::No}};
        } else {
            messageBox->addButton(tr("OK"), QMessageBox::AcceptRole);
            results = {{0, QMessageBox::Ok}};
        }
        box = messageBox;
    }
    removeQuestionMarkFromTitleBar(box);
    const int result = box->exec();
    // The tick is read after the dialog closes and before it is freed.
    if (question && checked)
        *checked = question->isCheckBoxChecked();
    box->deleteLater();
    return results.value(result, QMessageBox::NoButton);
}

QString UpdateManager::existingDirectory(QWidget* parent, const QString& caption)
{
    UpdaterIniSettings* settings = UpdaterIniSettings::instance();
    settings->readSettings();
    const std::optional<QString> lastFolder = settings->lastOpenedDirPath();
    QString startFolder;
    // Starts in the last folder used if it still exists, else in the home folder's Downloads
    // folder, else in the home folder.
    if (lastFolder && QFileInfo(*lastFolder).isDir()) {
        startFolder = QFileInfo(*lastFolder).canonicalFilePath();
    } else {
        const QDir home = QDir::home();
        startFolder = home.exists(DOWNLOADS_DIR_NAME) ? QFileInfo(home.filePath(DOWNLOADS_DIR_NAME)).canonicalFilePath()
                                                      : home.canonicalPath();
    }

    QFileDialog dialog(parent, caption, startFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly);
    removeQuestionMarkFromTitleBar(&dialog);

    QList<QUrl> sidebar = dialog.sidebarUrls();
    // Adds the user's standard folders to the sidebar when they exist and are not listed already.
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::DesktopLocation, QStandardPaths::HomeLocation, QStandardPaths::DocumentsLocation,
          QStandardPaths::MusicLocation, QStandardPaths::MoviesLocation, QStandardPaths::PicturesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        const QUrl url = QUrl::fromLocalFile(folder);
        if (QFileInfo(folder).isDir() && !sidebar.contains(url))
            sidebar.append(url);
    }
    dialog.setSidebarUrls(sidebar);

    QString chosen;
    QString shownFolder;
    // Even when the dialog is cancelled, the folder the user browsed to is remembered.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        chosen = dialog.selectedFiles().constFirst();
        shownFolder = chosen;
    } else {
        shownFolder = dialog.directory().canonicalPath();
    }

    const QFileInfo shown(shownFolder);
    // Written only when it differs from the start folder, so that an unchanged choice does not
    // rewrite the settings.
    if (shown.isDir() && shown.canonicalFilePath() != startFolder) {
        settings->setLastOpenedDirPath(QDir::toNativeSeparators(shown.canonicalFilePath()));
        settings->writeSettings();
    }
    return chosen;
}

QString UpdateManager::iconPath(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
    // Questions use the same image as information.
    case QMessageBox::Question:
        return QStringLiteral(":/Images/information2.png");
    case QMessageBox::Warning:
        return QStringLiteral(":/Images/sign_warning.png");
    case QMessageBox::Critical:
        return QStringLiteral(":/Images/error.png");
    default:
        return QString();
    }
}

QPixmap UpdateManager::icon(QMessageBox::Icon icon)
{
    const QString path = iconPath(icon);
    if (path.isEmpty())
        return QPixmap();
    const QStyle* style = QApplication::style();
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    // Scaled to the style's message-box icon size, keeping proportions.
    return QPixmap(path).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QProgressDialog* UpdateManager::progressDialog(const QString& label, const QString& cancelText, QObject* receiver,
                                               const char* slot)
{
    // The range 0..0 shows a busy bar until setProgress() gets a known total; the dialog has no
    // parent.
    auto* dialog = new QProgressDialog(label, cancelText, 0, 0);
    dialog->setWindowTitle(QCoreApplication::applicationName());
    // Wide enough that the application name in the title is not cut off.
    dialog->setMinimumWidth(titleBarWidth(dialog));
    // Connected by name, because the slot is passed as a SLOT() string.
    QObject::connect(dialog, SIGNAL(canceled()), receiver, slot);
    return dialog;
}

int UpdateManager::titleBarWidth(const QWidget* window)
{
    // Window managers write titles in bold; the icon and three buttons each
    // take about a title bar's height, and a fifth keeps a margin.
    QFont font = window->font();
    font.setBold(true);
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // For example, a 200-pixel title with 30-pixel bars gives 200 + 150 = 350.
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 5 * bar;
}

void UpdateManager::showProgressDialog(QProgressDialog* dialog)
{
    removeQuestionMarkFromTitleBar(dialog);
    // A dialog that is still present is replaced and freed later.
    if (m_progressDialog)
        m_progressDialog->deleteLater();
    m_progressDialog = dialog;
    dialog->show();
}

void UpdateManager::removeQuestionMarkFromTitleBar(QWidget* widget)
{
    // Clears the help ("?") button hint from the title bar.
    widget->setWindowFlags(widget->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

} // namespace Corvane::Updater
