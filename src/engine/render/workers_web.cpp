#include "engine/render/workers.h"

namespace vorby {

// The browser build has no threads.
void RunTogether(const std::vector<std::function<void()>>& jobs, const std::function<void(size_t)>& finished) {
  for (size_t job = 0; job < jobs.size(); ++job) {
    jobs[job]();
    if (finished) finished(job);
  }
}

// The caller does all the work, so the two are the same: nothing beyond its own processor time.
TimeTogether TimeRunningTogether() { return {}; }

}  // namespace vorby
