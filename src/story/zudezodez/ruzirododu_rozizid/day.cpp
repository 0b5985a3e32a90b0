/*
 * Answers the questions about time that the chests, the hiding place and the countdowns ask,
 * without keeping any state. Hours are held in 24-hour form throughout and become 12-hour digits
 * only for display.
 */
#include "story/zudezodez/ruzirododu_rozizid/day.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "texts/plural.h"

namespace vorby::zudezodez::ruzirododu_rozizid {
namespace {

constexpr int kHours = 24, kHalfDay = 12, kMinutes = 60, kMinuteStep = 5;
// The first hour of each part; a part ends where the next begins.
constexpr int kMorning = 5, kAfternoon = 12, kEvening = 17, kNight = 21;

}  // namespace

bool IsDuring(DayPart part, int hour) {
  switch (part) {
    case DayPart::Any:
      return true;
    case DayPart::Morning:
      return hour >= kMorning && hour < kAfternoon;
    case DayPart::Afternoon:
      return hour >= kAfternoon && hour < kEvening;
    case DayPart::Evening:
      return hour >= kEvening && hour < kNight;
    case DayPart::Night:
      // Night runs past midnight, so either test is enough: 23 passes the first, 3 the second.
      return hour >= kNight || hour < kMorning;
  }
  return false;
}

// Depends on the order of DayPart: 1 to 4 are Morning to Night, and 0, Any, is left out.
DayPart RandomDayPart(RandomSource& random) { return static_cast<DayPart>(random.Between(1, 4)); }

std::string WithSeconds(const std::string& text, int seconds, const SecondsWords& words, int language) {
  const std::string count = std::to_string(seconds);
  std::string phrase;
  switch (PluralOf(language, seconds)) {
    case Plural::One:
      phrase = Replace(words.one, "1", count);
      break;
    case Plural::Two:
      phrase = words.two;
      break;
    case Plural::Few:
      phrase = words.few;
      break;
    default:
      phrase = words.many;
  }
  // The phrase goes in first, as the search for words.many needs its "X" still there.
  return Replace(Replace(text, words.many, phrase), "X", count);
}

ChestTime RandomChestTime(RandomSource& random) { return {random.Between(0, 23), random.Between(0, 11) * 5}; }

std::string TwelveHourDigits(int hour) {
  const int onTheFace = hour % kHalfDay;
  return fmt::format("{:02}", onTheFace == 0 ? kHalfDay : onTheFace);
}

bool IsPm(int hour) { return hour >= kHalfDay; }

// Stepping down adds 23 instead of taking 1, since -1 % 24 is -1 in C++: from 0 it gives 23.
int StepHour(int hour, bool up) { return (hour + (up ? 1 : kHours - 1)) % kHours; }

int StepMinute(int minute, bool up) { return (minute + (up ? kMinuteStep : kMinutes - kMinuteStep)) % kMinutes; }

}  // namespace vorby::zudezodez::ruzirododu_rozizid
