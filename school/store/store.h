// The database behind a queue, so that many threads can use it and share their writes to disk, and beside it as many
// connections as there are threads reading at once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "school/common/dates.h"
#include "school/store/database.h"

namespace vorby::school {

/// Runs pieces of work one after another on its own thread. All that wait at one moment go into one transaction,
/// so a class that uploads together waits for the disk once, not once for each pupil.
class Store {
 public:
  explicit Store(const std::string& path);
  ~Store();

  /// Whether writes are going to disk: none has met a full or unwritable disk in the last minute. Work that would
  /// write only by the way, such as pushing a token's end on, is left undone meanwhile.
  bool Writable() const;
  /// Why the database could only be opened for reading, if it could.
  std::optional<DiskFault::Kind> unwritable() const { return database_.unwritable(); }

  /// A sign-in's token that the disk could not take, kept in memory until the service stops.
  void KeepUnsavedToken(const std::string& digest, Id pupil_id, Time expires_at);
  /// The pupil of such a token, while it lasts.
  std::optional<Id> UnsavedToken(const std::string& digest, Time now) const;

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

  /// Thrown by Run, and by Read where the work turns out to write, on a thread that has said it must not wait for the
  /// database's own thread (see ReadingOnly). Not an exception of the standard kind, so that nothing on the way
  /// mistakes it for a fault.
  struct WouldWait {};
  /// While it lasts, work on this thread that needs the database's own thread throws WouldWait instead of waiting.
  class ReadingOnly {
   public:
    ReadingOnly() { reading_only_ = true; }
    ReadingOnly(const ReadingOnly&) = delete;
    ~ReadingOnly() { reading_only_ = false; }
  };

  /// As Run, for work that only reads: it runs at once, in a transaction of its own on a connection that only reads,
  /// so that readers wait neither for each other nor for the disk. Work that turns out to write is undone there and
  /// given to Run, so it must be work that can be done twice. A database in memory has one connection, and Read is Run.
  template <typename Work>
  auto Read(const Work& work) {
    using Outcome = std::invoke_result_t<Work, Database&>;
    if constexpr (std::is_void_v<Outcome>) {
      if (!TryReading(work)) Submit(work);
    } else {
      std::optional<Outcome> outcome;
      if (!TryReading([&](Database& db) { outcome.emplace(work(db)); })) return Run(work);
      return std::move(*outcome);
    }
  }

  /// A text made from the database that stays the same while `version`, read in the same transaction, does: made by
  /// `make` once for each version, and then given to every caller that asks with that `key` and version.
  std::string Remembered(const std::string& key, std::int64_t version, const std::function<std::string()>& make);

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
  /// False, having changed nothing, when the work would write or there is no connection for reading.
  bool TryReading(const std::function<void(Database&)>& work);
  std::unique_ptr<Database> TakeReader();
  void GiveBack(std::unique_ptr<Database> reader);

  static thread_local bool reading_only_;

  const std::string path_;
  Database database_;
  std::atomic<std::int64_t> fault_at_{std::numeric_limits<std::int64_t>::min() / 2};  ///< Steady seconds.
  mutable std::mutex unsaved_mutex_;
  std::map<std::string, std::pair<Id, Time>> unsaved_tokens_;
  std::mutex remembered_mutex_;
  std::map<std::string, std::pair<std::int64_t, std::shared_ptr<const std::string>>> remembered_;
  std::mutex readers_mutex_;
  std::vector<std::unique_ptr<Database>> idle_readers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Job> waiting_;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace vorby::school
