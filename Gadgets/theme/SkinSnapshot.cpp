#include "theme/SkinSnapshot.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <ctime>

#include <sys/stat.h>

namespace Corvane::Gadgets {

namespace {

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// What tells the open file apart from any other file, and from itself
// before or after any change: each change of its contents or its times
// sets its change time, which no user can set. Empty when it cannot be
// read.
QByteArray identityOf(int handle)
{
    struct stat file {};
    if (handle < 0 || ::fstat(handle, &file) != 0)
        return QByteArray();
    return QByteArray::number(quint64(file.st_dev)) + ':' + QByteArray::number(quint64(file.st_ino)) + ':'
           + QByteArray::number(qint64(file.st_size)) + ':' + QByteArray::number(nanoseconds(file.st_mtim)) + ':'
           + QByteArray::number(nanoseconds(file.st_ctim));
}

// The change time the identity holds, in nanoseconds.
qint64 changeTimeOf(const QByteArray& identity)
{
    return identity.mid(identity.lastIndexOf(':') + 1).toLongLong();
}

qint64 now()
{
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return nanoseconds(time);
}

// Said as the skin check says it of a file it cannot open.
QString cannotOpen(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("Corvane::Gadgets::ThemeResourceValidator", "Cannot open the skin %1: %2")
        .arg(path, reason);
}

thread_local int t_reads = 0;

} // namespace

int SkinSnapshot::readsInThisThread()
{
    return t_reads;
}

SkinSnapshot SkinSnapshot::read(const QString& path)
{
    ++t_reads;
    SkinSnapshot snapshot;
    snapshot.m_path = path;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        snapshot.m_problem = cannotOpen(path, QCoreApplication::translate("Corvane::Utilities::Zip::Unzipper",
                                                                          info.exists() ? "not a regular file"
                                                                                        : "no such file"));
        return snapshot;
    }
    // The time before the bytes: a change while they are read gives a later
    // time, so the snapshot's time never vouches for newer bytes.
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        snapshot.m_problem = cannotOpen(path, file.errorString());
        return snapshot;
    }
    const qint64 readingStarted = now();
    const QByteArray identity = identityOf(file.handle());
    const QByteArray bytes = file.read(MAX_FILE_BYTES + 1);
    if (bytes.size() > MAX_FILE_BYTES) {
        snapshot.m_problem = tr("The skin %1 is larger than the %2 bytes a skin file may have")
                                 .arg(path)
                                 .arg(MAX_FILE_BYTES);
        return snapshot;
    }
    snapshot = ofBytes(path, bytes, modified);
    const bool settled = changeTimeOf(identity) < readingStarted - SETTLED_SECONDS * 1000000000;
    if (settled && identityOf(file.handle()) == identity)
        snapshot.m_fileIdentity = identity;
    return snapshot;
}

SkinSnapshot SkinSnapshot::ofBytes(const QString& path, const QByteArray& bytes, qint64 modified)
{
    SkinSnapshot snapshot;
    snapshot.m_path = path;
    snapshot.m_bytes = bytes;
    snapshot.m_modified = modified;
    return snapshot;
}

QByteArray SkinSnapshot::digest() const
{
    std::call_once(m_digest->once, [this] {
        m_digest->hex = QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha256).toHex();
    });
    return m_digest->hex;
}

} // namespace Corvane::Gadgets
