// The hours of Ruzirododu Rozizid: which part of the day an hour belongs to, how a 24-hour time reads on a 12-hour
// clock, and the entry that the pupil steps through.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::zudezodez::ruzirododu_rozizid {

/// When a chest can be opened. The four parts of the day are those that the lessons teach.
enum class DayPart { Any, Morning, Afternoon, Evening, Night };
/// Morning 5 to 11, afternoon 12 to 16, evening 17 to 20, night 21 to 4.
bool IsDuring(DayPart part, int hour);
/// One of the four, each as likely.
DayPart RandomDayPart(RandomSource& random);

/// The time that a chest's clock shows: any hour, and a minute that is a multiple of five.
struct ChestTime {
  int hour = 0, minute = 0;
};
ChestTime RandomChestTime(RandomSource& random);

/// The hour and minute that a 12-hour clock shows for a 24-hour time: 0 is "12" and "AM", 13 is "01" and "PM".
std::string TwelveHourDigits(int hour);
bool IsPm(int hour);

/// A countdown's "X seconds" in one language, and what it becomes for each plural category of the count: "one" is
/// written for 1, and stands with its number for the others of that category (Russian 21, French 0).
struct SecondsWords {
  std::string many = "X seconds", one = "1 second", two = "2 seconds", few = "X seconds";
};
/// A notice with its "X seconds" for that many seconds: "in 1 second", "in 5 seconds", "через 21 секунду".
std::string WithSeconds(const std::string& text, int seconds, const SecondsWords& words, int language);

/// The entry's hour steps round from 23 to 0 and the minute by fives from 55 to 0, both ways.
int StepHour(int hour, bool up);
int StepMinute(int minute, bool up);

/// The game's own words, in file `kOwn` of its table, which `pilot questions` reads too.
enum OwnWord {
  kReturnsIn,
  kStopDistracted,
  kTimeIsNow,
  kIn24Hours,
  kWaitUntil,
  kMiddayRule,
  kManySeconds,
  kOneSecond,
  kTwoSeconds,
  kFewSeconds,
};
inline constexpr int kOwn = 2;

}  // namespace vorby::zudezodez::ruzirododu_rozizid
