/*
 * Activates a project: the project is validated, the activator is asked whether the active
 * project's place would refuse it, the user confirms any overwrite, and then the window-supplied
 * writer saves a private working copy that ProjectActivator copies into place. Each outcome is
 * reported in a message box parented to the window. The helpers in the anonymous namespace convert
 * paths to native separators and run the validator. failureText and obstacleText turn the
 * activator's result into a sentence, together with the refused folder, owner, mode, link target
 * or errno that the activator recorded.
 */
#include "app/ProjectActivation.h"

#include "common/DialogService.h"
#include "devices/Configuration.h"
#include "devices/serialization/AtomicFileWriter.h"
#include "devices/validation/ConfigurationValidator.h"
#include "log/Logger.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"
#include "xdg/PrivateFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Corvane::Configurator {

using Log::Logger;
using Utilities::InitSettings;
using Utilities::PathProvider;

namespace {

void trace(const QString& text)
{
    Logger(Logger::Trace) << text;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// decodeName turns the bytes of a file-system path into a QString using the local file name
// encoding, and only then are the separators made native.
QString native(const std::string& path)
{
    return native(QFile::decodeName(path.c_str()));
}

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    DialogService::instance()->message(parent, icon, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

// True when the validator, run with the InitSettings limits on devices per type and description
// length, yields at least one Error item; warnings alone never block activation.
bool hasErrors(const Devices::Configuration* project)
{
    QList<Devices::Validation::ValidationItem> items;
    Devices::Validation::ConfigurationValidator::validate(project, items, InitSettings::maxDevicesPerType(),
                                                          InitSettings::maxDescriptionChars());
    return std::any_of(items.cbegin(), items.cend(), [](const Devices::Validation::ValidationItem& item) {
        return item.itemType() == Devices::Validation::ValidationItem::Error;
    });
}

} // namespace

ProjectActivation::ProjectActivation(QWidget* window, Writer writer)
    : QObject(window)
    , m_window(window)
    , m_writer(std::move(writer))
{
    // Every program the activator starts goes through runWaiting, with the window handed along.
    m_activator.setRunner([window](const QString& program, const QStringList& arguments) {
        return ProjectActivator::runWaiting(program, arguments, window);
    });
}

// Returns true when the project reached the active place, including the case where other accounts
// cannot reach it. It returns false for no project, validation errors, a refusal, a declined
// overwrite, a failed write of the working copy, or any other activator result.
bool ProjectActivation::activate(Devices::Configuration* project)
{
    const QString title = QApplication::applicationName();
    if (!project) {
        Logger(Logger::Warning) << Q_FUNC_INFO << ": no current configuration";
        showBox(m_window, QMessageBox::Critical, title, tr("No configuration to activate!"));
        return false;
    }
    if (hasErrors(project)) {
        showBox(m_window, QMessageBox::Warning, title,
                                           tr("Activation operation is not allowed when there are errors"));
        trace(QStringLiteral("Activate was not possible due to errors in configuration"));
        return false;
    }
    const QString active = PathProvider::configPrjFullName();
    // Thanks to the short-circuit, replaceConfirmed runs only when isRefused found nothing
    // blocking the write.
    if (isRefused(active) || !replaceConfirmed(active))
        return false;
    // The user's own file is not written here, so the change mark stays.
    const bool hadChanges = project->hasChanges();
    // The version is raised before the working copy is written, so the file and the id and version
    // passed to activate describe the same project.
    project->incrementVersion();
    const QString working = PathProvider::configTempFullName();
    // The folder of the working copy is made as a private folder before the writer runs.
    Xdg::PrivateFolder::make(QFileInfo(working).absolutePath());
    // The working copy holds the gateways' passwords: the user's alone.
    if (!m_writer(working, Devices::Serialization::AtomicFileWriter::PRIVATE_MODE))
        return false;
    const ProjectActivator::Result result = m_activator.activate(working, active, project->id(), project->version());
    // A project that had no changes before activation is marked unchanged again once the activator
    // has returned, whatever its result.
    if (!hadChanges)
        project->clearChanges();
    // This result still counts as success, but with a warning that names the active folder and the
    // folder that other accounts cannot enter.
    if (result == ProjectActivator::Result::ActivatedOutOfOthersReach) {
        showBox(
            m_window, QMessageBox::Warning, title,
            tr("The configuration was activated in %1, but other accounts cannot reach it: they may not enter "
               "%2, so their programs go on with their own active configuration. Ask your administrator to let "
               "every account enter %2.")
                .arg(native(QFileInfo(active).absolutePath()), native(m_activator.unreachableFolder())));
        trace(QStringLiteral("Activate config successful, out of other accounts' reach"));
        return true;
    }
    // Every result other than Activated and ActivatedOutOfOthersReach is an error, described by
    // failureText for the active path.
    if (result != ProjectActivator::Result::Activated) {
        Logger(Logger::Warning) << Q_FUNC_INFO << ": could not copy from temp to config folder";
        showBox(m_window, QMessageBox::Critical, tr("Error"), failureText(result, active));
        return false;
    }
    showBox(m_window, QMessageBox::Information, title,
                                       tr("Configuration activated successfully!"));
    trace(QStringLiteral("Activate config successful"));
    return true;
}

// What cannot be written is told before the user is asked anything.
bool ProjectActivation::isRefused(const QString& active)
{
    // refusal reports Activated when nothing blocks writing to active; any other value is the
    // reason the copy would fail, and it is shown before returning true.
    const ProjectActivator::Result refused = m_activator.refusal(active);
    if (refused == ProjectActivator::Result::Activated)
        return false;
    Logger(Logger::Warning) << Q_FUNC_INFO << ": the active configuration cannot be written";
    showBox(m_window, QMessageBox::Critical, tr("Error"), failureText(refused, active));
    return true;
}

bool ProjectActivation::replaceConfirmed(const QString& active)
{
    // Nothing is asked when no active file exists yet. Otherwise Yes is the default button, and
    // any answer other than Yes cancels activation.
    if (!QFileInfo::exists(active)
        || DialogService::instance()->message(
               m_window, QMessageBox::Warning, QApplication::applicationName(),
               tr("You are going to overwrite the current active configuration. Do you want to continue?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes)
        return true;
    trace(QStringLiteral("Activate config was cancelled from user"));
    return false;
}

// Explains why the folder recorded in the activator's obstacle cannot be reached, using its errno
// and any link target.
QString ProjectActivation::obstacleText() const
{
    const Activation::ActiveProjectFolders::Obstacle& obstacle = m_activator.obstacle();
    const QString folder = native(obstacle.folder);
    // The link cases are checked first because, with a link target, ENOENT means the target is
    // missing rather than the folder. For example, a target with ENOENT gives "is a symbolic link
    // to … which does not exist", while the same errno without a target gives "does not exist".
    if (!obstacle.linkTarget.empty() && obstacle.error == ENOENT)
        return tr("%1 is a symbolic link to %2, which does not exist").arg(folder, native(obstacle.linkTarget));
    if (!obstacle.linkTarget.empty() && obstacle.error == ELOOP)
        return tr("%1 is a symbolic link to %2 that leads round in a loop or through more symbolic links than are "
                  "followed")
            .arg(folder, native(obstacle.linkTarget));
    switch (obstacle.error) {
    case EACCES:
        return tr("your account may not enter %1").arg(folder);
    case ENOENT:
        return tr("%1 does not exist").arg(folder);
    case ENOTDIR:
        return tr("%1 is not a folder").arg(folder);
    default:
        // For any other errno, the system's strerror text is shown after the folder, decoded with
        // the local 8-bit encoding.
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(obstacle.error)));
    }
}

// Maps an activator result to a sentence for the error box. Most texts name the folder of the
// active file and state that nothing was changed.
QString ProjectActivation::failureText(ProjectActivator::Result result, const QString& active) const
{
    // For an active file a/b/c.prj the folder shown is a/b, with native separators.
    const QString folder = native(QFileInfo(active).absolutePath());
    switch (result) {
    case ProjectActivator::Result::Dismissed:
        return tr("The administrator authorisation needed to write the active configuration into %1 was refused or "
                  "dismissed. Nothing was changed.")
            .arg(folder);
    case ProjectActivator::Result::NoPkexec:
        return tr("Could not write the active configuration into %1: the folder needs administrator privileges, "
                  "and pkexec, which asks for them, is not installed. Nothing was changed.")
            .arg(folder);
    case ProjectActivator::Result::AuthorisationFailed:
        return tr("The administrator authorisation needed to write the active configuration into %1 failed (a "
                  "wrong password, or no PolicyKit agent answered). Nothing was changed.")
            .arg(folder);
    case ProjectActivator::Result::FolderOthersMayChange:
        // refusedFolder is the folder that the activator found open to change by accounts other
        // than root; it can differ from the active file's own folder.
        return tr("The active configuration is not written into %1 with administrator privileges: %2 may be changed "
                  "by other accounts than root, which could put another folder in its place. Ask your administrator "
                  "to make it writable by root alone. Nothing was changed.")
            .arg(folder, native(m_activator.refusedFolder()));
    case ProjectActivator::Result::FolderNotWritable:
        return tr("The active configuration is not written into %1: your account may not write in %2 (owner %3, "
                  "mode %4). Ask its owner or your administrator to let you write in it. Nothing was changed.")
            .arg(folder, native(m_activator.refusedFolder()), m_activator.refusedFolderOwner(),
                 m_activator.refusedFolderMode());
    case ProjectActivator::Result::LinkOthersOwn:
        return tr("The active configuration is not written into %1 with administrator privileges: %2 is a symbolic "
                  "link to %3 that another account than root owns, which could lead the copy anywhere. Ask your "
                  "administrator to replace it with a folder or a link of root's. Nothing was changed.")
            .arg(folder, native(m_activator.refusedFolder()), native(m_activator.refusedLinkTarget()));
    case ProjectActivator::Result::DestinationRefused:
        return tr("The active configuration is not written into %1: with administrator privileges it is written "
                  "only into your own configuration folder %2 or into the folder that an administrator names in "
                  "%3. Nothing was changed.")
            .arg(folder, native(m_activator.accountFolder()),
                 QString::fromLatin1(Activation::ActiveProjectFolders::ADMINISTRATOR_FILE));
    case ProjectActivator::Result::AdministratorsFolderUnreachable:
        // Here the message names the administrator's chosen folder instead of the active file's
        // folder, and obstacleText supplies the reason it cannot be reached.
        return tr("The active configuration is not written: %1, the folder that an administrator names in %2 for "
                  "every account, cannot be reached from your account: %3. Nothing was written, there or in your "
                  "own configuration folder. Ask your administrator to make %1 reachable.")
            .arg(native(m_activator.administratorsNamedFolder()),
                 QString::fromLatin1(Activation::ActiveProjectFolders::ADMINISTRATOR_FILE), obstacleText());
    case ProjectActivator::Result::NotVerified:
        return tr("The active configuration written into %1 does not read back as the project activated: another "
                  "program may have changed it meanwhile.")
            .arg(folder);
    default:
        // Any remaining result is treated as a failed privileged copy. When the activator recorded
        // a failure text, it is placed directly before "The active configuration there…", so that
        // text is expected to end as its own sentence.
        if (m_activator.copyFailure().isEmpty())
            return tr("Could not write the active configuration into %1: the copy made with administrator privileges "
                      "failed. The active configuration there is as it was.")
                .arg(folder);
        return tr("Could not write the active configuration into %1: %2 The active configuration there is as it was.")
            .arg(folder, m_activator.copyFailure());
    }
}

} // namespace Corvane::Configurator
