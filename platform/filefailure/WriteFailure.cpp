/*
 * Turns the errno of a failed write into one translated sentence for the user. The constructor
 * looks up the refused path with stat and getpwuid at once, so that owner and mode are those in
 * force when the write failed. noRoom adds byte counts, which change the ENOSPC sentence into one
 * that gives the numbers. cause chooses the sentence by errno, and permissionCause adds owner and
 * mode when they are known.
 */
#include "filefailure/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>

namespace Corvane::FileFailure {

WriteFailure::WriteFailure(int error, const QString& refused)
    : m_error(error)
    , m_path(QDir::toNativeSeparators(refused))
{
    // Zeroed, so that it holds nothing stale when stat fails.
    struct stat status {};
    // One that does not exist, or that cannot be looked at, is told without
    // its owner and mode.
    if (::stat(QFile::encodeName(refused).constData(), &status) != 0)
        return;
    // Decides whether permissionCause speaks of a folder or of a file.
    m_isFolder = S_ISDIR(status.st_mode);
    const passwd* owner = ::getpwuid(status.st_uid);
    // A uid with no passwd entry is shown as its number, so m_owner is empty only when stat
    // failed.
    m_owner = owner ? QFile::decodeName(owner->pw_name) : QString::number(status.st_uid);
    // Keeps the permission bits together with the setuid, setgid and sticky bits, and drops the
    // file type.
    m_mode = status.st_mode & 07777;
}

WriteFailure WriteFailure::noRoom(const QString& folder, qint64 needed, qint64 free)
{
    WriteFailure failure(ENOSPC, folder);
    failure.m_needed = needed;
    failure.m_free = free;
    return failure;
}

QString WriteFailure::cause() const
{
    switch (m_error) {
    case ENOSPC:
        // m_needed stays -1 unless noRoom set it, and then the general ENOSPC sentence is used.
        if (m_needed >= 0)
            return tr("%1 bytes are needed, but the folder %2 has only %3 bytes free.")
                .arg(QLocale().toString(m_needed), m_path, QLocale().toString(m_free));
        return tr("No space is left on the disk that holds %1.").arg(m_path);
    case EDQUOT:
        return tr("Your disk quota is used up on the disk that holds %1.").arg(m_path);
    case EACCES:
    case EPERM:
        return permissionCause();
    case EROFS:
        return tr("%1 is on a file system mounted read-only: nothing can be written there.").arg(m_path);
    case ENOENT:
        return tr("The folder %1 does not exist.").arg(m_path);
    default:
        return tr("Writing in %1 failed: %2.").arg(m_path, qt_error_string(m_error));
    }
}

QString WriteFailure::permissionCause() const
{
    // An empty owner means the path could not be looked at, so neither owner nor mode is given.
    if (m_owner.isEmpty())
        return tr("You may not write in %1.").arg(m_path);
    // Four octal digits padded with zeros: a mode of rwxr-xr-x prints as 0755.
    const QString mode = QStringLiteral("%1").arg(m_mode, 4, 8, QLatin1Char('0'));
    return m_isFolder ? tr("You may not write in the folder %1 (owner %2, mode %3).").arg(m_path, m_owner, mode)
                      : tr("You may not write the file %1 (owner %2, mode %3).").arg(m_path, m_owner, mode);
}

} // namespace Corvane::FileFailure
