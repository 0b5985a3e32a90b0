#include "school/store/store.h"

#include <utility>

namespace vorby::school {

Store::Store(const std::string& path) : database_(path), thread_(&Store::Serve, this) {}

Store::~Store() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Store::Submit(std::function<void(Database&)> work) {
  Job job{.work = std::move(work)};
  std::future<std::exception_ptr> finished = job.finished.get_future();
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
  }
  wake_.notify_one();
  if (const std::exception_ptr failure = finished.get()) std::rethrow_exception(failure);
}

std::vector<Store::Job> Store::NextBatch() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
  return std::exchange(waiting_, {});
}

void Store::Serve() {
  for (std::vector<Job> batch = NextBatch(); !batch.empty(); batch = NextBatch()) {
    Commit(batch);
    for (Job& job : batch) job.finished.set_value(std::move(job.failure));
  }
}

void Store::Commit(std::vector<Job>& batch) {
  try {
    if (database_.InTransaction()) database_.Execute("ROLLBACK");  // Left open by a batch that failed.
    database_.Execute("BEGIN IMMEDIATE");
    for (Job& job : batch) Attempt(job);
    database_.Execute("COMMIT");
  } catch (...) {
    for (Job& job : batch) job.failure = std::current_exception();
  }
}

void Store::Attempt(Job& job) {
  database_.Execute("SAVEPOINT job");
  try {
    job.work(database_);
  } catch (...) {
    // A full or failing disk makes SQLite undo the whole transaction, and then the whole batch has failed.
    if (!database_.InTransaction()) throw;
    job.failure = std::current_exception();
    database_.Execute("ROLLBACK TO job");
  }
  database_.Execute("RELEASE job");
}

}  // namespace vorby::school
