// Pictures drawn side by side on the processor's other cores.
#pragma once

#include <functional>
#include <vector>

namespace vorby {

/// Runs every job, some of them on other threads where the platform has them, and returns when all are done.
void RunTogether(const std::vector<std::function<void()>>& jobs);

/// How long, in all, the caller has waited for other threads to finish their jobs: the time that a child waits beyond
/// the calling thread's own processor time.
double MillisecondsWaitedForWorkers();

}  // namespace vorby
