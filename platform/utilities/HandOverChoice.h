#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Corvane::Utilities {

// The file that a later start, handing its arguments over to the running
// instance, asks it to open: the last one that reads. The work is bounded
// whatever was handed over (HandOverReader does it in a worker thread, so
// that the files' size does not hold the running program either): the
// arguments are looked at from the last one back, switches and
// repeats passed over; each other one is examined (an absolute path of an
// existing regular file) and, when it passes, read. At most MAX_READS files
// are read and MAX_EXAMINED arguments examined; the earlier ones are not
// looked at. What was passed over is logged in one line.
class HandOverChoice
{
public:
    static constexpr int MAX_READS = 3;
    static constexpr int MAX_EXAMINED = 100;
    // Refusals named in the log line; the others are counted.
    static constexpr int MAX_REFUSALS_NAMED = 10;

    // Reads the file at path; false, with the reason in error when known,
    // when it cannot be opened.
    using Reader = std::function<bool(const QString& path, QString* error)>;

    // arguments as handed over, the program path first; switches: the
    // switches of the program, compared without letter case. Examines the
    // arguments without reading any file.
    HandOverChoice(const QStringList& arguments, const QStringList& switches);

    // Whether an argument examined names a file to read.
    bool hasCandidates() const { return !m_candidates.isEmpty(); }

    // Whether arguments (the program path first) name anything but switches
    // that could be a file to read; looks at the text only.
    static bool namesFiles(const QStringList& arguments, const QStringList& switches);

    // Reads the candidates from the last one back and returns the first
    // that reads, empty when none does; stops before the next candidate once
    // stopped() says so. Called once, in any thread; logs nothing.
    QString readCandidates(const Reader& read, const std::function<bool()>& stopped = {});
    // Logs what was passed over in one line (in the thread whose log
    // observers may run).
    void logPassedOver() const;
    // readCandidates(), then logPassedOver().
    QString choose(const Reader& read);

private:
    // Why argument is no file to read, empty when it is one.
    static QString refusalOf(const QString& argument);

    qsizetype m_handedOver = 0;
    qsizetype m_switches = 0;
    qsizetype m_repeats = 0;
    // Arguments neither refused nor chosen: not looked at, or not read.
    qsizetype m_leftUnread = 0;
    QStringList m_candidates;
    QStringList m_refusals;
    QString m_chosen;
    bool m_stopped = false;
};

} // namespace Corvane::Utilities
