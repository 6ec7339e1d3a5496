#include "FileReplacer.h"

#include "TemporaryName.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::AtomicWrite {

namespace {

constexpr int MAX_TEMPORARY_NAME_TRIES = 100;

// Removes the entry name of folder when it is a regular file that no live
// writer holds; the file is checked through the descriptor that takes the
// lock, so that nothing put in its place meanwhile is taken for it.
void removeIfLeftBehind(int folder, const char* name)
{
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
        return;
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

} // namespace

FileReplacer::FileReplacer(int folder, std::string fileName)
    : m_folder(folder)
    , m_fileName(std::move(fileName))
    , m_open([](int in, const char* name, int flags, mode_t mode) { return ::openat(in, name, flags, mode); })
    , m_write(&::write)
{
}

void FileReplacer::removeLeftTemporaries(int folder, const std::string& fileName)
{
    const int listed = ::dup(folder);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (TemporaryName::isOf(entry->d_name, fileName))
            removeIfLeftBehind(folder, entry->d_name);
    }
    ::closedir(entries);
}

bool FileReplacer::writeAll(int fd, const char* data, size_t size) const
{
    while (size > 0) {
        const ssize_t written = m_write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

bool FileReplacer::fill(int fd, const char* data, size_t size) const
{
    return writeAll(fd, data, size) && (!m_finish || m_finish(fd)) && ::fsync(fd) == 0;
}

void FileReplacer::discard(int fd, const std::string& temporary) const
{
    const int error = errno;
    if (!temporary.empty())
        ::unlinkat(m_folder, temporary.c_str(), 0);
    ::close(fd);
    errno = error;
}

bool FileReplacer::nameUnnamed(int fd, std::string& temporary) const
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < MAX_TEMPORARY_NAME_TRIES; ++attempt) {
        temporary = TemporaryName::make(m_fileName);
        if (::linkat(AT_FDCWD, self.c_str(), m_folder, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        // Without /proc: by the descriptor itself (needs CAP_DAC_READ_SEARCH).
        if (errno == ENOENT && ::linkat(fd, "", m_folder, temporary.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    temporary.clear();
    return false;
}

FileReplacer::Outcome FileReplacer::writeUnnamed(const char* data, size_t size, int& fd, std::string& temporary) const
{
    fd = m_open(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, m_createMode);
    if (fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Outcome::Unsupported : Outcome::Failed;
    ::flock(fd, LOCK_EX); // held until the rename: see removeLeftTemporaries()
    if (!fill(fd, data, size)) {
        discard(fd, {});
        return Outcome::Failed;
    }
    if (!nameUnnamed(fd, temporary)) {
        // Neither /proc nor the capability: the named way.
        const bool unsupported = errno == ENOENT || errno == EPERM;
        discard(fd, {});
        return unsupported ? Outcome::Unsupported : Outcome::Failed;
    }
    return Outcome::Written;
}

bool FileReplacer::writeNamed(const char* data, size_t size, int& fd, std::string& temporary) const
{
    fd = -1;
    for (int attempt = 0; attempt < MAX_TEMPORARY_NAME_TRIES && fd < 0; ++attempt) {
        temporary = TemporaryName::make(m_fileName);
        fd = m_open(m_folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, m_createMode);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    ::flock(fd, LOCK_EX); // held until the rename: see removeLeftTemporaries()
    if (!fill(fd, data, size)) {
        discard(fd, temporary);
        return false;
    }
    return true;
}

bool FileReplacer::replace(const char* data, size_t size)
{
    removeLeftTemporaries(m_folder, m_fileName);
    int fd = -1;
    std::string temporary;
    Outcome outcome = writeUnnamed(data, size, fd, temporary);
    if (outcome == Outcome::Unsupported)
        outcome = writeNamed(data, size, fd, temporary) ? Outcome::Written : Outcome::Failed;
    if (outcome != Outcome::Written)
        return false;
    if (::renameat(m_folder, temporary.c_str(), m_folder, m_fileName.c_str()) != 0) {
        discard(fd, temporary);
        return false;
    }
    // Closed only now: until the rename, the lock kept other writers from
    // taking the temporary for one left behind. Written and synced, the
    // content no longer depends on the close.
    ::close(fd);
    // Makes the rename itself durable; the new content is in place either way.
    ::fsync(m_folder);
    return true;
}

} // namespace Corvane::AtomicWrite
