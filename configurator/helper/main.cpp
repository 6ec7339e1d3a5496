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
// Root's rights serve only to write DESTINATION. SOURCE is opened and read
// with the rights of the user who ran pkexec (PKEXEC_UID; the real user
// when run without pkexec), so no file that user cannot read gets copied,
// and it must read as a project (an XML document whose root is <project>
// with an id and a version). DESTINATION must be named "ActiveProject.vtprj",
// the active project's own name, so that no other file of the system (such
// as /etc/nologin) can be made or replaced through the helper.
//
// Refuses relative paths, a destination that is a folder or a symbolic link
// and a path through a symbolic link. Only DESTINATION's own folder is made
// (mode 0755) when missing, only when it bears the programs' folder name
// ("corvane") and only in a folder that exists. The project holds the
// gateways' passwords: a new file belongs to the invoking user (who runs the
// control program that reads it) and has mode 0600; a replaced one keeps its
// owner and mode. No shell is involved and no path is interpreted.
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
#include <unistd.h>

namespace {

enum ExitCode { Ok = 0, Usage = 2, Refused = 3, Failed = 4 };

// The only file the helper writes, and the only folder it makes.
constexpr const char ACTIVE_PROJECT_NAME[] = "ActiveProject.vtprj";
constexpr const char PROGRAMS_FOLDER_NAME[] = "corvane";
constexpr off_t MAX_PROJECT_SIZE = 32 * 1024 * 1024;
constexpr mode_t NEW_FILE_MODE = 0600;
constexpr mode_t NEW_FOLDER_MODE = 0755;

int fail(int code, const std::string& what)
{
    std::fprintf(stderr, "corvane-activate-project: %s: %s\n", what.c_str(), errno ? std::strerror(errno) : "refused");
    return code;
}

int refuse(const std::string& what)
{
    errno = 0;
    return fail(Refused, what);
}

std::string parentOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

// Opens the folder of an absolute path one component at a time, refusing a
// symbolic link anywhere on the way (errno ELOOP or ENOTDIR); makes its last
// component when that alone is missing and bears the programs' folder name
// (else errno ENOENT).
int openFolder(const std::string& folder)
{
    std::vector<std::string> components;
    for (std::size_t start = 1; start <= folder.size();) {
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        if (end > start)
            components.push_back(folder.substr(start, end - start));
        start = end + 1;
    }
    int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t i = 0; i < components.size() && fd >= 0; ++i) {
        const char* name = components[i].c_str();
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int next = ::openat(fd, name, flags);
        if (next < 0 && errno == ENOENT && i + 1 == components.size() && components[i] == PROGRAMS_FOLDER_NAME
            && (::mkdirat(fd, name, NEW_FOLDER_MODE) == 0 || errno == EEXIST))
            next = ::openat(fd, name, flags);
        const int error = errno;
        ::close(fd);
        errno = error;
        fd = next;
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

// Takes on a user's file rights for as long as it lives (only the effective
// ids change, so root's come back); ok() tells whether it did.
class UserRights
{
public:
    explicit UserRights(uid_t user)
    {
        if (::geteuid() == user) {
            m_ok = true;
            return;
        }
        const passwd* entry = ::getpwuid(user);
        if (::geteuid() != 0 || !entry)
            return;
        const int savedCount = ::getgroups(0, nullptr);
        m_savedGroups.resize(size_t(std::max(savedCount, 0)));
        if (savedCount < 0 || ::getgroups(savedCount, m_savedGroups.data()) < 0)
            return;
        int count = 64;
        std::vector<gid_t> groups(static_cast<size_t>(count));
        while (::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0)
            groups.resize(size_t(count));
        groups.resize(size_t(count));
        m_savedGid = ::getegid();
        m_changed = true;
        m_ok = ::setgroups(groups.size(), groups.data()) == 0 && ::setegid(entry->pw_gid) == 0
            && ::seteuid(user) == 0;
    }

    ~UserRights()
    {
        if (m_changed && (::seteuid(0) != 0 || ::setegid(m_savedGid) != 0
                          || ::setgroups(m_savedGroups.size(), m_savedGroups.data()) != 0)) {
            // Never go on with rights half restored.
            std::fprintf(stderr, "corvane-activate-project: cannot restore the rights\n");
            std::_Exit(Failed);
        }
    }

    UserRights(const UserRights&) = delete;
    UserRights& operator=(const UserRights&) = delete;

    bool ok() const { return m_ok; }

private:
    std::vector<gid_t> m_savedGroups;
    gid_t m_savedGid = 0;
    bool m_changed = false;
    bool m_ok = false;
};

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

// Who owns a file.
struct Owner
{
    uid_t user;
    gid_t group;
};

// The owner of a new file: the invoking user, in the user's own group
// (unchanged when the user has no entry).
Owner ownerOf(uid_t user)
{
    const passwd* entry = ::getpwuid(user);
    return {user, entry ? entry->pw_gid : static_cast<gid_t>(-1)};
}

// Gives the complete temporary the owner and mode of the file it replaces
// (null when new), or those of a new one.
bool giveOwnerAndMode(int fd, const struct stat* replaced, Owner newOwner)
{
    const Owner owner = replaced ? Owner{replaced->st_uid, replaced->st_gid} : newOwner;
    // Without root (run by hand) the file stays its writer's.
    const bool owned = ::fchown(fd, owner.user, owner.group) == 0 || errno == EPERM;
    return owned && ::fchmod(fd, replaced ? (replaced->st_mode & 07777) : NEW_FILE_MODE) == 0;
}

int install(const QByteArray& content, int folder, const std::string& destination, uid_t user)
{
    const std::string name = nameOf(destination);
    struct stat existing {};
    const bool replacing = ::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return refuse("the destination is not a regular file");
    Corvane::AtomicWrite::FileReplacer replacer(folder, name);
    replacer.setCreateMode(NEW_FILE_MODE);
    replacer.setFinish([replaced = replacing ? &existing : nullptr, owner = ownerOf(user)](int fd) {
        return giveOwnerAndMode(fd, replaced, owner);
    });
    if (!replacer.replace(content.constData(), size_t(content.size())))
        return fail(Failed, "cannot replace " + destination);
    return Ok;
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
    if (destination.back() == '/')
        return refuse("the destination names a folder");
    if (nameOf(destination) != ACTIVE_PROJECT_NAME)
        return refuse("the destination is not named " + std::string(ACTIVE_PROJECT_NAME));

    const std::optional<uid_t> user = invokingUser();
    if (!user)
        return refuse("PKEXEC_UID is not a user id");
    std::optional<QByteArray> content;
    int readError = 0;
    {
        const UserRights rights(*user);
        if (!rights.ok())
            return refuse("cannot take on the rights of user " + std::to_string(*user));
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

    const std::string folderPath = parentOf(destination);
    const int folder = openFolder(folderPath);
    if (folder < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            return refuse("a symbolic link or a file is on the way to " + folderPath);
        if (errno == ENOENT)
            return refuse("a folder on the way to " + folderPath + " does not exist (only a missing last folder named "
                          + PROGRAMS_FOLDER_NAME + " is made)");
        return fail(Failed, "cannot open or create " + folderPath);
    }
    const int code = install(*content, folder, destination, *user);
    ::close(folder);
    return code;
}
