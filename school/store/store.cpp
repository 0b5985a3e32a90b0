#include "school/store/store.h"

#include <pthread.h>

#include <chrono>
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

thread_local bool Store::reading_only_ = false;

void Store::Submit(std::function<void(Database&)> work) {
  if (reading_only_) throw WouldWait();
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

namespace {

std::int64_t SteadySeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// How long after a write has met a disk fault other writes are held back.
constexpr std::int64_t kFaultMemory = 60;

}  // namespace

bool Store::Writable() const { return !database_.unwritable() && SteadySeconds() - fault_at_.load() >= kFaultMemory; }

void Store::KeepUnsavedToken(const std::string& digest, Id pupil_id, Time expires_at) {
  const std::lock_guard lock(unsaved_mutex_);
  unsaved_tokens_[digest] = {pupil_id, expires_at};
}

std::optional<Id> Store::UnsavedToken(const std::string& digest, Time now) const {
  const std::lock_guard lock(unsaved_mutex_);
  const auto found = unsaved_tokens_.find(digest);
  if (found == unsaved_tokens_.end() || found->second.second <= now) return std::nullopt;
  return found->second.first;
}

void Store::Commit(std::vector<Job>& batch) {
  try {
    if (database_.InTransaction()) database_.Execute("ROLLBACK");  // Left open by a batch that failed.
    // A database that can only be read has no writes to take in turn.
    if (database_.unwritable()) {
      database_.Execute("BEGIN");
    } else {
      database_.Execute("BEGIN IMMEDIATE");
    }
    for (Job& job : batch) Attempt(job);
    database_.Execute("COMMIT");
  } catch (const DiskFault&) {
    fault_at_ = SteadySeconds();
    for (Job& job : batch) job.failure = std::current_exception();
  } catch (...) {
    for (Job& job : batch) job.failure = std::current_exception();
  }
}

void Store::Attempt(Job& job) {
  database_.Execute("SAVEPOINT job");
  try {
    job.work(database_);
  } catch (const WriteRefused&) {
    // Only a read-only disk or file refuses this connection a write.
    fault_at_ = SteadySeconds();
    job.failure = std::make_exception_ptr(DiskFault(database_.unwritable().value_or(DiskFault::Kind::kUnwritable)));
    database_.Execute("ROLLBACK TO job");
  } catch (const DiskFault&) {
    fault_at_ = SteadySeconds();
    if (!database_.InTransaction()) throw;
    job.failure = std::current_exception();
    database_.Execute("ROLLBACK TO job");
  } catch (...) {
    // A full or failing disk makes SQLite undo the whole transaction, and then the whole batch has failed.
    if (!database_.InTransaction()) throw;
    job.failure = std::current_exception();
    database_.Execute("ROLLBACK TO job");
  }
  database_.Execute("RELEASE job");
}

bool Store::TryReading(const std::function<void(Database&)>& work) {
  if (path_ == ":memory:" || database_.unwritable()) return false;
  std::unique_ptr<Database> reader = TakeReader();
  std::exception_ptr failure;
  bool wrote = false;
  try {
    reader->Execute("BEGIN");
    work(*reader);
    reader->Execute("COMMIT");
  } catch (const WriteRefused&) {
    wrote = true;
  } catch (const Error&) {
    // A connection that met a fault of the database or its disk is closed: a fresh one reads what is there then.
    throw;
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

std::string Store::Remembered(const std::string& key, std::int64_t version, const std::function<std::string()>& make) {
  {
    const std::lock_guard lock(remembered_mutex_);
    const auto found = remembered_.find(key);
    if (found != remembered_.end() && found->second.first == version) return *found->second.second;
  }
  // Made outside the lock, so that callers of other keys do not wait; two that ask at once may both make it.
  auto made = std::make_shared<const std::string>(make());
  const std::lock_guard lock(remembered_mutex_);
  remembered_[key] = {version, made};
  return *made;
}

}  // namespace vorby::school
