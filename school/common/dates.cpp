/*
 * Converts between Unix seconds and the texts of the game and of import files, by way of std::tm.
 * LocalCalendar and FromLocalCalendar are the two directions of local time, and the parsers fill a
 * calendar first and convert it last. Text that does not fit gives nullopt.
 */
#include "school/common/dates.h"

#include <ctime>

#include <fmt/format.h>

#include "school/common/text.h"

namespace vorby::school {
namespace {

constexpr int kFirstCalendarYear = 1900;
// std::tm counts months from zero.
constexpr int kAugust = 7;
constexpr int kHoursOnAClock = 12;

std::tm LocalCalendar(std::time_t time) {
  std::tm calendar{};
  localtime_r(&time, &calendar);
  return calendar;
}

Time FromLocalCalendar(std::tm calendar) {
  // Lets mktime work out whether summer time holds on that day, instead of trusting the field's
  // old value.
  calendar.tm_isdst = -1;
  return std::mktime(&calendar);
}

std::string DateText(const std::tm& at) {
  // Hours 0 and 12 both leave 0, which is shown as 12: 0:05 is "12:05 AM" and 13:05 is "1:05 PM".
  const int hour = at.tm_hour % kHoursOnAClock;
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", at.tm_mon + 1, at.tm_mday, at.tm_year + kFirstCalendarYear,
                     hour == 0 ? kHoursOnAClock : hour, at.tm_min, at.tm_sec,
                     at.tm_hour < kHoursOnAClock ? "AM" : "PM");
}

/// Fills the fields that `pattern` names; false unless the whole text fits it.
bool ReadInto(std::tm& calendar, const std::string& text, const char* pattern) {
  const char* rest = strptime(text.c_str(), pattern, &calendar);
  return rest != nullptr && *rest == '\0';
}

void MoveToEdge(std::tm& day, DayEdge edge) { ReadInto(day, edge == DayEdge::kStart ? "0:00:00" : "23:59:59", "%T"); }

std::optional<std::tm> ReadRelativeDay(std::string_view offset, Time now) {
  std::tm day = LocalCalendar(now);
  if (offset.empty()) return day;
  const std::optional<int> days = ParseInteger(offset.substr(1));
  if (!days || (offset[0] != '+' && offset[0] != '-')) return std::nullopt;
  day.tm_hour = kHoursOnAClock;  // From noon, a change of the clocks cannot shift the day.
  return LocalCalendar(FromLocalCalendar(day) + (offset[0] == '+' ? kDay : -kDay) * *days);
}

std::optional<std::tm> ReadDay(std::string_view text, Time now) {
  constexpr std::string_view kToday = "today";
  if (text.starts_with(kToday)) return ReadRelativeDay(text.substr(kToday.size()), now);
  std::tm day{};
  if (!ReadInto(day, std::string(text), "%Y-%m-%d")) return std::nullopt;
  // mktime rolls a day that does not exist into the next month: 30 February 2026 comes back as 2
  // March, and 2 is not 30, so it is refused.
  const bool exists = LocalCalendar(FromLocalCalendar(day)).tm_mday == day.tm_mday;
  return exists ? std::optional(day) : std::nullopt;
}

}  // namespace

std::string LocalDateText(Time time) { return DateText(LocalCalendar(time)); }

std::string ImportDateText(Time time) {
  const std::tm calendar = LocalCalendar(time);
  char text[sizeof "2026-03-10 14:05"];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &calendar);
  return text;
}

std::string UtcDateText(Time time) {
  const std::time_t seconds = time;
  std::tm calendar{};
  gmtime_r(&seconds, &calendar);
  return DateText(calendar);
}

std::optional<Time> ParseLocalDateText(const std::string& text) {
  std::tm calendar{};
  if (!ReadInto(calendar, text, "%m/%d/%Y %I:%M:%S %p")) return std::nullopt;
  return FromLocalCalendar(calendar);
}

std::optional<Time> ParseImportDate(std::string_view text, Time now, DayEdge edge) {
  const std::size_t space = text.find(' ');
  std::optional<std::tm> moment = ReadDay(text.substr(0, space), now);
  if (!moment) return std::nullopt;
  const bool has_time = space != text.npos;
  // Must come before the time is read: "%H:%M" leaves the seconds alone, and "today" would
  // otherwise keep those of `now`.
  MoveToEdge(*moment, has_time ? DayEdge::kStart : edge);
  if (has_time && !ReadInto(*moment, std::string(text.substr(space + 1)), "%H:%M")) return std::nullopt;
  return FromLocalCalendar(*moment);
}

Time EndOfSchoolYear(Time now) {
  std::tm end = LocalCalendar(now);
  // Only September to December move on a year: 1 September 2026 gives 31 August 2027, while 31
  // August 2026 gives that same day.
  if (end.tm_mon > kAugust) ++end.tm_year;
  end.tm_mon = kAugust;
  end.tm_mday = 31;
  MoveToEdge(end, DayEdge::kEnd);
  return FromLocalCalendar(end);
}

}  // namespace vorby::school
