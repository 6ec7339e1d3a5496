#pragma once

#include <QString>

#include <functional>

// Checks a writer that makes the folder it writes in, in the user's XDG
// places: a missing folder named leaf, whose parent is missing too, is made
// with its parent, both of mode 0700; a folder named leaf that exists with
// mode 0755 (made by someone else) is written in and keeps its mode. The
// umask is 022 meanwhile. writeIn(folder) points the writer at folder
// (through the environment or a setter), writes and returns whether it
// wrote. Fails the current test otherwise.
class PrivateFolderCheck
{
public:
    PrivateFolderCheck() = delete;

    static void run(const QString& leaf, const std::function<bool(const QString& folder)>& writeIn);
    // The permission bits of path itself (a link is not followed); -1 when
    // nothing is there.
    static int permissionsOf(const QString& path);
};
