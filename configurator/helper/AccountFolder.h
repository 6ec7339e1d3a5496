#pragma once

#include "activation/FolderWalk.h"

#include <string>

#include <sys/types.h>

namespace Corvane::ActivationHelper {

class UserRights;

// Opens the invoking user's own configuration folder, "<home>/.config/corvane",
// with the user's rights in force: the way to the home folder is walked as
// any other (no symbolic link followed), the missing folders below it are
// made the user's alone (0700). A folder there that an earlier version left
// root's, in a folder of the user's, is opened and given back to the user
// through its descriptor, the user's alone (0700) as if just made, with
// root's rights for that one call alone.
class AccountFolder
{
public:
    AccountFolder(std::string folder, uid_t user, UserRights& rights, Activation::FolderWalk::StepHook hook);

    // The open folder (the caller's to close), or -1: stop() tells why and
    // stoppedAt() names the folder at which the walk stopped.
    int open();
    Activation::FolderWalk::Stop stop() const { return m_stop; }
    const std::string& stoppedAt() const { return m_stoppedAt; }
    // Whether the folder opened was given back to the user.
    bool givenBack() const { return m_givenBack; }

private:
    int openBelow(int parent, uid_t parentOwner, const std::string& path, const std::string& name);
    int openAsRoot(int parent, const std::string& name);
    bool giveBack(int fd);
    int stopAt(Activation::FolderWalk::Stop stop, const std::string& path);

    std::string m_folder;
    uid_t m_user;
    UserRights& m_rights;
    Activation::FolderWalk::StepHook m_hook;
    Activation::FolderWalk::Stop m_stop = Activation::FolderWalk::Stop::None;
    std::string m_stoppedAt;
    bool m_givenBack = false;
};

} // namespace Corvane::ActivationHelper
