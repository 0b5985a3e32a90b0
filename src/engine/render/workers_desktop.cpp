#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/render/workers.h"

namespace vorby {
namespace {

/// A school tablet has four cores, and the caller works too.
constexpr unsigned kMostWorkers = 3;

double waited = 0;

}  // namespace

void RunTogether(const std::vector<std::function<void()>>& jobs, const std::function<void(size_t)>& finished) {
  if (jobs.empty()) return;
  // The other threads take jobs from the front, the caller from the back, so that the caller, between the short jobs
  // at the end, hands on what the others have finished.
  std::mutex lock;
  std::condition_variable done;
  size_t front = 0, back = jobs.size(), handedOn = 0;
  std::vector<size_t> ready;
  const auto hand = [&](std::unique_lock<std::mutex>& held) {
    while (!ready.empty()) {
      const size_t job = ready.back();
      ready.pop_back();
      held.unlock();
      if (finished) finished(job);
      held.lock();
      ++handedOn;
    }
  };
  const auto work = [&] {
    std::unique_lock held(lock);
    while (front < back) {
      const size_t job = front++;
      held.unlock();
      jobs[job]();
      held.lock();
      ready.push_back(job);
      done.notify_one();
    }
  };
  const unsigned others = std::min(
      {kMostWorkers, std::max(std::thread::hardware_concurrency(), 1u) - 1, static_cast<unsigned>(jobs.size()) - 1});
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < others; ++i) workers.emplace_back(work);

  std::unique_lock held(lock);
  double waitedHere = 0;
  while (handedOn < jobs.size()) {
    hand(held);
    if (handedOn == jobs.size()) break;
    if (front < back) {
      const size_t job = --back;
      held.unlock();
      jobs[job]();
      held.lock();
      ready.push_back(job);
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    done.wait(held, [&] { return !ready.empty(); });
    waitedHere += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  held.unlock();
  const auto start = std::chrono::steady_clock::now();
  workers.clear();
  waited += waitedHere + std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MillisecondsWaitedForWorkers() { return waited; }

}  // namespace vorby
