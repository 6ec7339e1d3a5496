// corvane-activate-project -- SOURCE DESTINATION
//
// Run as root through pkexec by the Configurator when the active project's
// folder is not writable by the user. Puts the project SOURCE in place as
// DESTINATION atomically (AtomicWrite::FileReplacer, shared with the
// programs' own writer): the content goes into an unnamed file in
// DESTINATION's folder (O_TMPFILE), is synced, given a hidden temporary name
// beside DESTINATION and renamed over it, then the folder is synced. On file
// systems without unnamed files the temporary is named from the start; such
// temporaries that a killed helper or writer left are removed by the next
// run (a live writer's, which it holds locked, stay); no other file beside
// DESTINATION is touched.
//
// The project goes into one of two folders (Activation::ActiveProjectFolders)
// and nowhere else: the invoking user's own configuration folder, found from
// the user's account, or the folder an administrator names in
// /etc/xdg/corvane/ActiveProjectFolder. Any other destination, also one
// reached through a symbolic link or "..", is refused with its own exit code
// (5), so that no folder from which the system runs or sources files
// (profile.d, bash_completion.d, cron.d, ...) can be written. SOURCE is opened
// and read with the rights of the user who ran pkexec (PKEXEC_UID; the real
// user when run without pkexec), so no file that user cannot read gets
// copied, and it must read as a project (an XML document whose root is
// <project> with an id and a version).
//
// The folder is reached one step at a time from "/" (Activation::FolderWalk),
// each step opened relative to the one held open before it with no symbolic
// link followed, and the file is made and renamed relative to the folder
// held open: nothing put in the place of a folder after its step is
// followed.
// - The administrator's folder: root writes it, so every folder on the way,
//   the named one included, must be root's alone (no other owner, no write
//   right of a group or of others without the sticky bit); else code 5,
//   naming the folder. A link root owns there (/srv -> /data/srv) is root's
//   choice and is followed, if it still leads where it did when the
//   destination was checked; one another account owns is refused, naming
//   where it leads. Only the named folder itself is made when missing, and
//   only a folder this helper's mkdirat made is given root's owner and mode:
//   one that takes the name meanwhile is checked as any folder on the way.
//   The project there belongs to root and is readable by all (0644), as the
//   folder is (0755): every account's programs read it.
// - The user's own folder: root's rights are not needed there, and none are
//   used: the way is walked and the file written with the user's own ids and
//   groups. The missing ".config" and "corvane" are made the user's alone
//   (0700); a new project (with the gateways' passwords) is the user's alone
//   (0600), a replaced one keeps its mode. A folder there that an earlier
//   version left root's is given back to the user through the descriptor held
//   open, the user's alone (0700), and no file in it is touched as root; the
//   project replaced in it is then the user's alone (0600) too.
// No shell is involved and no path is interpreted.
#include "AccountFolder.h"
#include "UserRights.h"
#include "activation/ActiveProjectFolders.h"
#include "activation/FolderWalk.h"
#include "atomicwrite/FileReplacer.h"

#include <QByteArray>
#include <QUuid>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Corvane::Activation::ActiveProjectFolders;
using Corvane::Activation::FolderWalk;
using Corvane::ActivationHelper::AccountFolder;
using Corvane::ActivationHelper::UserRights;
using Place = ActiveProjectFolders::Place;

enum ExitCode { Ok = 0, Usage = 2, Refused = 3, Failed = 4, WrongDestination = 5 };

constexpr off_t MAX_PROJECT_SIZE = 32 * 1024 * 1024;
constexpr mode_t USERS_FILE_MODE = 0600;
constexpr mode_t SHARED_FILE_MODE = 0644;
constexpr mode_t SHARED_FOLDER_MODE = 0755;

int fail(int code, const std::string& what)
{
    std::fprintf(stderr, "corvane-activate-project: %s: %s\n", what.c_str(), errno ? std::strerror(errno) : "refused");
    return code;
}

int refuse(const std::string& what, int code = Refused)
{
    errno = 0;
    return fail(code, what);
}

