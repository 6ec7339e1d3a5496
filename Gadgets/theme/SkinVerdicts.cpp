/*
 * Keeps the skin trials' verdicts and the built-in skin's measured cost as space-separated lines
 * of a small text file, newest first, and looks them up. Every store rebuilds the whole list: the
 * new line, then each old line that parses and has another key, up to MAX_ENTRIES. The list is
 * then handed to an atomic file replacement in a private folder. When that write fails, the list
 * is held in a process-wide table keyed by file path, and lines() reads it in place of the file
 * until a later write succeeds.
 */
#include "theme/SkinVerdicts.h"

#include "theme/SkinSnapshot.h"

#include "atomicwrite/FileReplacer.h"
#include "log/Logger.h"
#include "utilities/PathProvider.h"
#include "xdg/PrivateFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace Corvane::Gadgets {

using Log::Logger;

namespace {

// The outcomes that say something of the skin, the only ones kept.
constexpr std::array<std::pair<SkinTrialOutcome, const char*>, 4> OUTCOME_WORDS = {{
    {SkinTrialOutcome::Drawn, "drawn"},
    {SkinTrialOutcome::TimedOut, "timed-out"},
    {SkinTrialOutcome::OutOfMemory, "out-of-memory"},
    {SkinTrialOutcome::Failed, "failed"},
}};

// Far more than MAX_ENTRIES lines of the longest paths: anything beyond is
// not ours.
constexpr qint64 MAX_FILE_BYTES = 4 * 1024 * 1024;

const QByteArray SKIN_WORD = "skin";
const QByteArray BUILT_IN_WORD = "built-in";
// Stands in the identity field of a file whose identity is empty, so that every skin line keeps
// six fields.
const QByteArray NO_IDENTITY = "-";

// A skin's line: "skin <outcome> <size> <digest> <identity or -> <path>";
// the built-in skin's cost: "built-in <milliseconds> <program>". Paths and
// program words are percent-encoded, so that fields are apart by spaces.
struct SkinLine
{
    SkinTrialOutcome outcome;
    QByteArray size;
    QByteArray digest;
    QByteArray identity;
    QByteArray path;
};

// Only the four words of OUTCOME_WORDS are accepted, so a line with any other outcome is not a
// skin line.
std::optional<SkinTrialOutcome> outcomeOf(QByteArrayView word)
{
    for (const auto& [outcome, text] : OUTCOME_WORDS) {
        if (word == text)
            return outcome;
    }
    return std::nullopt;
}

const char* wordOf(SkinTrialOutcome outcome)
{
    for (const auto& [known, text] : OUTCOME_WORDS) {
        if (known == outcome)
            return text;
    }
    // Interrupted and Untried have no word, so store writes nothing for them and returns false.
    return nullptr;
}

std::optional<SkinLine> skinLineOf(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(' ');
    // Percent-encoding keeps spaces out of the path, so a well-formed line splits into exactly six
    // fields.
    if (fields.size() != 6 || fields.at(0) != SKIN_WORD)
        return std::nullopt;
    const auto outcome = outcomeOf(fields.at(1));
    if (!outcome)
        return std::nullopt;
    return SkinLine{*outcome, fields.at(2), fields.at(3), fields.at(4), fields.at(5)};
}

QByteArray encodedPath(const QString& path)
{
    // The path's local 8-bit bytes, percent-encoded. The same encoding builds both the stored line
    // and the key that replaces it.
    return QFile::encodeName(path).toPercentEncoding();
}

QByteArray lineOf(const SkinSnapshot& snapshot, const char* outcomeWord)
{
    const QByteArray identity = snapshot.fileIdentity();
    return SKIN_WORD + ' ' + outcomeWord + ' ' + QByteArray::number(snapshot.size()) + ' ' + snapshot.digest() + ' '
           + (identity.isEmpty() ? NO_IDENTITY : identity) + ' ' + encodedPath(snapshot.path());
}

// What a line is kept for: a newer line for the same replaces it. Empty for
// a line that is not ours.
QByteArray keyOf(const QByteArray& line)
{
    if (const auto skin = skinLineOf(line))
        return SKIN_WORD + ' ' + skin->path;
    const QList<QByteArray> fields = line.split(' ');
    // A built-in line has three fields and is keyed by its encoded program word, so a new cost for
    // the same program replaces the old one.
    if (fields.size() == 3 && fields.at(0) == BUILT_IN_WORD)
        return BUILT_IN_WORD + ' ' + fields.at(2);
    // Blank lines, such as the one after the file's final newline, get this empty key and are
    // dropped at the next store.
    return QByteArray();
}

// The verdicts of this run that their file did not take, by file path, and
// the files whose failure was told.
struct Unwritten
{
    std::mutex mutex;
    QHash<QString, QList<QByteArray>> lines;
    QSet<QString> told;
};

Unwritten& unwritten()
{
    // One table for the whole process, shared by every SkinVerdicts of the same file path and
    // guarded by its mutex.
    static Unwritten kept;
    return kept;
}

} // namespace

SkinVerdicts::SkinVerdicts(const QString& filePath)
    : m_filePath(filePath)
{
}

QString SkinVerdicts::defaultFilePath()
{
    return Corvane::Utilities::PathProvider::cachePath() + QStringLiteral("/skin-trials");
}

