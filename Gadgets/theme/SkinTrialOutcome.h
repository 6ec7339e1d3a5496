#pragma once

namespace Corvane::Gadgets {

// How the trial of a skin ended: drawn within its bounds, stopped at the
// bound of time or of memory, or ended otherwise (crashed, refused by the
// checks, the trial program missing).
enum class SkinTrialOutcome { Drawn, TimedOut, OutOfMemory, Failed };

} // namespace Corvane::Gadgets
