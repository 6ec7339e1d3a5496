#pragma once

#include <QCoreApplication>
#include <QString>

#include <sys/types.h>

namespace Corvane::FileFailure {

// Why a file could not be written, in words for the user: no space left, a
// folder or file the user may not write (with its owner and mode), a file
// system mounted read-only, or the system's own words for anything else.
// The owner and mode are looked up when the failure is made, so that they
// are those that refused the write.
class WriteFailure
{
    Q_DECLARE_TR_FUNCTIONS(Corvane::FileFailure::WriteFailure)

public:
    // error: the errno of the call that failed; refused: the file that call
    // wrote, or the folder it was to write in.
    WriteFailure(int error, const QString& refused);
    // needed bytes were to be written in folder, which has only free.
    static WriteFailure noRoom(const QString& folder, qint64 needed, qint64 free);

    int error() const { return m_error; }
    // One sentence, translated.
    QString cause() const;

private:
    QString permissionCause() const;

    int m_error;
    QString m_path; // native separators
    bool m_isFolder = false;
    QString m_owner; // empty when the file or folder cannot be looked at
    mode_t m_mode = 0;
    qint64 m_needed = -1;
    qint64 m_free = -1;
};

} // namespace Corvane::FileFailure
