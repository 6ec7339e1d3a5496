/*
 * Reads members of a zip archive through libzip, from a file path or from bytes held in memory. A
 * constructor opens the archive once and keeps the handle in m_archive, storing any open failure
 * in m_openError so later gotoFile() and readFile() calls report it again; loadBytes() opens,
 * reads and discards an archive of its own on each call. Every read runs locate() and then
 * readMember(): the name is checked and looked up exactly, its recorded size is held against the
 * bound, and then the data is read. Each failing step sets m_errorString through fail(), and a
 * successful read clears it.
 */
#include "utilities/Zip/Unzipper.h"

#include "log/Logger.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

#include <zip.h>

namespace Corvane::Utilities::Zip {

namespace {

using Log::Logger;

// A member name must be a plain relative name inside the archive.
bool isSafeMemberName(const QString& name)
{
    // Refuses empty names, names that start at the root, and any name holding a backslash.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\'))
        return false;
    for (QChar c : name) {
        // A control character anywhere (below 0x20, NUL included) refuses the name.
        if (c.unicode() < 0x20)
            return false;
    }
    // Each '/' component is checked on its own: "a/../b" and ".." are refused, while "a..b" or
    // "..a" pass, because only a whole component equal to ".." counts.
    const auto parts = QStringView(name).split(u'/');
    for (QStringView part : parts) {
        if (part == u"..")
            return false;
    }
    return true;
}

// Turns a libzip error code, as zip_open() reports it, into libzip's text, through a temporary
// zip_error_t that is released before returning.
QString zipErrorText(int code)
{
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&zipError));
    zip_error_fini(&zipError);
    return text;
}

} // namespace

// Stores reason for errorString() and returns false, so callers can end with return fail(...).
bool Unzipper::fail(const QString& reason)
{
    m_errorString = reason;
    return false;
}

// The existence and file-type checks come first, so the user reads a plain reason before libzip is
// asked; ZIP_CHECKCONS makes libzip check the archive's consistency while opening.
zip* Unzipper::openArchive(const QString& zipPath)
{
    const QFileInfo info(zipPath);
    if (!info.exists()) {
        fail(tr("no such file"));
    } else if (!info.isFile()) {
        fail(tr("not a regular file"));
    } else {
        int error = 0;
        zip* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (archive)
            return archive;
        fail(tr("not a readable zip archive (%1)").arg(zipErrorText(error)));
    }
    // Reached only on failure, after one of the branches above has set m_errorString through
    // fail().
    Logger(Logger::Error) << Q_FUNC_INFO << " cannot open zip file \"" << zipPath << "\": " << m_errorString;
    return nullptr;
}

zip* Unzipper::openArchiveInMemory(const QString& zipPath)
{
    zip_error_t error;
    zip_error_init(&error);
    // A freep of 0 leaves m_buffer owned by this object, which is why the buffer must live as long
    // as m_archive.
    zip_source_t* source = zip_source_buffer_create(m_buffer.constData(), zip_uint64_t(m_buffer.size()), 0, &error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        // If the open fails, the source still belongs to us and is freed here; once an open
        // succeeds, the archive owns it and zip_discard() releases it.
        if (source)
            zip_source_free(source);
        fail(tr("not a readable zip archive (%1)").arg(QString::fromLocal8Bit(zip_error_strerror(&error))));
        Logger(Logger::Error) << Q_FUNC_INFO << " cannot open zip file \"" << zipPath << "\": " << m_errorString;
    }
    zip_error_fini(&error);
    return archive;
}

qint64 Unzipper::locate(zip* archive, const QString& fileName)
{
    if (!isSafeMemberName(fileName)) {
        fail(tr("refused member name \"%1\"").arg(fileName));
        Logger(Logger::Error) << Q_FUNC_INFO << " refused zip member name \"" << fileName << "\"";
        return -1;
    }
    // Flags 0: the UTF-8 name must match byte for byte, case included.
    const zip_int64_t index = zip_name_locate(archive, fileName.toUtf8().constData(), 0);
    if (index < 0)
        fail(tr("no member \"%1\"").arg(fileName));
    return index;
}

