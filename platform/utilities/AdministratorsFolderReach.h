#pragma once

#include <QString>

namespace Corvane::Activation {
class ActiveProjectFolders;
}

namespace Corvane::Utilities {

// Whether this account reaches the folder an administrator names for every
// account's active project (Activation::ActiveProjectFolders), where that
// folder decides where the active project is (PathProvider).
class AdministratorsFolderReach
{
public:
    AdministratorsFolderReach() = delete;

    // Whether CORVANE_CONFIG_DIR names the user's folder, which then holds
    // the active project whatever an administrator names.
    static bool isReplacedByConfigDir();
    // Why this account cannot reach the folder an administrator names, for
    // the log: the folder as named, then what stops the way to it. Empty
    // when it is reached, none is named or CORVANE_CONFIG_DIR replaces it.
    static QString outOfReach();
    static QString outOfReach(const Activation::ActiveProjectFolders& folders);
};

} // namespace Corvane::Utilities
