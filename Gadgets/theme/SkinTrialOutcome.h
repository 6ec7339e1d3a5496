#pragma once

namespace Corvane::Gadgets {

// How the trial of a skin ended. The skin's own: drawn within its bounds,
// stopped at the bound of processor time or of memory, or failed by itself
// (refused by the checks, crashed). Not the skin's, and never kept: held up
// or ended from outside (Interrupted: stopped, a machine too busy to let it
// run, a signal it did not raise), or not tried at all (Untried: the trial
// program missing, or unable to draw even the built-in skin).
enum class SkinTrialOutcome { Drawn, TimedOut, OutOfMemory, Failed, Interrupted, Untried };

} // namespace Corvane::Gadgets
