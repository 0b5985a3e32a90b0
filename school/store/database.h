// One SQLite connection. Statements are literals and values are always bound; rows come back as JSON objects whose
// members are named as the columns, so that a query can be a reply.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include <nlohmann/json.hpp>

#include "school/school.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vorby::school {

using Json = nlohmann::json;
using Id = std::int64_t;

/// Bytes to be stored as they are, not as text.
struct Blob {
  std::string_view bytes;
};

/// A value for a statement's "?". Texts are not copied, so make one only in the call itself.
struct Parameter {
  Parameter(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  Parameter(double number) : value(number) {}
  Parameter(const char* text) : value(std::string_view(text)) {}
  Parameter(std::string_view text) : value(text) {}
  Parameter(const std::string& text) : value(std::string_view(text)) {}
  Parameter(Blob blob) : value(blob) {}
  template <typename T>
  Parameter(const std::optional<T>& maybe) {
    if (maybe) value = Parameter(*maybe).value;
  }

  std::variant<std::monostate, std::int64_t, double, std::string_view, Blob> value;
};

/// The text of a statement. Only a constant converts to it, so outside input cannot become SQL.
struct Sql {
  consteval Sql(const char* constant) : text(constant) {}
  const char* text;
};

/// Thrown when a statement would write where it cannot: on a connection that only reads, or to a read-only file.
class WriteRefused : public Error {
 public:
  using Error::Error;
};

/// Thrown when the disk cannot take what is written: it is full, or the database cannot be written at all (a
/// read-only disk or file, or a failing one). The service goes on answering what needs no write.
class DiskFault : public Error {
 public:
  enum class Kind { kFull, kUnwritable };
  explicit DiskFault(Kind kind);
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

/// A connection, for one thread at a time. Every member throws Error when SQLite fails.
class Database {
 public:
  using Parameters = std::initializer_list<Parameter>;

  enum class Access {
    kWriting,  ///< Makes the file and its tables when it is new, and brings older ones up to date.
    kReading,  ///< Of a file that a writing connection has opened already; any statement that would write throws.
  };

  explicit Database(const std::string& path, Access access = Access::kWriting);

  void Execute(Sql sql, Parameters parameters = {}) { Rows(sql, parameters); }
  /// Runs an INSERT and gives the new row's id.
  Id Insert(Sql sql, Parameters parameters);

  Json Rows(Sql sql, Parameters parameters = {});
  /// The first row, or null.
  Json Row(Sql sql, Parameters parameters = {});
  bool Any(Sql sql, Parameters parameters = {}) { return !Rows(sql, parameters).empty(); }
  // The only column of the first row; nothing when there is no row or it holds NULL.
  std::optional<std::int64_t> Number(Sql sql, Parameters parameters = {});
  std::optional<std::string> Text(Sql sql, Parameters parameters = {});

  bool InTransaction() const;
  /// Why a writing connection could only be opened for reading: its disk was full or could not be written.
  std::optional<DiskFault::Kind> unwritable() const { return unwritable_; }

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  void Open(const std::string& path, Access access);
  /// Opens the file as it stands, for reading only.
  void OpenUnchanging(const std::string& path);
  void RunScript(const std::string& script);
  void MakeTables();
  sqlite3_stmt* Prepared(Sql sql);
  Json Value(Sql sql, Parameters parameters);
  void Check(int code) const;

  std::unique_ptr<sqlite3, Release> connection_;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
  std::string path_;
  std::optional<DiskFault::Kind> unwritable_;
};

}  // namespace vorby::school
