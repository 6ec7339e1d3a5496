#include "theme/SkinVerdicts.h"

#include "theme/SkinSnapshot.h"

#include "atomicwrite/FileReplacer.h"
#include "utilities/PathProvider.h"
#include "xdg/PrivateFolder.h"

#include <QFile>
#include <QFileInfo>

#include <array>

#include <fcntl.h>
#include <unistd.h>

namespace Corvane::Gadgets {

namespace {

constexpr std::array<std::pair<SkinTrialOutcome, const char*>, 4> OUTCOME_WORDS = {{
    {SkinTrialOutcome::Drawn, "drawn"},
    {SkinTrialOutcome::TimedOut, "timed-out"},
    {SkinTrialOutcome::OutOfMemory, "out-of-memory"},
    {SkinTrialOutcome::Failed, "failed"},
}};

// A line holds the digest, size, time and outcome, apart by spaces.
QByteArray keyOf(const SkinSnapshot& snapshot)
{
    return snapshot.digest() + ' ' + QByteArray::number(snapshot.size()) + ' '
           + QByteArray::number(snapshot.modified()) + ' ';
}

std::optional<SkinTrialOutcome> outcomeOf(QByteArrayView word)
{
    for (const auto& [outcome, text] : OUTCOME_WORDS) {
        if (word == text)
            return outcome;
    }
    return std::nullopt;
}

QByteArray wordOf(SkinTrialOutcome outcome)
{
    for (const auto& [known, text] : OUTCOME_WORDS) {
        if (known == outcome)
            return text;
    }
    return QByteArray();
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
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Far more than MAX_ENTRIES lines: anything beyond is not ours.
    return file.read(MAX_ENTRIES * 256).split('\n');
}

std::optional<SkinTrialOutcome> SkinVerdicts::find(const SkinSnapshot& snapshot) const
{
    const QByteArray key = keyOf(snapshot);
    for (const QByteArray& line : lines()) {
        if (line.startsWith(key))
            return outcomeOf(QByteArrayView(line).sliced(key.size()));
    }
    return std::nullopt;
}

bool SkinVerdicts::store(const SkinSnapshot& snapshot, SkinTrialOutcome outcome) const
{
    const QByteArray key = keyOf(snapshot);
    QByteArray contents = key + wordOf(outcome) + '\n';
    int kept = 1;
    for (const QByteArray& line : lines()) {
        if (kept >= MAX_ENTRIES)
            break;
        if (line.isEmpty() || line.startsWith(snapshot.digest() + ' '))
            continue;
        contents += line + '\n';
        ++kept;
    }
    const QString folderPath = QFileInfo(m_filePath).absolutePath();
    if (!Corvane::Xdg::PrivateFolder::make(folderPath))
        return false;
    const int folder = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    AtomicWrite::FileReplacer replacer(folder, QFile::encodeName(QFileInfo(m_filePath).fileName()).toStdString());
    const bool written = replacer.replace(contents.constData(), size_t(contents.size()));
    ::close(folder);
    return written;
}

} // namespace Corvane::Gadgets
