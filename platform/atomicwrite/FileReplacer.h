#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

namespace Corvane::AtomicWrite {

// Replaces one file of an open folder with new contents in one step: the old
// file stays as it was unless every byte of the new one was written and
// synced. The data goes into an unnamed file in the folder (O_TMPFILE) with
// unbuffered writes, each one checked (a full disk fails the write instead
// of a later flush); once synced it gets a temporary name beside the file
// (TemporaryName) and is renamed over it, and the folder is synced. Where
// the file system has no unnamed files, the data goes into a file of such a
// name from the start; what a killed writer left so is removed by the next
// replacement of the same file. Each writer holds its temporary locked
// (flock) until the rename, so that no other takes it for one left behind.
class FileReplacer
{
public:
    // open(2)'s and write(2)'s arguments; the open is of a name in the folder
    // ("." for the unnamed file).
    using OpenCall = std::function<int(int folder, const char* name, int flags, mode_t mode)>;
    using WriteCall = std::function<ssize_t(int fd, const void* data, size_t size)>;
    // Gives the complete temporary its owner and mode before it is synced;
    // false (errno set) fails the replacement.
    using Finish = std::function<bool(int fd)>;

    // folder stays the caller's; fileName is a name in it.
    FileReplacer(int folder, std::string fileName);

    // The mode a temporary is created with (the umask applies); 0600 unless set.
    void setCreateMode(mode_t mode) { m_createMode = mode; }
    void setFinish(Finish finish) { m_finish = std::move(finish); }
    void setOpenCall(OpenCall call) { m_open = std::move(call); }
    void setWriteCall(WriteCall call) { m_write = std::move(call); }

    // False with errno set when the file was not replaced; nothing is left
    // beside it then.
    bool replace(const char* data, size_t size);

    // Removes the temporaries of fileName that killed writers left in folder:
    // regular files of such names that no live writer holds locked.
    static void removeLeftTemporaries(int folder, const std::string& fileName);

private:
    enum class Outcome { Written, Failed, Unsupported };

    Outcome writeUnnamed(const char* data, size_t size, int& fd, std::string& temporary) const;
    bool writeNamed(const char* data, size_t size, int& fd, std::string& temporary) const;
    bool nameUnnamed(int fd, std::string& temporary) const;
    bool fill(int fd, const char* data, size_t size) const;
    bool writeAll(int fd, const char* data, size_t size) const;
    void discard(int fd, const std::string& temporary) const;

    int m_folder;
    std::string m_fileName;
    mode_t m_createMode = 0600;
    Finish m_finish;
    OpenCall m_open;
    WriteCall m_write;
};

} // namespace Corvane::AtomicWrite
