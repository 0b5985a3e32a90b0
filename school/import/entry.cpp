/*
 * Reads a parsed JSON file through entries, each a pointer to a value with the path that leads to
 * it. The member operator and Items() step down the file and lengthen the path, and the typed
 * readers check the value through Require(), so a mistake ends in Fail() with its place. An absent
 * value is a null pointer that may be stepped through further, and fails when a reader without a
 * fallback asks for it.
 */
#include "school/import/entry.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "school/school.h"

namespace vorby::school {

void Entry::Fail(std::string_view problem) const {
  // The root has an empty path, so the fallback also makes sure that there is a first letter to
  // capitalise: `pupils` gives "Pupils must be a list."
  std::string where = path_.empty() ? "The file" : path_;
  where[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(where[0])));
  throw Error(fmt::format("{} {}.", where, problem));
}

const Json& Entry::Require(Json::value_t type, std::string_view description) const {
  // Presence comes first, since the type is read through the pointer. A JSON null is present, so
  // it is refused as the wrong type, not taken as absent.
  if (!Present()) Fail("is missing");
  if (value_->type() != type) Fail(fmt::format("must be {}", description));
  return *value_;
}

Entry Entry::operator[](const std::string& member) const {
  // An absent entry gives an absent member, so lookups can be chained; the path grows all the
  // same, so that a later failure names what is missing.
  const bool found = Present() && Require(Json::value_t::object, "an object").contains(member);
  return Entry(found ? &value_->at(member) : nullptr, path_.empty() ? member : path_ + "." + member);
}

void Entry::Allow(std::initializer_list<std::string_view> members) const {
  for (const std::string& member : Members()) {
    if (std::find(members.begin(), members.end(), member) == members.end()) (*this)[member].Fail("is not known");
  }
}

namespace {

/// What one item of each list of the file is called.
constexpr std::pair<std::string_view, std::string_view> kItemNames[] = {
    {"schools", "school"},
    {"classes", "class"},
    {"pupils", "pupil"},
    {"homework", "homework"},
    {"topics", "topic"},
    {"words", "word"},
    {"results", "result"},
    {"duels", "duel"},
    {"questions", "question"},
    {"topic_names", "topic names"},
    {"competitions", "competition"},
};

/// How a teacher knows an item: its user name, name, key or id, but never a password.
std::string Naming(const Json& item) {
  // Runs before the item has been checked, so a member of the wrong type counts as missing instead
  // of raising the library's own error.
  if (!item.is_object()) return "";
  const auto text = [&](const char* member) {
    return item.contains(member) && item[member].is_string() ? item[member].get<std::string>() : "";
  };
  if (!text("username").empty()) {
    return text("name").empty() ? fmt::format(R"( ("{}"))", text("username"))
                                : fmt::format(R"( ({}, "{}"))", text("name"), text("username"));
  }
  for (const char* member : {"name", "key", "word"}) {
    if (!text(member).empty()) return fmt::format(R"( ("{}"))", text(member));
  }
  if (item.contains("id") && item["id"].is_number_unsigned()) return fmt::format(" (id {})", item["id"].get<int>());
  return "";
}

}  // namespace

std::vector<Entry> Entry::Items() const {
  std::vector<Entry> items;
  if (!Present()) return items;
  // Such as `school 1 (id 42), class 2 ("Year 3"), pupil 3 (Ann B, "ann")`, counted from one.
  const std::size_t dot = path_.rfind('.');
  const std::string list = dot == path_.npos ? path_ : path_.substr(dot + 1);
  const std::string before = dot == path_.npos ? "" : path_.substr(0, dot) + ", ";
  const auto name =
      std::find_if(std::begin(kItemNames), std::end(kItemNames), [&](const auto& each) { return each.first == list; });
  for (const Json& item : Require(Json::value_t::array, "a list")) {
    const std::size_t number = items.size() + 1;
    const std::string path = name == std::end(kItemNames)
                                 ? fmt::format("{}[{}]", path_, number)
                                 : fmt::format("{}{} {}{}", before, name->second, number, Naming(item));
    items.push_back(Entry(&item, path));
  }
  return items;
}

std::vector<Entry> Entry::ItemsUniqueBy(const std::string& key) const {
  std::vector<Entry> items = Items();
  std::set<Json> seen;
  for (const Entry& item : items) {
    // Whole JSON values are compared, and the failure names the second holder of a value. Items
    // without the key are passed over, so several may lack it.
    const Entry value = item[key];
    if (value.Present() && !seen.insert(*value.value_).second) {
      value.Fail(fmt::format("is used twice: give each its own {}", key));
    }
  }
  return items;
}

std::vector<std::string> Entry::Members() const {
  std::vector<std::string> names;
  if (!Present()) return names;
  for (const auto& member : Require(Json::value_t::object, "an object").items()) names.push_back(member.key());
  return names;
}

std::vector<std::string> Entry::Texts() const {
  std::vector<std::string> texts;
  // An item is present, so the fallback goes unused: this reader is chosen because it lets an
  // empty text through, which Text() refuses.
  for (const Entry& item : Items()) texts.push_back(item.Text(""));
  return texts;
}

std::string Entry::Text() const {
  std::string text = Require(Json::value_t::string, "a text");
  if (text.empty()) Fail("must not be empty");
  return text;
}

std::string Entry::Text(std::string_view fallback) const {
  return Present() ? Require(Json::value_t::string, "a text").get<std::string>() : std::string(fallback);
}

int Entry::Count() const {
  // Held in 64 bits until it is compared, so that 3000000000 is refused and not wrapped into an
  // int. The exact type match turns away -1 and 2.5.
  const std::uint64_t count = Require(Json::value_t::number_unsigned, "a whole number, 0 or more");
  if (count > std::numeric_limits<int>::max()) Fail("is too large");
  return static_cast<int>(count);
}

int Entry::Count(Range range) const {
  const int count = Count();
  if (!range.Holds(count)) Fail(fmt::format("must be from {} to {}", range.least, range.most));
  return count;
}

Time Entry::PastDate(Time now) const {
  const Time date = Date(now);
  if (date > now + limit::kLatestAhead) Fail("must not be later than tomorrow");
  return date;
}

bool Entry::Flag(bool fallback) const {
  return Present() ? Require(Json::value_t::boolean, "true or false").get<bool>() : fallback;
}

Time Entry::Date(Time now, DayEdge edge) const {
  const std::optional<Time> time = ParseImportDate(Text(), now, edge);
  if (!time) Fail(R"(must be a date such as "2026-09-01", "2026-09-01 14:30" or "today+7")");
  return *time;
}

const App& Entry::ToApp() const {
  const App* app = AppWithId(Text());
  // Fail() does not return, so a null app never gets here.
  if (app == nullptr) Fail("must be the id of an app");
  return *app;
}

}  // namespace vorby::school
