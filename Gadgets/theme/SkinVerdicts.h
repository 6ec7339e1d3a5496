#pragma once

#include "theme/SkinTrialOutcome.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Corvane::Gadgets {

class SkinSnapshot;

// The outcomes of the skins tried so far, so that a skin is tried once, not
// at every start or opening of the settings dialog, and what the trial
// program took to draw the built-in skin on this computer, which the trials
// are measured against. They live in a file of the user's cache folder,
// private to the user (0600 in a 0700 folder), one line per skin file, the
// most recent first.
//
// A verdict is kept for the file's path and its identity as read (device,
// inode, size and times, SkinSnapshot::fileIdentity), and for its contents
// (size and SHA-256 digest): a file found by its identity is not read
// through again for its digest, and a copy of a tried file, or the file
// touched, shares the verdict of its contents. Each file keeps its own
// line: copies of one skin never drop each other's.
//
// Where the file cannot be written, the verdicts of this run are kept in
// memory, so that a skin is tried once a run; the first failure is logged.
class SkinVerdicts
{
public:
    // The most skin files remembered; the least recently tried are
    // forgotten.
    static constexpr int MAX_ENTRIES = 256;

    // The verdicts of filePath; by default "skin-trials" in the programs'
    // cache folder.
    explicit SkinVerdicts(const QString& filePath = defaultFilePath());

    static QString defaultFilePath();

    // The outcome kept for the snapshot's file: by its identity or else by
    // its contents (then kept for its identity too). None for a file of
    // other contents.
    std::optional<SkinTrialOutcome> find(const SkinSnapshot& snapshot) const;
    // Keeps the outcome for the snapshot's file, in place of the one kept
    // for its path; false when it cannot be written (it is kept for this
    // run then) or is not one that says something of the skin.
    bool store(const SkinSnapshot& snapshot, SkinTrialOutcome outcome) const;

    // The processor time, in milliseconds, that the trial program took to
    // draw the built-in skin, as kept for that program (a word that names
    // it and the computer it runs on).
    std::optional<qint64> builtInCost(const QByteArray& program) const;
    bool storeBuiltInCost(const QByteArray& program, qint64 milliseconds) const;

private:
    QList<QByteArray> lines() const;
    bool write(const QList<QByteArray>& lines) const;
    bool storeLine(const QByteArray& line, const QByteArray& replacedPath) const;

    QString m_filePath;
};

} // namespace Corvane::Gadgets
