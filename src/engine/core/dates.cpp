/*
 * Does calendar arithmetic on a single count of seconds since 1970. The constructor and `Parse`
 * turn calendar parts into that count, and the getters work each part out of it again through
 * `DayOf` and `date`. Out-of-range months and days carry over in the constructor, which
 * `DaysInMonth`, `AddMonths` and the checks in `Parse` rely on.
 */
#include "engine/core/dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/runtime.h"

namespace vorby {
namespace {

namespace chrono = std::chrono;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kNoon = 12;

constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Year first, or month first with slashes. Both alternatives use the same group names, so
// `Pattern` must accept repeated names and `Group` must give the one that matched.
constexpr std::string_view kDateForms = R"((?:(?<year>\d{4})[-/](?<month>\d\d?)[-/](?<day>\d\d?))"
                                        R"(|(?<month>\d\d?)/(?<day>\d\d?)/(?<year>\d{4})))";
// A fraction of a second is matched but not captured, so it is dropped. "Z" captures nothing
// either, which leaves the offset at zero.
constexpr std::string_view kTimeForm =
    R"((?:T|,?\s+)(?<hour>\d\d?):(?<minute>[0-5]\d)(?::(?<second>[0-5]\d)(?:\.\d+)?)?)"
    R"(\s*(?<half>AM|PM)?\s*)"
    R"((?:Z|(?<sign>[-+])(?<zoneHours>\d\d):?(?<zoneMinutes>\d\d)?)?)";

// Rounds down, not towards zero, so that times before 1970 fall on the right day: -1 is 31
// December 1969.
chrono::sys_days DayOf(int64_t seconds) {
  return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(seconds)));
}

chrono::year_month_day CalendarDay(int64_t seconds) { return DayOf(seconds); }

// Adding months to January lets any month number carry into the year: month 13 of 2024 is January
// 2025, and month 0 is December 2023.
chrono::year_month MonthOf(int year, int month) {
  return chrono::year(year) / chrono::January + chrono::months(month - 1);
}

// The width is a minimum: 5 at width 2 is "05", but 12 at width 1 is still "12".
std::string Digits(int value, size_t width) { return fmt::format("{:0{}}", value, width); }

/// Three letters of a pattern ask for the short name, more for the whole.
std::string Name(std::string_view name, size_t width) {
  constexpr size_t kShort = 3;
  return std::string(width == kShort ? name.substr(0, kShort) : name);
}

/// What a run of one character in a pattern stands for.
std::string Field(const DateTime& at, std::string_view run) {
  const size_t width = run.size();
  switch (run.front()) {
    case 'y':
      return Digits(width <= 2 ? at.year() % 100 : at.year(), width);
    case 'M':
      return width <= 2 ? Digits(at.month(), width) : Name(kMonthNames[at.month() - 1], width);
    case 'd':
      return width <= 2 ? Digits(at.day(), width) : Name(kDayNames[static_cast<int>(at.weekday())], width);
    case 'H':
      return Digits(at.hour(), width);
    case 'h':
      // Both midnight and noon show as 12, while 13 shows as 1.
      return Digits(at.hour() % kNoon == 0 ? kNoon : at.hour() % kNoon, width);
    case 'm':
      return Digits(at.minute(), width);
    case 's':
      return Digits(at.second(), width);
    case 't':
      return at.hour() < kNoon ? "AM" : "PM";
    default:
      return std::string(run);
  }
}

/// `half` is "AM", "PM", or empty for the 24-hour clock.
std::optional<int> HourOfDay(int hour, std::string_view half) {
  // Without AM or PM the hour must be 0 to 23, so "24:00" is refused.
  if (half.empty()) return hour < 2 * kNoon ? std::optional(hour) : std::nullopt;
  if (hour > kNoon) return std::nullopt;
  // The remainder turns 12 into 0 before the half is added: 12 AM is 0, 12 PM is 12 and 2 PM is
  // 14.
  return hour % kNoon + (EqualIgnoringCase(half, "PM") ? kNoon : 0);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The day is added as a count to the first of the month, so it need not exist in that month: 30
  // February 2023 is 1 February plus 29 days, 2 March.
  const int64_t days = chrono::sys_days(MonthOf(year, month) / 1).time_since_epoch().count() + int64_t{day} - 1;
  seconds_ = days * kDay + int64_t{hour} * kHour + int64_t{minute} * kMinute + second;
}

