#include "theme/SkinSnapshot.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace Corvane::Gadgets {

namespace {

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
    const QByteArray bytes = file.read(MAX_FILE_BYTES + 1);
    if (bytes.size() > MAX_FILE_BYTES) {
        snapshot.m_problem = tr("The skin %1 is larger than the %2 bytes a skin file may have")
                                 .arg(path)
                                 .arg(MAX_FILE_BYTES);
        return snapshot;
    }
    return ofBytes(path, bytes, modified);
}

SkinSnapshot SkinSnapshot::ofBytes(const QString& path, const QByteArray& bytes, qint64 modified)
{
    SkinSnapshot snapshot;
    snapshot.m_path = path;
    snapshot.m_bytes = bytes;
    snapshot.m_modified = modified;
    snapshot.m_digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return snapshot;
}

} // namespace Corvane::Gadgets
