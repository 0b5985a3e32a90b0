#include "school/import/entry.h"

#include <algorithm>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "school/school.h"

namespace vorby::school {

void Entry::Fail(std::string_view problem) const {
  throw Error(fmt::format("{} {}.", path_.empty() ? "The file" : path_, problem));
}

const Json& Entry::Require(Json::value_t type, std::string_view description) const {
  if (!Present()) Fail("is missing");
  if (value_->type() != type) Fail(fmt::format("must be {}", description));
  return *value_;
}

Entry Entry::operator[](const std::string& member) const {
  const bool found = Present() && Require(Json::value_t::object, "an object").contains(member);
  return Entry(found ? &value_->at(member) : nullptr, path_.empty() ? member : path_ + "." + member);
}

void Entry::Allow(std::initializer_list<std::string_view> members) const {
  for (const std::string& member : Members()) {
    if (std::find(members.begin(), members.end(), member) == members.end()) (*this)[member].Fail("is not known");
  }
}

std::vector<Entry> Entry::Items() const {
  std::vector<Entry> items;
  if (!Present()) return items;
  for (const Json& item : Require(Json::value_t::array, "a list")) {
    items.push_back(Entry(&item, fmt::format("{}[{}]", path_, items.size())));
  }
  return items;
}

std::vector<Entry> Entry::ItemsUniqueBy(const std::string& key) const {
  std::vector<Entry> items = Items();
  std::set<Json> seen;
  for (const Entry& item : items) {
    const Entry value = item[key];
    if (value.Present() && !seen.insert(*value.value_).second) value.Fail("is used twice");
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
  if (app == nullptr) Fail("must be the id of an app");
  return *app;
}

}  // namespace vorby::school
