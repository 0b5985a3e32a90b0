/*
 * Forks a child process for each scene while the parent only counts: it waits for a free slot,
 * notes which children failed, and throws one exception naming them at the end.
 */
#include "pilot/command/workers.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

#include "engine/core/strings.h"

namespace vorby::command {
namespace {

using Work = std::function<void(const std::string&)>;

bool Attempt(const std::string& scene, const Work& work) {
  try {
    work(scene);
    return true;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}: {}\n", scene, failure.what());
    return false;
  }
}

class Workers {
 public:
  void Start(const std::string& scene, const Work& work) {
    // Text still buffered here would be copied into the child and printed again when it exits.
    std::fflush(nullptr);
    const pid_t worker = fork();
    if (worker < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    // The child must end here; returning would let it carry on the caller's loop and fork the
    // remaining scenes itself.
    if (worker == 0) std::exit(Attempt(scene, work) ? EXIT_SUCCESS : EXIT_FAILURE);
    running_[worker] = scene;
  }

  // With a count of 2 and two running, this blocks until one ends; a count of 1 drains them all.
  // With 0 the loop outlasts the last child, and wait() fails.
  void WaitUntilFewerThan(size_t count) {
    while (running_.size() >= count) {
      int status = 0;
      const pid_t worker = wait(&status);
      if (worker < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for a worker");
      const auto ended = running_.extract(worker);
      if (!ended || status == 0) continue;
      // A child that exited with a failure has already printed its error in Attempt; one killed by
      // a signal could not.
      if (WIFSIGNALED(status))
        fmt::print(stderr, "error: {} crashed: {}\n", ended.mapped(), strsignal(WTERMSIG(status)));
      failed.push_back(ended.mapped());
    }
  }

  std::vector<std::string> failed;

 private:
  std::map<pid_t, std::string> running_;
};

}  // namespace

void ForEachScene(const std::vector<std::string>& scenes, int jobs, const Work& work) {
  // A single scene stays in this process, where a debugger can see it.
  if (scenes.size() == 1) return work(scenes.front());
  Workers workers;
  for (const std::string& scene : scenes) {
    workers.WaitUntilFewerThan(jobs);
    workers.Start(scene, work);
  }
  workers.WaitUntilFewerThan(1);
  std::vector<std::string>& failed = workers.failed;
  if (failed.empty()) return;
  // Children end in any order.
  std::sort(failed.begin(), failed.end());
  throw std::runtime_error(fmt::format("{} of {} scenes failed: {}", failed.size(), scenes.size(), Join(failed, ", ")));
}

}  // namespace vorby::command
