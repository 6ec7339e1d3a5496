#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace Corvane::Activation {

// Opens a folder one step at a time from "/": each folder on the way is
// opened relative to the one held open before it (openat with O_NOFOLLOW and
// O_DIRECTORY), so that no symbolic link on the way is followed and nothing
// put in the place of a folder after its step is ever reached through the
// name again. Where the folder is to be root's alone, every step must be a
// folder that only root may change (see othersMayChange), "/" included; a
// symbolic link that root owns in such a folder (as "/srv -> /data/srv") is
// root's choice too: its target is walked from "/" by the same rule, at most
// MAX_LINKS_FOLLOWED of them. A link another account owns is never followed.
class FolderWalk
{
public:
    enum class Stop {
        None,            // the folder is open
        Link,            // a step is a symbolic link or no folder (too many links: ELOOP)
        OthersLink,      // a step is a symbolic link another account owns (linkTarget())
        Elsewhere,       // the way leads elsewhere than the folder expected (a link changed)
        OthersMayChange, // a step may be changed by another account than root
        Missing,         // a step is missing and is not to be made
        Failed,          // another error (errno in error())
    };

    // Runs after each step, once that folder is open and checked, with its
    // path: a seam to see what a change between two steps does.
    using StepHook = std::function<void(const std::string& folder)>;
    // Runs when a folder to be made was found missing, just before it is
    // made, with its path: a seam to see what appears between the look and
    // the make.
    using MakeHook = std::function<void(const std::string& folder)>;
    // Makes the missing folder name in parent and returns it open (or -1,
    // errno set).
    using Maker = std::function<int(int parent, const char* name)>;

    // More symbolic links than any layout needs: a loop ends here.
    static constexpr int MAX_LINKS_FOLLOWED = 40;

    explicit FolderWalk(std::string folder);

    void setRootsAloneRequired(bool required) { m_rootsAlone = required; }
    // The last count folders of the path are made by maker when missing.
    void setMaker(std::size_t count, Maker maker);
    void setStepHook(StepHook hook) { m_hook = std::move(hook); }
    void setMakeHook(MakeHook hook) { m_makeHook = std::move(hook); }
    // The folder the walk must end in, as its folders name it with every
    // link followed (resolved when the destination was checked): a way that
    // leads elsewhere stops before anything is made off it.
    void setExpectedFolder(std::string folder) { m_expected = std::move(folder); }

    // The open folder (the caller's to close), or -1: stop() tells why and
    // stoppedAt() names the folder at which the walk stopped.
    int open();
    Stop stop() const { return m_stop; }
    const std::string& stoppedAt() const { return m_stoppedAt; }
    int error() const { return m_error; }
    // Where the link at which the walk stopped leads (after OthersLink).
    const std::string& linkTarget() const { return m_linkTarget; }

    // Whether anyone but root may change what a folder of this status
    // holds: another owner, or write rights of its group or of others not
    // held back by the sticky bit.
    static bool othersMayChange(const struct stat& status);
    // Opens the folder name in parent, no symbolic link followed.
    static int openIn(int parent, const char* name);
    // The names of an absolute path's folders, "/" left out.
    static std::vector<std::string> componentsOf(const std::string& path);

private:
    // A name still to walk, and whether it is made when missing: only the
    // last names of the folder asked for, never one a link led to.
    struct Step
    {
        std::string name;
        bool makeable = false;
    };

    // The steps of the folder asked for; false, stopped, when it names "." or "..".
    bool namedSteps(std::vector<Step>& steps);
    int openRoot();
    int step(int parent, const std::string& path, const Step& next, std::string& linkTarget);
    bool isOffTheExpectedWay(const std::string& path) const;
    int linkStep(int parent, const std::string& path, const std::string& name, std::string& linkTarget);
    bool accepted(int fd, const std::string& path);
    int stopAt(Stop stop, const std::string& path, int error);

    std::string m_folder;
    bool m_rootsAlone = false;
    std::size_t m_madeCount = 0;
    Maker m_maker;
    StepHook m_hook;
    MakeHook m_makeHook;
    std::string m_linkTarget;
    std::string m_expected;
    Stop m_stop = Stop::None;
    std::string m_stoppedAt;
    int m_error = 0;
};

} // namespace Corvane::Activation
