#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

struct zip;

namespace Corvane::Utilities::Zip {

// Reads single members of a zip archive. Archives are untrusted user files:
// members are looked up by exact name, names that could point outside the
// archive are refused, and no member larger than MaxMemberSize (or the
// smaller bound a caller gives) is read. A member is read to at most one
// byte past the size the archive's directory records for it: one that
// unpacks to more is damaged, so no more than the bound is ever unpacked,
// whatever the directory says.
// After a failure, errorString() says why in words for the user.
class Unzipper : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 MaxMemberSize = 32 * 1024 * 1024;

    // Opens zipPath for gotoFile() and readFile(); an empty path opens
    // nothing.
    explicit Unzipper(const QString& zipPath = QString(), QObject* parent = nullptr);
    // Opens an archive held in memory, as read once from the file zipPath
    // (named in the log): what is read from it cannot change under the
    // reader, whatever happens to the file.
    Unzipper(const QByteArray& archive, const QString& zipPath, QObject* parent = nullptr);
    ~Unzipper() override;

    bool isOpen() const;

    // Reads the member fileName of the archive zipPath into bytes, if it
    // holds at most maxBytes; bytes is left untouched when this fails.
    bool loadBytes(const QString& zipPath, const QString& fileName, QByteArray& bytes,
                   qint64 maxBytes = MaxMemberSize);

    // Whether the archive opened at construction holds a member of exactly
    // this name.
    bool gotoFile(const QString& fileName);

    // Reads the member fileName of the archive opened at construction into
    // bytes, if it holds at most maxBytes; bytes is left untouched when this
    // fails.
    bool readFile(const QString& fileName, QByteArray& bytes, qint64 maxBytes = MaxMemberSize);

    // The sum of the sizes that the archive's directory records for its
    // members whose names end in suffix (in any case), before anything is
    // unpacked; -1 when no archive is open. A directory may understate a
    // size, but readFile() never unpacks more than the size recorded.
    qint64 recordedSize(QStringView suffix) const;

    // The folder, as the archive names it ("skin/"), of the first member
    // named fileName inside a folder; empty when there is none or no
    // archive is open.
    QString folderHolding(const QString& fileName) const;

    // Why the last operation failed: the archive could not be opened, the
    // member is missing, too large or damaged.
    QString errorString() const { return m_errorString; }

private:
    zip* openArchive(const QString& zipPath);
    zip* openArchiveInMemory(const QString& zipPath);
    qint64 locate(zip* archive, const QString& fileName);
    bool readMember(zip* archive, qint64 index, const QString& fileName, QByteArray& bytes, qint64 maxBytes);
    bool fail(const QString& reason);
    // Why the archive given at construction did not open.
    bool failNotOpen();

    // The bytes of an archive opened in memory, alive as long as it is.
    QByteArray m_buffer;
    zip* m_archive = nullptr;
    QString m_errorString;
    QString m_openError;
};

} // namespace Corvane::Utilities::Zip
