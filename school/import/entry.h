// Reading an import file strictly, with errors that say where the mistake is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "school/common/apps.h"
#include "school/common/dates.h"
#include "school/common/limits.h"
#include "school/store/database.h"

namespace vorby::school {

/// A value in the file, perhaps an absent one. Every reader throws Error when it is not what is asked for; those
/// with a fallback accept its absence. An error never quotes a value, which might be a password.
class Entry {
 public:
  /// The whole file, which must outlive the entry.
  explicit Entry(const Json& root) : value_(&root) {}

  bool Present() const { return value_ != nullptr; }
  Entry operator[](const std::string& member) const;
  /// Refuses an object with any other member, so that a misspelt one is not quietly ignored.
  void Allow(std::initializer_list<std::string_view> members) const;

  // These give nothing for an absent entry.
  std::vector<Entry> Items() const;
  /// The items, no two of which may have the same value of `key`.
  std::vector<Entry> ItemsUniqueBy(const std::string& key) const;
  std::vector<std::string> Members() const;
  std::vector<std::string> Texts() const;

  /// A text that is not empty.
  std::string Text() const;
  std::string Text(std::string_view fallback) const;
  /// A whole number, 0 or more.
  int Count() const;
  int Count(int fallback) const { return Present() ? Count() : fallback; }
  /// A whole number in that range of the table that the game's uploads are held to.
  int Count(Range range) const;
  /// A date no later than the day after `now`, as with the game's uploads.
  Time PastDate(Time now) const;
  bool Flag(bool fallback) const;
  Time Date(Time now, DayEdge edge = DayEdge::kStart) const;
  /// The app whose id this is.
  const App& ToApp() const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  Entry(const Json* value, std::string path) : value_(value), path_(std::move(path)) {}

  const Json& Require(Json::value_t type, std::string_view description) const;

  const Json* value_;
  std::string path_;
};

}  // namespace vorby::school
