/*
 * Takes a request through the school service and turns what happens on the way into a reply and a
 * log line. Handle finds the route, Answer runs its handler with the state that calls share and
 * turns refusals and faults into replies, and LogRequest records the outcome, passing refusals
 * through Tally so that floods become counts. HandleReading follows the same path but gives up
 * where it would have to wait. Players in rooms are looked up here under rooms.mutex, which is let
 * go before the database is used.
 */
#include "school/school.h"

#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "school/common/embedded.h"
#include "school/import/import.h"
#include "school/report/work.h"
#include "school/rooms/rooms.h"
#include "school/routes/routes.h"

namespace vorby::school {
namespace {

/// Such as "2026-03-10T12:00:00Z".
std::string LogTime(Time time) {
  const std::time_t seconds = time;
  std::tm calendar{};
  gmtime_r(&seconds, &calendar);
  // The literal's size counts its terminating null: 20 characters and one more, just what strftime
  // needs.
  char text[sizeof "2026-03-10T12:00:00Z"];
  std::strftime(text, sizeof text, "%FT%TZ", &calendar);
  return text;
}

/// Refusals can come in floods. Of each kind from each sender, the first of a minute is logged at once, and the rest
/// are counted and told in one line once the minute is over.
class Tally {
 public:
  /// The lines to log now for `what`, of that kind, and for other kinds whose minute is over.
  std::vector<std::string> Add(const std::string& kind, std::string what, Time now) {
    // Lines are returned, not logged here, so that the log callback runs after this lock is
    // released.
    const std::lock_guard lock(mutex_);
    // Due comes first: a kind whose minute is over is told and erased, so this refusal opens a new
    // minute. With refusals of one kind at 100, 110, 120 and 160 seconds, the first is logged, the
    // next two are counted, and the last brings out "and 2 more" and then its own line.
    std::vector<std::string> lines = Due(now);
    auto [entry, added] = kinds_.try_emplace(kind, Kind{.since = now, .what = what});
    if (added) {
      next_due_ = std::min(next_due_, now + kMinute);
      lines.push_back(std::move(what));
    } else {
      ++entry->second.more;
    }
    return lines;
  }

  /// The lines of kinds whose minute is over.
  std::vector<std::string> Flush(Time now) {
    const std::lock_guard lock(mutex_);
    return Due(now);
  }

 private:
  // The caller must hold mutex_. Entries are scanned only once next_due_ is reached, and the scan
  // works out the next such time from the entries that stay.
  std::vector<std::string> Due(Time now) {
    std::vector<std::string> lines;
    if (now < next_due_) return lines;
    next_due_ = std::numeric_limits<Time>::max();
    for (auto it = kinds_.begin(); it != kinds_.end();) {
      if (it->second.since + kMinute <= now) {
        // A refusal that was not repeated has already been logged in full, so its entry goes
        // without a line.
        if (it->second.more > 0)
          lines.push_back(fmt::format("{} and {} more like it in the minute since", it->second.what, it->second.more));
        it = kinds_.erase(it);
      } else {
        next_due_ = std::min(next_due_, it->second.since + kMinute);
        ++it;
      }
    }
    return lines;
  }

  struct Kind {
    Time since = 0;
    std::string what;
    int more = 0;
  };
  std::mutex mutex_;
  std::map<std::string, Kind> kinds_;
  // Zero makes the first call scan the empty map and set this to the maximum, from which Add can
  // then lower it.
  Time next_due_ = 0;
};

}  // namespace

struct School::State {
  State(const std::string& database_path, Options chosen)
      : options(std::move(chosen)), passwords(options.cheap_password_hashing), store(database_path) {}

  Time Now() const { return options.clock ? options.clock() : std::time(nullptr); }

  void Log(std::string_view line) const {
    if (options.log) options.log(line);
  }