QList<QByteArray> SkinVerdicts::lines() const
{
    {
        // Lines held back by a failed write are newer than the file, so they are read in its
        // place.
        const std::lock_guard lock(unwritten().mutex);
        const auto kept = unwritten().lines.constFind(m_filePath);
        if (kept != unwritten().lines.constEnd())
            return *kept;
    }
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most MAX_FILE_BYTES are read; a missing or unreadable file gives no lines.
    return file.read(MAX_FILE_BYTES).split('\n');
}

std::optional<SkinTrialOutcome> SkinVerdicts::find(const SkinSnapshot& snapshot) const
{
    const QList<QByteArray> all = lines();
    const QByteArray size = QByteArray::number(snapshot.size());
    const QByteArray identity = snapshot.fileIdentity();
    // Both passes also compare the size, so a matching identity or digest alone never matches a
    // file of another length.
    if (!identity.isEmpty()) {
        for (const QByteArray& line : all) {
            const auto skin = skinLineOf(line);
            if (skin && skin->identity == identity && skin->size == size)
                return skin->outcome;
        }
    }
    const QByteArray digest = snapshot.digest();
    // Lines are newest first, so the most recent verdict for these contents wins.
    for (const QByteArray& line : all) {
        const auto skin = skinLineOf(line);
        if (!skin || skin->digest != digest || skin->size != size)
            continue;
        // Kept for the file as it is now too, so that the next look-up
        // finds it by its identity.
        if (!identity.isEmpty())
            store(snapshot, skin->outcome);
        return skin->outcome;
    }
    return std::nullopt;
}

bool SkinVerdicts::store(const SkinSnapshot& snapshot, SkinTrialOutcome outcome) const
{
    const char* word = wordOf(outcome);
    // The key is the path alone: a newer verdict for the same path takes the old one's place,
    // whatever the old contents were.
    return word && storeLine(lineOf(snapshot, word), SKIN_WORD + ' ' + encodedPath(snapshot.path()));
}

std::optional<qint64> SkinVerdicts::builtInCost(const QByteArray& program) const
{
    // Encoded the same way storeBuiltInCost encodes it, so the keys compare equal.
    const QByteArray key = BUILT_IN_WORD + ' ' + program.toPercentEncoding();
    for (const QByteArray& line : lines()) {
        if (keyOf(line) != key)
            continue;
        bool ok = false;
        // keyOf has matched three fields, so field 1 exists. A zero, negative or unparsable time
        // is passed over in favour of an older line.
        const qint64 milliseconds = line.split(' ').at(1).toLongLong(&ok);
        if (ok && milliseconds > 0)
            return milliseconds;
    }
    return std::nullopt;
}

bool SkinVerdicts::storeBuiltInCost(const QByteArray& program, qint64 milliseconds) const
{
    const QByteArray encoded = program.toPercentEncoding();
    return storeLine(BUILT_IN_WORD + ' ' + QByteArray::number(milliseconds) + ' ' + encoded,
                     BUILT_IN_WORD + ' ' + encoded);
}

bool SkinVerdicts::storeLine(const QByteArray& line, const QByteArray& replacedKey) const
{
    // The new line comes first and the old lines follow in their order, so the list stays newest
    // first and holds at most MAX_ENTRIES lines.
    QList<QByteArray> kept{line};
    for (const QByteArray& old : lines()) {
        if (kept.size() >= MAX_ENTRIES)
            break;
        const QByteArray key = keyOf(old);
        if (!key.isEmpty() && key != replacedKey)
            kept.append(old);
    }
    return write(kept);
}

bool SkinVerdicts::write(const QList<QByteArray>& lines) const
{
    const QByteArray contents = lines.join('\n') + '\n';
    const QString folderPath = QFileInfo(m_filePath).absolutePath();
    // Cleared so that any errno seen below comes from this write; if it is still zero, the message
    // says the folder could not be made.
    errno = 0;
    bool written = false;
    const int folder = Corvane::Xdg::PrivateFolder::make(folderPath)
                           ? ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                           : -1;
    if (folder >= 0) {
        AtomicWrite::FileReplacer replacer(folder, QFile::encodeName(QFileInfo(m_filePath).fileName()).toStdString());
        written = replacer.replace(contents.constData(), size_t(contents.size()));
    }
    // Taken before close, which may change errno.
    const int error = errno;
    if (folder >= 0)
        ::close(folder);
    // Only the in-memory table is locked; the file write above is not.
    const std::lock_guard lock(unwritten().mutex);
    if (written) {
        // The file now holds these lines, so reads go back to it.
        unwritten().lines.remove(m_filePath);
        return true;
    }
    unwritten().lines.insert(m_filePath, lines);
    // Logged once per file path for the whole run, however many writes fail.
    if (!unwritten().told.contains(m_filePath)) {
        unwritten().told.insert(m_filePath);
        Logger(Logger::Error) << Q_FUNC_INFO << " cannot keep the skin trials' verdicts in \"" << m_filePath
                              << "\": " << (error ? std::strerror(error) : "its folder cannot be made")
                              << "; they are kept until the program ends, and skins are tried again at its next "
                                 "start";
    }
    return false;
}

} // namespace Corvane::Gadgets
