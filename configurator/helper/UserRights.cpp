/*
 * Switches the process's effective ids and groups to a user's and back. The constructor saves
 * root's groups and gid and takes the user's on. asRoot restores root's around one call, and the
 * destructor restores them for good. A failed switch back exits with CANNOT_RESTORE.
 */
#include "UserRights.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace Corvane::ActivationHelper {

UserRights::UserRights(uid_t user)
    : m_user(user)
{
    // Already the user: nothing is saved or changed, so asRoot later returns false.
    if (::geteuid() == user) {
        m_ok = true;
        return;
    }
    const passwd* entry = ::getpwuid(user);
    if (::geteuid() != 0 || !entry)
        return;
    const int savedCount = ::getgroups(0, nullptr);
    m_savedGroups.resize(size_t(std::max(savedCount, 0)));
    if (savedCount < 0 || ::getgroups(savedCount, m_savedGroups.data()) < 0)
        return;
    int count = 64;
    m_groups.resize(static_cast<size_t>(count));
    // getgrouplist fails when the list is too small and sets count to the size needed, so the list
    // grows and is asked again.
    while (::getgrouplist(entry->pw_name, entry->pw_gid, m_groups.data(), &count) < 0)
        m_groups.resize(size_t(count));
    m_groups.resize(size_t(count));
    m_group = entry->pw_gid;
    m_savedGid = ::getegid();
    m_changed = true;
    m_ok = takeOn();
}

UserRights::~UserRights()
{
    // This also restores after a takeOn that failed partway, since m_changed is set before it.
    if (m_changed)
        giveBack();
}

bool UserRights::takeOn()
{
    // Groups and gid are set first, while the effective uid is still root's; after seteuid the
    // process could no longer change them.
    return ::setgroups(m_groups.size(), m_groups.data()) == 0 && ::setegid(m_group) == 0 && ::seteuid(m_user) == 0;
}

void UserRights::giveBack()
{
    // Root's uid comes back first, since the gid and groups can only be restored with it.
    if (::seteuid(0) != 0 || ::setegid(m_savedGid) != 0
        || ::setgroups(m_savedGroups.size(), m_savedGroups.data()) != 0) {
        // Never go on with rights half restored.
        std::fprintf(stderr, "corvane-activate-project: cannot restore the rights\n");
        std::_Exit(CANNOT_RESTORE);
    }
}

bool UserRights::asRoot(const std::function<void()>& what)
{
    if (!m_changed || !m_ok)
        return false;
    giveBack();
    what();
    if (!takeOn()) {
        std::fprintf(stderr, "corvane-activate-project: cannot take on the user's rights again\n");
        std::_Exit(CANNOT_RESTORE);
    }
    return true;
}

} // namespace Corvane::ActivationHelper
