// The database behind a queue, so that many threads can use it and share their writes to disk.
#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "school/store/database.h"

namespace vorby::school {

/// Runs pieces of work one after another on its own thread. All that wait at one moment go into one transaction,
/// so a class that uploads together waits for the disk once, not once for each pupil.
class Store {
 public:
  explicit Store(const std::string& path);
  ~Store();

  /// Calls `work` with the database and returns its result once its changes are on disk. If it throws, its changes
  /// are undone and the exception comes out here. The work must be quick, and must not call Run.
  template <typename Work>
  auto Run(const Work& work) {
    using Outcome = std::invoke_result_t<Work, Database&>;
    if constexpr (std::is_void_v<Outcome>) {
      Submit(work);
    } else {
      Outcome outcome{};
      Submit([&](Database& db) { outcome = work(db); });
      return outcome;
    }
  }

 private:
  struct Job {
    std::function<void(Database&)> work;
    std::exception_ptr failure;
    std::promise<std::exception_ptr> finished;
  };

  void Submit(std::function<void(Database&)> work);
  std::vector<Job> NextBatch();
  void Serve();
  void Commit(std::vector<Job>& batch);
  void Attempt(Job& job);

  Database database_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Job> waiting_;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace vorby::school
