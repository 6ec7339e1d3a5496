#pragma once

#include "theme/SkinTrialOutcome.h"

#include <QString>

#include <optional>

namespace Corvane::Gadgets {

class SkinSnapshot;

// Decides whether a skin file, as read once, can be used, at the least cost
// to the program that would use it. Where trials are enabled (SkinTrial),
// the verdict kept for the file is looked up first, right after the bytes
// are read, and stands without any check: its trial has checked and drawn
// those very bytes. Without a kept verdict, the program checks only what
// decodes and draws nothing (the archive's directory, each file's text and
// the structure of its pictures), and leaves the rest to the trial: a
// picture or document that would take long or crash a decoder does so in
// the trial program. Where trials are not enabled, the whole check runs
// here.
class SkinAcceptance
{
public:
    SkinAcceptance() = delete;

    // The outcome kept for the snapshot's file; none where trials are not
    // enabled.
    static std::optional<SkinTrialOutcome> keptOutcome(const SkinSnapshot& snapshot);
    // Why the snapshot cannot be used by the checks that run in this
    // process before its trial, in the user's language; empty when it
    // passes them.
    static QString checkProblemOf(const SkinSnapshot& snapshot);
    // Why the snapshot cannot be used, empty when it can: its reading, its
    // kept verdict, the checks, then its trial, waited for and kept. Where
    // triedAgain is given, it tells whether the refusal is this start's
    // alone: the trial was held up or ended from outside, or could not run,
    // which says nothing of the skin, and nothing was kept.
    static QString refusalOf(const SkinSnapshot& snapshot, bool* triedAgain = nullptr);
};

} // namespace Corvane::Gadgets
