/*
 * Opens a folder by walking its path from "/" one openat at a time, holding only the current
 * folder's descriptor. open turns the path into Steps and step opens each next name, making it
 * through m_maker when it is missing and makeable. accepted checks each opened folder and runs the
 * step hook, and linkStep decides whether a link may be followed. A followed link restarts the
 * walk from "/" with the folders held so far, the link's target and the remaining steps. Every
 * refusal goes through stopAt, which records what stop(), stoppedAt() and error() report; the
 * setters take effect only for a later open.
 */
#include "activation/FolderWalk.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>

#include <fcntl.h>
#include <unistd.h>

namespace Corvane::Activation {

namespace {

// O_NOFOLLOW makes a link fail (ELOOP) and O_DIRECTORY makes a non-folder fail (ENOTDIR), which
// step reads to tell a link from a missing name.
constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

void closeKeepingErrno(int fd)
{
    // close may change errno, which stopAt after a failed fstat must still report.
    const int error = errno;
    ::close(fd);
    errno = error;
}

// The absolute path of the folders names, one below the other from "/".
std::string pathOf(const std::vector<std::string>& names)
{
    std::string path;
    for (const std::string& name : names)
        path += '/' + name;
    return path.empty() ? std::string("/") : path;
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
    // Example: root-owned mode 1777 passes because the sticky bit holds back others' writes;
    // root-owned 0775 fails, and so does anything another user owns.
    return status.st_uid != 0 || (othersWrite && (status.st_mode & S_ISVTX) == 0);
}

std::vector<std::string> FolderWalk::componentsOf(const std::string& path)
{
    std::vector<std::string> components;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        // Empty pieces from doubled, leading or trailing slashes are dropped: "/a//b/" gives {"a",
        // "b"}, and a relative target "../x" gives {"..", "x"}.
        if (end > start)
            components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

int FolderWalk::open()
{
    m_stop = Stop::None;
    m_linkTarget.clear();
    if (m_folder.empty() || m_folder[0] != '/')
        return stopAt(Stop::Failed, m_folder, EINVAL);
    std::vector<Step> steps;
    if (!namedSteps(steps))
        return -1;
    // Counted over the whole walk, across restarts, so a loop of links ends after
    // MAX_LINKS_FOLLOWED of them.
    int linksFollowed = 0;
    std::vector<std::string> walked; // the folders held so far, below "/"
    int fd = openRoot();
    for (std::size_t i = 0; fd >= 0 && i < steps.size();) {
        const Step next = steps[i];
        std::vector<Step> ahead; // what a followed link puts in the place of next
        if (next.name == ".") {
            ++i;
            continue;
        }
        if (next.name == "..") {
            // Only a link's target goes up: to the folder above the ones held.
            if (!walked.empty())
                walked.pop_back();
        } else {
            const std::string path = (walked.empty() ? std::string() : pathOf(walked)) + '/' + next.name;
            std::string target;
            const int opened = step(fd, path, next, target);
            // A stop returns -1 with target empty, so fd becomes -1, the loop ends and open
            // returns -1.
            if (opened >= 0 || target.empty()) {
                ::close(fd);
                fd = opened;
                walked.push_back(next.name);
                ++i;
                continue;
            }
            if (++linksFollowed > MAX_LINKS_FOLLOWED) {
                ::close(fd);
                return stopAt(Stop::Link, path, ELOOP);
            }
            // An absolute target drops the folders held, so the restart begins at "/"; a relative
            // one keeps them as its base.
            if (target[0] == '/')
                walked.clear();
            for (const std::string& name : componentsOf(target))
                ahead.push_back({name, false});
        }
        // Walked anew from "/": the folders held, the link's target, the rest.
        ahead.insert(ahead.end(), steps.begin() + std::ptrdiff_t(i) + 1, steps.end());
        // Example: holding /srv, a link "p -> ../d/q" gives the steps srv, .., d, q and the rest.
        // The restart opens srv again, ".." drops it, and a second restart walks d and q from "/".
        // Names from a target or from walked are never makeable.
        steps = std::move(ahead);
        for (auto name = walked.rbegin(); name != walked.rend(); ++name)
            steps.insert(steps.begin(), Step{*name, false});
        walked.clear();
        i = 0;
        ::close(fd);
        fd = openRoot();
    }
    if (fd < 0)
        return -1;
    if (!m_expected.empty() && pathOf(walked) != m_expected) {
        ::close(fd);
        return stopAt(Stop::Elsewhere, pathOf(walked), ENOENT);
    }
    return fd;
}

bool FolderWalk::namedSteps(std::vector<Step>& steps)
{
    const std::vector<std::string> components = componentsOf(m_folder);
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i] == "." || components[i] == "..") {
            stopAt(Stop::Link, m_folder, ELOOP);
            return false;
        }
        // Example: with a maker and count 2, "/var/lib/c/a" marks "c" and "a" makeable, since i +
        // 2 >= 4 holds for i 2 and 3.
        steps.push_back({components[i], m_maker && i + m_madeCount >= components.size()});
    }
    return true;
}

