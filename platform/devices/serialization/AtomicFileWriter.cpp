#include "AtomicFileWriter.h"

#include "atomicwrite/FileReplacer.h"
#include "filefailure/WriteFailure.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Devices::Serialization {

namespace {

int openFile(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

std::atomic<AtomicFileWriter::WriteCall> s_writeCall{&::write};
std::atomic<AtomicFileWriter::OpenCall> s_openCall{&openFile};

// The temporary of a file being replaced is its owner's alone until it has
// the old file's mode: nobody reads the new content who could not read the
// old.
constexpr mode_t REPLACEMENT_MODE = 0600;

// What a replaced file hands on to its successor.
struct Kept
{
    mode_t mode;
    gid_t group;
};

// The file a write replaces or makes, and the modes of its temporary.
struct Target
{
    QByteArray path; // symbolic links resolved
    QByteArray folder;
    QByteArray fileName;
    mode_t createMode = AtomicFileWriter::SHARED_MODE; // the umask applies
    std::optional<Kept> kept;                          // from the file replaced
};

// The file a write of path replaces (the target of a symbolic link), as a
// new file of newFileMode.
Target targetOf(const QString& path, mode_t newFileMode)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QFileInfo file(canonical.isEmpty() ? path : canonical);
    Target target;
    target.path = QFile::encodeName(file.filePath());
    target.folder = QFile::encodeName(file.absolutePath());
    target.fileName = QFile::encodeName(file.fileName());
    target.createMode = newFileMode;
    return target;
}

// The complete temporary takes the replaced file's group, so that a file
// shared by a group stays the group's whoever saves it, and then its mode
// (a change of group may drop the set-group-ID bit). A group the writer is
// not in is refused: the file then stays in the writer's group (or the
// folder's), as a new one would, and the write goes on.
bool takeOver(int fd, const Kept& kept)
{
    [[maybe_unused]] const int grouped = ::fchown(fd, static_cast<uid_t>(-1), kept.group);
    return ::fchmod(fd, kept.mode) == 0;
}

// A replacer of target in the open folder, through the calls in place.
AtomicWrite::FileReplacer replacerOf(const Target& target, int folder)
{
    AtomicWrite::FileReplacer replacer(folder, target.fileName.toStdString());
    replacer.setCreateMode(target.createMode);
    if (target.kept)
        replacer.setFinish([kept = *target.kept](int fd) { return takeOver(fd, kept); });
    replacer.setOpenCall([folderPath = target.folder](int, const char* name, int flags, mode_t mode) {
        return s_openCall.load()((folderPath + '/' + name).constData(), flags, mode);
    });
    replacer.setWriteCall(
        [](int fd, const void* data, size_t size) { return s_writeCall.load()(fd, data, size); });
    return replacer;
}

bool replace(Target target, const QByteArray& data, QString& reason)
{
    struct stat existing {};
    if (::stat(target.path.constData(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            reason = QCoreApplication::translate("Devices", "It is not a file.");
            return false;
        }
        // The rename needs only the folder's write right; the file's own decides.
        if (::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0) {
            reason = FileFailure::WriteFailure(errno, QFile::decodeName(target.path)).cause();
            return false;
        }
        target.createMode = REPLACEMENT_MODE;
        target.kept = Kept{existing.st_mode & 07777, existing.st_gid};
    }
    const int folder = ::open(target.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool replaced = folder >= 0 && replacerOf(target, folder).replace(data.constData(), size_t(data.size()));
    const int error = errno;
    if (folder >= 0)
        ::close(folder);
    if (!replaced)
        reason = FileFailure::WriteFailure(error, QFile::decodeName(target.folder)).cause();
    return replaced;
}

} // namespace

bool AtomicFileWriter::write(const QString& path, const QByteArray& data, QString& reason, mode_t newFileMode)
{
    if (data.isEmpty()) {
        reason = QCoreApplication::translate("Devices", "There is nothing to write.");
        return false;
    }
    return replace(targetOf(path, newFileMode), data, reason);
}

bool AtomicFileWriter::write(const QString& path, const QByteArray& data, const char* failureText,
                             QString* error, mode_t newFileMode)
{
    QString reason;
    const bool written = write(path, data, reason, newFileMode);
    if (!written) {
        Log::Logger(Log::Logger::Error) << Q_FUNC_INFO << " cannot write " << path << ": " << reason;
        if (error)
            *error = QCoreApplication::translate("Devices", failureText).arg(path, reason);
    }
    return written;
}

AtomicFileWriter::WriteCall AtomicFileWriter::setWriteCall(WriteCall call)
{
    return s_writeCall.exchange(call ? call : &::write);
}

AtomicFileWriter::OpenCall AtomicFileWriter::setOpenCall(OpenCall call)
{
    return s_openCall.exchange(call ? call : &openFile);
}

} // namespace Corvane::Devices::Serialization