// The folder standing for "/" where the account's home folder and the
// administrator's file are looked up: the real root, but in the helper
// built for the tests, which takes a fake one from its environment.
std::string systemRoot()
{
#ifdef CORVANE_FAKE_ROOT_VARIABLE
    const char* root = std::getenv(CORVANE_FAKE_ROOT_VARIABLE);
    return root ? std::string(root) : std::string();
#else
    return {};
#endif
}

// Who owns a file or folder, and its mode.
struct Owner
{
    uid_t user;
    gid_t group;
    mode_t mode;
};

// A new project in place: the administrator's belongs to root and is
// readable by all, the user's is the user's alone (the user's own group when
// the user has an entry).
Owner newProjectOwner(Place place, uid_t user)
{
    if (place == Place::Administrator)
        return {0, 0, SHARED_FILE_MODE};
    const passwd* entry = ::getpwuid(user);
    return {user, entry ? entry->pw_gid : static_cast<gid_t>(-1), USERS_FILE_MODE};
}

// Gives an open file or folder its owner and mode; without root (run by
// hand) it stays its maker's.
bool giveOwnerAndMode(int fd, Owner owner)
{
    const bool owned = ::fchown(fd, owner.user, owner.group) == 0 || errno == EPERM;
    return owned && ::fchmod(fd, owner.mode) == 0;
}

// Makes the missing folder name in parent with its owner and mode, and
// returns it open. Only a folder this very call made gets them: when the name
// is taken meanwhile (another account may put its own folder there in a
// folder that the sticky bit shares), what bears it is opened as found, for
// the walk to check like any other folder on the way. A folder made here
// cannot be swapped afterwards: the parent is root's alone, or sticky, where
// only root may move root's folder.
int makeFolder(int parent, const char* name, Owner owner)
{
    if (::mkdirat(parent, name, 0700) != 0)
        return errno == EEXIST ? FolderWalk::openIn(parent, name) : -1;
    const int fd = FolderWalk::openIn(parent, name);
    if (fd < 0)
        return -1;
    struct stat made {};
    if (::fstat(fd, &made) != 0 || made.st_uid != ::geteuid()) {
        ::close(fd);
        errno = EEXIST;
        return -1;
    }
    if (!giveOwnerAndMode(fd, owner)) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// The user who asked for the copy: pkexec's caller, else the real user.
std::optional<uid_t> invokingUser()
{
    const char* text = std::getenv("PKEXEC_UID");
    if (!text)
        return ::getuid();
    if (*text == '\0' || std::strlen(text) > 10 || std::strspn(text, "0123456789") != std::strlen(text))
        return std::nullopt;
    const unsigned long long value = std::strtoull(text, nullptr, 10);
    if (value >= static_cast<unsigned long long>(static_cast<uid_t>(-1)))
        return std::nullopt;
    return static_cast<uid_t>(value);
}

// Reads all of fd, a regular file of at most MAX_PROJECT_SIZE bytes; errno
// is 0 when the file is of another kind or too large.
std::optional<QByteArray> readRegular(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    errno = 0;
    if (!S_ISREG(info.st_mode) || info.st_size > MAX_PROJECT_SIZE)
        return std::nullopt;
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return data;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        data.append(buffer, got);
        if (data.size() > MAX_PROJECT_SIZE) {
            errno = 0;
            return std::nullopt;
        }
    }
}

std::optional<QByteArray> readSource(const std::string& path)
{
    // O_NONBLOCK: a FIFO named as the source must not hang the helper.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> content = readRegular(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return content;
}

// A whole, well-formed XML document whose root is <project id= version=>.
bool readsAsProject(const QByteArray& data)
{
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("project"))
        return false;
    bool versionOk = false;
    static_cast<void>(xml.attributes().value(QLatin1String("version")).toInt(&versionOk));
    if (!versionOk || QUuid(xml.attributes().value(QLatin1String("id")).toString()).isNull())
        return false;
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

// The owner and mode of the project in place: the administrator's folder's
// is root's, readable by all; in the user's folder the user writes it, and a
// replaced project keeps its mode and, where the user is in it, its group; a
// new one, and one in a folder just given back to the user (left root's and
// readable by all by an earlier version), is the user's alone.
Owner projectOwner(Place place, uid_t user, const struct stat* replaced, bool folderGivenBack)
{
    if (place == Place::Account && replaced && !folderGivenBack)
        return {user, replaced->st_gid, mode_t(replaced->st_mode & 07777)};
    return newProjectOwner(place, user);
}

