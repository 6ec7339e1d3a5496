/*
 * Opens the user's configuration folder step by step: FolderWalk reaches the home folder, then
 * open passes each remaining name to openBelow, which holds the parent open and makes a missing
 * folder. Where a root-owned folder blocks the way inside a folder of the user's, root's rights
 * are borrowed through UserRights for one call at a time. Every failure goes through stopAt, which
 * records why and where for stop() and stoppedAt().
 */
#include "AccountFolder.h"

#include "UserRights.h"
#include "activation/ActiveProjectFolders.h"

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::ActivationHelper {

using Activation::ActiveProjectFolders;
using Activation::FolderWalk;

namespace {

constexpr mode_t PRIVATE_FOLDER_MODE = 0700;

} // namespace

AccountFolder::AccountFolder(std::string folder, uid_t user, UserRights& rights, FolderWalk::StepHook hook)
    : m_folder(std::move(folder))
    , m_user(user)
    , m_rights(rights)
    , m_hook(std::move(hook))
{
}

int AccountFolder::open()
{
    std::string home = m_folder;
    std::vector<std::string> below;
    // Splits off the last ACCOUNT_FOLDERS_MADE names, inserting each at the front so they stay in
    // top-down order; with 2, "/home/u/.config/corvane" gives home "/home/u" and below {".config",
    // "corvane"}.
    for (std::size_t i = 0; i < ActiveProjectFolders::ACCOUNT_FOLDERS_MADE; ++i) {
        below.insert(below.begin(), ActiveProjectFolders::nameOf(home));
        home = ActiveProjectFolders::parentOf(home);
    }
    FolderWalk walk(home);
    walk.setStepHook(m_hook);
    int fd = walk.open();
    if (fd < 0)
        return stopAt(walk.stop(), walk.stoppedAt());
    // For "/" the path starts empty, so appending "/name" never yields "//name".
    std::string path = home == "/" ? std::string() : home;
    for (const std::string& name : below) {
        struct stat parent {};
        // The parent's owner decides in openBelow whether root's rights may be borrowed.
        if (::fstat(fd, &parent) != 0) {
            ::close(fd);
            return stopAt(FolderWalk::Stop::Failed, path);
        }
        path += '/' + name;
        const int next = openBelow(fd, parent.st_uid, path, name);
        ::close(fd);
        if (next < 0)
            return -1;
        fd = next;
    }
    return fd;
}

int AccountFolder::openBelow(int parent, uid_t parentOwner, const std::string& path, const std::string& name)
{
    int fd = FolderWalk::openIn(parent, name.c_str());
    // EEXIST means the folder was made meanwhile by someone else; it is then opened as found.
    if (fd < 0 && errno == ENOENT && (::mkdirat(parent, name.c_str(), PRIVATE_FOLDER_MODE) == 0 || errno == EEXIST))
        fd = FolderWalk::openIn(parent, name.c_str());
    // A folder of root's that the user may not even open, in the user's own.
    const bool openedAsRoot = fd < 0 && errno == EACCES && parentOwner == m_user;
    if (openedAsRoot)
        fd = openAsRoot(parent, name);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            return stopAt(FolderWalk::Stop::Link, path);
        return stopAt(errno == ENOENT ? FolderWalk::Stop::Missing : FolderWalk::Stop::Failed, path);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return stopAt(FolderWalk::Stop::Failed, path);
    }
    const bool rootsInUsersOwn = status.st_uid == 0 && m_user != 0 && parentOwner == m_user;
    if (openedAsRoot && !rootsInUsersOwn) {
        // Root's rights opened another's folder: the user goes no further.
        ::close(fd);
        errno = EACCES;
        return stopAt(FolderWalk::Stop::Failed, path);
    }
    if (rootsInUsersOwn && !giveBack(fd)) {
        ::close(fd);
        return stopAt(FolderWalk::Stop::Failed, path);
    }
    // Set at each step, so after open it tells about the final folder only.
    m_givenBack = rootsInUsersOwn;
    if (m_hook)
        m_hook(path);
    return fd;
}

int AccountFolder::openAsRoot(int parent, const std::string& name)
{
    int fd = -1;
    // errno is copied inside the call, before takeOn can change it; EACCES stands when asRoot runs
    // nothing.
    int error = EACCES;
    m_rights.asRoot([&] {
        fd = FolderWalk::openIn(parent, name.c_str());
        error = errno;
    });
    errno = error;
    return fd;
}

bool AccountFolder::giveBack(int fd)
{
    const passwd* entry = ::getpwuid(m_user);
    // With no account entry the group is -1, which leaves the folder's group unchanged.
    const gid_t group = entry ? entry->pw_gid : static_cast<gid_t>(-1);
    bool given = false;
    // True only when root's rights were borrowed and both the owner and the mode were set.
    return m_rights.asRoot([&] { given = ::fchown(fd, m_user, group) == 0 && ::fchmod(fd, PRIVATE_FOLDER_MODE) == 0; })
        && given;
}

int AccountFolder::stopAt(FolderWalk::Stop stop, const std::string& path)
{
    m_stop = stop;
    m_stoppedAt = path;
    return -1;
}

} // namespace Corvane::ActivationHelper