  /// Its time, who sent it, and what became of it: never what was sent, which may hold a password or token.
  void LogRequest(const Request& request, std::string_view route, int status, Id pupil_id,
                  std::string_view reason = "") const {
    if (!options.log) return;
    const std::string pupil = pupil_id == 0 ? "-" : std::to_string(pupil_id);
    const std::string outcome = status == 0 ? "-" : std::to_string(status);
    const std::string address = request.address.empty() ? "-" : request.address;
    const std::string line = fmt::format("{} {} pupil {} {} {}{}{}", LogTime(Now()), address, pupil, route, outcome,
                                         reason.empty() ? "" : " ", reason);
    // Nothing here runs on a timer, so a request that succeeds also brings out the counts that are
    // due, ahead of its own line.
    if (status < kFirstRefusal) {
      for (const std::string& due : tally.Flush(Now())) Log(due);
      return Log(line);
    }
    // The pupil is not part of the kind, so refusals from one address on one route with one status
    // are counted together, and the line shows the pupil of the first.
    for (const std::string& due : tally.Add(fmt::format("{} {} {}", address, route, status), line, Now())) Log(due);
  }

  // The handler gets pupil_id by reference through the Call, so Handle can log who asked even when
  // the handler ends by throwing.
  Response Answer(const Request& request, const RouteMatch& match, Id& pupil_id) {
    try {
      // Checked before Form::Of reads the body; a body of exactly kMaxBodyBytes still passes.
      if (request.body.size() > kMaxBodyBytes) throw Refusal(Status::kTooLarge, "The request is too large.");
      const Call call{request,   Form::Of(request), match.path_values, Now(), options,
                      passwords, throttle,          allowances,        store, rooms,
                      pupil_id};
      return match.route->handler(call);
    } catch (const Refusal& refusal) {
      return refusal.Reply();
    } catch (const DiskFault& fault) {
      const bool full = fault.kind() == DiskFault::Kind::kFull;
      const std::string what = full ? "the school's disk is full" : "the school's database cannot be written";
      // The kind is the fault alone, without address or route, so a full disk gives one line a
      // minute however many senders meet it.
      for (const std::string& line :
           tally.Add(what, fmt::format("{} Writes are refused: {}.", LogTime(Now()), what), Now()))
        Log(line);
      return Refusal::Unavailable(
                 kDiskRetrySeconds,
                 fmt::format("Nothing could be kept: {}. Your work waits on your device and goes to the school later.",
                             what))
          .Reply();
    } catch (const std::exception& fault) {
      // Only our own errors are logged in words: a library's may quote what was sent.
      Log(dynamic_cast<const Error*>(&fault) ? fault.what() : "Unexpected fault.");
      return Refusal(Status::kFault, "The school service could not do that.").Reply();
    }
  }

  /// A disk that is full or cannot be written takes a person to put right.
  static constexpr Time kDiskRetrySeconds = 5 * kMinute;
  /// Statuses from this one up are refusals, which are tallied.
  static constexpr int kFirstRefusal = 400;

