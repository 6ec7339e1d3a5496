#pragma once

#include "activation/ActiveProjectFolders.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

class QWidget;

namespace Corvane::Configurator {

// Puts a written project file in place as the active project. The file is
// replaced atomically: directly when the user may write the folder, else by
// the root-owned helper run through pkexec with the paths as separate
// arguments ("pkexec <helper> -- <source> <destination>"). The helper writes
// only into the user's own configuration folder or the folder an
// administrator names (Activation::ActiveProjectFolders), the latter only
// when root alone may change every folder on the way to it; any other
// destination is refused here before anyone is asked for a password.
// Whoever writes it, the project in the administrator's folder is readable by
// every account (0644, a folder made 0755, or, in a folder that gives its
// group write, one that keeps that group, its write and set-group-ID bits);
// the user's own copy, with the gateways' passwords, is the user's alone.
// Success only once the active file reads back with the project's id and
// version; a project in the administrator's folder that other accounts cannot
// reach is told apart.
class ProjectActivator
{
public:
    enum class Result {
        Activated,
        CopyFailed,   // the direct or the privileged copy failed
        NoPkexec,     // the folder needs privileges and pkexec is missing
        Dismissed,    // the user dismissed or refused pkexec's authorisation (126)
        AuthorisationFailed, // pkexec could not authorise: wrong password, no agent (127)
        DestinationRefused,  // not a folder the helper writes (checked first; helper's 5)
        FolderOthersMayChange, // the administrator's folder, or one on the way, is not root's alone (refusedFolder())
        NotVerified,  // the file in place is not the project
        LinkOthersOwn, // a link on the way to the administrator's folder is another account's (refusedFolder())
        ActivatedOutOfOthersReach, // activated, but other accounts cannot search unreachableFolder()
        AdministratorsFolderUnreachable, // the administrator's folder is out of this account's reach (obstacle())
        FolderNotWritable, // the user may not write refusedFolder(), in a way the user shares with others
    };

    // Runs program with arguments and returns its exit code, or -1 when it
    // could not be started or crashed.
    using Runner = std::function<int(const QString& program, const QStringList& arguments)>;

    ProjectActivator();

    Result activate(const QString& source, const QString& destination, const QUuid& id, int version);
    // What refuses to write destination before anything is asked or written:
    // an administrator's folder this account cannot reach, whatever the
    // destination (AdministratorsFolderUnreachable: nothing is written
    // elsewhere in its place), or a folder the user may not write whose
    // privileged copy is refused (DestinationRefused, FolderOthersMayChange,
    // FolderNotWritable, LinkOthersOwn, NoPkexec); Activated when nothing
    // does.
    Result refusal(const QString& destination);

    // "<helper> -- <source> <destination>", the paths made absolute and the
    // destination's folder without symbolic links (see withoutLinks()).
    static QStringList pkexecArguments(const QString& helper, const QString& source, const QString& destination);
    // The absolute destination with the symbolic links of its folder (or,
    // while that is to be made, of its parent) resolved: the helper refuses
    // a path through a link, which a home folder may well hold.
    static QString withoutLinks(const QString& destination);
    // Whether the user may create or replace a file in path's folder.
    static bool isFolderWritable(const QString& path);
    // Replaces destination with source's content; a new file is the user's
    // alone (0600), a replaced one keeps its mode. On failure reason, if
    // given, tells the user why; destination is then as it was.
    static bool copyDirectly(const QString& source, const QString& destination, QString* reason = nullptr);
    // Replaces destination with source's content readable by every account:
    // the file 0644 however it was before, a missing folder made 0755 and a
    // folder of the user's that others may not read opened to them. On
    // failure as copyDirectly().
    static bool copyShared(const QString& source, const QString& destination, QString* reason = nullptr);

    void setRunner(Runner runner) { m_runner = std::move(runner); }
    void setPkexecPath(const QString& path) { m_pkexecPath = path; }
    void setHelperPath(const QString& path) { m_helperPath = path; }
    // How activate() decides whether the folder needs privileges.
    void setFolderWritableCheck(std::function<bool(const QString&)> check) { m_folderWritable = std::move(check); }
    // The folder standing for "/" where the account's home folder and the
    // administrator's file are looked up (empty: the real root).
    void setSystemRoot(const QString& root);
    // The user's own configuration folder, as the helper finds it.
    QString accountFolder() const;
    // The folder that others than root may change, after FolderOthersMayChange,
    // the link another account owns, after LinkOthersOwn, or the folder the
    // user may not write, after FolderNotWritable.
    QString refusedFolder() const { return m_refusedFolder; }
    // The refused folder's owner (name, else number) and mode (octal, four
    // digits), after FolderNotWritable.
    QString refusedFolderOwner() const { return m_refusedFolderOwner; }
    QString refusedFolderMode() const { return m_refusedFolderMode; }
    // The folder the administrator names, as written, and what keeps this
    // account from it, after AdministratorsFolderUnreachable.
    QString administratorsNamedFolder() const;
    const Activation::ActiveProjectFolders::Obstacle& obstacle() const { return m_obstacle; }
    // Where that link leads.
    QString refusedLinkTarget() const { return m_refusedLinkTarget; }
    // The folder on the way to the administrator's that other accounts may
    // not search (or the project, when they may not read it), after
    // ActivatedOutOfOthersReach.
    QString unreachableFolder() const { return m_unreachableFolder; }
    // Why the user's own copy failed, after CopyFailed; empty when the
    // privileged copy failed.
    QString copyFailure() const { return m_copyFailure; }
    QString pkexecPath() const { return m_pkexecPath; }
    QString helperPath() const { return m_helperPath; }
    // The helper installed with the program: CORVANE_ACTIVATE_HELPER when
    // set, else the one among the program's private helpers.
    static QString defaultHelperPath();
    // Runs program and waits, keeping the window disabled meanwhile.
    static int runWaiting(const QString& program, const QStringList& arguments, QWidget* window);

private:
    Result copyPrivileged(const QString& source, const QString& destination);
    // What refuses the privileged copy before pkexec is run.
    Result privilegedRefusal(const QString& destination);
    bool isHelpersDestination(const QString& destination) const;
    // Walks to the administrator's folder as the helper does: the first
    // folder on the way that is no folder or that others than root may
    // change, or a link another account owns, sets m_refusedFolder.
    Result administratorsWayRefusal();
    // A way that others than root may change, which the user may write too:
    // a folder shared by an office's members, where each writes directly.
    // The folder that stops the user's write is refused (FolderNotWritable).
    Result sharedWayRefusal(const QString& destination);
    // Whether the folder the administrator names is out of this account's
    // reach (sets m_obstacle), unless CORVANE_CONFIG_DIR replaces it.
    bool isAdministratorsFolderOutOfReach();
    bool isAdministratorsFolder(const QString& destination) const;
    // The first folder on the way to destination's that other accounts may
    // not search, else destination when they may not read it; empty when
    // they reach it.
    QString outOfOthersReach(const QString& destination) const;

    Runner m_runner;
    QString m_pkexecPath;
    QString m_helperPath;
    std::function<bool(const QString&)> m_folderWritable;
    Activation::ActiveProjectFolders m_folders;
    QString m_refusedFolder;
    QString m_refusedLinkTarget;
    QString m_unreachableFolder;
    QString m_copyFailure;
    QString m_refusedFolderOwner;
    QString m_refusedFolderMode;
    Activation::ActiveProjectFolders::Obstacle m_obstacle;
};

} // namespace Corvane::Configurator
