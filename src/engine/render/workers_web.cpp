#include "engine/render/workers.h"

namespace vorby {

// The browser build has no threads.
void RunTogether(const std::vector<std::function<void()>>& jobs, const std::function<void(size_t)>& finished) {
  for (size_t job = 0; job < jobs.size(); ++job) {
    jobs[job]();
    if (finished) finished(job);
  }
}

double MillisecondsWaitedForWorkers() { return 0; }

}  // namespace vorby
