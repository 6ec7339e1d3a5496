#pragma once

#include "theme/SkinTrialOutcome.h"

#include <QString>

#include <optional>

namespace Corvane::Gadgets {

class SkinSnapshot;

// The outcomes of the skins tried so far, each kept for the file as it was
// tried (its size, modification time and SHA-256 digest), so that a skin is
// tried once, not at every start or opening of the settings dialog. They
// live in a file of the user's cache folder, private to the user (0600 in a
// 0700 folder), one line per skin, the most recent first; a file that cannot
// be read or written only costs a new trial.
class SkinVerdicts
{
public:
    // The most skins remembered; the least recently tried are forgotten.
    static constexpr int MAX_ENTRIES = 256;

    // The verdicts of filePath; by default "skin-trials" in the programs'
    // cache folder.
    explicit SkinVerdicts(const QString& filePath = defaultFilePath());

    static QString defaultFilePath();

    // The outcome kept for the snapshot's file: none unless size, time and
    // digest all match.
    std::optional<SkinTrialOutcome> find(const SkinSnapshot& snapshot) const;
    // Keeps the outcome for the snapshot's file; false when it cannot be
    // written.
    bool store(const SkinSnapshot& snapshot, SkinTrialOutcome outcome) const;

private:
    QList<QByteArray> lines() const;

    QString m_filePath;
};

} // namespace Corvane::Gadgets
