#pragma once

#include <functional>
#include <vector>

#include <sys/types.h>

namespace Corvane::ActivationHelper {

// Takes on a user's file rights, ids and groups, for as long as it lives:
// only the effective ids change, so that root's come back afterwards (and the
// user can neither signal nor trace the process meanwhile). Run by the user
// itself, nothing changes.
class UserRights
{
public:
    // The exit code when root's rights cannot be taken back.
    static constexpr int CANNOT_RESTORE = 4;

    explicit UserRights(uid_t user);
    ~UserRights();

    UserRights(const UserRights&) = delete;
    UserRights& operator=(const UserRights&) = delete;

    // Whether the user's rights are in force.
    bool ok() const { return m_ok; }
    // Runs what with root's rights, then takes the user's on again; false,
    // without running it, when there are no root's rights to go back to.
    bool asRoot(const std::function<void()>& what);

private:
    bool takeOn();
    void giveBack();

    uid_t m_user;
    gid_t m_group = 0;
    std::vector<gid_t> m_groups;
    std::vector<gid_t> m_savedGroups;
    gid_t m_savedGid = 0;
    bool m_changed = false;
    bool m_ok = false;
};

} // namespace Corvane::ActivationHelper
