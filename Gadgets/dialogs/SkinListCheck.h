#pragma once

#include "theme/SkinSnapshot.h"
#include "theme/SkinTrialOutcome.h"

#include <QFileInfoList>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace Corvane::Gadgets {

class SkinTrial;

// Checks the skin zips of a folder without holding up the GUI thread: a
// thread of its own reads each file once, looks up the verdict kept for it
// and, when there is none, runs the checks that decode nothing
// (SkinAcceptance); a skin that passes is then tried (SkinTrial, where
// trials are enabled) in the trial program, a few trials at a time. Each
// skin is reported as soon as its fate is known.
//
// The reading thread works alone: it is never waited for. Once this object
// is gone, it ends after the file it is at, and what it found is dropped.
class SkinListCheck : public QObject
{
    Q_OBJECT

public:
    // Trials run at once: the skins of a folder come in within the time of
    // a few, while the machine keeps cores for the programs in use.
    static constexpr int PARALLEL_TRIALS = 2;

    explicit SkinListCheck(QObject* parent = nullptr);
    // Stops the trials under way and leaves the reading thread to end alone.
    ~SkinListCheck() override;

    // Checks every "*.zip" of the folders, each folder in name order; a file
    // name found in an earlier folder is not taken again from a later one.
    void start(const QStringList& folders);
    // Checks the skin file path too, unless it is one of the skins of the
    // folders, which start() checks.
    void checkOutside(const QStringList& folders, const QString& path);
    // Checks the skin files again, trying none: each one still refused is
    // reported with its reason in the language now in use.
    void recheck(const QStringList& paths);
    bool isFinished() const;
    // Skins found whose fate is not known yet.
    int pendingCount() const { return m_pending; }

    // The skin files of the folders, in the order they are listed.
    static QFileInfoList skinFilesOf(const QStringList& folders);
    // How many skin files the reading threads of this process have read.
    static int readCount();

signals:
    // The skin files found, in the order they are listed.
    void found(const QStringList& paths);
    // name is the skin's name as its theme.ini gives it, else its file name.
    void accepted(const QString& name, const Corvane::Gadgets::SkinSnapshot& snapshot);
    void refused(const QString& path, const QString& reason);
    void finished();

private:
    struct Shared;
    struct Waiting
    {
        QString name;
        SkinSnapshot snapshot;
    };

    static QString nameOf(const SkinSnapshot& snapshot);
    void read(const QStringList& folders, const QString& outside, const QStringList& files = {});
    void onFound(const QStringList& paths);
    void onRead(const QString& name, const SkinSnapshot& snapshot, std::optional<SkinTrialOutcome> kept,
                const QString& problem);
    void onReadingDone();
    void startTrials();
    void onTrialFinished(SkinTrial* trial, const QString& name, SkinTrialOutcome outcome);
    void finishIfDone();

    std::shared_ptr<Shared> m_shared;
    int m_reading = 0;
    bool m_trying = true;
    int m_pending = 0;
    QList<Waiting> m_waiting;
    QList<SkinTrial*> m_running;
};

} // namespace Corvane::Gadgets
