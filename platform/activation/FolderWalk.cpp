#include "activation/FolderWalk.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Corvane::Activation {

namespace {

constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

void closeKeepingErrno(int fd)
{
    const int error = errno;
    ::close(fd);
    errno = error;
}

} // namespace

FolderWalk::FolderWalk(std::string folder)
    : m_folder(std::move(folder))
{
}

void FolderWalk::setMaker(std::size_t count, Maker maker)
{
    m_madeCount = count;
    m_maker = std::move(maker);
}

bool FolderWalk::othersMayChange(const struct stat& status)
{
    const bool othersWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return status.st_uid != 0 || (othersWrite && (status.st_mode & S_ISVTX) == 0);
}

std::vector<std::string> FolderWalk::componentsOf(const std::string& path)
{
    std::vector<std::string> components;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

int FolderWalk::open()
{
    m_stop = Stop::None;
    if (m_folder.empty() || m_folder[0] != '/')
        return stopAt(Stop::Failed, m_folder, EINVAL);
    const std::vector<std::string> components = componentsOf(m_folder);
    for (const std::string& name : components) {
        if (name == "." || name == "..")
            return stopAt(Stop::Link, m_folder, ELOOP);
    }
    int fd = ::open("/", FOLDER_FLAGS);
    if (fd < 0)
        return stopAt(Stop::Failed, "/", errno);
    if (!accepted(fd, "/"))
        return -1;
    std::string path;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const bool makeable = m_maker && i + m_madeCount >= components.size();
        path += '/' + components[i];
        const int next = step(fd, path, components[i], makeable);
        ::close(fd);
        if (next < 0)
            return -1;
        fd = next;
    }
    return fd;
}

int FolderWalk::openIn(int parent, const char* name)
{
    return ::openat(parent, name, FOLDER_FLAGS);
}

int FolderWalk::step(int parent, const std::string& path, const std::string& name, bool makeable)
{
    int fd = openIn(parent, name.c_str());
    if (fd < 0 && errno == ENOENT && makeable)
        fd = m_maker(parent, name.c_str());
    if (fd < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            return stopAt(Stop::Link, path, errno);
        return stopAt(errno == ENOENT ? Stop::Missing : Stop::Failed, path, errno);
    }
    return accepted(fd, path) ? fd : -1;
}

// Checks the folder just opened; closes it when it is refused.
bool FolderWalk::accepted(int fd, const std::string& path)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        closeKeepingErrno(fd);
        stopAt(Stop::Failed, path, errno);
        return false;
    }
    if (m_rootsAlone && othersMayChange(status)) {
        ::close(fd);
        stopAt(Stop::OthersMayChange, path, EPERM);
        return false;
    }
    if (m_hook)
        m_hook(path);
    return true;
}

int FolderWalk::stopAt(Stop stop, const std::string& path, int error)
{
    m_stop = stop;
    m_stoppedAt = path;
    m_error = error;
    errno = error;
    return -1;
}

} // namespace Corvane::Activation
