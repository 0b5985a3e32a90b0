#include "engine/render/workers.h"

namespace vorby {

// The browser build has no threads.
void RunTogether(const std::vector<std::function<void()>>& jobs) {
  for (const auto& job : jobs) job();
}

double MillisecondsWaitedForWorkers() { return 0; }

}  // namespace vorby