  // Declared before passwords, whose initializer reads it: members are made in the order of their
  // declaration.
  const Options options;
  mutable Tally tally;
  Passwords passwords;
  SignInThrottle throttle;
  Allowances allowances;
  Store store;
  Rooms rooms;
};

School::School(const std::string& database_path, Options options)
    : state_(std::make_unique<State>(database_path, std::move(options))) {}

// Defined here because unique_ptr needs the complete State to destroy it, and the header only
// declares it.
School::~School() = default;

Response School::Handle(const Request& request) {
  const std::optional<RouteMatch> match = FindRoute(request);
  if (!match) {
    state_->LogRequest(request, "unknown route", 404, 0);
    return Refusal(Status::kNotFound, "There is no such address.").Reply();
  }
  Id pupil_id = 0;
  Response response = state_->Answer(request, *match, pupil_id);
  // A plain success is logged only for routes marked kAlways; any status other than the default
  // 200 is logged for all.
  if (match->route->logged == Logged::kAlways || response.status != Response().status) {
    state_->LogRequest(request, fmt::format("{} {}", match->route->method, match->route->path), response.status,
                       pupil_id);
  }
  return response;
}

std::optional<Response> School::HandleReading(const Request& request) {
  const std::optional<RouteMatch> match = FindRoute(request);
  if (!match || match->route->method != "GET" || match->route->work != Work::kQuick) return std::nullopt;
  try {
    // Must stay in scope for the whole of Handle, since it marks the work as reading only.
    const Store::ReadingOnly reading_only;
    return Handle(request);
  } catch (const Store::WouldWait&) {
    // WouldWait has to pass through Answer to get here, so it must not derive from std::exception,
    // which Answer turns into a fault reply. Passing through also skips LogRequest.
    return std::nullopt;
  }
}

void School::LogRefusal(const Request& request, int status, std::string_view reason) {
  const std::optional<RouteMatch> match = request.method.empty() ? std::nullopt : FindRoute(request);
  const std::string route = match                    ? fmt::format("{} {}", match->route->method, match->route->path)
                            : request.method.empty() ? "connection"
                                                     : "unknown route";
  state_->LogRequest(request, route, status, 0, reason);
}

std::string School::SenderOf(const Request& request) {
  const std::string_view token = BearerToken(request);
  if (token.empty()) return "";
  {
    const std::lock_guard lock(state_->rooms.mutex);
    if (const std::optional<Id> pupil = state_->rooms.PupilOf(token)) return fmt::format("pupil {}", *pupil);
  }
  // This holds the token itself, so the result is a key for telling senders apart and not text for
  // a log.
  return fmt::format("token {}", token);
}

bool School::KnowsSender(const Request& request) {
  const std::string_view token = BearerToken(request);
  if (token.empty()) return false;
  {
    const std::lock_guard lock(state_->rooms.mutex);
    if (state_->rooms.PupilOf(token)) return true;
  }
  // The database is searched by the token's digest. A token that expires exactly now no longer
  // counts, nor does one of a pupil who is not active.
  const std::string digest = Digest(token);
  const Time now = state_->Now();
  if (state_->store.UnsavedToken(digest, now)) return true;
  return state_->store.Read([&](Database& db) {
    return db.Any(
        "SELECT 1 FROM tokens t JOIN pupils p ON p.id = t.pupil_id WHERE t.digest = ? AND t.expires_at > ? AND "
        "p.active",
        {digest, now});
  });
}

bool School::Hashes(const Request& request) const {
  const std::optional<RouteMatch> match = FindRoute(request);
  return match && match->route->work == Work::kHashing;
}

double School::HashSeconds() const { return state_->passwords.HashSeconds(); }

std::string School::Import(std::string_view json, const ImportOptions& options) {
  std::string summary = ImportFile(json, state_->Now(), options, state_->passwords, state_->store);
  // A pupil whom it barred or signed out with a new password stops playing too.
  std::set<Id> playing;
  {
    // The players are copied so that the lock is not held during the queries below; it is taken
    // again to end their play.
    const std::lock_guard lock(state_->rooms.mutex);
    playing = state_->rooms.PupilsPlaying();
  }
  std::set<Id> ended;
  state_->store.Run([&](Database& db) {
    for (const Id pupil : playing) {
      // A player stays only while active and with at least one token row; expiry is not looked at
      // here.
      if (!db.Any("SELECT 1 FROM tokens t JOIN pupils p ON p.id = t.pupil_id WHERE p.id = ? AND p.active", {pupil})) {
        ended.insert(pupil);
      }
    }
  });
  const std::lock_guard lock(state_->rooms.mutex);
  state_->rooms.EndPlayersOf(ended);
  return summary;
}

std::vector<WorkDone> School::Work() {
  return state_->store.Run([](Database& db) { return ReadWork(db); });
}

void School::AddDemonstration() {
  if (!HoldsDemonstration()) Import(kDemonstration);
}

bool SetAsideIfDamaged(const std::string& path) {
  try {
    const Store opened(path);
    return false;
  } catch (const Error&) {
    std::error_code ignored;
    // The journal files move along, as SQLite would otherwise find an old "-wal" beside the fresh
    // database. One that does not exist only sets the ignored error code.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::rename(path + suffix, path + suffix + ".damaged", ignored);
    }
    return true;
  }
}

std::string School::Unwritable() const {
  const std::optional<DiskFault::Kind> kind = state_->store.unwritable();
  if (!kind) return "";
  return *kind == DiskFault::Kind::kFull ? "its disk is full" : "it cannot be written (its disk or file is read-only)";
}

bool School::HoldsDemonstration() {
  return state_->store.Run([](Database& db) { return db.Any("SELECT 1 FROM schools WHERE demonstration"); });
}

}  // namespace vorby::school
