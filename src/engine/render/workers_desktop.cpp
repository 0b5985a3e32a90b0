#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/render/workers.h"

namespace vorby {
namespace {

/// A school tablet has four cores, and the caller works too.
constexpr unsigned kMostWorkers = 3;

double waited = 0;

}  // namespace

void RunTogether(const std::vector<std::function<void()>>& jobs) {
  if (jobs.empty()) return;
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
  };
  const unsigned others = std::min(
      {kMostWorkers, std::max(std::thread::hardware_concurrency(), 1u) - 1, static_cast<unsigned>(jobs.size()) - 1});
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < others; ++i) workers.emplace_back(work);
  work();
  const auto start = std::chrono::steady_clock::now();
  workers.clear();
  waited += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MillisecondsWaitedForWorkers() { return waited; }

}  // namespace vorby