DateTime DateTime::FromUnix(int64_t seconds) {
  DateTime result;
  result.seconds_ = seconds;
  return result;
}

DateTime DateTime::UtcNow() {
  const std::optional<int64_t> start = CurrentRun().calendarStart;
  // The frame clock's fraction of a second is cut off. The `vorby::` is needed, since a plain
  // `Now` would find the member function.
  return FromUnix(start ? *start + static_cast<int64_t>(vorby::Now(Clock::Real)) : std::time(nullptr));
}

DateTime DateTime::Now() {
  if (CurrentRun().calendarStart) return UtcNow();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The zone's offset is added to the count itself, so that the getters give local time.
  // `unixSeconds` of the result is therefore shifted by that offset too.
  return FromUnix(int64_t{now} + local.tm_gmtoff);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  static const Pattern kForms(fmt::format(R"(^\s*{}(?:{})?\s*$)", kDateForms, kTimeForm), Pattern::IgnoreCase);
  const std::optional<PatternMatch> match = kForms.Find(text);
  if (!match) return std::nullopt;
  // A part that gives no number counts as 0, so a date alone is read as midnight.
  const auto part = [&](std::string_view name) { return ParseInt(match->Group(name)).value_or(0); };
  const std::optional<int> hour = HourOfDay(part("hour"), match->Group("half"));
  if (!hour) return std::nullopt;

  const DateTime read(part("year"), part("month"), part("day"), *hour, part("minute"), part("second"));
  // The constructor would quietly carry a wrong date over, so the month and day are compared with
  // what was written: 2/30/2023 comes back as 2 March and is refused. The comparison with
  // `DateTime()` refuses the year 0.
  const bool carriedOver = read.month() != part("month") || read.day() != part("day");
  if (carriedOver || read < DateTime()) return std::nullopt;
  const int offset = part("zoneHours") * kHour + part("zoneMinutes") * kMinute;
  // A zone ahead of UTC is subtracted: 14:05+01:00 has an offset of 3600 and becomes 13:05.
  return read.AddSeconds(match->Group("sign") == "-" ? offset : -offset);
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // Takes the longest run of one repeated character: "M/d/yyyy" is split into "M", "/", "d", "/"
    // and "yyyy". At the last run the search finds nothing, and `substr` takes all that is left.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    text += Field(*this, run);
    pattern.remove_prefix(run.size());
  }
  return text;
}

int DateTime::year() const { return static_cast<int>(CalendarDay(seconds_).year()); }

int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(seconds_).month())); }

int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(seconds_).day())); }

// Counted from the day's own midnight, so the value is never negative, even before 1970.
int DateTime::hour() const { return static_cast<int>(SecondsSince(date()) / kHour); }

int DateTime::minute() const { return static_cast<int>(SecondsSince(date()) % kHour / kMinute); }

int DateTime::second() const { return static_cast<int>(SecondsSince(date()) % kMinute); }

// The library counts from Sunday as 0, so the order of `Weekday` and of `kDayNames` must stay as
// it is.
Weekday DateTime::weekday() const { return static_cast<Weekday>(chrono::weekday(DayOf(seconds_)).c_encoding()); }

DateTime DateTime::date() const { return FromUnix(int64_t{DayOf(seconds_).time_since_epoch().count()} * kDay); }

DateTime DateTime::AddDays(int days) const { return AddSeconds(int64_t{days} * kDay); }

DateTime DateTime::AddMonths(int months) const {
  const int target = month() + months;
  // The target month may lie outside 1 to 12, since `DaysInMonth` and the constructor carry it
  // alike. Four months after 31 October 2023 is month 14, February 2024, so the day is cut to 29.
  return {year(), target, std::min(day(), DaysInMonth(year(), target)), hour(), minute(), second()};
}

// Compares midnights, so 23:59 to 00:01 the next day is 1. Negative when `earlier` is in fact the
// later day.
int DateTime::DaysSince(DateTime earlier) const { return static_cast<int>(date().SecondsSince(earlier.date()) / kDay); }

// For December the next month is 13, which carries into January of the next year.
int DaysInMonth(int year, int month) { return DateTime(year, month + 1, 1).DaysSince(DateTime(year, month, 1)); }

}  // namespace vorby
