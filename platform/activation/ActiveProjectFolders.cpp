/*
 * Decides where the active project may be written by resolving paths and comparing them with two
 * allowed folders. One is the account's, found from the password database under m_systemRoot. The
 * other is named in an administrator file, which readAdministratorFile reads only after
 * isRootsAlone has checked every folder on the way. administratorFolder resolves the path that
 * file names, and placeOf compares a candidate against both folders. administratorsFolderObstacle
 * and whyUnreachable turn a blocked way into a sentence, on top of the realpath and string helpers
 * below.
 */
#include "activation/ActiveProjectFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Activation {

namespace {

constexpr const char ACCOUNT_SUBFOLDER[] = "/.config/corvane";
// More than any folder path an administrator would name.
constexpr std::size_t MAX_ADMINISTRATOR_FILE_SIZE = 4096;

std::string realPath(const std::string& path)
{
    // realpath with a null buffer allocates its result, hence free as the deleter; any failure,
    // such as a missing component, gives an empty string.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

std::string linkTargetOf(const std::string& path)
{
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    // readlink writes no terminating zero, and a length that fills the whole buffer may be cut
    // off, so that case also gives an empty target.
    return length > 0 && std::size_t(length) < sizeof target ? std::string(target, std::size_t(length)) : std::string();
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    // Space, tab and carriage return are trimmed at both ends, so a CRLF line "  /srv/p\r" gives
    // "/srv/p"; an all-blank line gives empty.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

ActiveProjectFolders::ActiveProjectFolders(std::string systemRoot)
    : m_systemRoot(std::move(systemRoot))
{
}

std::string ActiveProjectFolders::accountFolder(uid_t user) const
{
    const passwd* entry = ::getpwuid(user);
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        return {};
    const std::string home = realPath(m_systemRoot + entry->pw_dir);
    if (home.empty())
        return {};
    // A home that resolves to "/" gives "/.config/corvane", not "//.config/corvane".
    return (home == "/" ? std::string() : home) + ACCOUNT_SUBFOLDER;
}

std::string ActiveProjectFolders::administratorFolder() const
{
    const std::string named = administratorsNamedFolder();
    return named.empty() ? std::string() : resolved(named);
}

std::string ActiveProjectFolders::administratorsNamedFolder() const
{
    const std::string named = trimmed(readAdministratorFile());
    return named.empty() || named[0] != '/' ? std::string() : named;
}

ActiveProjectFolders::Obstacle ActiveProjectFolders::administratorsFolderObstacle() const
{
    const std::string named = administratorsNamedFolder();
    std::string path;
    // Each pass takes one more component of named, "/a", then "/a/b", up to the whole path. A
    // prefix ending in '/', left by a doubled or trailing slash, adds nothing and is skipped.
    for (std::size_t start = 1; !named.empty() && start <= named.size();) {
        const std::size_t end = std::min(named.find('/', start), named.size());
        path = named.substr(0, end);
        start = end + 1;
        if (path.back() == '/')
            continue;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            const int error = errno;
            struct stat link {};
            const bool isLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
            // Only the named folder itself is made when missing.
            if (error == ENOENT && !isLink && end >= named.size())
                return {};
            // stat reports ENOENT for a dangling link and ELOOP for a loop, and the target is kept
            // with it so whyUnreachable can word both.
            return {path, error, isLink ? linkTargetOf(path) : std::string()};
        }
        if (!S_ISDIR(info.st_mode))
            return {path, ENOTDIR, {}};
        if (::access(path.c_str(), X_OK) != 0)
            return {path, errno, {}};
    }
    return {};
}

ActiveProjectFolders::Place ActiveProjectFolders::placeOf(const std::string& folder, uid_t user) const
{
    // The account's folder is made with its parent when missing, the
    // administrator's alone.
    const std::string resolvedFolder = resolved(folder);
    // administratorFolder also keeps one missing last name, so a named folder that is not yet made
    // still matches.
    if (!resolvedFolder.empty() && resolvedFolder == administratorFolder())
        return Place::Administrator;
    const std::string account = accountFolder(user);
    if (!account.empty() && resolved(folder, ACCOUNT_FOLDERS_MADE) == account)
        return Place::Account;
    return Place::Elsewhere;
}

std::string ActiveProjectFolders::resolved(const std::string& path, std::size_t missing)
{
    if (path.empty() || path[0] != '/')
        return {};
    const std::string real = realPath(path);
    if (!real.empty() || missing == 0)
        return real;
    // Only missing plain names are kept, never a dangling link.
    struct stat info {};
    const std::string name = nameOf(path);
    // Only a name that does not exist at all is kept. Any other error gives empty, and so does a
    // name lstat still finds (a dangling link), ".", "..", or the empty name after a trailing
    // slash.
    if (errno != ENOENT || ::lstat(path.c_str(), &info) == 0 || name.empty() || name == "." || name == "..")
        return {};
    // Each missing name uses up one of missing. "/home/ann/.config/corvane" with missing 2 and no
    // ".config" yet reaches realPath("/home/ann") and rebuilds both names on it.
    const std::string parent = resolved(parentOf(path), missing - 1);
    if (parent.empty())
        return {};
    return (parent == "/" ? std::string() : parent) + "/" + name;
}

std::string ActiveProjectFolders::resolvedAsFarAsItGoes(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return {};
    std::string rest;
    for (std::string part = path;; part = parentOf(part)) {
        const std::string real = realPath(part);
        if (!real.empty())
            return real == "/" ? (rest.empty() ? real : rest) : real + rest;
        if (part == "/")
            return path;
        // Built front to back: a text put before a temporary makes GCC 12
        // warn of an overlapping copy at -O3.
        std::string step(1, '/');
        step += nameOf(part);
        rest = step + rest;
    }
}

std::string ActiveProjectFolders::whyUnreachable(const Obstacle& obstacle)
{
    const std::string& folder = obstacle.folder;
    if (!obstacle.linkTarget.empty() && obstacle.error == ENOENT)
        return folder + " is a symbolic link to " + obstacle.linkTarget + ", which does not exist";
    if (!obstacle.linkTarget.empty() && obstacle.error == ELOOP)
        return folder + " is a symbolic link to " + obstacle.linkTarget
            + " that leads through more symbolic links than are followed, or round in a loop";
    switch (obstacle.error) {
    case ENOENT:
        return folder + " does not exist";
    case ENOTDIR:
        return folder + " is not a folder";
    case EACCES:
        return folder + " may not be entered";
    default:
        return folder + ": " + std::strerror(obstacle.error);
    }
}

std::string ActiveProjectFolders::parentOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string ActiveProjectFolders::nameOf(const std::string& path)
{
    // With no slash, npos + 1 wraps to 0 and the whole string is the name; "/a/" gives an empty
    // name.
    return path.substr(path.find_last_of('/') + 1);
}

bool ActiveProjectFolders::isRootsAlone(const std::string& path) const
{
    // Every step from the root down: no link, root's, written by no one else.
    std::string step = m_systemRoot.empty() ? std::string("/") : m_systemRoot;
    // start is the slash after m_systemRoot, so only steps below it are added and folders above it
    // go unchecked. With systemRoot "/tmp/r" the steps are "/tmp/r", "/tmp/r/etc" and so on down
    // to the file.
    std::size_t start = m_systemRoot.size();
    for (;;) {
        struct stat info {};
        // Group or world write refuses a step even with the sticky bit set, and lstat makes a link
        // itself refused.
        if (::lstat(step.c_str(), &info) != 0 || S_ISLNK(info.st_mode) || info.st_uid != 0
            || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return false;
        if (step.size() >= path.size())
            return true;
        const std::size_t end = path.find('/', start + 1);
        step = path.substr(0, end);
        start = end == std::string::npos ? path.size() : end;
    }
}

std::string ActiveProjectFolders::readAdministratorFile() const
{
    const std::string path = m_systemRoot + ADMINISTRATOR_FILE;
    if (!isRootsAlone(path))
        return {};
    // O_NOFOLLOW refuses a link as the file, O_NONBLOCK keeps a FIFO in its place from blocking
    // the open, and fstat then checks the object actually opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char buffer[MAX_ADMINISTRATOR_FILE_SIZE];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            text.assign(buffer, size_t(got));
    }
    ::close(fd);
    // Only the first line counts; with no newline, find gives npos and the whole text is kept.
    return text.substr(0, text.find('\n'));
}

} // namespace Corvane::Activation