bool FolderWalk::isOffTheExpectedWay(const std::string& path) const
{
    // "/srv" is on the way to "/srv/p" because "/srv/p" starts with "/srv/", while "/srvx" is not.
    // With no expected folder, nothing is off the way.
    return !m_expected.empty() && m_expected != path && m_expected.rfind(path + '/', 0) != 0;
}

int FolderWalk::openRoot()
{
    const int fd = ::open("/", FOLDER_FLAGS);
    if (fd < 0)
        return stopAt(Stop::Failed, "/", errno);
    // "/" goes through accepted too, so under m_rootsAlone a root folder others may change stops
    // the walk at once.
    return accepted(fd, "/") ? fd : -1;
}

int FolderWalk::openIn(int parent, const char* name)
{
    return ::openat(parent, name, FOLDER_FLAGS);
}

// The folder name in parent, open and accepted; or -1: stopped, or, where
// linkTarget is then set, a link of root's to follow.
int FolderWalk::step(int parent, const std::string& path, const Step& next, std::string& linkTarget)
{
    int fd = openIn(parent, next.name.c_str());
    if (fd < 0 && errno == ENOENT && next.makeable) {
        // The expected way is checked before the make hook and the maker, so nothing is created
        // off it.
        if (isOffTheExpectedWay(path))
            return stopAt(Stop::Elsewhere, path, ENOENT);
        if (m_makeHook)
            m_makeHook(path);
        fd = m_maker(parent, next.name.c_str());
    }
    if (fd >= 0)
        return accepted(fd, path) ? fd : -1;
    if (errno == ELOOP || errno == ENOTDIR) {
        if (m_rootsAlone)
            return linkStep(parent, path, next.name, linkTarget);
        // Without m_rootsAlone, no link is followed at all.
        return stopAt(Stop::Link, path, errno);
    }
    return stopAt(errno == ENOENT ? Stop::Missing : Stop::Failed, path, errno);
}

// A step that is no folder, in a folder only root may change: a link that
// root owns is followed, any other refused.
int FolderWalk::linkStep(int parent, const std::string& path, const std::string& name, std::string& linkTarget)
{
    // errno is saved because fstatat and readlinkat overwrite it; a step that is no link, such as
    // a file giving ENOTDIR, stops with that first error.
    const int error = errno;
    struct stat link {};
    if (::fstatat(parent, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode))
        return stopAt(Stop::Link, path, error);
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(parent, name.c_str(), target, sizeof target);
    // readlinkat writes no terminating zero, and a length that fills the buffer may be cut off, so
    // it is refused as ENAMETOOLONG.
    if (length <= 0 || std::size_t(length) >= sizeof target)
        return stopAt(Stop::Link, path, length < 0 ? errno : ENAMETOOLONG);
    if (link.st_uid != 0) {
        m_linkTarget.assign(target, std::size_t(length));
        return stopAt(Stop::OthersLink, path, error);
    }
    linkTarget.assign(target, std::size_t(length));
    // -1 with linkTarget set and m_stop untouched tells open to follow the link instead of
    // stopping.
    return -1;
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
    // errno is set as well, so a caller of open can read it, and the -1 lets callers write return
    // stopAt(...).
    errno = error;
    return -1;
}

} // namespace Corvane::Activation
