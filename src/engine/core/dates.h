// Dates and times of day, in the fixed patterns that records and screens use. Nothing here looks at the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorby {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// The pattern of the dates kept in records and preferences.
inline constexpr std::string_view kStoredDatePattern = "M/d/yyyy h:mm:ss tt";

/// A reading of a calendar and a clock, to the second. It does not know its time zone.
class DateTime {
 public:
  /// The earliest date: midnight on 1 January of the year 1.
  DateTime() = default;
  /// Months and days count from 1. A part beyond its range carries over: 32 January is 1 February.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnix(int64_t seconds);

  /// On the machine's clock, in its time zone. A run with a `calendarStart` follows the frame clock instead, in UTC.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().date(); }

  /// Reads "3/9/2024 2:05:00 PM" (month first), "2024-03-09 14:05:00" and "2024-03-09T14:05:00.000Z", with or without
  /// the time or its seconds. A time with an offset, such as "+01:00", is given in UTC. Nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view text);
  /// Fills in yyyy yy, MMMM MMM MM M, dddd ddd (weekday) dd d, HH H, hh h (12-hour), mm m, ss s and tt (AM or PM).
  /// Names are English; other characters stand as they are.
  std::string Format(std::string_view pattern = kStoredDatePattern) const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  Weekday weekday() const;
  /// Midnight at the start of this day.
  DateTime date() const;
  int64_t unixSeconds() const { return seconds_; }

  DateTime AddSeconds(int64_t seconds) const { return FromUnix(seconds_ + seconds); }
  DateTime AddDays(int days) const;
  /// The day is cut to the length of the month reached: a month after 31 January is the last of February.
  DateTime AddMonths(int months) const;
  int64_t SecondsSince(DateTime earlier) const { return seconds_ - earlier.seconds_; }
  /// How many midnights lie between the two.
  int DaysSince(DateTime earlier) const;

  bool operator==(const DateTime& other) const = default;
  bool operator<(const DateTime& other) const { return seconds_ < other.seconds_; }
  bool operator>(const DateTime& other) const { return other < *this; }
  bool operator<=(const DateTime& other) const { return !(other < *this); }
  bool operator>=(const DateTime& other) const { return !(*this < other); }

 private:
  static constexpr int64_t kEarliest = -62'135'596'800;

  int64_t seconds_ = kEarliest;  ///< since 1970 began
};

int DaysInMonth(int year, int month);

}  // namespace vorby
