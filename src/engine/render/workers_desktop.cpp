#include <time.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/render/workers.h"

namespace vorby {
namespace {

/// A school tablet has four cores, and the caller works too.
constexpr unsigned kMostWorkers = 3;

TimeTogether spent;

/// The processor time of the calling thread.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

void RunTogether(const std::vector<std::function<void()>>& jobs, const std::function<void(size_t)>& finished) {
  if (jobs.empty()) return;
  const double callerStart = ThreadMilliseconds();
  // The other threads take jobs from the front, the caller from the back, so that the caller, between the short jobs
  // at the end, hands on what the others have finished.
  std::mutex lock;
  std::condition_variable done;
  size_t front = 0, back = jobs.size(), handedOn = 0;
  std::vector<size_t> ready;
  double jobsMs = 0, longestMs = 0, handingMs = 0, callersJobsMs = 0;
  /// Runs one job, with the lock held before and after, and counts its processor time.
  const auto run = [&](std::unique_lock<std::mutex>& held, size_t job, bool byCaller) {
    held.unlock();
    const double start = ThreadMilliseconds();
    jobs[job]();
    const double took = ThreadMilliseconds() - start;
    held.lock();
    jobsMs += took;
    if (byCaller) callersJobsMs += took;
    longestMs = std::max(longestMs, took);
    ready.push_back(job);
  };
  const auto hand = [&](std::unique_lock<std::mutex>& held) {
    while (!ready.empty()) {
      const size_t job = ready.back();
      ready.pop_back();
      held.unlock();
      const double start = ThreadMilliseconds();
      if (finished) finished(job);
      const double took = ThreadMilliseconds() - start;
      held.lock();
      handingMs += took;
      ++handedOn;
    }
  };
  const auto work = [&] {
    std::unique_lock held(lock);
    while (front < back) {
      run(held, front++, false);
      done.notify_one();
    }
  };
  const unsigned others = std::min(
      {kMostWorkers, std::max(std::thread::hardware_concurrency(), 1u) - 1, static_cast<unsigned>(jobs.size()) - 1});
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < others; ++i) workers.emplace_back(work);

  std::unique_lock held(lock);
  while (handedOn < jobs.size()) {
    hand(held);
    if (handedOn == jobs.size()) break;
    if (front < back) {
      run(held, --back, true);
      continue;
    }
    done.wait(held, [&] { return !ready.empty(); });
  }
  held.unlock();
  workers.clear();
  // The caller hands on every job itself, and shares the jobs with the others; starting and ending them is its own.
  const double callerMs = ThreadMilliseconds() - callerStart;
  const double own = std::max(0.0, callerMs - callersJobsMs - handingMs);
  spent.callerMs += callerMs;
  spent.idleMachineMs += own + std::max({longestMs, handingMs, (jobsMs + handingMs) / (others + 1)});
}

TimeTogether TimeRunningTogether() { return spent; }

}  // namespace vorby
