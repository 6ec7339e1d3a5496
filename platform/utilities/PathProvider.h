#pragma once

#include <QString>
#include <QStringList>

namespace Corvane::Activation {
class ActiveProjectFolders;
}

namespace Corvane::Utilities {

// Where the programs find and keep their files.
//
// The user's files (program ini files, the active project, the user
// settings) live in "<XDG config>/corvane"; the environment variable
// CORVANE_CONFIG_DIR replaces that folder. Files installed with the programs
// (the software information file, the demo project, translations) live in
// "<prefix>/share/corvane", found from the running program's folder
// "<prefix>/bin"; the environment variable CORVANE_DATA_DIR replaces it.
// Skins come from the user's own folder "<XDG data>/corvane/skins" and then
// from "corvane/skins" of each of the system's data folders (XDG_DATA_DIRS,
// the installed one among them).
// An administrator may name one folder for every account's active project
// in the root-owned file /etc/xdg/corvane/ActiveProjectFolder (see
// Activation::ActiveProjectFolders); CORVANE_CONFIG_DIR still replaces it.
class PathProvider
{
public:
    PathProvider() = delete;

    // Extension of project files, with its dot.
    static const QString CONFIG_PROJECT_EXTENSION;
    // File name of the demo project shipped with the programs.
    static const QString DEMO_PROJECT_FILENAME;
    // File name of the installed software information (INFOSW) file.
    static const QString INFOSW_FILENAME;
    // File name of the Updater program.
    static const QString UPDATER_PROGRAM_NAME;

    // The user's configuration folder (created on demand by the writers).
    static QString configPath();
    // The programs' folder in the user's cache: "<XDG cache>/corvane".
    static QString cachePath();
    // The folder of the files installed with the programs.
    static QString dataPath();
    static QString translationsPath();
    // The folder of the programs' private helpers (the activation helper,
    // the skin trial program), found from the running program's folder by
    // the way the build's install layout gives.
    static QString helpersPath();
    // The installed folder of skin files (zip archives): "skins" of
    // dataPath().
    static QString skinsDirPath();
    // The user's own folder of skin files: "<XDG data>/corvane/skins"
    // ($XDG_DATA_HOME, ~/.local/share by default).
    static QString userSkinsDirPath();
    // The folders whose skin files are offered to the user, the first
    // listed winning where two hold a file of the same name: the user's own
    // folder (made, private to the user, when missing), then "corvane/skins"
    // of each system data folder ($XDG_DATA_DIRS, /usr/local/share and
    // /usr/share by default), then the installed folder where it is not
    // among them. Where CORVANE_DATA_DIR is set (tests, runs from the build
    // tree), its "skins" folder alone.
    static QStringList skinsDirPaths();

    // The active project, the one Sentrel reads: in the administrator's
    // folder when one is named, else in the user's configuration folder.
    static QString configPrjFullName();
    // The same, with the administrator's folder as folders find it.
    static QString configPrjFullName(const Activation::ActiveProjectFolders& folders);
    // The working copy of a project (the target of loading the active
    // project and the staging file of activation), in the user's cache
    // folder: never beside the active project.
    static QString configTempFullName();
    static QString demoProjectFullName();
    // The user settings file of Sentrel.
    static QString currentUserConfigFileName();
    static QString configInfoSwFullName();
    // The running program's own ini file, named after the application name.
    static QString iniFilePath();
    // The system-wide counterparts of a file of the user's configuration
    // folder, most important first: "<folder>/corvane/<fileName>" for each
    // folder of XDG_CONFIG_DIRS (default /etc/xdg). Administrators and
    // distributions set defaults there; the user's own file overrides them.
    static QStringList systemConfigFilePaths(const QString& fileName);
    // The Updater program: CORVANE_UPDATER when set, else the program beside
    // the running one.
    static QString updaterFilePath();
    // The user's documents folder (the home folder when the desktop names
    // none): where file dialogs start when nothing better is known.
    static QString userDocumentsPath();
};

} // namespace Corvane::Utilities
