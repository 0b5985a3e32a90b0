#include "school/store/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "school/common/embedded.h"
#include "school/school.h"

namespace vorby::school {
namespace {

constexpr int kSchemaVersion = 4;
/// What each version added to the one before, from version 2, and what stands in for it in a database of an older
/// version that can only be read: by default the same tables, empty.
struct Upgrade {
  std::string_view script;
  std::string_view stand_in = "";
};
const Upgrade kUpgrades[] = {
    {"CREATE TABLE feedback (id INTEGER PRIMARY KEY, text TEXT NOT NULL, platform TEXT NOT NULL, stage TEXT NOT NULL,"
     " created_at INTEGER NOT NULL);"},
    {"CREATE TABLE sign_in_places (pupil_id INTEGER NOT NULL REFERENCES pupils, digest TEXT NOT NULL,"
     " seen_at INTEGER NOT NULL, PRIMARY KEY (pupil_id, digest)) WITHOUT ROWID;"},
    {kKeptCounts,
     "CREATE TEMP VIEW pupil_totals AS SELECT pupil_id, sum(correct) AS correct FROM results"
     " WHERE kind != 'level' GROUP BY pupil_id; CREATE TEMP VIEW roster_changes AS SELECT 0 AS count;"},
};
static_assert(std::size(kUpgrades) == kSchemaVersion - 1);
/// How long to wait for an import that another process is writing.
constexpr int kBusyMilliseconds = 10'000;

/// Binds one kind of value to one "?".
struct Binder {
  int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
  int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
  int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
  int operator()(std::string_view text) const {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  int operator()(Blob blob) const {
    return sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(), SQLITE_STATIC);
  }

  sqlite3_stmt* statement;
  int index;
};

Json ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    default:
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text, sqlite3_column_bytes(statement, column));
  }
}

Json ReadRow(sqlite3_stmt* statement) {
  Json row = Json::object();
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
  }
  return row;
}

/// The file holds children's names and work, so a new one is for its owner's eyes only.
void CreatePrivately(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file >= 0) close(file);
}

/// Whether the disk that holds `path` has no room left.
bool DiskIsFull(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  struct statvfs disk {};
  return statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0;
}

const char* DescriptionOf(DiskFault::Kind kind) {
  return kind == DiskFault::Kind::kFull ? "The school's disk is full." : "The school's database cannot be written.";
}

}  // namespace

DiskFault::DiskFault(Kind kind) : Error(DescriptionOf(kind)), kind_(kind) {}

void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path, Access access) : path_(path) {
  // Counting the memory that SQLite uses takes one lock for every allocation in every connection, which the threads
  // that answer at once queue on; nothing reads the count.
  [[maybe_unused]] static const int uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  try {
    Open(path, access);
  } catch (const Error& error) {
    // A disk that is full or read-only can still be read, and a class can still see its work.
    // A file that is damaged when it opens is no fault of the disk: it is set aside, or refused.
    const int code = connection_ ? sqlite3_errcode(connection_.get()) & 0xff : SQLITE_OK;
    const bool of_the_disk =
        code != SQLITE_CORRUPT && (dynamic_cast<const DiskFault*>(&error) ||
                                   dynamic_cast<const WriteRefused*>(&error) || code == SQLITE_CANTOPEN);
    const bool exists = path != ":memory:" && std::filesystem::exists(path);
    if (access != Access::kWriting || !exists || !of_the_disk) throw;
    OpenUnchanging(path);
  }
}

void Database::OpenUnchanging(const std::string& path) {
  statements_.clear();
  connection_.reset();
  sqlite3* connection = nullptr;
  // What a service that was stopped short left in the journal is read too; without one the file is all there is.
  std::error_code absent;
  const bool journal = std::filesystem::file_size(path + "-wal", absent) > 0 && !absent;
  const std::string uri = "file:" + path + (journal ? "?mode=ro" : "?immutable=1");
  const int opened =
      sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_.reset(connection);
  Check(opened);
  RunScript("PRAGMA temp_store = MEMORY");
  const std::int64_t version = Number("PRAGMA user_version").value_or(0);
  if (version > kSchemaVersion) throw Error("The database was made by a newer version of the service.");
  // An older database cannot be brought up to date here. What later versions added stands in as objects of this
  // connection's own, which hide nothing of the file's and, like it, take no writes.
  for (std::int64_t upgrade = std::max<std::int64_t>(version, 1); upgrade < kSchemaVersion; ++upgrade) {
    const Upgrade& added = kUpgrades[upgrade - 1];
    constexpr std::string_view kCreate = "CREATE TABLE";
    RunScript(added.stand_in.empty() ? fmt::format("CREATE TEMP TABLE{}", added.script.substr(kCreate.size()))
                                     : std::string(added.stand_in));
  }
  RunScript("PRAGMA query_only = ON");
  unwritable_ = DiskIsFull(path) ? DiskFault::Kind::kFull : DiskFault::Kind::kUnwritable;
}

