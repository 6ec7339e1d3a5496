#include "display/ErrorOutputCapture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Corvane::Display {

ErrorOutputCapture::ErrorOutputCapture()
{
    // Without a standard error of its own to put back, nothing is taken: a
    // pipe made now could land on descriptor 2 itself.
    m_saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (m_saved < 0)
        return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        close(m_saved);
        m_saved = -1;
        return;
    }
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    m_read = ends[0];
}

ErrorOutputCapture::~ErrorOutputCapture()
{
    release();
}

QByteArray ErrorOutputCapture::release()
{
    if (m_saved < 0)
        return {};
    // Once descriptor 2 is the terminal's again, the pipe has no writer
    // left: what is in it is all there is.
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    m_saved = -1;
    QByteArray taken;
    char buffer[512];
    while (taken.size() < LIMIT) {
        const ssize_t count = read(m_read, buffer, sizeof buffer);
        if (count > 0)
            taken.append(buffer, qsizetype(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(m_read);
    m_read = -1;
    return taken.left(LIMIT);
}

} // namespace Corvane::Display
