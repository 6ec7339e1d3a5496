/*
 * Decides whether a skin snapshot is refused, checking in order: whether it was read, its kept
 * trial verdict, the in-process checks, and last a fresh trial. A kept verdict settles the answer
 * without any check. When trials are disabled, the full decoding check runs here and its result is
 * final.
 */
#include "theme/SkinAcceptance.h"

#include "theme/SkinSnapshot.h"
#include "theme/SkinTrial.h"
#include "theme/SkinVerdicts.h"
#include "theme/ThemeProvider.h"
#include "theme/ThemeResourceValidator.h"

namespace Corvane::Gadgets {

std::optional<SkinTrialOutcome> SkinAcceptance::keptOutcome(const SkinSnapshot& snapshot)
{
    if (!SkinTrial::isEnabled() || !snapshot.isRead())
        return std::nullopt;
    return SkinVerdicts().find(snapshot);
}

QString SkinAcceptance::checkProblemOf(const SkinSnapshot& snapshot)
{
    if (!snapshot.isRead())
        return snapshot.problem();
    // With trials enabled, only the structure is checked here, and decoding is left to the trial.
    const SkinFileCheck::Depth depth =
        SkinTrial::isEnabled() ? SkinFileCheck::Depth::Structure : SkinFileCheck::Depth::Decoding;
    QString problem;
    ThemeResourceValidator::containsAllResources(ThemeProvider::DefaultThemeFolder + u'/', snapshot.path(),
                                                 snapshot.bytes(), &problem, depth);
    return problem;
}

QString SkinAcceptance::refusalOf(const SkinSnapshot& snapshot, bool* triedAgain)
{
    if (triedAgain)
        *triedAgain = false;
    if (!snapshot.isRead())
        return snapshot.problem();
    if (const auto kept = keptOutcome(snapshot))
        return SkinTrial::refusal(*kept, snapshot.path());
    const QString problem = checkProblemOf(snapshot);
    // A failed check or disabled trials ends the decision here, with no trial started.
    if (!problem.isEmpty() || !SkinTrial::isEnabled())
        return problem;
    const SkinTrialOutcome outcome = SkinTrial::outcomeOf(snapshot);
    if (triedAgain)
        *triedAgain = !SkinTrial::isSkinsOwn(outcome);
    return SkinTrial::refusal(outcome, snapshot.path());
}

} // namespace Corvane::Gadgets
