#pragma once

#include <QByteArray>

namespace Corvane::Display {

// Takes what is written to standard error (descriptor 2) while it is held,
// instead of letting it reach the terminal. libxcb writes an X server's
// refusal of a connection there itself ("Invalid MIT-MAGIC-COOKIE-1 key"),
// a line of its own before the program could say anything; held around
// the connect, that line becomes part of the program's one line instead.
// Everything the process writes to standard error meanwhile is taken, so it
// is held only while nothing else runs (before the application exists).
class ErrorOutputCapture
{
public:
    // At most this much of what was written is kept.
    static constexpr int LIMIT = 4096;

    ErrorOutputCapture();
    ~ErrorOutputCapture();
    ErrorOutputCapture(const ErrorOutputCapture&) = delete;
    ErrorOutputCapture& operator=(const ErrorOutputCapture&) = delete;

    // Puts standard error back and returns what was written to it since
    // (empty when it could not be taken: no descriptor 2, no pipe).
    QByteArray release();

private:
    int m_saved = -1;
    int m_read = -1;
};

} // namespace Corvane::Display