void Database::Open(const std::string& path, Access access) {
  const bool writing = access == Access::kWriting;
  if (writing && path != ":memory:") CreatePrivately(path);
  sqlite3* connection = nullptr;
  // Read and write even to read, since a reader of a database in WAL mode writes to its shared memory.
  const int opened = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_.reset(connection);
  Check(opened);
  // A file that its owner made read-only is one, even to a user whom the system would let write it.
  struct stat file {};
  const bool read_only = sqlite3_db_readonly(connection, "main") == 1 ||
                         (path != ":memory:" && stat(path.c_str(), &file) == 0 && (file.st_mode & 0222) == 0);
  if (writing && read_only) throw WriteRefused("The database file is read-only.");
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  if (!writing) {
    RunScript("PRAGMA query_only = ON; PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY");
    return;
  }
  RunScript(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY");
  MakeTables();
}

void Database::MakeTables() {
  Execute("BEGIN IMMEDIATE");
  const std::int64_t version = Number("PRAGMA user_version").value_or(0);
  if (version > kSchemaVersion) throw Error("The database was made by a newer version of the service.");
  if (version == 0) {
    RunScript(fmt::format("{} {} PRAGMA user_version = {}", kSchema, kKeptCounts, kSchemaVersion));
  } else {
    for (std::int64_t upgrade = version; upgrade < kSchemaVersion; ++upgrade) {
      RunScript(fmt::format("{} PRAGMA user_version = {}", kUpgrades[upgrade - 1].script, upgrade + 1));
    }
  }
  Execute("COMMIT");
}

Id Database::Insert(Sql sql, Parameters parameters) {
  Execute(sql, parameters);
  return sqlite3_last_insert_rowid(connection_.get());
}

Json Database::Rows(Sql sql, Parameters parameters) {
  sqlite3_stmt* statement = Prepared(sql);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset_at_exit(statement, sqlite3_reset);
  int index = 0;
  for (const Parameter& parameter : parameters) Check(std::visit(Binder{statement, ++index}, parameter.value));
  if (index != sqlite3_bind_parameter_count(statement)) throw Error("A statement lacks a value.");

  Json rows = Json::array();
  int code = sqlite3_step(statement);
  for (; code == SQLITE_ROW; code = sqlite3_step(statement)) rows.push_back(ReadRow(statement));
  Check(code);
  return rows;
}

Json Database::Row(Sql sql, Parameters parameters) {
  Json rows = Rows(sql, parameters);
  return rows.empty() ? Json() : std::move(rows.front());
}

Json Database::Value(Sql sql, Parameters parameters) {
  Json row = Row(sql, parameters);
  return row.is_null() ? Json() : std::move(row.front());
}

std::optional<std::int64_t> Database::Number(Sql sql, Parameters parameters) {
  const Json value = Value(sql, parameters);
  return value.is_null() ? std::nullopt : std::optional(value.get<std::int64_t>());
}

std::optional<std::string> Database::Text(Sql sql, Parameters parameters) {
  const Json value = Value(sql, parameters);
  return value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(connection_.get()) == 0; }

void Database::RunScript(const std::string& script) {
  Check(sqlite3_exec(connection_.get(), script.c_str(), nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepared(Sql sql) {
  auto& cached = statements_[sql.text];
  if (!cached) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(connection_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    cached.reset(statement);
  }
  return cached.get();
}

void Database::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_DONE) return;
  const std::string error = fmt::format("Database error: {}.", sqlite3_errmsg(connection_.get()));
  const int primary = code & 0xff;
  if (primary == SQLITE_READONLY || (primary == SQLITE_CANTOPEN && unwritable_)) throw WriteRefused(error);
  if (primary == SQLITE_FULL) throw DiskFault(DiskFault::Kind::kFull);
  // A disk that is failing under the service reads back pages that are not the database's.
  if (primary == SQLITE_IOERR || primary == SQLITE_CORRUPT) {
    throw DiskFault(DiskIsFull(path_) ? DiskFault::Kind::kFull : DiskFault::Kind::kUnwritable);
  }
  throw Error(error);
}

}  // namespace vorby::school