// Runs the program that the environment variable names with the folder
// just reached: in the helper built for the tests alone, a seam to change the
// folders between two steps of the walk (CORVANE_WALK_STEP) or between the
// look that finds a folder missing and its making (CORVANE_WALK_MAKE).
FolderWalk::StepHook testHook([[maybe_unused]] const char* variable)
{
#ifdef CORVANE_FAKE_ROOT_VARIABLE
    const char* program = std::getenv(variable);
    if (!program || *program == '\0')
        return {};
    return [program = std::string(program)](const std::string& folder) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl(program.c_str(), program.c_str(), folder.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    };
#else
    return {};
#endif
}

FolderWalk::StepHook stepHook()
{
    return testHook("CORVANE_WALK_STEP");
}

int walkFailure(const FolderWalk& walk)
{
    switch (walk.stop()) {
    case FolderWalk::Stop::OthersMayChange:
        return refuse(walk.stoppedAt() + " may be changed by another account than root: nothing is written below it",
                      WrongDestination);
    case FolderWalk::Stop::OthersLink:
        return refuse(walk.stoppedAt() + " is a symbolic link to " + walk.linkTarget()
                          + " that another account than root owns: nothing is written through it",
                      WrongDestination);
    case FolderWalk::Stop::Link:
    case FolderWalk::Stop::Missing:
        return fail(WrongDestination, "the way to " + walk.stoppedAt() + " changed");
    default:
        return fail(Failed, "cannot open or create " + walk.stoppedAt());
    }
}

// The administrator's folder, root's alone all the way from "/"; the named
// folder itself is made when missing. The links root put on the way are
// followed, and must lead where they led when the destination was checked
// (resolved): a way changed meanwhile is refused.
int openAdministratorsFolder(const std::string& folder, const std::string& resolved)
{
    FolderWalk walk(folder);
    walk.setRootsAloneRequired(true);
    walk.setMaker(1, [](int parent, const char* name) {
        return makeFolder(parent, name, Owner{0, 0, SHARED_FOLDER_MODE});
    });
    walk.setStepHook(stepHook());
    walk.setMakeHook(testHook("CORVANE_WALK_MAKE"));
    walk.setExpectedFolder(resolved);
    const int fd = walk.open();
    if (fd < 0 && walk.stop() == FolderWalk::Stop::Elsewhere)
        return -refuse("the way to " + folder + " changed: it leads to " + walk.stoppedAt(), WrongDestination);
    return fd >= 0 ? fd : -walkFailure(walk);
}

int install(const QByteArray& content, int folder, const std::string& destination, Place place, uid_t user,
            bool folderGivenBack = false)
{
    const std::string name = ActiveProjectFolders::nameOf(destination);
    struct stat existing {};
    const bool replacing = ::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return refuse("the destination is not a regular file", WrongDestination);
    Corvane::AtomicWrite::FileReplacer replacer(folder, name);
    replacer.setCreateMode(USERS_FILE_MODE);
    replacer.setFinish([owner = projectOwner(place, user, replacing ? &existing : nullptr, folderGivenBack)](int fd) {
        return giveOwnerAndMode(fd, owner);
    });
    if (!replacer.replace(content.constData(), size_t(content.size())))
        return fail(Failed, "cannot replace " + destination);
    return Ok;
}

// Where the destination lies, its folder resolved (empty when Elsewhere).
Place placeOfDestination(const std::string& destination, uid_t user, std::string& folder)
{
    const ActiveProjectFolders folders(systemRoot());
    const Place place = folders.placeOf(ActiveProjectFolders::parentOf(destination), user);
    // The administrator's folder is walked to as named: a link put on that
    // way stops the walk instead of leading it elsewhere.
    folder = place == Place::Account ? folders.accountFolder(user) : folders.administratorsNamedFolder();
    return folder.empty() ? Place::Elsewhere : place;
}

