#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>
#include <mutex>

namespace Corvane::Gadgets {

// A skin file as read once: its bytes, with the size, modification time and
// SHA-256 digest that tell it apart from any later content of the file. The
// checks, the trial and the drawing all take these bytes, so a file replaced
// after it was checked never reaches the program. The digest is worked out
// when first asked for, once for the snapshot and all its copies: a file
// known by its identity needs none.
class SkinSnapshot
{
    Q_DECLARE_TR_FUNCTIONS(Corvane::Gadgets::SkinSnapshot)

public:
    // The largest skin file read: the snapshot of the skin in use stays in
    // memory for the whole run. Eight times the drawings and pictures a
    // skin may hold at most, compressed.
    static constexpr qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;

    // Reads the file at path; a file that cannot be read, or is larger than
    // MAX_FILE_BYTES, gives a snapshot without bytes and the reason.
    static SkinSnapshot read(const QString& path);
    // How many skin files the calling thread has read.
    static int readsInThisThread();
    // A snapshot of bytes read elsewhere (the skin trial's input).
    static SkinSnapshot ofBytes(const QString& path, const QByteArray& bytes, qint64 modified);

    bool isRead() const { return m_problem.isEmpty(); }
    // Why the file could not be read, in the user's language.
    QString problem() const { return m_problem; }
    QString path() const { return m_path; }
    const QByteArray& bytes() const { return m_bytes; }
    qint64 size() const { return m_bytes.size(); }
    // Milliseconds since the epoch, as the file system gave them before the
    // file was read.
    qint64 modified() const { return m_modified; }
    // SHA-256 of the bytes, in hexadecimal.
    QByteArray digest() const;
    // The file's device, inode, size and modification and change times as
    // the bytes were read, when they vouch for those bytes: unchanged while
    // they were read, and changed last long enough before (SETTLED_SECONDS)
    // that a later change of the file cannot share its change time. Empty
    // otherwise, and for a snapshot of bytes read elsewhere.
    QByteArray fileIdentity() const { return m_fileIdentity; }

    // How long before the reading a file must have changed last for its
    // identity to vouch for its bytes: more than the coarsest time stamps of
    // the file systems (two seconds).
    static constexpr qint64 SETTLED_SECONDS = 3;

private:
    struct Digest
    {
        std::once_flag once;
        QByteArray hex;
    };

    QString m_path;
    QByteArray m_bytes;
    qint64 m_modified = 0;
    QByteArray m_fileIdentity;
    std::shared_ptr<Digest> m_digest = std::make_shared<Digest>();
    QString m_problem;
};

} // namespace Corvane::Gadgets
