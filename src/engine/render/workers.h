// Pictures drawn side by side on the processor's other cores.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace vorby {

/// Runs every job, some of them on other threads where the platform has them, and returns when all are done. Each
/// finished job is handed to `finished` on the calling thread, once, as soon as that thread is free, so that what it
/// made can be taken up and let go of while the others still work. The first jobs go to other threads first.
void RunTogether(const std::vector<std::function<void()>>& jobs,
                 const std::function<void(size_t job)>& finished = nullptr);

/// How long, in all, the caller has waited for other threads to finish their jobs: the time that a child waits beyond
/// the calling thread's own processor time.
double MillisecondsWaitedForWorkers();

}  // namespace vorby
