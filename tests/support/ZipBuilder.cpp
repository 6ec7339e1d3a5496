/*
 * Collects members in memory and writes them with libzip in one pass; recordSize() then patches
 * the sizes stored in a written archive's headers without touching the data.
 */
#include "ZipBuilder.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <zip.h>

ZipBuilder& ZipBuilder::add(const QString& name, const QByteArray& contents)
{
    m_members.append({name, contents});
    return *this;
}

ZipBuilder& ZipBuilder::addFolder(const QString& folder, const QStringList& except)
{
    const QDir dir(folder);
    // Only files directly in the folder are added, in name order; subfolders are skipped and a
    // file that fails to open is left out silently.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (except.contains(name))
            continue;
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            add(name, file.readAll());
    }
    return *this;
}

bool ZipBuilder::write(const QString& zipPath) const
{
    // Removing the old archive first, together with ZIP_TRUNCATE, keeps members of an earlier
    // archive at that path from surviving.
    QFile::remove(zipPath);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, contents] : m_members) {
        // libzip reads the buffer when the archive is closed, so it gets a copy it frees itself
        // (an empty one it would never free: it gets none).
        void* copy = nullptr;
        if (!contents.isEmpty()) {
            copy = malloc(size_t(contents.size()));
            memcpy(copy, contents.constData(), size_t(contents.size()));
        }
        // The last argument tells libzip whether to free the buffer; it is 1 only when a copy was
        // made.
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(contents.size()), copy ? 1 : 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) == 0)
        return true;
    zip_discard(archive);
    return false;
}

namespace {

// Offsets from the ZIP format: a central directory header has 46 fixed bytes before its name, with
// the unpacked size at 24, the name length at 28 and the local header's offset at 42; a local
// header has the unpacked size at 22.
constexpr qsizetype CentralHeaderSize = 46;
constexpr qsizetype CentralSizeOffset = 24;
constexpr qsizetype CentralNameLengthOffset = 28;
constexpr qsizetype CentralLocalOffset = 42;
constexpr qsizetype LocalSizeOffset = 22;

} // namespace

bool ZipBuilder::recordSize(const QString& zipPath, const QString& member, quint32 size)
{
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray name = member.toUtf8();
    bool found = false;
    // Each central directory entry is found by its signature and needs its fixed part inside the
    // file; every entry with the member's name is patched, not just the first.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0 && at + CentralHeaderSize <= bytes.size();
         at = bytes.indexOf("PK\x01\x02", at + 4)) {
        const quint16 nameLength = qFromLittleEndian<quint16>(bytes.constData() + at + CentralNameLengthOffset);
        if (bytes.mid(at + CentralHeaderSize, nameLength) != name)
            continue;
        const quint32 local = qFromLittleEndian<quint32>(bytes.constData() + at + CentralLocalOffset);
        qToLittleEndian(size, bytes.data() + at + CentralSizeOffset);
        qToLittleEndian(size, bytes.data() + local + LocalSizeOffset);
        found = true;
    }
    // The patched bytes keep their length, so writing them over the start replaces the file
    // without truncating it.
    return found && file.seek(0) && file.write(bytes) == bytes.size();
}
