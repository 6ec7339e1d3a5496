#pragma once

#include <QString>

#include <sys/types.h>

namespace Corvane::Xdg {

// Makes the folders that the programs keep their files in, in the user's
// XDG places (configuration, state, cache, data) or below them: each missing
// folder of a path, its parents too, is made with mode 0700, as the XDG Base
// Directory standard asks, since what is kept there (projects holding
// the gateways' passwords, settings, logs) is the user's alone. A folder
// that exists already keeps its mode, whoever made it.
class PrivateFolder
{
public:
    PrivateFolder() = delete;

    static constexpr mode_t MODE = 0700;

    // Makes path and its missing parents; true when path is a folder then.
    static bool make(const QString& path);
};

} // namespace Corvane::Xdg
