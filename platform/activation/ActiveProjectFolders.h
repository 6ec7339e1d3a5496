#pragma once

#include <cstddef>
#include <string>

#include <sys/types.h>

namespace Corvane::Activation {

// The folders into which the active project may be written with an
// administrator's rights, and nowhere else:
// - the invoking user's own configuration folder, "<home>/.config/corvane",
//   the home folder taken from the user's account (never from an
//   environment, which the caller controls);
// - the folder that an administrator names in the root-owned system-wide file
//   ADMINISTRATOR_FILE (its first line, an absolute path), which every
//   account's programs then use for the active project.
// Paths are compared with their symbolic links and ".." resolved, so that no
// route through a link or ".." reaches another folder. The user's folder is
// taken below the resolved home as named, never through a link the user
// made.
class ActiveProjectFolders
{
public:
    enum class Place { Account, Administrator, Elsewhere };

    // What keeps the calling process from the administrator's folder: the
    // first folder on the way as named (the named one included) that it may
    // not enter, that is missing or no folder, or a symbolic link that leads
    // nowhere (error ENOENT, with linkTarget) or round and round (ELOOP).
    struct Obstacle
    {
        std::string folder; // empty: nothing stops it
        int error = 0;
        std::string linkTarget; // where folder leads, when it is a link
    };

    // The active project's file name, the only file written.
    static constexpr const char FILE_NAME[] = "ActiveProject.vtprj";
    // The administrator's file, beside the system-wide program settings.
    static constexpr const char ADMINISTRATOR_FILE[] = "/etc/xdg/corvane/ActiveProjectFolder";

    // systemRoot: the folder standing for "/" when the account's home folder
    // and the administrator's file are looked up (empty: the real root).
    explicit ActiveProjectFolders(std::string systemRoot = {});

    // "<home>/.config/corvane" of the account of user; empty when the user
    // has no account or the home folder does not exist.
    std::string accountFolder(uid_t user) const;
    // The folder named in the administrator's file, resolved; empty when the
    // file is missing, names no absolute path, or is not root's alone (it,
    // or a folder on the way to it, owned by another user or writable by
    // others).
    std::string administratorFolder() const;
    // That folder as the administrator's file names it, nothing resolved:
    // the way that is walked to it.
    std::string administratorsNamedFolder() const;
    // What keeps the calling process, with its own rights, from the folder
    // named in the administrator's file; nothing when no folder is named, or
    // when only the named folder itself is missing (it is made).
    Obstacle administratorsFolderObstacle() const;
    // Which of the two folders folder is, once resolved.
    Place placeOf(const std::string& folder, uid_t user) const;

    // How many folders of the account's folder path are made when missing:
    // ".config" and "corvane" below the home folder.
    static constexpr std::size_t ACCOUNT_FOLDERS_MADE = 2;

    // The absolute path with its symbolic links and ".." resolved; up to
    // missing last components that do not exist are kept as named (when they
    // are plain names). Empty when more is missing or path is not absolute.
    static std::string resolved(const std::string& path, std::size_t missing = 1);
    // The absolute path with the links and ".." of its longest part that
    // exists resolved, the rest as named: how a folder that cannot be
    // resolved is compared.
    static std::string resolvedAsFarAsItGoes(const std::string& path);
    // What an obstacle is, in a few words naming the folder.
    static std::string whyUnreachable(const Obstacle& obstacle);
    static std::string parentOf(const std::string& path);
    static std::string nameOf(const std::string& path);

private:
    bool isRootsAlone(const std::string& path) const;
    std::string readAdministratorFile() const;

    std::string m_systemRoot;
};

} // namespace Corvane::Activation