bool Unzipper::readMember(zip* archive, qint64 index, const QString& fileName, QByteArray& bytes, qint64 maxBytes)
{
    // The caller can only lower the limit: a maxBytes of 100 MiB gives a bound of 32 MiB, and -5
    // gives 0, so only empty members pass.
    const qint64 bound = qBound(qint64(0), maxBytes, MaxMemberSize);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The recorded size must be known, since both the buffer and the damage check depend on it.
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        Logger(Logger::Error) << Q_FUNC_INFO << " cannot read the size of \"" << fileName << "\"";
        return fail(tr("the size of \"%1\" cannot be read").arg(fileName));
    }
    // Oversized members are refused before any data is unpacked.
    if (stat.size > zip_uint64_t(bound)) {
        Logger(Logger::Error) << Q_FUNC_INFO << " member \"" << fileName << "\" is too large ("
                              << qint64(stat.size) << " bytes)";
        return fail(tr("\"%1\" is too large (%2 bytes, at most %3 are read)")
                        .arg(fileName)
                        .arg(quint64(stat.size))
                        .arg(bound));
    }

    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file) {
        const QString reason = QString::fromLocal8Bit(zip_strerror(archive));
        Logger(Logger::Error) << Q_FUNC_INFO << " cannot open member \"" << fileName << "\": " << reason;
        return fail(tr("\"%1\" cannot be unpacked (%2)").arg(fileName, reason));
    }
    // One byte more than announced tells a member whose data outgrows its
    // recorded size apart from an honest one.
    QByteArray data(qsizetype(stat.size) + 1, Qt::Uninitialized);
    qint64 total = 0;
    zip_int64_t count = 0;
    // Reading ends at the buffer's end, at end of data (count 0), or on an error (negative count).
    // If the recorded size is 10, a member that yields 11 bytes fills the buffer, and total 11 ≠
    // 10 marks it damaged; one that yields 9 gives total 9 ≠ 10, also damaged.
    while (total < data.size() && (count = zip_fread(file, data.data() + total, zip_uint64_t(data.size() - total))) > 0)
        total += count;
    zip_fclose(file);

    if (count < 0 || total != qint64(stat.size)) {
        Logger(Logger::Error) << Q_FUNC_INFO << " member \"" << fileName << "\" is damaged";
        return fail(tr("\"%1\" is damaged").arg(fileName));
    }
    // Drops the spare byte; total equals the recorded size here.
    data.truncate(total);
    // bytes is written only here, so every failing path leaves it untouched.
    bytes = data;
    m_errorString.clear();
    return true;
}

Unzipper::Unzipper(const QString& zipPath, QObject* parent)
    : QObject(parent)
{
    // An empty path leaves m_archive null and m_errorString empty, so failNotOpen() then says that
    // no archive is open.
    if (!zipPath.isEmpty())
        m_archive = openArchive(zipPath);
    m_openError = m_errorString;
}

Unzipper::Unzipper(const QByteArray& archive, const QString& zipPath, QObject* parent)
    : QObject(parent)
    , m_buffer(archive)
{
    // Always tries to open, even when the buffer is empty; libzip then reports the failure.
    m_archive = openArchiveInMemory(zipPath);
    m_openError = m_errorString;
}

Unzipper::~Unzipper()
{
    // zip_discard() closes the archive without writing anything back.
    if (m_archive)
        zip_discard(m_archive);
}

bool Unzipper::isOpen() const
{
    return m_archive != nullptr;
}

bool Unzipper::loadBytes(const QString& zipPath, const QString& fileName, QByteArray& bytes, qint64 maxBytes)
{
    // Uses an archive of its own, independent of m_archive, and discards it on every path after
    // the lookup.
    zip* archive = openArchive(zipPath);
    if (!archive)
        return false;
    const qint64 index = locate(archive, fileName);
    const bool loaded = index >= 0 && readMember(archive, index, fileName, bytes, maxBytes);
    zip_discard(archive);
    return loaded;
}

bool Unzipper::failNotOpen()
{
    // Repeats the construction's open error on each call, so each failing read explains itself.
    return fail(m_openError.isEmpty() ? tr("no archive is open") : m_openError);
}

bool Unzipper::gotoFile(const QString& fileName)
{
    if (!m_archive)
        return failNotOpen();
    return locate(m_archive, fileName) >= 0;
}

bool Unzipper::readFile(const QString& fileName, QByteArray& bytes, qint64 maxBytes)
{
    if (!m_archive)
        return failNotOpen();
    const qint64 index = locate(m_archive, fileName);
    return index >= 0 && readMember(m_archive, index, fileName, bytes, maxBytes);
}

qint64 Unzipper::recordedSize(QStringView suffix) const
{
    if (!m_archive)
        return -1;
    // A directory may record absurd sizes: the sum stops growing at the
    // largest number it can hold.
    constexpr quint64 Largest = quint64(std::numeric_limits<qint64>::max());
    quint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    // Entries whose stat fails are skipped, since readFile() would fail on them too.
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE))
            continue; // never read either: readFile() fails on it
        if (QString::fromUtf8(stat.name).endsWith(suffix, Qt::CaseInsensitive))
            total = qMin(total + qMin(quint64(stat.size), Largest), Largest);
    }
    return qint64(total);
}

QString Unzipper::folderHolding(const QString& fileName) const
{
    if (!m_archive)
        return QString();
    // The leading '/' makes the match start at a folder boundary. For "skin.ini", "skin/skin.ini"
    // matches and yields "skin/", while "myskin.ini" or a top-level "skin.ini" does not; the first
    // match in directory order wins.
    const QString inFolder = u'/' + fileName;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(m_archive, zip_uint64_t(index), 0);
        // An index with no name becomes an empty string, which never matches.
        const QString member = name ? QString::fromUtf8(name) : QString();
        if (member.endsWith(inFolder))
            return member.left(member.size() - fileName.size());
    }
    return QString();
}

} // namespace Corvane::Utilities::Zip