int readProject(const std::string& source, uid_t user, QByteArray& project)
{
    std::optional<QByteArray> content;
    int readError = 0;
    {
        const UserRights rights(user);
        if (!rights.ok())
            return refuse("cannot take on the rights of user " + std::to_string(user));
        content = readSource(source);
        readError = errno;
    }
    if (!content) {
        errno = readError;
        if (errno == EACCES || errno == EPERM || errno == 0)
            return fail(Refused, "the invoking user cannot read " + source + " as a project file");
        return fail(Failed, "cannot read " + source);
    }
    if (!readsAsProject(*content))
        return refuse(source + " is not a project");
    project = *content;
    return Ok;
}

int activateAsAdministrator(const QByteArray& project, const std::string& folderPath, const std::string& destination)
{
    const int folder = openAdministratorsFolder(folderPath, ActiveProjectFolders(systemRoot()).administratorFolder());
    if (folder < 0)
        return -folder;
    const int code = install(project, folder, destination, Place::Administrator, 0);
    ::close(folder);
    return code;
}

int activateAsUser(const QByteArray& project, const std::string& folderPath, const std::string& destination,
                   uid_t user, UserRights& rights)
{
    AccountFolder account(folderPath, user, rights, stepHook());
    const int folder = account.open();
    if (folder < 0) {
        if (account.stop() == FolderWalk::Stop::Failed)
            return fail(Failed, "cannot open or create " + account.stoppedAt());
        return fail(WrongDestination, "the way to " + account.stoppedAt() + " changed");
    }
    const int code = install(project, folder, destination, Place::Account, user, account.givenBack());
    ::close(folder);
    return code;
}

// A destination in neither folder. The administrator's folder may be the
// one meant while it cannot be resolved (a link on its way leads nowhere or
// round in a loop): that is said, naming the folder as written, then where
// its way leads.
int refuseElsewhere(const std::string& folder)
{
    const ActiveProjectFolders folders(systemRoot());
    const std::string named = folders.administratorsNamedFolder();
    const ActiveProjectFolders::Obstacle obstacle = folders.administratorsFolderObstacle();
    if (!named.empty() && !obstacle.folder.empty()
        && ActiveProjectFolders::resolvedAsFarAsItGoes(folder) == ActiveProjectFolders::resolvedAsFarAsItGoes(named))
        return refuse("the folder " + named + " named in " + ActiveProjectFolders::ADMINISTRATOR_FILE
                          + " cannot be reached: " + ActiveProjectFolders::whyUnreachable(obstacle),
                      WrongDestination);
    return refuse(folder + " is neither the invoking user's configuration folder nor the folder named in "
                      + ActiveProjectFolders::ADMINISTRATOR_FILE,
                  WrongDestination);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::strcmp(argv[1], "--") != 0) {
        std::fprintf(stderr, "usage: corvane-activate-project -- SOURCE DESTINATION\n");
        return Usage;
    }
    const std::string source = argv[2];
    const std::string destination = argv[3];
    if (source.empty() || destination.empty() || source[0] != '/' || destination[0] != '/')
        return refuse("paths must be absolute");
    if (ActiveProjectFolders::nameOf(destination) != ActiveProjectFolders::FILE_NAME)
        return refuse("the destination is not named " + std::string(ActiveProjectFolders::FILE_NAME),
                      WrongDestination);

    const std::optional<uid_t> user = invokingUser();
    if (!user)
        return refuse("PKEXEC_UID is not a user id");
    std::string folderPath;
    const Place place = placeOfDestination(destination, *user, folderPath);
    if (place == Place::Elsewhere)
        return refuseElsewhere(ActiveProjectFolders::parentOf(destination));
    QByteArray project;
    if (const int code = readProject(source, *user, project); code != Ok)
        return code;
    if (place == Place::Administrator)
        return activateAsAdministrator(project, folderPath, destination);
    // Nothing under the user's home is touched with root's rights.
    UserRights rights(*user);
    if (!rights.ok())
        return refuse("cannot take on the rights of user " + std::to_string(*user));
    return activateAsUser(project, folderPath, destination, *user, rights);
}
