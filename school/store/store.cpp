#include "school/store/store.h"

#include <pthread.h>

#include <utility>

namespace vorby::school {

Store::Store(const std::string& path) : path_(path), database_(path), thread_(&Store::Serve, this) {
  pthread_setname_np(thread_.native_handle(), "school-database");
}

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

bool Store::TryReading(const std::function<void(Database&)>& work) {
  if (path_ == ":memory:") return false;
  std::unique_ptr<Database> reader = TakeReader();
  std::exception_ptr failure;
  bool wrote = false;
  try {
    reader->Execute("BEGIN");
    work(*reader);
    reader->Execute("COMMIT");
  } catch (const WriteRefused&) {
    wrote = true;
  } catch (...) {
    failure = std::current_exception();
  }
  GiveBack(std::move(reader));
  if (failure) std::rethrow_exception(failure);
  return !wrote;
}

std::unique_ptr<Database> Store::TakeReader() {
  {
    const std::lock_guard lock(readers_mutex_);
    if (!idle_readers_.empty()) {
      std::unique_ptr<Database> reader = std::move(idle_readers_.back());
      idle_readers_.pop_back();
      return reader;
    }
  }
  return std::make_unique<Database>(path_, Database::Access::kReading);
}

void Store::GiveBack(std::unique_ptr<Database> reader) {
  try {
    if (reader->InTransaction()) reader->Execute("ROLLBACK");
  } catch (const Error&) {
    return;  // Closed, for a fresh one to take its place.
  }
  const std::lock_guard lock(readers_mutex_);
  idle_readers_.push_back(std::move(reader));
}

}  // namespace vorby::school
