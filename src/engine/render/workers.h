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

/// What every call so far has cost, in all: the calling thread's processor time in them, and how long they would have
/// taken with a core for each thread and nothing else to do, as on a child's tablet. The second is reckoned from the
/// jobs' own processor time, the larger of the longest job and the whole shared out over the threads, so that a machine
/// busy with other work, which keeps the threads waiting for their cores, does not lengthen it.
struct TimeTogether {
  double callerMs = 0;
  double idleMachineMs = 0;
};
TimeTogether TimeRunningTogether();

}  // namespace vorby
